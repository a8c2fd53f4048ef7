// Swapkin: puts an unpacked update over Zentrav's program folder while Zentrav is not running, and starts it again.
//
//   Swapkin PACKAGE_FOLDER PROGRAM_FOLDER PROGRAM_FILE

#include "copier/ui/wait_window.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"

#include <QApplication>
#include <QTranslator>

namespace {

/// The interface language of the Zentrav in that folder, whose translation the copier shares.
void installTranslation(const QString& programFolder, QTranslator& translator)
{
    const QString folder = programFolder + "/";
    const IniFile settings(resolvePath(folder + "Ini/ZentravConfig.ini"));
    const QString language = settings.readString("CommonConfig", "LanguageForUse", "uk");
    if (language != u"uk" && translator.load(resolvePath(folder + "translations/zentrav_" + language + ".qm")))
        QApplication::installTranslator(&translator);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTranslator translator;
    installTranslation(arguments.value(2), translator);
    copier::TForm1 window({arguments.value(1), arguments.value(2), arguments.value(3)});
    window.show();
    window.exec();
    return window.isOk() ? 0 : 1;
}
