// Swapkin: puts an unpacked update over Zentrav's program folder while Zentrav is not running, and starts it again.
//
//   Swapkin PACKAGE_FOLDER PROGRAM_FOLDER PROGRAM_FILE

#include "copier/ui/wait_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    copier::TForm1 window({arguments.value(1), arguments.value(2), arguments.value(3)});
    window.show();
    window.exec();
    return window.isOk() ? 0 : 1;
}
