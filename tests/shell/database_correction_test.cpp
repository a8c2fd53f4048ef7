#include "shell/database_correction.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/log_on.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/report/data_table_recreation.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "platform/firebird/this_computer.h"
#include "platform/firebird/transaction.h"
#include "shell/care_runs.h"
#include "shell/database_storage.h"
#include "shell/monthly_archive.h"
#include "shell/server_backup.h"
#include "shell/start_sequence.h"
#include "shell/structure_fixups.h"
#include "support/server_fixture.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gmock/gmock.h>
#include <optional>
#include <semaphore>
#include <thread>

using namespace shell;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

struct RecordedView : CorrectionView
{
    void addLine(const QString& line) override { lines << line; }
    void setState(const QString& state) override { states << state; }

    QStringList lines;
    QStringList states;
};

/// The correction as its window runs it, without the waits.
struct Correction
{
    Correction()
    {
        correction.pauseBeforeRestore = {};
        correction.shutdownWaitSeconds = 1;
    }

    bool run(QDate today = QDate(2026, 3, 10)) { return correction.Execute(today); }

    RecordedView view;
    CareTimer timer;
    TGBack correction{view, timer};
};

int figures()
{
    Statement count(GetReadTransaction(), "select count(*) from F121000");
    return count.execute().next() ? count[0].toInt() : -1;
}

const Credentials ivan{"IVAN", "secret", "POWERADMIN"};

const QString figureRows = "select ogod, nlpu, npodrazd, shstr, p1, p5 from F201100 order by 1, 2, 3, 4";

using LocalCorrectionTest = SampleFixture;

TEST_F(LocalCorrectionTest, ArchivesFirstRebuildsTheFileInPlaceAndStoresTheDate)
{
    create_param_2("GBackDate", QDate(2020, 1, 1).startOfDay());
    sql("delete from F121000 where ogod = 2025");
    const int before = figures();

    Correction first;
    ASSERT_TRUE(first.run());
    EXPECT_EQ(first.correction.errorCode(), CorrectionError::None);
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(get_param_3("GBackDate")->date(), QDate::currentDate());
    EXPECT_THAT(first.view.lines, Contains(HasText("gbak:")));
    EXPECT_THAT(first.view.states, Contains("Зачекайте... Відбувається корегування бази (.gdb <<< .gbk)"));
    const QTemporaryDir unpacked;
    EXPECT_THAT(unpackArchive(path("gdb_old.zip"), unpacked.path()), ElementsAre("Zentrav.gdb"));
    EXPECT_THAT(QDir(path("")).entryList({"ZENTRAV*.gbk", "*.bak"}), ElementsAre("ZENTRAV3.gbk"));

    // The same month again replaces its file; another month has its own.
    QFile::resize(path("ZENTRAV3.gbk"), 10);
    ASSERT_TRUE(Correction().run());
    EXPECT_GT(QFileInfo(path("ZENTRAV3.gbk")).size(), 10000);
    ASSERT_TRUE(Correction().run(QDate(2026, 11, 1)));
    EXPECT_THAT(QDir(path("")).entryList({"ZENTRAV*.gbk", "*.bak"}), ElementsAre("ZENTRAV11.gbk", "ZENTRAV3.gbk"));
    EXPECT_EQ(logText().count("TGBak.Execute start"), 3);
}

/// Stops a re-creation of F201100 once its drop has begun, and puts a row in the table that was never one of its own,
/// as whatever stands in a table whose drop may have been cut short is never a row of it.
void stopAtTheDrop()
{
    const auto sql = [](const QString& statement) {
        Transaction transaction(GetDatabase());
        transaction.execute(statement);
        transaction.commit();
    };
    sql("update stables set kgraf = 6, len = 8 where tabl = 'F201100'");
    struct Stopped
    {
    };
    setRecreationStepHook([](const char* step) {
        if (std::string_view(step) == "dropping")
            throw Stopped();
    });
    EXPECT_THROW(recreateDataTable(GetDatabase(), TableCode("F201100")), Stopped);
    setRecreationStepHook({});
    EXPECT_THAT(tablesBeingDropped(GetDatabase()), ElementsAre("F201100"));
    sql("insert into F201100 (ogod, shstr, p1) values (1990, 1, 7)");
}

/// A table that a cut-short drop of its re-creation left damaged.
class DamagedTableTest : public SampleFixture
{
protected:
    /// Stops a re-creation of F201100 once its drop has begun and zeroes the table's first pointer page, as a drop that
    /// a kill cut short can leave it: no read and no drop of the table gets past that page. Whatever stands in the
    /// table then is never a row of it. Gives the rows of the table before.
    QStringList damageAtTheDrop()
    {
        const QStringList before = sqlRows(figureRows);
        stopAtTheDrop();
        const int pointerPage =
            sqlInt("select p.rdb$page_number from rdb$pages p join rdb$relations r on "
                   "r.rdb$relation_id = p.rdb$relation_id where r.rdb$relation_name = 'F201100' and "
                   "p.rdb$page_type = 4 and p.rdb$page_sequence = 0");
        const int pageSize = sqlInt("select mon$page_size from mon$database");
        disconnectDatabase();
        {
            QFile file(databaseFile());
            EXPECT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(qint64(pointerPage) * pageSize));
            EXPECT_EQ(file.write(QByteArray(pageSize, '\0')), pageSize);
        }
        connectDatabase(databaseFile(), administratorCredentials());
        return before;
    }
};

TEST_F(DamagedTableTest, ACorrectionRebuildsItAndTheSettleThenPutsItsRowsBack)
{
    const QStringList before = damageAtTheDrop();
    const QStringList damaged = SettleInterruptedRecreations();
    ASSERT_EQ(damaged.size(), 1);
    EXPECT_THAT(damaged.front().toStdString(),
                AllOf(HasSubstr("F201100"), HasSubstr("сторінки цієї таблиці в базі даних пошкоджено"),
                      HasSubstr("після корегування бази даних")));
    EXPECT_EQ(TTablesState().GetState("F201100"), TTablesState::Filled);

    Correction correction;
    ASSERT_TRUE(correction.run());
    EXPECT_EQ(correction.correction.errorCode(), CorrectionError::None);
    EXPECT_EQ(sqlInt("select count(*) from F201100"), 0);
    EXPECT_THAT(SettleInterruptedRecreations(), IsEmpty());
    EXPECT_EQ(sqlRows(figureRows), before);
    EXPECT_EQ(GetPFldCount("F201100"), 6);
    EXPECT_THAT(unsettledRecreations(GetDatabase()), IsEmpty());
}

TEST_F(DamagedTableTest, TheStartSaysWhatIsTrueAndOffersTheCorrectionThatPutsTheRowsBack)
{
    const QStringList before = damageAtTheDrop();
    create_param_2("GBackDate", QDate::currentDate().startOfDay());
    int corrections = 0;
    const StartWindows windows{.runCorrection = [&] {
        ++corrections;
        EXPECT_TRUE(Correction().run(QDate::currentDate()));
    }};

    // Refused, the rows wait; the trees read no such table meanwhile.
    user.willAnswer(Answer::No);
    prepareForWork(windows);
    const QStringList refused = user.takeMessages();
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_THAT(refused.front().toStdString(), AllOf(HasSubstr("Таблицю F201100 не вдається використовувати"),
                                                     HasSubstr("Виконати корегування бази даних зараз?")));
    EXPECT_EQ(corrections, 0);
    EXPECT_THAT(unsettledRecreations(GetDatabase()), ElementsAre("F201100"));

    user.willAnswer(Answer::Yes);
    prepareForWork(windows);
    EXPECT_EQ(corrections, 1);
    EXPECT_THAT(user.takeMessages(),
                Contains("Перестворення таблиць F201100 було перервано. Його завершено, рядки таблиць збережено."));
    EXPECT_EQ(sqlRows(figureRows), before);
    EXPECT_THAT(unsettledRecreations(GetDatabase()), IsEmpty());
}

TEST_F(LocalCorrectionTest, AFailedBackupOrRestoreLeavesTheDatabaseWholeAndKeepsTheDate)
{
    create_param_2("GBackDate", QDate(2020, 1, 1).startOfDay());
    const int before = figures();

    QDir(path("")).mkdir("ZENTRAV3.gbk");
    Correction backup;
    EXPECT_FALSE(backup.run());
    EXPECT_EQ(backup.correction.errorCode(), CorrectionError::Backup);
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), before);
    QDir(path("")).rmdir("ZENTRAV3.gbk");

    // The restore cannot write its file beside the database, which it then leaves alone.
    QDir(path("")).mkdir("Zentrav.gdb.bak");
    QDir(path("")).mkdir("Zentrav.gdb.bak/x");
    Correction restore;
    EXPECT_FALSE(restore.run());
    EXPECT_EQ(restore.correction.errorCode(), CorrectionError::Restore);
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(get_param_3("GBackDate")->date(), QDate(2020, 1, 1));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

/// Until it is let go, a backup that ignores checksums holds the database in the mode that the mending validation
/// uses, which refuses every other attachment: the moment after a mending validation, made as long as the test likes.
class DamagedModeHold
{
public:
    explicit DamagedModeHold(const QString& file)
        : m_thread([this, file] {
            try {
                CreateServiceWitAuth().backup(TDBProperties::GetInstance().DBName(), file, {.ignoreChecksums = true},
                                              [this](const QString&) {
                                                  if (!std::exchange(m_holding, true))
                                                      m_started.release();
                                                  m_let.wait(false);
                                              });
            } catch (const DatabaseError& error) {
                m_error = error.message();
            }
            if (!m_holding)
                m_started.release();
        })
    {
        m_started.acquire();
    }
    ~DamagedModeHold()
    {
        let();
        m_thread.join();
    }
    void let()
    {
        m_let = true;
        m_let.notify_all();
    }
    QString error() const { return m_error; }

private:
    bool m_holding = false;
    std::binary_semaphore m_started{0};
    std::atomic<bool> m_let{false};
    QString m_error;
    std::thread m_thread;
};

TEST_F(LocalCorrectionTest, WaitsUntilTheEngineLetsGoOfTheDatabaseInTheOtherMode)
{
    const int before = figures();
    disconnectDatabase();
    // The hold takes the database between the archive, which pumps the window once, and the first validation, whose
    // refusals the correction waits out pumping too.
    struct HoldingView : RecordedView
    {
        void pump() override
        {
            if (++pumps == 1)
                hold.emplace(held);
            else if (hold)
                hold->let();
        }
        QString held;
        int pumps = 0;
        std::optional<DamagedModeHold> hold;
    };
    HoldingView view;
    view.held = path("held.gbk");
    CareTimer timer;
    TGBack correction(view, timer);
    correction.pauseBeforeRestore = {};
    ASSERT_TRUE(correction.Execute(QDate(2026, 3, 10)));
    ASSERT_TRUE(view.hold);
    EXPECT_EQ(view.hold->error(), QString());
    EXPECT_EQ(correction.errorCode(), CorrectionError::None);
    EXPECT_THAT(logText().toStdString(), Not(HasSubstr("complited with errors")));
    EXPECT_EQ(figures(), before);
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

class ServerCareTest : public ServerFixture
{
protected:
    ServerCareTest()
    {
        CreateServiceWitAuth().addUser("IVAN", "secret");
        sql("execute procedure pr_user_privilege('IVAN', 'POWERADMIN', 1)");
    }

    /// Whether another user can work on the database.
    bool isOnline()
    {
        try {
            const Database other(settings().DBPath, ivan);
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    CareTimer timer;
};

TEST_F(ServerCareTest, ABackupAndARestoreReturnEveryRowAndLeaveTheDatabaseOnline)
{
    sql("delete from F121000 where ogod = 2025");
    const int before = figures();

    ASSERT_TRUE(ServerBackup({}, timer));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_TRUE(QFile::exists(QFileInfo(databaseFile()).absolutePath() + "Zentrav_gdb.gbk"));
    EXPECT_TRUE(isOnline());

    TDBProperties::GetInstance().DbCurrentUserConnect();
    sql("delete from F121000");
    disconnectDatabase();
    ASSERT_TRUE(ServerRestore({.replace = true, .useAllSpace = true}, timer));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_TRUE(QFile::exists(databaseFile() + ".bak"));
    ASSERT_TRUE(isOnline());
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), before);
}

TEST_F(ServerCareTest, ABackupReadsNoTableWhoseDropHasBegunAndTheSettleThenPutsItsRowsBack)
{
    const QStringList before = sqlRows(figureRows);
    stopAtTheDrop();

    ASSERT_TRUE(ServerBackup({}, timer));
    ASSERT_TRUE(ServerRestore({.replace = true, .useAllSpace = true}, timer));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(sqlInt("select count(*) from F201100"), 0);
    EXPECT_THAT(SettleInterruptedRecreations(), IsEmpty());
    EXPECT_EQ(sqlRows(figureRows), before);
}

TEST_F(ServerCareTest, WithoutABackupFileOrRightsNothingIsTouched)
{
    const int before = figures();
    EXPECT_FALSE(ServerRestore({.replace = true}, timer));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Відсутній резервний файл!", "Виникла помилка при відновлені бази даних!"));
    ASSERT_TRUE(isOnline());

    ASSERT_TRUE(logOn(ivan));
    EXPECT_FALSE(ServerBackup({}, timer));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Ви не маєте прав для здійснення операції!")));
    ASSERT_TRUE(isOnline());
    ASSERT_TRUE(logOn(administratorCredentials()));
    ASSERT_TRUE(ServerBackup({}, timer));
    ASSERT_TRUE(logOn(ivan));
    EXPECT_FALSE(ServerRestore({.replace = true}, timer));
    EXPECT_THAT(user.takeMessages(), Contains(HasText("Ви не маєте прав для здійснення операції!")));
    ASSERT_TRUE(logOn(ivan));
    EXPECT_EQ(figures(), before);

    remindOfCorrection([] { ADD_FAILURE() << "only SYSDBA corrects a database on a server"; }, QDate(2100, 1, 1));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("увійдіть до програми під користовачем SYSDBA?")));
    Correction correction;
    EXPECT_FALSE(correction.run());
    EXPECT_EQ(correction.correction.errorCode(), CorrectionError::NotAllowed);
    EXPECT_THAT(correction.view.lines, IsEmpty());
    EXPECT_TRUE(GetDatabase().isOpen());
}

TEST_F(ServerCareTest, ABackupOfADatabaseMadeElsewhereIsNotRestored)
{
    const int before = figures();
    const QString folder = QFileInfo(databaseFile()).absolutePath();
    const DatabasePath& server = TDBProperties::GetInstance().path();
    {
        Database made;
        made.create(server.nameOf(folder + "/foreign.gdb"), administratorCredentials());
    }
    CreateServiceWitAuth().backup(folder + "/foreign.gdb", serverBackupFile(databaseFile()));

    disconnectDatabase();
    EXPECT_FALSE(ServerRestore({.replace = true}, timer));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(HasText("не є копією бази даних програми: у ній немає таблиць програми: EMPTY, PMAKET")));
    ASSERT_TRUE(isOnline());
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), before);
}

TEST_F(ServerCareTest, ACorrectionRebuildsTheDatabaseAndLeavesItOnline)
{
    sql("delete from F121000 where ogod = 2026");
    const int before = figures();

    const QString backup = QFileInfo(databaseFile()).absolutePath() + "/ZENTRAV3.gbk";
    QDir().mkdir(backup);
    Correction failing;
    EXPECT_FALSE(failing.run());
    EXPECT_EQ(failing.correction.errorCode(), CorrectionError::Backup);
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_TRUE(isOnline());
    QDir().rmdir(backup);

    Correction correction;
    ASSERT_TRUE(correction.run());
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(get_param_3("GBackDate")->date(), QDate::currentDate());
    EXPECT_THAT(correction.view.lines, Contains("Переведення БД в монопольний режим..."));
    EXPECT_TRUE(QFile::exists(databaseFile() + ".bak"));
    EXPECT_TRUE(QFile::exists(QFileInfo(databaseFile()).absolutePath() + "/ZENTRAV3.gbk"));
    EXPECT_TRUE(isOnline());
    // The server is reached through the loopback: its file is of this computer, and the copy is made.
    EXPECT_TRUE(TDBProperties::GetInstance().IsLocalDB());
    EXPECT_TRUE(QFile::exists(GetAppDir() + "gdb_old.zip"));
}

/// A correction killed between its backup and its restore leaves the database in the single-user mode and read-only.
/// The administrator's log-on gets in; as another workstation's correction may be at that point, his correction asks
/// before it goes on, and then brings the database back to work for everyone.
TEST_F(ServerCareTest, ACorrectionAsksAndMendsADatabaseThatAKilledCorrectionLeftShutAndReadOnly)
{
    const int before = figures();
    const QString database = TDBProperties::GetInstance().DBName();
    disconnectDatabase();
    CreateServiceWitAuth().shutDown(database, 1);
    whenReleased([&] { CreateServiceWitAuth().setReadOnly(database, true); });
    ASSERT_FALSE(isOnline());
    const auto logOnAlone = [] { whenReleased([] { TDBProperties::GetInstance().DbCurrentUserConnect(); }); };

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
        logOnAlone();
        user.willAnswer(answer);
        Correction correction;
        EXPECT_EQ(correction.run(), answer == Answer::Yes);
        EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("залишило перерване корегування")));
        EXPECT_EQ(isOnline(), answer == Answer::Yes);
    }
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), before);
    EXPECT_GT(sql("delete from F121000 where ogod = 2026"), 0);
}

/// Leaves the database as a run killed at its restore over the file would: single-user, read-only, then fully shut.
void leaveShut(bool full)
{
    const QString database = TDBProperties::GetInstance().DBName();
    disconnectDatabase();
    CreateServiceWitAuth().shutDown(database, 1);
    whenReleased([&] { CreateServiceWitAuth().setReadOnly(database, true); });
    if (full)
        whenReleased([&] { CreateServiceWitAuth().shutDown(database, 1, Service::Shutdown::Full); });
}

/// A row beside the database as a run of another computer writes it, on `beside`, which is that run's attachment.
void recordElsewhere(Database& beside, const QString& file = TDBProperties::GetInstance().DBName())
{
    Transaction transaction(beside);
    transaction.execute("insert into care_runs (run, attachment, host, process, started, database_file) "
                        "select 2, current_connection, 'far-away', :process, current_timestamp, :file "
                        "from rdb$database",
                        {{"process", QCoreApplication::applicationPid()}, {"file", file}});
    transaction.commit();
}

/// A full shutdown held by a run of another computer that still lives is left to it, whoever starts; once that run is
/// gone, a plain user is told who must come, and the administrator's log-on brings the database back to work.
TEST_F(ServerCareTest, AFullShutdownIsLeftToALiveRunAndEndedByTheAdministratorsLogOnOnceItIsGone)
{
    sql("delete from F121000 where ogod = 2026");
    const int before = figures();
    const DatabasePath path = TDBProperties::GetInstance().path();
    {
        const CareRunRecord made(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerBackup);
    }
    std::optional<Database> run(std::in_place, careRunsBeside(path), administratorCredentials());
    recordElsewhere(*run);
    leaveShut(true);
    settleShutDatabasesAtLogOn();
    const auto restoreHandler = qScopeGuard([] { setShutDatabaseHandler({}); });

    for (const Credentials& who : {administratorCredentials(), ivan}) {
        SCOPED_TRACE(who.user.toStdString());
        EXPECT_FALSE(logOn(who));
        EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(HasText("far-away"), HasText("тримає"))));
        const DatabaseState state = Service(path, administratorCredentials()).state(path.file);
        EXPECT_EQ(state.shutdown, DatabaseState::Shutdown::Full);
        EXPECT_TRUE(state.readOnly);
    }

    run.reset();
    EXPECT_FALSE(logOn(ivan));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("під користувачем SYSDBA")));
    ASSERT_TRUE(logOn(administratorCredentials()));
    EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(HasText("повністю закрита"), HasText("повернуто"))));
    EXPECT_TRUE(CreateServiceWitAuth().state(path.file).isNormal());
    Database beside(careRunsBeside(path), administratorCredentials());
    EXPECT_THAT(careRunsBesideOf(beside, path.file), IsEmpty());
    EXPECT_EQ(figures(), before);
    ASSERT_TRUE(logOn(ivan));
    EXPECT_GT(sql("delete from F121000 where ogod = 2025"), 0);
}

/// A correction killed after its backup leaves the database single-user and read-only, which lets the administrator's
/// log-on in; the start that follows finds the killed run gone and puts the database back.
TEST_F(ServerCareTest, TheStartAfterAKilledCorrectionPutsTheDatabaseBackAndSaysSo)
{
    const int before = figures();
    const DatabasePath path = TDBProperties::GetInstance().path();
    {
        // The row of a run of this computer whose process has ended.
        CareRunRecord killed(path.nameOf(path.file), administratorCredentials(), CareRunKind::Correction);
        Database beside(careRunsBeside(path), administratorCredentials());
        Transaction transaction(beside);
        transaction.execute("update care_runs set process = 999999999");
        transaction.commit();
        // Its row stays, as a kill leaves it.
        killed.keepShut({});
    }
    Database beside(careRunsBeside(path), administratorCredentials());
    ASSERT_EQ(careRunsBesideOf(beside, path.file).size(), 1u);
    leaveShut(false);
    whenReleased([] { TDBProperties::GetInstance().DbCurrentUserConnect(); });
    ASSERT_FALSE(isOnline());

    ASSERT_TRUE(settleLeftCareState());
    EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(HasText("у монопольному режимі, лише для читання"),
                                                       HasText("корегування бази даних"), HasText("повернуто"))));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_TRUE(isOnline());
    EXPECT_THAT(careRunsBesideOf(beside, path.file), IsEmpty());
    EXPECT_EQ(figures(), before);
    EXPECT_GT(sql("delete from F121000 where ogod = 2025"), 0);
}

/// A run killed during its restore over the file leaves its row marked. The file was made read-only before that
/// restore, which never leaves it so: a read-only file is the original and is put back, anything else stays shut.
TEST_F(ServerCareTest, AStartAfterARestoreOverTheFileWasKilledBringsBackOnlyTheReadOnlyOriginal)
{
    const int before = figures();
    const DatabasePath path = TDBProperties::GetInstance().path();
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "the read-only original" : "what the restore began over");
        {
            CareRunRecord killed(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerRestore);
            Database beside(careRunsBeside(path), administratorCredentials());
            Transaction transaction(beside);
            transaction.execute("update care_runs set process = 999999999");
            transaction.commit();
            killed.keepShut(QStringLiteral("a restore over the file is under way"));
        }
        disconnectDatabase();
        if (original) {
            leaveShut(true);
        } else {
            CreateServiceWitAuth().shutDown(path.file, 1, Service::Shutdown::Full);
        }
        const CareSettlement settled = settleCareState(path, administratorCredentials());
        EXPECT_EQ(settled.outcome, original ? CareSettlement::Outcome::Mended : CareSettlement::Outcome::Waits);
        EXPECT_EQ(CreateServiceWitAuth().state(path.file).isNormal(), original);
        if (!original) {
            EXPECT_THAT(settled.text.toStdString(), HasSubstr("не завершилося"));
            // The administrator put the file right by hand; the next run takes the stale mark out.
            CreateServiceWitAuth().bringOnline(path.file);
            const CareRunRecord next(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerBackup);
            Database beside(careRunsBeside(path), administratorCredentials());
            EXPECT_EQ(careRunsBesideOf(beside, path.file).size(), 1u);
        }
        whenReleased([] { TDBProperties::GetInstance().DbCurrentUserConnect(); });
    }
    EXPECT_EQ(figures(), before);
    ASSERT_TRUE(isOnline());
}

/// A state that no run recorded may be an administrator's on purpose, or that of a run of an older version, which
/// writes no record: a run that ends leaves what it found, anyone but the administrator is told that it is his, and
/// the administrator is asked (default "Ні").
TEST_F(ServerCareTest, AStateThatNoRunRecordedIsBroughtBackOnlyWhenTheAdministratorSaysSo)
{
    const DatabasePath path = TDBProperties::GetInstance().path();
    leaveShut(false);
    auto record =
        std::make_unique<CareRunRecord>(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerBackup);
    record->detach();
    EXPECT_EQ(endCareRun(record), QString());
    EXPECT_FALSE(CreateServiceWitAuth().state(path.file).isNormal());

    const CareSettlement plain = settleCareState(path, ivan);
    EXPECT_EQ(plain.outcome, CareSettlement::Outcome::Waits);
    EXPECT_THAT(plain.text.toStdString(), AllOf(HasSubstr("не записала"), HasSubstr("SYSDBA")));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        user.willAnswer(answer);
        const CareSettlement settled = settleCareState(path, administratorCredentials());
        EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(HasText("у монопольному режимі, лише для читання"),
                                                           HasText("жодна робота програми не записала"))));
        EXPECT_EQ(settled.outcome,
                  answer == Answer::Yes ? CareSettlement::Outcome::Mended : CareSettlement::Outcome::Waits);
        EXPECT_EQ(CreateServiceWitAuth().state(path.file).isNormal(), answer == Answer::Yes);
    }
    EXPECT_TRUE(isOnline());
}

/// Workstations spell the server's file each in their own way (case, separators, an alias), and the file beside it
/// is of its folder: a run there that lives holds the database under any spelling, while a gone run's row of
/// another spelling is no record of this file.
TEST_F(ServerCareTest, ALiveRunBesideTheDatabaseHoldsItHoweverItsWorkstationSpelledTheFile)
{
    EXPECT_TRUE(isSameDatabaseFile("C:\\Base\\\\Zentrav.GDB", "c:/base/zentrav.gdb"));
    EXPECT_FALSE(isSameDatabaseFile("/srv/base/zentrav.gdb", "/srv/base/zentrav.gdb.bak"));
    const DatabasePath path = TDBProperties::GetInstance().path();
    {
        const CareRunRecord made(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerBackup);
    }
    std::optional<Database> run(std::in_place, careRunsBeside(path), administratorCredentials());
    recordElsewhere(*run, "zentrav");
    leaveShut(false);
    const CareSettlement held = settleCareState(path, administratorCredentials());
    EXPECT_EQ(held.outcome, CareSettlement::Outcome::Held);
    EXPECT_THAT(held.text.toStdString(), HasSubstr("far-away"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    run.reset();
    user.willAnswer(Answer::Yes);
    EXPECT_EQ(settleCareState(path, administratorCredentials()).outcome, CareSettlement::Outcome::Mended);
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("жодна робота програми не записала")));
    EXPECT_TRUE(isOnline());
}

/// A run killed right after it made the file beside the database, or a second one that opened the file meanwhile,
/// leaves it without its table: the next run makes it, and a user who is not the administrator writes his row there.
/// A name without a folder (an alias) has no place beside it, and the refusal says so.
TEST_F(ServerCareTest, TheFileBesideTheDatabaseIsMadeWholeOnEveryOpenAndTakesAnyonesRow)
{
    const DatabasePath path = TDBProperties::GetInstance().path();
    Database().create(careRunsBeside(path), administratorCredentials());
    for (const Credentials& who : {administratorCredentials(), ivan}) {
        SCOPED_TRACE(who.user.toStdString());
        const CareRunRecord record(path.nameOf(path.file), who, CareRunKind::ServerBackup);
        Database beside(careRunsBeside(path), who);
        EXPECT_EQ(careRunsBesideOf(beside, path.file).size(), 1u);
    }
    // An alias that the server knows stands for its file, beside which the run records itself as that file.
    server.addAlias("zentrav_alias", path.file);
    DatabasePath alias = path;
    alias.file = "zentrav_alias";
    {
        const CareRunRecord record(alias.nameOf(alias.file), administratorCredentials(), CareRunKind::ServerBackup);
        Database beside(careRunsBeside(path), administratorCredentials());
        EXPECT_EQ(careRunsBesideOf(beside, path.file).size(), 1u);
    }
    alias.file = "zentrav";
    EXPECT_EQ(careRunsBeside(alias), QString());
    try {
        const CareRunRecord record(alias.nameOf(alias.file), administratorCredentials(), CareRunKind::Correction);
        ADD_FAILURE() << "recorded beside an alias";
    } catch (const DatabaseError& error) {
        EXPECT_THAT(careRecordFailure(alias, error).toStdString(),
                    AllOf(HasSubstr("псевдонімом"), HasSubstr("Роботу не виконано")));
    }
}

/// Another attachment of the administrator that holds the one place of a single-user database keeps the services
/// out: the engine refuses to bring it online, and takes a full shutdown without a word and without doing it. The
/// start gives up after a few seconds, says why, and mends the database once that attachment is gone.
TEST_F(ServerCareTest, ASingleUserDatabaseThatAnotherAttachmentHoldsIsRefusedInWordsAndMendedOnceItLeaves)
{
    const DatabasePath path = TDBProperties::GetInstance().path();
    {
        CareRunRecord killed(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerBackup);
        Database beside(careRunsBeside(path), administratorCredentials());
        Transaction transaction(beside);
        transaction.execute("update care_runs set process = 999999999");
        transaction.commit();
        killed.keepShut({});
    }
    disconnectDatabase();
    CreateServiceWitAuth().shutDown(path.file, 1);
    std::optional<Database> holder;
    whenReleased([&] { holder.emplace(path.nameOf(path.file), administratorCredentials()); });

    const CareSettlement refused = settleCareState(path, administratorCredentials());
    EXPECT_EQ(refused.outcome, CareSettlement::Outcome::Waits);
    EXPECT_THAT(refused.text.toStdString(), HasSubstr("весь час займає єдине місце"));
    EXPECT_EQ(CreateServiceWitAuth().state(path.file).shutdown, DatabaseState::Shutdown::Single);
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    holder.reset();
    EXPECT_EQ(settleCareState(path, administratorCredentials()).outcome, CareSettlement::Outcome::Mended);
    EXPECT_TRUE(isOnline());
}

/// Once the database is online, a gone run's row tells of nothing: a mark that the administrator's repair by hand
/// left beside it would explain a later state wrongly, and a row that a restore carried into the database stays for
/// ever otherwise.
TEST_F(ServerCareTest, TheRowsOfGoneRunsAreTakenOutOnceTheDatabaseIsOnline)
{
    const DatabasePath path = TDBProperties::GetInstance().path();
    {
        CareRunRecord killed(path.nameOf(path.file), administratorCredentials(), CareRunKind::ServerRestore);
        Database beside(careRunsBeside(path), administratorCredentials());
        Transaction transaction(beside);
        transaction.execute("update care_runs set process = 999999999");
        transaction.commit();
        killed.keepShut(QStringLiteral("the restore over the file failed"));
    }
    sql("insert into care_runs (run, attachment, host, process, started) "
        "values (2, 1, :host, 999999999, current_timestamp - 1)",
        {{"host", get_local_comp_name()}});
    CheckCareRunsTable();
    EXPECT_THAT(recordedCareRuns(GetDatabase()), IsEmpty());
    Database beside(careRunsBeside(path), administratorCredentials());
    EXPECT_THAT(careRunsBesideOf(beside, path.file), IsEmpty());
}

/// A server's backup killed while the server writes its file leaves the database single-user, to which no plain
/// user gets in: his start names the administrator, whose start puts the database back with every row.
TEST_F(ServerCareTest, AServerBackupKilledDuringTheBackupIsPutBackByTheAdministratorsStart)
{
    const int before = figures();
    const DatabasePath path = TDBProperties::GetInstance().path();
    const QString backup = serverBackupFile(path.file);
    disconnectDatabase();
    const QTemporaryDir program;
    // The kill has to come after the shutdown and before the run brings the database online again.
    bool shut = false;
    for (int attempt = 0; attempt < 5 && !shut; ++attempt) {
        QFile::remove(backup);
        QProcess run;
        run.start(QCoreApplication::applicationDirPath() + "/correction_run",
                  {program.path(), TDBProperties::GetInstance().databaseName(), administratorCredentials().password,
                   "backup"});
        ASSERT_TRUE(run.waitForStarted());
        while (run.state() == QProcess::Running && !QFile::exists(backup))
            QThread::msleep(2);
        run.kill();
        run.waitForFinished();
        shut = Service(path, administratorCredentials()).state(path.file).shutdown == DatabaseState::Shutdown::Single;
    }
    ASSERT_TRUE(shut);
    ASSERT_FALSE(isOnline());
    settleShutDatabasesAtLogOn();
    const auto restoreHandler = qScopeGuard([] { setShutDatabaseHandler({}); });

    EXPECT_FALSE(logOn(ivan));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("під користувачем SYSDBA")));
    ASSERT_TRUE(logOn(administratorCredentials()));
    ASSERT_TRUE(settleLeftCareState());
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(AllOf(HasText("резервна копія бази на сервері"), HasText("повернуто"))));
    EXPECT_TRUE(CreateServiceWitAuth().state(path.file).isNormal());
    EXPECT_EQ(figures(), before);
    ASSERT_TRUE(logOn(ivan));
    EXPECT_GT(sql("delete from F121000 where ogod = 2025"), 0);
}

TEST_F(ServerCareTest, AnotherUserIsNamedAndOnNoTheDatabaseStaysOnlineForHim)
{
    const Database other(settings().DBPath, ivan);
    ASSERT_TRUE(other.isOpen());
    user.willAnswer(Answer::No);
    Correction correction;
    EXPECT_FALSE(correction.run());
    EXPECT_EQ(correction.correction.errorCode(), CorrectionError::ExclusiveMode);
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].toStdString(), testing::HasSubstr("під'єднані до бази даних:\nIVAN\n"));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_TRUE(isOnline());

    EXPECT_FALSE(ServerBackup({}, timer));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Список користувачів, що під'єднані до БД:\nIVAN\n")));
    EXPECT_FALSE(QFile::exists(QFileInfo(databaseFile()).absolutePath() + "Zentrav_gdb.gbk"));
    EXPECT_TRUE(isOnline());
}

TEST_F(ServerCareTest, AnotherAttachmentOfTheAdministratorIsARefusalAndTheDatabaseStaysWritable)
{
    sql("delete from F121000 where ogod = 2026");
    std::optional<Database> other(std::in_place, settings().DBPath, administratorCredentials());
    user.willAnswer(Answer::No);
    Correction correction;
    EXPECT_FALSE(correction.run());
    EXPECT_EQ(correction.correction.errorCode(), CorrectionError::ExclusiveMode);
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("під'єднані до бази даних:\nSYSDBA\n")));
    EXPECT_TRUE(GetDatabase().isOpen());
    {
        Transaction writing(*other);
        writing.execute("delete from F121000 where ogod = 2025");
        writing.commit();
    }
    const int after = figures();
    other.reset();

    // Alone, it corrects, and the rows that the other attachment committed are there.
    ASSERT_TRUE(correction.run());
    EXPECT_EQ(figures(), after);
    EXPECT_EQ(sqlInt("select count(*) from F121000 where ogod in (2025, 2026)"), 0);
    EXPECT_TRUE(isOnline());
    EXPECT_EQ(sql("update F121000 set p1 = p1"), after);
}

TEST_F(ServerCareTest, TheMonthlyArchiveOfTheServersFileHereLeavesTheOthersAtWork)
{
    const QString archive = GetArcDir() + "month_backup_1.7z";
    const int before = figures();
    settings().LastDBBackup = QDate(2025, 12, 20);
    {
        // A user who may not take the engine's backup lock makes no archive, and is not told.
        ASSERT_TRUE(logOn(ivan));
        MonthlyArchive refused;
        refused.start(QDate(2026, 1, 5));
        EXPECT_FALSE(refused.wait());
        EXPECT_FALSE(QFile::exists(archive));
        ASSERT_TRUE(logOn(administratorCredentials()));
    }
    Database other(settings().DBPath, ivan);
    MonthlyArchive month;
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.isRunning());
    {
        Transaction writing(other);
        writing.execute("delete from F121000 where ogod = 2025");
        writing.commit();
    }
    ASSERT_TRUE(month.wait());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_TRUE(isOnline());
    EXPECT_LT(figures(), before);
    EXPECT_EQ(Transaction(GetDatabase(), Transaction::Read).texts("select mon$backup_state from mon$database"),
              QStringList{"0"});

    // The file as it was when the lock was taken, and free of it.
    const QTemporaryDir folder;
    ASSERT_THAT(unpackArchive(archive, folder.path()), ElementsAre(QFileInfo(databaseFile()).fileName()));
    Database copy(folder.filePath(QFileInfo(databaseFile()).fileName()), administratorCredentials());
    Transaction reading(copy, Transaction::Read);
    EXPECT_EQ(reading.texts("select count(*) from F121000"), QStringList{QString::number(before)});
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

/// A lock that a killed packer left is ended by the administrator's start wherever it is, a live packer's by none;
/// while it holds, each refusal that it causes says so, and a plain user is told that the database waits.
TEST_F(ServerCareTest, AnAdministratorsStartAnywhereEndsTheLockOfAGonePackerAndEveryRefusalNamesIt)
{
    const auto backupState = [] {
        return Transaction(GetDatabase(), Transaction::Read).texts("select mon$backup_state from mon$database");
    };
    // The server, named as another computer would name it.
    const QString elsewhere = DatabasePath{"127.1", server.port()}.nameOf(TDBProperties::GetInstance().DBName());
    ASSERT_EQ(is_local(elsewhere), 0);
    std::optional<CareRunRecord> packer(std::in_place, settings().DBPath, administratorCredentials(),
                                        CareRunKind::MonthlyArchive);
    {
        Transaction locking(packer->attachment());
        locking.execute("alter database begin backup");
        locking.commit();
    }
    for (const QString& name : {elsewhere, settings().DBPath}) {
        connectDatabase(name, administratorCredentials());
        MonthlyArchive::settleInterrupted();
        EXPECT_EQ(backupState(), QStringList{"1"}) << name.toStdString();
    }

    // Killed on another computer an hour ago.
    packer->abandon();
    packer.reset();
    sql("update care_runs set host = 'far-away', started = dateadd(-1 hour to started)");
    user.willAnswer(Answer::No);
    Correction correction;
    EXPECT_FALSE(correction.run());
    EXPECT_FALSE(ServerBackup({}, correction.timer));
    const auto underTheLock = AllOf(HasText("під блокуванням резервного копіювання"), HasText("far-away"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(underTheLock, HasText("Спробувати ще раз?")), underTheLock));

    ASSERT_TRUE(logOn(ivan));
    MonthlyArchive::settleInterrupted();
    EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(underTheLock, HasText("очікує входу адміністратора"))));
    EXPECT_EQ(backupState(), QStringList{"1"});

    connectDatabase(elsewhere, administratorCredentials());
    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), QStringList{"0"});
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    ASSERT_TRUE(correction.run());
}

/// The lock of a gone packer is ended before a structure update, whose safety copy it would refuse at every start.
TEST_F(ServerCareTest, AnAdministratorsStartEndsAGonePackersLockBeforeTheStructureUpdate)
{
    {
        CareRunRecord packer(settings().DBPath, administratorCredentials(), CareRunKind::MonthlyArchive);
        Transaction locking(packer.attachment());
        locking.execute("alter database begin backup");
        locking.commit();
        packer.abandon();
    }
    sql("update care_runs set host = 'far-away', started = dateadd(-1 hour to started)");
    QDir().mkpath(path("DbStructUpd"));
    writeFile(path("DbStructUpd/upd_1.16.2.sql"),
              "create table upd_a (x int)#\n"
              "update v_param_values set f_str_val = '1.16.2' where f_param_name = 'db_ver'#");
    settings().LastDBBackup = QDate::currentDate();

    EXPECT_TRUE(prepareForWork({})) << user.takeMessages().join("\n").toStdString();
    EXPECT_EQ(Transaction(GetDatabase(), Transaction::Read).texts("select mon$backup_state from mon$database"),
              QStringList{"0"});
    EXPECT_EQ(get_param("db_ver").value_or("?"), "1.16.2");
    EXPECT_EQ(sqlInt("select count(*) from rdb$relations where rdb$relation_name = 'UPD_A'"), 1);
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
}

} // namespace
