/*
 * Checks how a database file is reached and looked after: splitting a name into server and file,
 * explaining refused log-ons, the rights that the roles carry, and the services for backup,
 * restore, validation and shutdown. Most tests follow one cycle: close the fixture's connection,
 * change the file or who holds it, then log on again and look at the result or at the messages to
 * the user. The connection, the settings and the message list are shared, so a service or another
 * process gets the file only after disconnectDatabase(). Services report failure by throwing
 * DatabaseError, while logOn returns false and leaves a message.
 */
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/log_on.h"
#include "core/database/queries.h"
#include "platform/files/file_io.h"
#include "platform/firebird/transaction.h"
#include "support/paths.h"
#include "support/server_fixture.h"

#include <QDir>
#include <QProcess>

using testing::Contains;
using testing::ElementsAre;

namespace {

TEST(DatabasePathTest, TellsServersFromFiles)
{
    // A colon separates a server only where it can't belong to the file: in "/data/a:b.gdb" it
    // follows a slash, and in "C:\Base\z.gdb" it follows a drive letter. Port 3050, Firebird's
    // default, is dropped from the server, so "db-1.example.org/3050" becomes "db-1.example.org",
    // while 3051 stays.
    const struct
    {
        QString name, server, file;
        // The result of is_local has three values: 1 for a plain file, 0 for another host, and -1
        // for this machine addressed as a server, whatever the letter case or port. Tested as a
        // plain condition, -1 would count as local too.
        int locality;
    } cases[] = {
        {"/data/a:b.gdb", "", "/data/a:b.gdb", 1},
        {R"(C:\Base\z.gdb)", "", R"(C:\Base\z.gdb)", 1},
        {R"(srv/3051:D:\Base\z.gdb)", "srv/3051", R"(D:\Base\z.gdb)", 0},
        {"db-1.example.org/3050:/z.gdb", "db-1.example.org", "/z.gdb", 0},
        {"LocalHost:alias", "LocalHost", "alias", -1},
        {"127.0.0.1/3051:/z.gdb", "127.0.0.1/3051", "/z.gdb", -1},
    };
    for (const auto& expected : cases) {
        const DatabasePath path = DatabasePath::parse(expected.name);
        EXPECT_EQ(path.server(), expected.server);
        EXPECT_EQ(path.file, expected.file);
        EXPECT_EQ(is_local(expected.name), expected.locality) << expected.name;
    }
}

class ConnectionTest : public SampleFixture
{
protected:
    // Tries to log on as the administrator, expects that to fail with no connection left open, and
    // returns what the user was told.
    QString refusal()
    {
        EXPECT_FALSE(logOn(administratorCredentials()));
        EXPECT_FALSE(GetDatabase().isOpen());
        return user.takeMessages().join(u'\n');
    }

    /// The number of rows of every table, and all grants.
    static QStringList contents()
    {
        // Only rights held by POWERADMIN are read. The same right granted by several users has
        // several rows, which "distinct" makes one, and the fixed order lets two listings be
        // compared line by line.
        QStringList lines = sqlRows("select distinct rdb$user, rdb$privilege, rdb$relation_name from "
                                    "rdb$user_privileges where rdb$user = 'POWERADMIN' order by 1, 2, 3");
        for (const QString& table :
             sqlRows("select rdb$relation_name from rdb$relations where rdb$system_flag = 0 order by 1"))
            lines << table + ' ' + sqlText("select count(*) from " + table);
        return lines;
    }
};

TEST_F(ConnectionTest, AMissingOrDamagedFileIsExplained)
{
    // The file is read, replaced and removed below, so the engine must have let go of it first.
    disconnectDatabase();
    const QByteArray sound = readFile(databaseFile());
    // This many leading bytes stay intact in the last damaged variant, so that its beginning still
    // looks like a database and the fault lies further on.
    const qsizetype header = 8192;

    QFile::remove(databaseFile());
    EXPECT_THAT(refusal(), HasText("Не вдалося отримати доступ до бази!"));
    // A refused log-on must not leave a new, empty file where the database was missing.
    EXPECT_FALSE(QFile::exists(databaseFile()));

    // Four kinds of damage: an empty file, one that was never a database, one cut to a tenth, and
    // one of the full size whose content after the header is overwritten.
    for (const QByteArray& damaged : {QByteArray(), QByteArray(100000, 'x'), sound.left(sound.size() / 10),
                                      sound.left(header) + QByteArray(sound.size() - header, '\x55')}) {
        writeFile(databaseFile(), damaged);
        EXPECT_THAT(refusal(), testing::AnyOf(HasText("доступ до бази"), HasText("з'єднання з базою")));
    }

    writeFile(databaseFile(), sound);
    // A file without write permission is no reason to refuse: the log-on succeeds and the owner
    // can write to the file afterwards.
    QFile::setPermissions(databaseFile(), QFile::ReadOwner);
    EXPECT_TRUE(logOn(administratorCredentials()));
    EXPECT_TRUE(QFile::permissions(databaseFile()) & QFile::WriteOwner);
}

TEST_F(ConnectionTest, AFileThatAnotherProcessHoldsIsExplained)
{
    disconnectDatabase();
    QProcess other;
    other.start("isql-fb", {"-quiet", "-user", "SYSDBA", databaseFile()});
    other.write("select 1 from rdb$database;\n");
    // Output from the query proves that the other process is attached, not merely started; without
    // this wait the log-on could come first and succeed.
    ASSERT_TRUE(other.waitForReadyRead(-1));

    EXPECT_THAT(refusal(), HasText("Напевно програма вже запущена"));
    // End of input makes isql quit. Its exit has to be awaited, since the file stays held until
    // then.
    other.closeWriteChannel();
    other.waitForFinished(-1);
    EXPECT_TRUE(logOn(administratorCredentials()));
}

TEST_F(ConnectionTest, AProgramStartedFromOursDoesNotKeepTheFileLocked)
{
    QProcess viewer;
    // With its input left open, cat runs until the channel is closed, so it outlives the
    // disconnection below. Had it inherited the database's file descriptor, the lock could survive
    // in it and the new log-on would fail.
    viewer.start("cat", QStringList());
    ASSERT_TRUE(viewer.waitForStarted(-1));
    disconnectDatabase();
    EXPECT_TRUE(logOn(administratorCredentials()));
    viewer.closeWriteChannel();
    viewer.waitForFinished(-1);
}

TEST_F(ConnectionTest, ThePropertiesFollowEachLogOnButNotAnAdministrativeReconnection)
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    connectAs("OLENA");
    // The connection now belongs to SYSDBA, yet the properties still describe OLENA, who logged
    // on. Code that asks IsSysdba() during such a reconnection therefore gets the answer for the
    // person, not for the connection.
    properties.DbLocalAdminConnect();
    EXPECT_EQ(sqlText("select current_user from rdb$database"), "SYSDBA");
    EXPECT_FALSE(properties.IsSysdba());
    // The way back has to restore the role as well as the user, for the rights come from the role.
    properties.DbCurrentUserConnect();
    EXPECT_THAT(sqlRows("select current_user, current_role from rdb$database"), ElementsAre("OLENA|POWERADMIN"));

    // A real log-on, unlike the reconnection above, must refresh both the name of the database and
    // the kind of user.
    settings().DBPath = path("other.gdb");
    QFile::copy(paths::deliveredDatabase(), settings().DBPath);
    ASSERT_TRUE(logOn(administratorCredentials()));
    EXPECT_EQ(properties.DBName(), path("other.gdb"));
    EXPECT_TRUE(properties.IsSysdba());
}

TEST_F(ConnectionTest, TheDeliveredDatabaseAndTheSampleSurviveBackupAndRestore)
{
    // The space and the Cyrillic letters check that paths reach the services undistorted.
    QDir(path("")).mkdir("Моя база");
    const QString file = path("Моя база/копія.gdb");
    for (const QString& original : {paths::deliveredDatabase(), paths::sampleDatabase()}) {
        // QFile::copy doesn't overwrite, and the second round uses the same name.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(original, file));
        connectDatabase(file, administratorCredentials());
        const QStringList before = contents();
        disconnectDatabase();

        QStringList output;
        Service service = CreateServiceWitAuth();
        // The order matters: mend, back up, restore over the very file that was backed up, then
        // validate the result. The last call would throw if the restored file had errors.
        service.validate(file, Service::Validation::Mend);
        service.backup(file, file + ".gbk", {}, [&](const QString& line) { output << line; });
        service.restore(file + ".gbk", file, {.replace = true});
        service.validate(file);
        // Shows that the line handler really received the service's output.
        EXPECT_THAT(output, Contains(HasText("closing file")));

        connectDatabase(file, administratorCredentials());
        EXPECT_EQ(sqlInt("select mon$page_size from mon$database"), 4096);
        // A restore can leave an index inactive when it can't be built, and queries would go on
        // working without it; hence the explicit check.
        EXPECT_EQ(sqlInt("select count(*) from rdb$indices where rdb$index_inactive > 0"), 0);
        EXPECT_EQ(contents(), before);
        // Equal contents don't prove usable rights, so an ordinary user with the role also writes,
        // creates, alters and drops in the restored file.
        sql("grant poweradmin to olena");
        connectDatabase(file, {"OLENA", {}, "POWERADMIN"});
        for (const QString statement :
             {"insert into reg_users (log_in) values ('NEXT')", "create table F1 (NPODRAZD D_ID)",
              "alter table empty add P1 integer", "drop table empty", "set generator gen_str_no to 10"})
            EXPECT_TRUE(executeWriteQuery(statement)) << logText();
        disconnectDatabase();
    }
}

TEST_F(ConnectionTest, PowerAdministratorsWorkOnEachOthersTables)
{
    connectAs("OLENA");
    // OLENA owns this table, and SetRolePrivilege() is what opens it to the other holders of the
    // role.
    sql("create table F209000 (OGOD smallint, NPODRAZD D_ID, P1 numeric(9,2))");
    sql("create index F209000 on F209000 (OGOD)");
    EXPECT_TRUE(SetRolePrivilege());

    connectAs("IVAN");
    for (const QString table : {"F209000", "F121000"}) {
        // The statements depend on their order: P99 is added before it is read and dropped, the
        // index goes before its table, and the last one creates the table anew, now owned by IVAN.
        for (const QString statement :
             {"update %1 set P1 = 1", "delete from %1", "alter table %1 add P99 numeric(9,2)",
              "alter table %1 alter P1 type numeric(18,2)", "select P99 from %1", "alter table %1 drop P99",
              "create index %1_P on %1 (P1)", "drop index %1_P", "drop table %1", "create table %1 (NPODRAZD D_ID)"})
            EXPECT_TRUE(executeWriteQuery(statement.arg(table))) << statement.arg(table);
    }
    // The recreated tables are new objects without the old grants, so the privileges are set again
    // before OLENA returns.
    EXPECT_TRUE(SetRolePrivilege());
    for (const QString statement :
         {"select gen_id(gen_str_no, 10), ConvertStr(501, '', 1), UnConvertStr('5.1', 1) from empty",
          "set generator gen_str_no to 10", "select * from getalllpz", "select * from get_all_lpz",
          "update v_param_values set f_int_val = 1", "update stables set nazv = nazv",
          "update reg_users set c_date = current_date"})
        EXPECT_TRUE(executeWriteQuery(statement)) << statement;

    connectAs("OLENA");
    EXPECT_TRUE(executeWriteQuery("insert into F121000 default values"));
    // Nothing may have been logged during the whole test, not even by a statement that succeeded.
    EXPECT_EQ(logText(), "");
}

TEST_F(ConnectionTest, TheCorrectionScheduleGetsItsDefaultsOnce)
{
    // The parameter exists but has no value, which is the state that ReadConfigGBack() fills with
    // 30.
    sql("insert into v_param_values (f_param_name) values ('GBackPeriod')");
    ReadConfigGBack();
    EXPECT_THAT(sqlRows("select f_int_val from v_param_values where f_param_name = 'GBackPeriod'"), ElementsAre("30"));

    // Values that are already set must survive the second reading: 7 stays 7 and doesn't go back
    // to 30.
    EXPECT_TRUE(set_param_2(7, "GBackPeriod"));
    EXPECT_TRUE(set_param_3("GBackDate", QDate(2020, 3, 1).startOfDay()));
    ReadConfigGBack();
    EXPECT_EQ(correctionSchedule().GBackPeriod, 7);
    EXPECT_EQ(correctionSchedule().GBackDate, QDate(2020, 3, 1));

    EXPECT_EQ(get_param("db_ver"), "1.16.1");
    // An unknown name gives an empty text, whereas the closed database below gives no value at
    // all, so callers can tell the two apart.
    EXPECT_EQ(get_param("none"), "");
    EXPECT_FALSE(get_param_2("none"));
    disconnectDatabase();
    EXPECT_FALSE(get_param("db_ver"));
    EXPECT_FALSE(set_param("2", "db_ver"));
}

using ServerTest = ServerFixture;

TEST_F(ServerTest, AFailedServiceIsNeverASuccess)
{
    disconnectDatabase();
    Service service = CreateServiceWitAuth();
    service.backup(databaseFile(), path("whole.gbk"));
    const QByteArray backup = readFile(path("whole.gbk"));
    writeFile(path("half.gbk"), backup.left(backup.size() / 2));

    // Four failures in turn: a backup that doesn't exist, one cut in half, a restore onto an
    // existing database without "replace", and a backup into a directory that doesn't exist.
    EXPECT_THROW(CreateServiceWitAuth().restore(path("none.gbk"), path("a.gdb")), DatabaseError);
    EXPECT_THROW(CreateServiceWitAuth().restore(path("half.gbk"), path("b.gdb")), DatabaseError);
    EXPECT_THROW(CreateServiceWitAuth().restore(path("whole.gbk"), databaseFile()), DatabaseError);
    EXPECT_THROW(CreateServiceWitAuth().backup(databaseFile(), path("none/a.gbk")), DatabaseError);

    QByteArray bytes = readFile(databaseFile());
    // Integer division rounds the offset down to the start of its block: a name found at 20000
    // gives 20000 / 8192 = 2, and 2 * 8192 = 16384. Zeroing that whole block damages the inside of
    // the file and leaves its size unchanged.
    const qsizetype page = bytes.indexOf("F203100") / 8192 * 8192;
    writeFile(databaseFile(), bytes.replace(page, 8192, QByteArray(8192, '\0')));
    EXPECT_THROW(service.validate(databaseFile()), DatabaseError);
}

TEST_F(ServerTest, AShutdownWaitsForOthersAndThenKeepsThemOut)
{
    Service service = CreateServiceWitAuth();
    EXPECT_EQ(service.serverVersion(), "3.0");
    EXPECT_EQ(GetDatabase().structureVersion(), 12);
    service.addUser("IVAN", "secret");
    // The role is granted in the database, so this has to run before the connection is closed; the
    // account itself was made through the service.
    sql("execute procedure pr_user_privilege('IVAN', 'POWERADMIN', 1)");
    const Credentials ivan{"IVAN", "secret", "POWERADMIN"};
    {
        const Database other(settings().DBPath, ivan);
        EXPECT_THAT(GetDatabase().attachedUsers(), Contains("IVAN"));
        disconnectDatabase();
        // IVAN's attachment is still open and doesn't end within the wait, so the shutdown fails.
        // It succeeds below, once the block has closed that attachment.
        EXPECT_THROW(service.shutDown(databaseFile(), 1), DatabaseError);
    }
    service.shutDown(databaseFile(), 60);
    EXPECT_FALSE(logOn(ivan));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("База заблокована!")));

    // This shutdown still admits the administrator, and a backup can be made while others are kept
    // out.
    ASSERT_TRUE(logOn(administratorCredentials()));
    disconnectDatabase();
    service.backup(databaseFile(), path("z.gbk"));
    service.bringOnline(databaseFile());
    ASSERT_TRUE(logOn(ivan));
    // This services manager is created after IVAN's log-on and is refused the backup, while the
    // one made earlier went on working for the administrator.
    EXPECT_THROW(CreateServiceWitAuth().backup(databaseFile(), path("stolen.gbk")), DatabaseError);
}

/// The administrator is let in by the shutdown that only denies new attachments, and would write what a restore over
/// the file then loses.
TEST_F(ServerTest, TheAdministratorIsKeptOutOrFromWritingByEachStepOfTheExclusiveMode)
{
    disconnectDatabase();
    const QString database = settings().DBPath;
    // Tells whether an attachment can write. Each NAZV is set to itself, so the data stay the
    // same, but the engine still has to accept an update and a commit.
    const auto writes = [&](Database& attachment) {
        try {
            Transaction transaction(attachment);
            transaction.execute("update SOBL set NAZV = NAZV");
            transaction.commit();
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    };
    // Each step on a services manager of its own, as the program takes them.
    const auto service = [] { return CreateServiceWitAuth(); };
    service().backup(databaseFile(), path("whole.gbk"));

    service().shutDown(databaseFile(), 1, Service::Shutdown::Single);
    {
        // The first attachment takes the only place, so even a second one by the same
        // administrator is refused.
        Database first(database, administratorCredentials());
        EXPECT_THROW(Database(database, administratorCredentials()), DatabaseError);
        EXPECT_TRUE(writes(first));
    }
    service().setReadOnly(databaseFile(), true);
    {
        // Read-only mode lets the administrator in but not write.
        Database reader(database, administratorCredentials());
        EXPECT_FALSE(writes(reader));
    }
    service().shutDown(databaseFile(), 1, Service::Shutdown::Full);
    EXPECT_THROW(Database(database, administratorCredentials()), DatabaseError);
    // Full shutdown also blocks changes to the file's properties, so the way back has to leave it
    // first.
    EXPECT_THROW(service().setReadOnly(databaseFile(), false), DatabaseError);

    // A restore over the fully shut file gives a database that is online and writable.
    CreateServiceWitAuth().restore(path("whole.gbk"), databaseFile(), {.replace = true});
    Database restored(database, administratorCredentials());
    EXPECT_TRUE(writes(restored));
    // An attachment left open here would make the next shutdown, which waits only briefly, fail.
    restored.close();

    // Back from the full shutdown through the single-user one, as a failed correction comes back.
    service().shutDown(databaseFile(), 1, Service::Shutdown::Single);
    service().setReadOnly(databaseFile(), true);
    service().shutDown(databaseFile(), 1, Service::Shutdown::Full);
    // Read-only mode can be lifted only after this step, as the refusal under the full shutdown
    // has shown.
    service().bringToSingleUser(databaseFile());
    service().setReadOnly(databaseFile(), false);
    service().setForcedWrites(databaseFile(), true);
    service().bringOnline(databaseFile());
    Database online(database, administratorCredentials());
    // A second simultaneous attachment proves that the single-user limit is gone as well.
    Database second(database, administratorCredentials());
    EXPECT_TRUE(writes(second));
}

TEST_F(ServerTest, ParametersMayChangeTheirTypeAndLengthBetweenRuns)
{
    // One prepared statement serves all the values, so each binding has to replace the type and
    // length left by the one before: a short text, a number, 200 letters that take 400 bytes in
    // UTF-8, NULL, and a short text again. NULL reads back as an empty string, which equals
    // toString() of the empty variant.
    Statement select(GetReadTransaction(), "select cast(:text as varchar(200)) from rdb$database");
    for (const QVariant& value : QVariantList{"a", 12, QString(200, u'ї'), {}, "b"}) {
        ASSERT_TRUE(select.bind("text", value).execute().next());
        EXPECT_EQ(select[0].toString(), value.toString());
    }
}

} // namespace
