#include "shell/monthly_archive.h"

#include "shell/care_runs.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "platform/files/archive.h"
#include "platform/firebird/transaction.h"
#include "support/database_fixture.h"
#include "support/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MonthlyArchiveTest : public SampleFixture
{
protected:
    MonthlyArchiveTest() { settings().LastDBBackup = QDate(2025, 12, 20); }

    /// The state of the engine's backup lock: 0 when there is none, 1 while the file stands still.
    static int backupState()
    {
        // The monitoring tables stand still for the life of a transaction.
        return Transaction(GetDatabase(), Transaction::Read)
            .texts("select mon$backup_state from mon$database")[0]
            .toInt();
    }

    static int figures() { return sqlInt("select count(*) from F121000"); }

    /// What the archive holds, or -1 when its database does not open.
    static int archivedFigures(const QString& archive)
    {
        const QTemporaryDir folder;
        if (unpackArchive(archive, folder.path()) != QStringList{"Zentrav.gdb"})
            return -1;
        try {
            Database copy(folder.filePath("Zentrav.gdb"), administratorCredentials());
            Transaction reading(copy, Transaction::Read);
            return reading.texts("select count(*) from F121000")[0].toInt();
        } catch (const DatabaseError&) {
            return -1;
        }
    }

    /// The file grows, so that the packing is still under way when the test acts.
    static void growFile()
    {
        sql("create table BULK (T varchar(1000))");
        sql("execute block as declare i int = 0; begin while (i < 40000) do begin "
            "insert into BULK values (lpad(:i, 1000, uuid_to_char(gen_uuid()))); i = i + 1; end end");
    }

    /// A process of this computer that has ended.
    static qint64 endedProcess()
    {
        QProcess process;
        process.start("true");
        process.waitForFinished();
        return process.processId() ? process.processId() : 999999;
    }

    const QString archive = GetArcDir() + "month_backup_1.7z";
};

TEST_F(MonthlyArchiveTest, TheArchiveIsTheFileAsItWasAtTheStartWhileTheProgramWritesOn)
{
    const int before = figures();
    MonthlyArchive month;
    QList<int> progress;
    QObject::connect(&month, &MonthlyArchive::progressed, [&](int percent) { progress << percent; });
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.isRunning());
    EXPECT_EQ(backupState(), 1);
    sql("delete from F121000 where ogod = 2025");
    ASSERT_TRUE(month.wait());

    EXPECT_EQ(backupState(), 0);
    EXPECT_FALSE(QFile::exists(databaseFile() + ".delta"));
    EXPECT_LT(figures(), before);
    EXPECT_EQ(archivedFigures(archive), before);
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(progress, ElementsAre(0));
    EXPECT_THAT(QDir(GetArcDir()).entryList(QDir::Files), ElementsAre("month_backup_1.7z"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

TEST_F(MonthlyArchiveTest, ACancelledArchiveLeavesNothingUnderItsNameAndTheLockEnded)
{
    growFile();
    {
        MonthlyArchive month;
        month.start(QDate(2026, 1, 5));
        ASSERT_TRUE(month.isRunning());
    }
    EXPECT_EQ(backupState(), 0);
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_THAT(QDir(GetArcDir()).entryList(QDir::Files), IsEmpty());
    EXPECT_EQ(settings().LastDBBackup, QDate(2025, 12, 20));
    EXPECT_EQ(logText(), "");
}

/// The program may open another database while the packing runs; the lock is still let go where it was taken.
TEST_F(MonthlyArchiveTest, TheLockIsEndedOnTheArchivedDatabaseAfterASwitchToAnother)
{
    const QString other = QFileInfo(databaseFile()).absolutePath() + "/other.gdb";
    ASSERT_TRUE(QFile::copy(databaseFile(), other));
    MonthlyArchive month;
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.isRunning());
    connectDatabase(other, administratorCredentials());
    ASSERT_TRUE(month.wait());
    EXPECT_EQ(backupState(), 0);
    connectDatabase(databaseFile(), administratorCredentials());
    EXPECT_EQ(backupState(), 0);
    EXPECT_FALSE(QFile::exists(databaseFile() + ".delta"));
    EXPECT_EQ(archivedFigures(archive), figures());
}

/// A kill under way leaves the lock and the run's record in the database. A start ends a lock whose program is gone,
/// never one whose program still packs (another program folder on this computer may), and asks the administrator
/// about a lock that no run recorded.
TEST_F(MonthlyArchiveTest, AStartEndsOnlyALockWhoseRecordedProgramIsGone)
{
    sql("delete from F121000 where ogod = 2025");
    const int after = figures();
    {
        CareRunRecord live(databaseFile(), administratorCredentials(), CareRunKind::MonthlyArchive);
        Transaction locking(live.attachment());
        locking.execute("alter database begin backup");
        locking.commit();
        MonthlyArchive::settleInterrupted();
        EXPECT_EQ(backupState(), 1);
        MonthlyArchive other;
        other.start(QDate(2026, 1, 5));
        EXPECT_FALSE(other.isRunning());
        // Killed: its attachment and its process are gone, its row stays.
        live.abandon();
        sql("update care_runs set process = :p", {{"p", endedProcess()}});
    }
    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), 0);
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
    EXPECT_FALSE(QFile::exists(databaseFile() + ".delta"));
    EXPECT_EQ(figures(), after);
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("Ending the backup lock of a monthly archive"));

    sql("alter database begin backup");
    user.willAnswer(Answer::No);
    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), 1);
    user.willAnswer(Answer::Yes);
    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), 0);
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(HasText("якого не записала жодна програма"), HasText("якого не записала жодна програма")));

    MonthlyArchive month;
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.wait());
    EXPECT_EQ(archivedFigures(archive), after);
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
}

/// Two starts may judge a gone packer's row at once: only the one that takes the row out ends the lock, so the other
/// cannot end the lock of a packer that began after the first had ended it.
TEST_F(MonthlyArchiveTest, OnlyTheStartThatTakesAGoneRunsRowOutEndsItsLock)
{
    {
        CareRunRecord killed(databaseFile(), administratorCredentials(), CareRunKind::MonthlyArchive);
        Transaction locking(killed.attachment());
        locking.execute("alter database begin backup");
        locking.commit();
        killed.abandon();
    }
    Database other(databaseFile(), administratorCredentials());
    {
        Transaction claiming(other);
        EXPECT_EQ(claiming.execute("delete from care_runs"), 1);
        MonthlyArchive::settleInterrupted();
        EXPECT_EQ(backupState(), 1);
        EXPECT_THAT(logText().toStdString(), testing::HasSubstr("Another start is ending the backup lock"));
    }
    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), 0);
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

/// Anyone may end the engine's lock; a packer whose lock was ended under it, or ended and taken again, holds a
/// damaged copy and says so, and leaves the other's lock alone.
TEST_F(MonthlyArchiveTest, AnArchiveWhoseLockWasEndedUnderItIsNotMade)
{
    growFile();
    for (const bool takenAgain : {false, true}) {
        SCOPED_TRACE(takenAgain ? "ended and taken again" : "ended");
        settings().LastDBBackup = QDate(2025, 12, 20);
        MonthlyArchive month;
        month.start(QDate(2026, 1, 5));
        ASSERT_TRUE(month.isRunning());
        sql("alter database end backup");
        if (takenAgain)
            sql("alter database begin backup");
        EXPECT_FALSE(month.wait());
        EXPECT_THAT(month.failure().toStdString(), testing::HasSubstr("закінчив хтось інший"));
        EXPECT_EQ(backupState(), takenAgain ? 1 : 0);
        EXPECT_THAT(QDir(GetArcDir()).entryList(QDir::Files), IsEmpty());
        EXPECT_EQ(settings().LastDBBackup, QDate(2025, 12, 20));
        EXPECT_THAT(logText().toStdString(), testing::HasSubstr("закінчив хтось інший"));
        if (takenAgain)
            sql("alter database end backup");
    }
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

/// A run that lost its attachment gives up its record while its program runs on: the program's own next start, as any
/// other, ends the lock that the run left.
TEST_F(MonthlyArchiveTest, ALockThatARunGaveUpIsEndedWhileItsProgramRunsOn)
{
    growFile();
    MonthlyArchive month;
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.isRunning());
    const std::vector<CareRun> runs = recordedCareRuns(GetDatabase());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(careRunIsAlive(GetDatabase(), runs[0]), true);
    sql("delete from mon$attachments where mon$attachment_id = :a", {{"a", runs[0].attachment}});
    EXPECT_FALSE(month.wait());
    EXPECT_EQ(backupState(), 1);
    EXPECT_EQ(careRunIsAlive(GetDatabase(), runs[0]), false);

    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), 0);
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.isRunning());
    ASSERT_TRUE(month.wait());
    EXPECT_EQ(archivedFigures(archive), figures());
}

/// An archive that has its name is whole: a failure of the run's end after it leaves the archive made and the rest to
/// a later start.
TEST_F(MonthlyArchiveTest, AnArchiveIsMadeWhenOnlyTheEndOfItsRecordFails)
{
    sql("create exception KEEP_ROW 'the row stays'");
    sql("create trigger KEEP_CARE_RUNS for care_runs before delete as begin exception KEEP_ROW; end");
    MonthlyArchive month;
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.wait()) << month.failure().toStdString();
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_EQ(archivedFigures(archive), figures());
    EXPECT_EQ(backupState(), 0);
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("a later start settles it"));

    sql("drop trigger KEEP_CARE_RUNS");
    MonthlyArchive::settleInterrupted();
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

TEST_F(MonthlyArchiveTest, IsMadeOncePerMonthAndAFailureOnlyLogs)
{
    const auto archive = [](QDate today) {
        MonthlyArchive month;
        month.start(today);
        return month.wait();
    };
    const auto unpackedNames = [](const QString& archive) {
        const QTemporaryDir folder;
        return unpackArchive(archive, folder.path());
    };
    ASSERT_TRUE(archive(QDate(2026, 1, 5)));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(unpackedNames(GetArcDir() + "month_backup_1.7z"), ElementsAre("Zentrav.gdb"));

    QFile::remove(GetArcDir() + "month_backup_1.7z");
    EXPECT_FALSE(archive(QDate(2026, 1, 31)));
    EXPECT_FALSE(QFile::exists(GetArcDir() + "month_backup_1.7z"));

    QDir().mkpath(GetArcDir() + "month_backup_2.7z");
    EXPECT_FALSE(archive(QDate(2026, 2, 1)));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("month_backup_2.7z"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

} // namespace
