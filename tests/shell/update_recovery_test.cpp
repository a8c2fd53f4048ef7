/*
 * Puts a database into the state of a failed update and checks how the program recovers it or
 * declines to. The recovery depends on a safety archive made beforehand, so the tests cover a
 * missing archive, a good one and one of another database. In the server tests the order is
 * connect, archive, spoil, recover: the spoiling has to follow the archive, or there would be
 * nothing to restore.
 */
#include "shell/update_recovery.h"

#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "platform/files/file_io.h"
#include "shell/base_updates.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/server_fixture.h"

#include <QFileInfo>
#include <gmock/gmock.h>

using namespace shell;
using testing::HasSubstr;

namespace {

using UpdateRecoveryTest = SampleFixture;
using ServerRecoveryTest = ServerFixture;

TEST_F(UpdateRecoveryTest, WithoutTheSafetyArchiveTheRecoveryNamesTheBackupAndTheProgramEnds)
{
    set_param("1.16.1.000", "db_ver");
    EXPECT_FALSE(CheckForBaseUpdates());
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[1].toStdString(), HasSubstr("before_upd.gbk"));
    EXPECT_THAT(readFile(path("upd_log.log")).toStdString(),
                HasSubstr("Вихід із програми після перевірки на помилки в оновленях.\r\n"));
}

TEST_F(ServerRecoveryTest, TheSafetyCopyAndTheRecoveryOfAServerDatabaseGoThroughTheServer)
{
    TDBProperties::GetInstance().DbCurrentUserConnect();
    const int figures = sqlInt("select count(*) from F121000");
    CareTimer timer;
    ASSERT_TRUE(arch_bckp_base(timer));
    EXPECT_TRUE(QFileInfo::exists(path("ZENTRAV0.gbk")));
    // Both changes come after the archive, so a true restore has to undo both: the rows return and
    // db_ver reads 1.16.1 again.
    sql("delete from F121000");
    set_param("1.16.1.000", "db_ver");

    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(check_for_updates_errors(timer));
    EXPECT_THAT(user.takeMessages().last(), "База має бути відновлена з бекапу.\r\nВідновити?");
    EXPECT_EQ(get_param("db_ver"), "1.16.1");
    EXPECT_EQ(sqlInt("select count(*) from F121000"), figures);
}

TEST_F(ServerRecoveryTest, TheRecoveryRefusesASafetyBackupOfAnotherDatabase)
{
    TDBProperties::GetInstance().DbCurrentUserConnect();
    const int figures = sqlInt("select count(*) from F121000");
    const QString folder = QFileInfo(databaseFile()).absolutePath();
    {
        // The block ends this connection before the new database is backed up below.
        Database made;
        made.create(TDBProperties::GetInstance().path().nameOf(folder + "/foreign.gdb"), administratorCredentials());
    }
    CareTimer timer;
    ASSERT_TRUE(arch_bckp_base(timer));
    // Overwrites the archive just made with one of the empty database, under the name the recovery
    // looks for.
    CreateServiceWitAuth().backup(folder + "/foreign.gdb", path("ZENTRAV0.gbk"));
    set_param("1.16.1.000", "db_ver");

    user.willAnswer(Answer::Yes);
    EXPECT_FALSE(check_for_updates_errors(timer));
    const QStringList messages = user.takeMessages();
    ASSERT_GE(messages.size(), 3);
    // The reason comes second to last, followed by the general failure.
    EXPECT_THAT(messages[messages.size() - 2].toStdString(),
                HasSubstr("не є копією бази даних програми: у ній немає таблиць програми: EMPTY, PMAKET"));
    EXPECT_EQ(messages.last(), "Помилка при відновленні бази!");
    TDBProperties::GetInstance().DbCurrentUserConnect();
    // The spoiled version is still there, so the refusal came before the database was touched.
    EXPECT_EQ(get_param("db_ver"), "1.16.1.000");
    EXPECT_EQ(sqlInt("select count(*) from F121000"), figures);
}

} // namespace
