#include "shell/care_runs.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "platform/firebird/this_computer.h"
#include "platform/firebird/transaction.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <signal.h>

namespace shell {
namespace {

const char* const careRunsTable[] = {
    "CREATE TABLE CARE_RUNS (RUN SMALLINT NOT NULL, ATTACHMENT BIGINT NOT NULL, HOST VARCHAR(255), "
    "PROCESS INTEGER, STARTED TIMESTAMP, CONSTRAINT CARE_RUNS_KEY UNIQUE (RUN, ATTACHMENT))",
    "GRANT ALL ON CARE_RUNS TO ROLE POWERADMIN",
};

bool hasCareRunsTable(Transaction& transaction)
{
    return transaction.hasRows("select 1 from rdb$relations where rdb$relation_name = 'CARE_RUNS'");
}

QString kindName(CareRunKind kind)
{
    switch (kind) {
    case CareRunKind::MonthlyArchive:
        return QObject::tr("місячний архів");
    case CareRunKind::Correction:
        return QObject::tr("корегування бази даних");
    case CareRunKind::ServerBackup:
        return QObject::tr("резервна копія бази на сервері");
    case CareRunKind::ServerRestore:
        return QObject::tr("відновлення бази на сервері");
    case CareRunKind::UpdateSafetyCopy:
        return QObject::tr("резервна копія перед оновленням");
    case CareRunKind::UpdateRestore:
        return QObject::tr("відновлення бази після перерваного оновлення");
    }
    return QString::number(int(kind));
}

/// A process of this number runs on this computer, and is a program of ours (or cannot be told otherwise).
bool processRuns(qint64 process)
{
    if (process <= 0 || (::kill(pid_t(process), 0) != 0 && errno == ESRCH))
        return false;
    const QFileInfo executable(QStringLiteral("/proc/%1/exe").arg(process));
    const QString target = executable.symLinkTarget();
    // A number that the system gave to another program since is no run of ours.
    return target.isEmpty()
           || QFileInfo(target).fileName() == QFileInfo(QCoreApplication::applicationFilePath()).fileName()
           || QCoreApplication::applicationFilePath().isEmpty();
}

} // namespace

QString CareRun::describe() const
{
    return QObject::tr("%1 (комп'ютер %2, процес %3, з %4)")
        .arg(kindName(kind), host.isEmpty() ? QStringLiteral("?") : host, QString::number(process),
             started.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

bool CareRun::isOfThisComputer() const
{
    return !host.isEmpty() && host.compare(get_local_comp_name(), Qt::CaseInsensitive) == 0;
}

CareRunRecord::CareRunRecord(const QString& database, const Credentials& credentials, CareRunKind kind)
    : m_database(database)
    , m_credentials(credentials)
    , m_attachment(std::make_unique<Database>(database, credentials))
{
    m_run.kind = kind;
    m_run.host = get_local_comp_name();
    m_run.process = QCoreApplication::applicationPid();
    Transaction transaction(*m_attachment);
    // The server's clock, which also stamps the attachments.
    Statement row = transaction.query("select current_connection, current_timestamp from rdb$database");
    row.next();
    m_run.attachment = row[0].toInt64();
    m_run.started = row[1].toDateTime();
    transaction.execute("insert into care_runs (run, attachment, host, process, started) "
                        "values (:run, :attachment, :host, :process, :started)",
                        {{"run", int(kind)},
                         {"attachment", m_run.attachment},
                         {"host", m_run.host},
                         {"process", m_run.process},
                         {"started", m_run.started}});
    transaction.commit();
}

CareRunRecord::~CareRunRecord()
{
    if (m_finished)
        return;
    try {
        finish();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        LogStr(QStringLiteral("The record of %1 stays in the database").arg(m_run.describe()));
    }
}

Database& CareRunRecord::attachment()
{
    if (!m_attachment)
        throw DatabaseError(QStringLiteral("The record of %1 has no attachment").arg(m_run.describe()));
    return *m_attachment;
}

void CareRunRecord::abandon()
{
    m_finished = true;
    m_attachment.reset();
}

void CareRunRecord::detach()
{
    m_attachment.reset();
}

void CareRunRecord::finish()
{
    if (m_finished)
        return;
    if (!m_attachment)
        m_attachment = std::make_unique<Database>(m_database, m_credentials);
    forgetCareRun(*m_attachment, m_run);
    m_finished = true;
    m_attachment.reset();
}

std::vector<CareRun> recordedCareRuns(Database& database)
{
    std::vector<CareRun> runs;
    Transaction transaction(database, Transaction::Read);
    if (!hasCareRunsTable(transaction))
        return runs;
    for (const Statement& row :
         transaction.query("select run, attachment, host, process, started from care_runs order by started")) {
        CareRun run;
        run.kind = CareRunKind(row[0].toInt());
        run.attachment = row[1].toInt64();
        run.host = row[2].toString();
        run.process = row[3].toInt64();
        run.started = row[4].toDateTime();
        runs.push_back(run);
    }
    return runs;
}

std::optional<bool> careRunIsAlive(Database& database, const CareRun& run)
{
    if (run.isOfThisComputer() && processRuns(run.process))
        return true;
    // The monitoring tables stand still for the life of a transaction, so a fresh one asks.
    Transaction transaction(database, Transaction::Read);
    // A restored database numbers its attachments anew, so a later one may have the number: the run's attachment
    // was made before its row.
    if (transaction.hasRows("select 1 from mon$attachments where mon$attachment_id = :attachment and "
                            "(mon$remote_pid is null or mon$remote_pid = :process) and mon$timestamp <= :started",
                            {{"attachment", run.attachment}, {"process", run.process}, {"started", run.started}}))
        return true;
    if (run.isOfThisComputer())
        return false;
    // Anyone else sees only his own attachments.
    const QString user = transaction.value("select trim(current_user) from rdb$database").toString();
    const bool seesAll =
        user == administratorName
        || transaction.hasRows("select 1 from mon$database where trim(mon$owner) = :user", {{"user", user}});
    if (!seesAll)
        return std::nullopt;
    return false;
}

void forgetCareRun(Database& database, const CareRun& run)
{
    Transaction transaction(database);
    transaction.execute("delete from care_runs where run = :run and attachment = :attachment",
                        {{"run", int(run.kind)}, {"attachment", run.attachment}});
    transaction.commit();
}

void CheckCareRunsTable()
{
    try {
        if (hasCareRunsTable(GetReadTransaction()))
            return;
        for (const char* sql : careRunsTable)
            if (!executeWriteQuery(sql))
                LogStr(QStringLiteral("The table of care runs could not be made: ") + sql);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

} // namespace shell
