#include "core/messages.h"
#include "core/settings.h"
#include "core/ui/application.h"
#include "core/ui/dialog_channel.h"
#include "platform/files/broken_pipes.h"
#include "shell/instance_lock.h"
#include "shell/ui/main_window.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    // LibreOffice and the database server are reached through pipes and sockets; when one of them goes away, the
    // call that wrote fails and is reported like any other failure of it.
    ignoreBrokenPipes();
    const bool mayRunBeside = argc > 1;

    Application application(argc, argv);
    // Before the settings, whose root caption defaults to "Україна" in the language of the interface.
    setUpApplication(storedLanguage());
    DialogChannel channel;

    const shell::InstanceLock lock;
    if (lock.isHeldElsewhere() && !mayRunBeside) {
        ShowInf(QObject::tr("Зентрав вже запущений"));
        return EXIT_SUCCESS;
    }

    shell::TForm1 window;
    // Unlike quit(), this also ends the loops of the modal windows that are still open.
    QObject::connect(&window, &QDialog::finished, [] { QApplication::exit(EXIT_SUCCESS); });
    window.showMaximized();
    return QApplication::exec();
}
