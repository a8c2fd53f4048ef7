// Runs the correction of a database on a server as its window does, or commits numbered rows beside it as another
// workstation of the administrator; for trying the correction by hand against a second process.
//
//   correction_run PROGRAM_FOLDER DATABASE PASSWORD correct        prints "ok" or "failed CODE"; answers No to every
//                                                                  question, so that a refusal ends the run at once
//   correction_run PROGRAM_FOLDER DATABASE PASSWORD write FIRST    commits rows FIRST, FIRST + 1, ... into
//                                                                  TRIAL_ROWS, one a transaction, in bursts of up to
//                                                                  30 rows an attachment; prints each number once its
//                                                                  commit has returned, until it is killed
//   ... reattach FIRST                                             the same with a new attachment for every row and
//                                                                  no pause between them
//   ... hold FIRST                                                 the same, each transaction held open 1.5 s
//   correction_run PROGRAM_FOLDER DATABASE PASSWORD start          judges the database's state as a start does, and
//                                                                  prints the outcome and what it says
//   ... backup, restore                                            the server's backup or restore of the Service
//                                                                  menu; prints "ok" or "failed"
//   ... copy, putback                                              the updates' safety copy, or its putting back
//                                                                  with every question answered Yes; the same
//
// DATABASE is "host/port:file"; both log on as SYSDBA. The boxes are printed on the standard error.

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/user_channel.h"
#include "platform/firebird/transaction.h"
#include "printing_channel.h"
#include "shell/care_runs.h"
#include "shell/database_correction.h"
#include "shell/server_backup.h"
#include "shell/update_recovery.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace {

/// Keeps the last lines of the protocol, for the standard error after a failure.
struct ProtocolTail : shell::CorrectionView
{
    void addLine(const QString& line) override
    {
        lines << line;
        if (lines.size() > 12)
            lines.removeFirst();
    }
    void setState(const QString&) override {}

    QStringList lines;
};

int start(const QString& database, const Credentials& administrator)
{
    const shell::CareSettlement settlement = shell::settleCareState(DatabasePath::parse(database), administrator);
    const char* const outcomes[] = {"normal", "mended", "held", "waits"};
    std::printf("%s\n", outcomes[int(settlement.outcome)]);
    if (!settlement.text.isEmpty())
        std::fprintf(stderr, "%s\n", settlement.text.toUtf8().constData());
    return settlement.outcome == shell::CareSettlement::Outcome::Normal
                   || settlement.outcome == shell::CareSettlement::Outcome::Mended
               ? 0
               : 1;
}

int correct(const QString& database, const Credentials& administrator)
{
    connectDatabase(database, administrator);
    ProtocolTail view;
    shell::CareTimer timer;
    shell::TGBack correction(view, timer);
    correction.shutdownWaitSeconds = 2;
    correction.pauseBeforeRestore = std::chrono::milliseconds(500);
    const bool done = correction.Execute();
    disconnectDatabase();
    if (done)
        std::printf("ok\n");
    else
        std::printf("failed %d\n", int(correction.errorCode()));
    for (const QString& line : std::as_const(view.lines))
        std::fprintf(stderr, "protocol: %s\n", done ? "" : line.toUtf8().constData());
    return done ? 0 : 1;
}

/// One of the other runs that shut the database, as the menu or the start runs it.
int care(const QString& database, const Credentials& administrator, const QString& run)
{
    connectDatabase(database, administrator);
    shell::CareTimer timer;
    bool done = false;
    if (run == "backup")
        done = shell::ServerBackup({}, timer);
    else if (run == "restore")
        done = shell::ServerRestore({.replace = true}, timer);
    else if (run == "copy")
        done = shell::arch_bckp_base(timer);
    else
        done = shell::rest_base(timer);
    disconnectDatabase();
    std::printf(done ? "ok\n" : "failed\n");
    return done ? 0 : 1;
}

enum class Writer { Bursts, Reattaching, Holding };

[[noreturn]] void write(const QString& name, const Credentials& administrator, qint64 first, Writer writer)
{
    QRandomGenerator random{quint32(first)};
    for (qint64 next = first;;) {
        try {
            Database database(name, administrator);
            for (int burst = writer == Writer::Bursts ? 1 + random.bounded(30) : 1; burst > 0; --burst) {
                Transaction transaction(database);
                transaction.execute("insert into TRIAL_ROWS (N) values (:n)", {{"n", next}});
                if (writer == Writer::Holding)
                    QThread::msleep(1500);
                transaction.commit();
                std::printf("%lld\n", next++);
                std::fflush(stdout);
            }
        } catch (const DatabaseError&) {
            // Shut, read-only, or sent away: the number is tried again, and was never reported as committed.
        }
        if (writer == Writer::Bursts)
            QThread::msleep(random.bounded(60));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QStringList writers = {"write", "reattach", "hold"};
    if (arguments.size() < 5 || writers.contains(arguments[4]) != (arguments.size() == 6)) {
        std::fprintf(stderr, "usage: correction_run PROGRAM_FOLDER DATABASE PASSWORD "
                             "correct|start|backup|restore|copy|putback|write FIRST|reattach FIRST|hold FIRST\n");
        return 64;
    }
    setAppDir(arguments[1]);
    const Credentials administrator{administratorName, arguments[3], {}};
    const QStringList runs = {"backup", "restore", "copy", "putback"};
    const PrintingChannel channel(arguments[4] == "putback" ? Answer::Yes : Answer::No);
    try {
        if (writers.contains(arguments[4]))
            write(arguments[2], administrator, arguments[5].toLongLong(), Writer(writers.indexOf(arguments[4])));
        if (arguments[4] == "start")
            return start(arguments[2], administrator);
        if (runs.contains(arguments[4]))
            return care(arguments[2], administrator, arguments[4]);
        return correct(arguments[2], administrator);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
