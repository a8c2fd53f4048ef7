/*
 * Runs the monthly backup check for three dates in turn, each starting from the archive folder and
 * the stored date that the one before left.
 */
#include "shell/month_backup.h"

#include "core/folders.h"
#include "platform/files/archive.h"
#include "support/database_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MonthBackupTest : public SampleFixture
{
protected:
    QStringList unpackedNames(const QString& archive)
    {
        const QTemporaryDir folder;
        return unpackArchive(archive, folder.path());
    }

    CareTimer timer;
};

TEST_F(MonthBackupTest, TheMonthlyArchiveIsMadeOncePerMonthAndAFailureOnlyLogs)
{
    settings().LastDBBackup = QDate(2025, 12, 20);
    ASSERT_TRUE(CheckMonthBackup(timer, QDate(2026, 1, 5)));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(unpackedNames(GetArcDir() + "month_backup_1.7z"), ElementsAre("Zentrav.gdb"));

    // With the archive deleted, a second one made in January would show up; the stored date of 5
    // January prevents it, and the call still returns true.
    QFile::remove(GetArcDir() + "month_backup_1.7z");
    ASSERT_TRUE(CheckMonthBackup(timer, QDate(2026, 1, 31)));
    EXPECT_FALSE(QFile::exists(GetArcDir() + "month_backup_1.7z"));

    // A directory under the archive's name makes the February run fail, so the stored date stays
    // at 5 January.
    QDir().mkpath(GetArcDir() + "month_backup_2.7z");
    ASSERT_TRUE(CheckMonthBackup(timer, QDate(2026, 2, 1)));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("month_backup_2.7z"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

} // namespace
