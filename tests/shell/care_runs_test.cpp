/*
 * Tests how the record of a care run is kept and how a run is judged alive, gone or impossible to
 * tell. Rows reach care_runs either through a CareRunRecord, which takes its row away when it is
 * destroyed, or through direct inserts that pose as runs of other hosts and processes.
 * careRunIsAlive then judges these rows against the attachments of a real Firebird database.
 */
#include "shell/care_runs.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "platform/firebird/this_computer.h"
#include "platform/firebird/transaction.h"
#include "support/database_fixture.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace shell;

namespace {

class CareRunsTest : public SampleFixture
{
protected:
    /// Writes a row as another run would have.
    static CareRun recordAs(const QString& host, qint64 process, qint64 attachment,
                            CareRunKind kind = CareRunKind::Correction)
    {
        const CareRun run{kind, attachment, host, process, QDateTime::currentDateTime()};
        sql("insert into care_runs (run, attachment, host, process, started) values (:r, :a, :h, :p, :s)",
            {{"r", int(kind)}, {"a", attachment}, {"h", host}, {"p", process}, {"s", run.started}});
        return run;
    }

    /// A process of this computer that has ended.
    static qint64 endedProcess()
    {
        QProcess process;
        process.start("true");
        process.waitForFinished();
        return process.processId() ? process.processId() : 999999;
    }
};

TEST_F(CareRunsTest, ARecordLivesWithItsRunAndGoesWithIt)
{
    {
        CareRunRecord record(databaseFile(), administratorCredentials(), CareRunKind::MonthlyArchive);
        const std::vector<CareRun> runs = recordedCareRuns(GetDatabase());
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].kind, CareRunKind::MonthlyArchive);
        EXPECT_EQ(runs[0].attachment, record.run().attachment);
        EXPECT_TRUE(runs[0].isOfThisComputer());
        EXPECT_EQ(careRunIsAlive(GetDatabase(), runs[0]), true);
        // A shutdown needs the record's attachment gone; the row stays.
        record.detach();
        EXPECT_EQ(recordedCareRuns(GetDatabase()).size(), 1u);
    }
    // The record's destructor ran at the closing brace. It removes the row even though detach()
    // had already given up the attachment.
    EXPECT_TRUE(recordedCareRuns(GetDatabase()).empty());
}

TEST_F(CareRunsTest, ARunIsJudgedByItsAttachmentAndOnThisComputerByItsProcess)
{
    Database other(databaseFile(), administratorCredentials());
    Transaction reading(other, Transaction::Read);
    const qint64 live = reading.value("select current_connection from rdb$database").toLongLong();
    // The monitoring table gives the process behind the second connection, so that an inserted row
    // can match it exactly. That connection has to stay open until the checks are done.
    const qint64 livePid =
        Transaction(GetDatabase(), Transaction::Read)
            .value("select mon$remote_pid from mon$attachments where mon$attachment_id = :a", {{"a", live}})
            .toLongLong();

    const CareRun elsewhereLive = recordAs("far-away", livePid, live);
    const CareRun elsewhereGone = recordAs("far-away", livePid, live + 1000);
    const CareRun hereGone = recordAs(get_local_comp_name(), endedProcess(), live + 2000);
    // A restored database numbers its attachments anew: the same number with another process is another attachment.
    recordAs("far-away", livePid, live, CareRunKind::ServerBackup);
    // Apart from its kind, the backup row repeats elsewhereLive, so the start time, now an hour
    // too early, is what tells the two apart. Being the oldest, it is also expected at the front
    // of the list.
    sql("update care_runs set started = dateadd(-1 hour to started) where run = 3");

    EXPECT_EQ(careRunIsAlive(GetDatabase(), elsewhereLive), true);
    EXPECT_EQ(careRunIsAlive(GetDatabase(), elsewhereGone), false);
    EXPECT_EQ(careRunIsAlive(GetDatabase(), hereGone), false);
    EXPECT_EQ(careRunIsAlive(GetDatabase(), recordedCareRuns(GetDatabase()).front()), false);
    EXPECT_EQ(recordedCareRuns(GetDatabase()).size(), 4u);

    // A plain user sees only his own attachments, so he cannot tell a run elsewhere gone.
    connectAs("PLAIN");
    EXPECT_EQ(careRunIsAlive(GetDatabase(), elsewhereGone), std::nullopt);
    // A run of this computer is judged by its process, which needs no sight of other users'
    // attachments, so the answer stays definite.
    EXPECT_EQ(careRunIsAlive(GetDatabase(), hereGone), false);
}

} // namespace
