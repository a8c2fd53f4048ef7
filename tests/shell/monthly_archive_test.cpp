#include "shell/monthly_archive.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "platform/files/archive.h"
#include "platform/firebird/transaction.h"
#include "support/database_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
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
    // The file grows, so that the packing is still under way when the cancel comes.
    sql("create table BULK (T varchar(1000))");
    sql("execute block as declare i int = 0; begin while (i < 40000) do begin "
        "insert into BULK values (lpad(:i, 1000, uuid_to_char(gen_uuid()))); i = i + 1; end end");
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

/// A kill under way leaves the lock on the file; the next start ends it, unless another program on this computer is
/// packing, which holds the lock file.
TEST_F(MonthlyArchiveTest, ALockLeftByAKilledArchiveIsEndedAtTheNextStart)
{
    sql("alter database begin backup");
    sql("delete from F121000 where ogod = 2025");
    const int after = figures();
    ASSERT_EQ(backupState(), 1);
    {
        QDir().mkpath(GetArcDir());
        QLockFile packing(GetArcDir() + "month_backup.lock");
        ASSERT_TRUE(packing.tryLock(0));
        MonthlyArchive::settleInterrupted();
        EXPECT_EQ(backupState(), 1);
        MonthlyArchive other;
        other.start(QDate(2026, 1, 5));
        EXPECT_FALSE(other.isRunning());
    }
    MonthlyArchive::settleInterrupted();
    EXPECT_EQ(backupState(), 0);
    EXPECT_FALSE(QFile::exists(databaseFile() + ".delta"));
    EXPECT_EQ(figures(), after);

    MonthlyArchive month;
    month.start(QDate(2026, 1, 5));
    ASSERT_TRUE(month.wait());
    EXPECT_EQ(archivedFigures(archive), after);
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
