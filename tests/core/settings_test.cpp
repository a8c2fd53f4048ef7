/*
 * Tests how the program's settings survive reading and writing of their ini files. A test prepares
 * the files, calls reloadSettings(), inspects the values, and often writes and reads them again.
 * Unknown keys and codes have to come through that round trip, and unreadable files must not lead
 * to overwriting.
 */
#include "core/settings.h"
#include "platform/files/file_io.h"
#include "platform/files/user_secret.h"
#include "support/program_fixture.h"

#include <QDir>

using Settings = ProgramFixture;

TEST_F(Settings, ReadsAnExistingFileAndKeepsUnknownKeys)
{
    const QString file = path("Ini/ZentravConfig.ini");
    writeLines(file, {"[SysConfig]", "UseProgramDBPath=1", "DBPath=other.gdb", "SysDataLevel=9", "Unknown=так",
                      "[TableConfig]", "GridHeaderFontBoldStyle=1", "EvenStrColor=0x0000FF", "FixedWidthValuePrn=7.5",
                      "[CommonConfig]", "LastDBBackup=05.03.2024", "AutoScaleFont=yes"});
    reloadSettings();
    // UseProgramDBPath=1 outranks the DBPath in the file, and the resulting path is what gets
    // written back.
    EXPECT_EQ(settings().DBPath, path("Zentrav.gdb"));
    // Level 9 does not exist, so dlGrp is used and later written as 2.
    EXPECT_EQ(settings().CurSysDataLevel, dlGrp);
    EXPECT_TRUE(settings().GridHeaderFont.font().bold());
    // The low byte of the number is red, so 0x0000FF is red; it is written back in decimal as 255.
    EXPECT_EQ(settings().EvenStrColor, QColor(Qt::red));
    EXPECT_TRUE(settings().AutoScaleFont);

    // Windows-1251 has no "ə", so this name shows whether text outside that code page survives.
    settings().RootNodeAlternateName = "Azərbaycan і Україна";
    settings().FormList = {"'Ф2001'"};
    settings().WriteConfigIni();
    EXPECT_THAT(readLines(file),
                testing::IsSupersetOf(QStringList{"Unknown=так", "DBPath=" + path("Zentrav.gdb"), "EvenStrColor=255",
                                                  "FixedWidthValuePrn=7.5", "LastDBBackup=05.03.2024",
                                                  "AutoScaleFont=1", "SysDataLevel=2"}));
    EXPECT_TRUE(readFile(path("Ini/ZentravConfigU.ini")).startsWith("\xEF\xBB\xBF[CommonConfig]"));
    reloadSettings();
    EXPECT_EQ(settings().RootNodeAlternateName, "Azərbaycan і Україна");
    EXPECT_EQ(settings().FormList, QStringList{"'Ф2001'"});
}

TEST_F(Settings, StoredCodesKeepTheirNumbersEvenOutOfRange)
{
    const QString file = path("Ini/ZentravConfig.ini");
    // The values 7 and 5 are the out-of-range ones. They must be written back unchanged and not
    // replaced by a default.
    const QStringList stored{"GridDataFontCharset=238",  "OfficePackage=1",   "SortOblLPUTree=2",
                             "SortGrpLPUTree=7",         "SortRozTreeMode=1", "NodeCodePositionTableTree=1",
                             "NodeCodePositionLPUTree=5"};
    writeLines(file, QStringList{"[TableConfig]", stored[0], "[CommonConfig]"} + stored.mid(1));
    reloadSettings();
    EXPECT_EQ(settings().OfficePackage, OfficeSuite::OpenOffice);
    EXPECT_EQ(settings().SortOblLPUTree, TreeOrder::ByNumber);
    EXPECT_EQ(settings().SortRozTreeMode, TreeOrder::ByName);
    EXPECT_EQ(settings().NodeCodePositionTableTree, NodeCodePosition::Left);

    settings().WriteConfigIni();
    EXPECT_THAT(readLines(file), testing::IsSupersetOf(stored));
}

TEST_F(Settings, PasswordIsOfUseOnlyWithTheUsersKey)
{
    settings().login_user_pass = "secret-пароль";
    settings().WriteConfigIni();
    EXPECT_FALSE(readFile(settings().ConfigFileName).contains("secret"));
    EXPECT_FALSE(userKeyFile().startsWith(path("")));
    // The mask 0x77 covers the group and other permission bits of QFile, so only the owner may
    // have access.
    EXPECT_EQ(QFile::permissions(userKeyFile()).toInt() & 0x77, 0);
    reloadSettings();
    EXPECT_EQ(settings().login_user_pass, "secret-пароль");

    // Replacing the key makes the stored password unreadable, and reloading copes with that
    // without an error.
    writeFile(userKeyFile(), QByteArray(32, 'x'));
    reloadSettings();
    EXPECT_EQ(settings().login_user_pass, "");
}

TEST_F(Settings, UnreadableFilesGiveTheDefaultsAndRefuseWriting)
{
    writeLines(path("Ini/ZentravConfig.ini"), {"[SysConfig]", "EnableFormFilter=1", "EnablePokFilter=1"});
    writeLines(path("Ini/PokList.ini"), {"'P1'"});
    QFile::remove(path("Ini/FormList.ini"));
    // A folder in the file's place exists but cannot be read as a file. The form filter is then
    // switched off, while the filter whose list is readable stays on.
    QDir(path("Ini")).mkdir("FormList.ini");
    reloadSettings();
    EXPECT_FALSE(settings().EnableFormFilter);
    EXPECT_TRUE(settings().EnablePokFilter);

    QFile::remove(path("Ini/ZentravConfig.ini"));
    QDir(path("Ini")).mkdir("ZentravConfig.ini");
    reloadSettings();
    EXPECT_EQ(settings().DefYear, QDate::currentDate().year());
    EXPECT_THAT(logText(), HasText("ZentravConfig.ini"));
    // Writing is refused after a failed read, because the defaults now in memory would replace the
    // user's settings.
    EXPECT_THROW(settings().WriteConfigIni(), FileError);
}
