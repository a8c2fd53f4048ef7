#include "shell/care_runs.h"

#include "core/database/db_properties.h"
#include "platform/firebird/transaction.h"
#include "shell/care_runs_internal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <signal.h>
#include <unistd.h>

namespace shell {

namespace {

/// When a process of this computer began, by the system's clock; nullopt when it cannot be read.
std::optional<QDateTime> processStart(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    QFile system(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The fields after the program's name, which may hold any character, the closing bracket included; the start,
    // in ticks since the system's boot, is the 22nd field of the line.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    constexpr qsizetype startField = 22 - 3;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (fields.size() <= startField || ticks <= 0)
        return std::nullopt;
    bool read = false;
    const qint64 start = fields[startField].toLongLong(&read);
    for (const QByteArray& entry : system.readAll().split('\n'))
        if (read && entry.startsWith("btime "))
            return QDateTime::fromSecsSinceEpoch(entry.mid(6).trimmed().toLongLong()).addMSecs(start * 1000 / ticks);
    return std::nullopt;
}

/// A process of this number runs on this computer, is a program of ours (or cannot be told otherwise) and began
/// before the run wrote its row: a number that the system gave to another program since is no run of ours.
bool processRuns(qint64 process, const QDateTime& started)
{
    if (process <= 0 || (::kill(pid_t(process), 0) != 0 && errno == ESRCH))
        return false;
    // The row's time is the server's clock, which may go a little apart from this computer's.
    constexpr qint64 clocksApartSeconds = 120;
    if (const std::optional<QDateTime> start = processStart(process);
        start && started.isValid() && *start > started.addSecs(clocksApartSeconds))
        return false;
    const QFileInfo executable(QStringLiteral("/proc/%1/exe").arg(process));
    const QString target = executable.symLinkTarget();
    return target.isEmpty()
           || QFileInfo(target).fileName() == QFileInfo(QCoreApplication::applicationFilePath()).fileName()
           || QCoreApplication::applicationFilePath().isEmpty();
}

/// The rows of the records that this process holds now: a row of this process is of a live run only while its
/// record is, since a run that gave up its record left its state to a later start while the program runs on.
std::mutex heldRunsMutex;
std::vector<CareRun> heldRuns;

bool isSameRow(const CareRun& one, const CareRun& other)
{
    return one.kind == other.kind && one.attachment == other.attachment
           && std::abs(one.started.msecsTo(other.started)) < 1000;
}

bool isHeldHere(const CareRun& run)
{
    const std::lock_guard guard(heldRunsMutex);
    return std::any_of(heldRuns.begin(), heldRuns.end(), [&](const CareRun& held) { return isSameRow(held, run); });
}

/// The runs whose record keeps its attachment open from the row's writing to its removal: the engine's list of
/// attachments alone tells whether such a run lives.
bool holdsItsAttachment(CareRunKind kind)
{
    return kind == CareRunKind::MonthlyArchive;
}

} // namespace

void holdRun(const CareRun& run)
{
    const std::lock_guard guard(heldRunsMutex);
    heldRuns.push_back(run);
}

void releaseRun(const CareRun& run)
{
    const std::lock_guard guard(heldRunsMutex);
    std::erase_if(heldRuns, [&](const CareRun& held) { return isSameRow(held, run); });
}

std::optional<bool> careRunIsAlive(Database& database, const CareRun& run)
{
    const bool here = run.isOfThisComputer();
    // A row of this very process: its run lives while its record does.
    if (here && run.process == QCoreApplication::applicationPid() && processRuns(run.process, run.started))
        return isHeldHere(run);
    // The monitoring tables stand still for the life of a transaction, so a fresh one asks.
    Transaction transaction(database, Transaction::Read);
    // A restored database numbers its attachments anew, so a later one may have the number: the run's attachment
    // was made before its row.
    if (transaction.hasRows("select 1 from mon$attachments where mon$attachment_id = :attachment and "
                            "(mon$remote_pid is null or mon$remote_pid = :process) and mon$timestamp <= :started",
                            {{"attachment", run.attachment}, {"process", run.process}, {"started", run.started}}))
        return true;
    // Anyone else sees only his own attachments.
    const QString user = transaction.value("select trim(current_user) from rdb$database").toString();
    const bool seesAll =
        user == administratorName
        || transaction.hasRows("select 1 from mon$database where trim(mon$owner) = :user", {{"user", user}});
    // Its program may run on after the run gave up its attachment.
    if (seesAll && holdsItsAttachment(run.kind))
        return false;
    if (here)
        return processRuns(run.process, run.started);
    if (!seesAll)
        return std::nullopt;
    return false;
}

} // namespace shell
