/*
 * Feeds execute_updates and execute_setup_updates with archives and installer files made in a
 * temporary folder, and judges them by their results, the messages shown and the files left
 * behind. What they launch are shell scripts that write their arguments into a file, so a launch
 * is seen by reading that file. A launched script is a process of its own, so its file is polled
 * for with the QTRY macros instead of being read at once.
 */
#include "shell/program_update.h"

#include "core/settings.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ProgramUpdateTest : public ProgramFixture
{
protected:
    // Runs before each test body, so a test starts with a working copier in the program's folder;
    // one that needs another state replaces or removes it.
    ProgramUpdateTest()
    {
        // A copier that only notes its arguments, one a line.
        script(path("Swapkin"), "printf '%s\\n' \"$@\" > '" + path("copier-arguments") + "'");
    }

    static void put(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static void script(const QString& file, const QString& body, const QByteArray& tail = {})
    {
        // The shell stops at "exit 0", so the tail may hold any bytes without being run; the
        // installer test appends its filler and marker there.
        put(file, "#!/bin/sh\n" + body.toUtf8() + "\nexit 0\n" + tail);
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
    }

    /// A package of the files, given by their names in it.
    QString package(const std::map<QString, QByteArray>& files)
    {
        QList<ArchiveMember> members;
        for (const auto& [name, bytes] : files) {
            // The file on the disk stays inside the folder, whatever its name in the package.
            const QString source = sources.filePath("files/" + QString(name).replace("../", "up/"));
            // "../escaped" is written to files/up/escaped, while the archive still records it as
            // "../escaped".
            put(source, bytes);
            members.push_back({source, name});
        }
        // The path is the same on each call, so it stands for the package made last; use it before
        // making another.
        const QString archive = sources.filePath("update.7z");
        packArchive(archive, members);
        return archive;
    }

    // Empty while the copier has not written yet, which lets a test poll it.
    QStringList copierArguments() const
    {
        return fileExists(path("copier-arguments")) ? readLines(path("copier-arguments"), TextEncoding::Utf8)
                                                    : QStringList();
    }

    QTemporaryDir sources;
};

TEST_F(ProgramUpdateTest, APackageGoesIntoItsFolderAndTheCopierGetsThreeArguments)
{
    // Level 6 against the installed 5 is a plain upgrade, so no message is expected.
    const QString archive = package({{"Ini/UpdVer.ini", "[version]\r\nversion=6\r\n"}, {"Zentrav", "new"}});
    put(path("Ini/UpdVer.ini"), "[version]\r\nversion=5\r\n");
    ASSERT_EQ(execute_updates(archive), 1);
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    QTRY_VERIFY(!copierArguments().isEmpty());
    const QString folder = path("").chopped(1);
    // The third argument joins the installation folder with the bare file name of the running
    // executable, wherever that executable itself lies.
    EXPECT_THAT(copierArguments(),
                ElementsAre(folder + "/TempUpdDir", folder,
                            folder + "/" + QCoreApplication::applicationFilePath().section(u'/', -1)));
    // The update only unpacks: the new file waits in TempUpdDir, and putting it in place is left
    // to the copier.
    EXPECT_EQ(readFile(path("TempUpdDir/Zentrav")), "new");
}

TEST_F(ProgramUpdateTest, TheLevelsOfThePackageAndTheInstallationDecide)
{
    put(path("Ini/UpdVer.ini"), "[version]\r\nversion=5\r\n");
    struct Case
    {
        QByteArray packaged;
        std::optional<Answer> answer;
        int result;
        QString message;
    };
    // Against the installed 5, a packaged 4 is refused outright and a packaged 5 leaves the
    // decision to the user. The last case is as old as the first, but check_version=False lets it
    // pass without a word.
    const std::vector<Case> cases{
        {"version=4", {}, 0, "Версія оновлення в архіві (4), менша версії оновлення програми (5)!"},
        {"version=5", Answer::No, 0,
         "Версія оновлення в архіві (5), рівна версії оновлення програми (5)!\n\rПродовжувати оновлення?"},
        {"version=5", Answer::Yes, 1,
         "Версія оновлення в архіві (5), рівна версії оновлення програми (5)!\n\rПродовжувати оновлення?"},
        {"version=4\r\ncheck_version=False", {}, 1, ""},
    };
    for (const Case& test : cases) {
        if (test.answer)
            user.willAnswer(*test.answer);
        EXPECT_EQ(execute_updates(package({{"Ini/UpdVer.ini", "[version]\r\n" + test.packaged}})), test.result)
            << test.packaged.toStdString();
        EXPECT_EQ(user.takeMessages(), test.message.isEmpty() ? QStringList() : QStringList{test.message});
    }
    // The package's level file went, and the installation keeps its own.
    EXPECT_FALSE(fileExists(path("TempUpdDir/Ini/UpdVer.ini")));
    EXPECT_EQ(readFile(path("Ini/UpdVer.ini")), "[version]\r\nversion=5\r\n");

    // Without Ini/UpdVer.ini an archive does not count as an update package, even if it unpacks
    // well.
    EXPECT_EQ(execute_updates(package({{"Zentrav", "x"}})), 0);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Архів - не є пакетом оновлення!"));
}

TEST_F(ProgramUpdateTest, ANewCopierReplacesTheOldOneBeforeItStarts)
{
    // Writes "new" whatever its arguments are, so the noted text tells which copier ran: the old
    // one would have left three paths.
    const QByteArray newCopier = "#!/bin/sh\necho new > '" + path("copier-arguments").toUtf8() + "'\n";
    ASSERT_EQ(execute_updates(package({{"Ini/UpdVer.ini", "[version]\r\nversion=1\r\n"}, {"Swapkin", newCopier}})), 1);
    EXPECT_EQ(readFile(path("Swapkin")), newCopier);
    // The packaged file was written without the execute bit, so the update has to set it before
    // the start.
    EXPECT_TRUE(QFile::permissions(path("Swapkin")) & QFile::ExeOwner);
    EXPECT_FALSE(fileExists(path("Swapkin.bak")));
    EXPECT_FALSE(fileExists(path("TempUpdDir/Swapkin")));
    QTRY_COMPARE(copierArguments(), QStringList{"new"});
}

TEST_F(ProgramUpdateTest, APackageThatReachesOutsideItsFolderIsRefused)
{
    // The level file is in order, so the second name alone can cause the refusal.
    EXPECT_EQ(execute_updates(package({{"Ini/UpdVer.ini", "[version]\r\nversion=1\r\n"}, {"../escaped", "x"}})), 0);
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].section("\r\n", 0, 0), "Помилка під час розархівування пакету оновлення!");
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("\"../escaped\" виходить за межі каталогу"));
    EXPECT_FALSE(fileExists(path("escaped")));
    // One bad name discards the whole unpacked folder, the good level file included.
    EXPECT_FALSE(fileExists(path("TempUpdDir")));
}

TEST_F(ProgramUpdateTest, WithoutACopierOrAPackageNothingHappens)
{
    EXPECT_EQ(execute_updates(path("missing.7z")), 0);
    QFile::remove(path("Swapkin"));
    EXPECT_EQ(execute_updates(package({{"Ini/UpdVer.ini", "[version]\r\nversion=1\r\n"}})), 0);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Вибраний файл не знайдено!\r\n" + path("missing.7z"),
                                                 "Не вдається знайти файл: \r\n" + path("Swapkin")));
}

TEST_F(ProgramUpdateTest, AnInstallerIsKnownByItsMarkerAndStartsWithTheSilentSwitches)
{
    const QString installer = sources.filePath("zentrav-1.16.2-setup.exe");
    // The filler is 3 << 20 = 3145728 bytes, so the marker is found only by a search that goes
    // more than 3 MiB into the file. The zero byte ends the version.
    script(installer, "printf '%s\\n' \"$@\" > '" + path("installer-arguments") + "'",
           QByteArray(3 << 20, 'x') + "ZentravInstaller: Zentrav |1.16.2.0" + QByteArray(1, '\0'));
    const std::optional<InstallerMarker> marker = readInstallerMarker(installer);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->version, "1.16.2.0");

    // Each of the three refusals has its own cause: a marker of another program, a marker in a
    // file that is not executable, and no file at all.
    const QString other = sources.filePath("other-setup.exe");
    script(other, "true", "ZentravInstaller:OTHER|1.0.0.0" + QByteArray(1, '\0'));
    const QString text = sources.filePath("notes.txt");
    put(text, "ZentravInstaller:ZENTRAV|1.0.0.0");
    EXPECT_FALSE(execute_setup_updates(other, false));
    EXPECT_FALSE(execute_setup_updates(text, false));
    EXPECT_FALSE(execute_setup_updates(sources.filePath("gone.exe"), false));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Файл - " + other + " - не є файлом оновлення!", "Файл - " + text + " - не є виконуваним!",
                            "Файл - " + sources.filePath("gone.exe") + " - не знайдено!"));

    ASSERT_TRUE(execute_setup_updates(installer, false));
    // The shell creates the file before printf fills it, so waiting for its existence alone could
    // read it empty.
    QTRY_VERIFY(fileExists(path("installer-arguments")) && !readFile(path("installer-arguments")).isEmpty());
    EXPECT_THAT(readLines(path("installer-arguments"), TextEncoding::Utf8),
                ElementsAre("/SILENT", "/NOCANCEL", "/DIR=" + path(""), "/TYPE=upd_type", "/NOICONS"));
    // Reading the settings anew shows that the flag was stored, not just set in memory.
    reloadSettings();
    EXPECT_TRUE(settings().failedProgramUpdate);
}

} // namespace
