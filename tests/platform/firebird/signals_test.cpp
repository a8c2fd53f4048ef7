#include "platform/firebird/database.h"

#include <QTemporaryDir>
#include <csignal>
#include <firebird/Interface.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// The client library answers SIGTERM by closing the databases in a thread of its own, which on a busy machine now and
/// then never comes to an end; and it answers only the first signal.
TEST(EngineSignals, AProcessWhoseDatabasesNeverCloseEndsAfterSIGTERMAllTheSame)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir folder;
            Database database;
            database.create(folder.filePath("a.gdb"), {"SYSDBA"});
            const auto never = [](int, int, void*) -> int {
                for (;;)
                    pause();
            };
            ISC_STATUS_ARRAY status;
            fb_shutdown_callback(status, never, fb_shut_preproviders, nullptr);
            raise(SIGTERM);
            for (;;)
                pause();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "");
}

} // namespace
