/*
 * Copies an unpacked update over a program folder in a temporary directory and checks which files
 * are replaced, kept or put back. The fixture builds the old program, each test adds the package,
 * and the copy is run either directly or through its window, which also removes the package and
 * starts the program.
 */
#include "copier/ui/wait_window.h"
#include "copier/update_copy.h"

#include "platform/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

using namespace copier;

namespace {

class UpdateCopyTest : public testing::Test
{
protected:
    UpdateCopyTest()
    {
        QDir().mkpath(package);
        QDir().mkpath(program + "/Ini");
        put(program + "/Zentrav", "old program");
        put(program + "/Ini/UpdVer.ini", "[version]\r\nversion=4\r\n");
        put(program + "/Ini/ZentravConfig.ini", "the user's own");
    }

    static void put(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A fatal assertion may stand here because the function returns void; it leaves this
        // function only, not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) { return readFile(path); }

    CopyArguments arguments() const { return {package, program, program + "/Zentrav"}; }

    QTemporaryDir root;
    // Both paths are derived from root, which therefore has to be declared first. The package lies
    // inside the program folder it updates.
    const QString package = root.filePath("program/TempUpdDir");
    const QString program = root.filePath("program");
};

TEST(KeptSettingTest, OnlyIniFilesOfALowerCaseIniFolderInsideThePackageStay)
{
    // The folder name is compared with its case, the suffix without: sub/ini/a.INI stays,
    // Ini/UpdVer.ini does not. ReadOnlyColumns.ini is replaced although it lies in such a folder.
    const std::vector<std::pair<QString, bool>> cases{
        {"ini/ZentravConfig.ini", true}, {"ini/ReadOnlyColumns.ini", false},
        {"Ini/UpdVer.ini", false},       {"ini/notes.txt", false},
        {"sub/ini/a.INI", true},         {"ZentravConfig.ini", false},
    };
    for (const auto& [path, kept] : cases)
        EXPECT_EQ(UpdateCopy::isKeptSetting(path), kept) << path.toStdString();
}

TEST_F(UpdateCopyTest, CopiesIntoFoldersOfAnyCaseMakesNewOnesAndKeepsTheUsersSettings)
{
    // Unpacked without execute bits, over a program that has them.
    put(package + "/Zentrav", "new program");
    QFile::setPermissions(program + "/Zentrav", QFile::permissions(program + "/Zentrav") | QFile::ExeOwner);
    put(package + "/Ini/UpdVer.ini", "[version]\r\nversion=5\r\n");
    put(package + "/ini/ZentravConfig.ini", "the package's");
    put(package + "/ini/ReadOnlyColumns.ini", "columns");
    put(package + "/DbStructUpd/upd_1.16.2.sql", "script#");

    UpdateCopy copy(arguments());
    std::vector<int> seen;
    EXPECT_TRUE(copy.run([&](int done, int total) { seen.push_back(done * 100 + total); }));
    // Five calls for a package of five files, one of which is kept instead of copied.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(read(program + "/Zentrav"), "new program");
    EXPECT_TRUE(QFile::permissions(program + "/Zentrav") & QFile::ExeOwner);
    EXPECT_EQ(read(program + "/Ini/UpdVer.ini"), "[version]\r\nversion=5\r\n");
    EXPECT_EQ(read(program + "/Ini/ZentravConfig.ini"), "the user's own");
    EXPECT_EQ(read(program + "/Ini/ReadOnlyColumns.ini"), "columns");
    // The files from the package's ini folder must land in the existing Ini, with no second folder
    // beside it.
    EXPECT_FALSE(QFileInfo::exists(program + "/ini"));
    EXPECT_EQ(read(program + "/DbStructUpd/upd_1.16.2.sql"), "script#");
    EXPECT_FALSE(QFileInfo::exists(program + "/Zentrav.bak"));
    EXPECT_FALSE(QFileInfo::exists(package + "/Zentrav"));
}

TEST_F(UpdateCopyTest, AFailedCopyPutsTheOldFileBackAndTheOthersAreStillCopied)
{
    put(package + "/Zentrav", "new program");
    put(package + "/Ini/UpdVer.ini", "new level");
    // Something in the way of the file written aside.
    put(program + "/Zentrav.new/blocker", "");
    UpdateCopy copy(arguments());
    // The result is false as soon as one file fails, yet the new level still arrives.
    EXPECT_FALSE(copy.run());
    EXPECT_EQ(read(program + "/Zentrav"), "old program");
    EXPECT_FALSE(QFileInfo::exists(program + "/Zentrav.bak"));
    EXPECT_EQ(read(program + "/Ini/UpdVer.ini"), "new level");
}

TEST_F(UpdateCopyTest, TheWindowCopiesRemovesThePackageAndStartsTheProgramByItsRealName)
{
    const QString marker = root.filePath("started");
    put(package + "/Zentrav", "#!/bin/sh\npwd > '" + marker.toUtf8() + "'\n");
    QFile::setPermissions(program + "/Zentrav", QFile::permissions(program + "/Zentrav") | QFile::ExeOwner);
    TForm1 window(arguments(), 0);
    window.show();
    window.exec();
    EXPECT_TRUE(window.isOk());
    EXPECT_FALSE(QFileInfo::exists(package));
    // The program runs as a separate process, so the test has to wait. The shell creates the
    // marker before pwd writes to it, hence the check for a size above zero.
    QTRY_VERIFY(QFileInfo::exists(marker) && QFileInfo(marker).size() > 0);
    EXPECT_EQ(QString::fromUtf8(read(marker)).trimmed(), QDir(program).canonicalPath());
    EXPECT_FALSE(CopyArguments({package, program, program + "/Zentrav"}).isValid());
}

} // namespace
