#include "core/ui/application.h"
#include "platform/files/broken_pipes.h"
#include "support/virtual_display.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

// The database engine, the font library and the X client keep their memory until the process ends.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:alloc_dealloc_mismatch=0";
}

int main(int argc, char* argv[])
{
    // A test that has passed must not die at exit writing to a LibreOffice that has already gone.
    ignoreBrokenPipes();
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("LC_ALL", "C.UTF-8");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const VirtualDisplay display;
    Application application(argc, argv);
    setUpApplication();
    return RUN_ALL_TESTS();
}
