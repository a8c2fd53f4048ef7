/*
 * Checks how workstations share an installer through an auxiliary database on the server: one
 * stores it with UpdateData, another learns of it from IsNeedUpdate and runs it with
 * ExecuteUpdate. TAuxiliaryDb is a single shared instance, so it has to be freed before a test
 * goes on as another user.
 */
#include "shell/auxiliary_db.h"

#include "core/database/db_properties.h"
#include "core/database/security_service.h"
#include "core/folders.h"
#include "platform/files/file_io.h"
#include "shell/program_update.h"
#include "support/server_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

using namespace shell;

namespace {

class AuxiliaryDbTest : public ServerFixture
{
protected:
    // Runs even when an assertion ends the test early, so the next test does not inherit the
    // instance.
    ~AuxiliaryDbTest() override { TAuxiliaryDb::FreeInstance(); }

    /// An installer that notes where it ran, marked with the version.
    QString installer(const QString& version, const QString& folder)
    {
        const QString file = folder + "/zentrav-setup.exe";
        // The script writes its marker file beside itself, so the place of the marker shows which
        // copy ran. "exit 0" stops the shell before the last line, which only carries the version
        // and a closing zero byte.
        writeFile(file, "#!/bin/sh\npwd > \"$(dirname \"$0\")/ran-" + version.toUtf8()
                            + "\"\nexit 0\nZentravInstaller:ZENTRAV|" + version.toUtf8() + QByteArray(1, 0));
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
        return file;
    }

    static QVariant stored(const QString& column)
    {
        // Reads through a connection of its own, not through TAuxiliaryDb. The column name is
        // quoted in the query, so its case must match.
        Database auxiliary(TAuxiliaryDb::databaseName(), administratorCredentials());
        return Transaction(auxiliary, Transaction::Read).value(QString(R"(select "%1" from "UpdateInfo")").arg(column));
    }

    /// A user of the server who holds the role.
    void addUser(const QString& name, const QString& role)
    {
        TSecurityService service;
        TRoleActions actions;
        for (const QString& known : service.dbRoles())
            actions << (known == role ? grantOn : grantOff);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(service.AddUser(name, "secret", actions));
    }

    QTemporaryDir sources;
};

TEST_F(AuxiliaryDbTest, ASecondWorkstationIsOfferedTheStoredInstallerAndOnlyAPowerAdministratorReplacesIt)
{
    EXPECT_FALSE(TAuxiliaryDb::GetInstance().IsNeedUpdate());
    // The first workstation installs, and stores the installer for the others.
    TAuxiliaryDb::GetInstance().UpdateData(installer("2.6.17.0", sources.path()), "2.6.17.0");
    EXPECT_EQ(stored("MinorVersion").toInt(), 6);
    EXPECT_TRUE(TAuxiliaryDb::GetInstance().IsNeedUpdate());

    addUser("CLERK", "POWERUSER");
    TAuxiliaryDb::GetInstance().RefreshUserPrivileges();
    TAuxiliaryDb::FreeInstance();

    // The second workstation: another program folder, another user.
    QTemporaryDir second;
    setAppDir(second.path());
    connectDatabase(settings().DBPath, {"CLERK", "secret", "POWERUSER"});
    ASSERT_TRUE(TAuxiliaryDb::GetInstance().IsNeedUpdate());
    ASSERT_TRUE(TAuxiliaryDb::GetInstance().ExecuteUpdate());
    // The installer runs as a separate process, so the test polls for its marker. Finding it in
    // tmp of the second folder proves that the stored copy ran, not the source file.
    QTRY_VERIFY(!QDir(second.filePath("tmp")).entryList({"ran-2.6.17.0"}).isEmpty());

    TAuxiliaryDb::GetInstance().UpdateData(installer("2.7.0.0", sources.path()), "2.7.0.0");
    // The call by a POWERUSER changes nothing: the minor version is still 6, not 7.
    EXPECT_EQ(stored("MinorVersion").toInt(), 6);
    Database own(TAuxiliaryDb::databaseName(), {"CLERK", "secret", "POWERUSER"});
    Transaction writing(own);
    // The database itself refuses the change too, even when the program's own check is passed by.
    EXPECT_THROW(writing.execute(R"(delete from "UpdateInfo")"), DatabaseError);

    // Nobody edits his own roles through the procedure.
    Transaction granting(own);
    EXPECT_THROW(granting.execute(R"(execute procedure "PrUserPrivilege"('CLERK', 'POWERADMIN', 1))"), DatabaseError);
    // The program folder is set back before the temporary one is deleted at the end of the test.
    setAppDir(path("").chopped(1));
}

TEST_F(AuxiliaryDbTest, ALocalConnectionHasNoAuxiliaryDatabase)
{
    connectDatabase(databaseFile(), administratorCredentials());
    TAuxiliaryDb::GetInstance().UpdateData(installer("2.6.17.0", sources.path()), "2.6.17.0");
    EXPECT_FALSE(TAuxiliaryDb::GetInstance().IsNeedUpdate());
    EXPECT_FALSE(QFileInfo::exists(path("AUXILIARY.FDB")));
}

} // namespace
