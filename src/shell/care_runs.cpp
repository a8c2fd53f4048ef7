/*
 * Writes, reads and removes the rows by which a run of database care makes itself known. A
 * CareRunRecord writes up to two when constructed, first beside a server's database and then into
 * the database itself, and registers each with holdRun, so that careRunIsAlive can recognise this
 * process's live runs. The run may then detach for a shutdown and set or lift the kept-shut mark.
 * In the end finish, called by the destructor if nobody did before, takes the rows out, while
 * abandon leaves them. CheckCareRunsTable makes the table, or clears it of rows whose run is gone.
 */
#include "shell/care_runs.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "platform/firebird/this_computer.h"
#include "platform/firebird/transaction.h"
#include "shell/care_runs_internal.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <utility>

namespace shell {

namespace {

// Run one by one in this order, as the grant needs the table. The first two literals have no comma
// between them and form one statement. RUN and ATTACHMENT together are the key by which the
// functions below find a row again.
const char* const careRunsTable[] = {
    "CREATE TABLE CARE_RUNS (RUN SMALLINT NOT NULL, ATTACHMENT BIGINT NOT NULL, HOST VARCHAR(255), "
    "PROCESS INTEGER, STARTED TIMESTAMP, CONSTRAINT CARE_RUNS_KEY UNIQUE (RUN, ATTACHMENT))",
    "GRANT ALL ON CARE_RUNS TO ROLE POWERADMIN",
};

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
    // Reached by a number outside the enumeration, since readCareRuns casts whatever the row
    // holds: a stored 9 is shown as "9".
    return QString::number(int(kind));
}

} // namespace

bool hasCareRunsTable(Transaction& transaction)
{
    // The engine keeps unquoted names in upper case, so the catalogue is asked for the name in
    // that form.
    return transaction.hasRows("select 1 from rdb$relations where rdb$relation_name = 'CARE_RUNS'");
}

QString CareRun::describe() const
{
    // One call of arg fills all four places in a single pass, so a host name that itself contains
    // "%1" is not filled in again.
    return QObject::tr("%1 (комп'ютер %2, процес %3, з %4)")
        .arg(kindName(kind), host.isEmpty() ? QStringLiteral("?") : host, QString::number(process),
             started.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

bool CareRun::isOfThisComputer() const
{
    // A row without a host belongs to no known computer, so its process number is never looked up
    // among the processes here.
    return !host.isEmpty() && host.compare(get_local_comp_name(), Qt::CaseInsensitive) == 0;
}

// Writes the row beside a server's database first and the database's own row second, so a run is
// already known beside it when the database refuses the second. An embedded database and the
// monthly archive get only the second. When no row can be written at all, the exception leaves the
// constructor and there is no record.
CareRunRecord::CareRunRecord(const QString& database, const Credentials& credentials, CareRunKind kind)
    : m_database(database)
    , m_credentials(credentials)
{
    m_run.kind = kind;
    m_run.host = get_local_comp_name();
    m_run.process = QCoreApplication::applicationPid();
    // A record that is never made holds no run of this process alive, however far it got.
    auto unmade = qScopeGuard([this] {
        // The destructor does not run for an object whose constructor threw, so this guard takes
        // back what holdRun registered. Releasing a run that was never registered removes nothing.
        if (m_presence)
            releaseRun(m_presenceRun);
        if (m_hasRow && m_attachment)
            releaseRun(m_run);
    });
    const DatabasePath path = DatabasePath::parse(database);
    if (!path.isEmbedded() && kind != CareRunKind::MonthlyArchive) {
        try {
            m_foundNormal = Service(path, credentials).state(path.file).isNormal();
        } catch (const DatabaseError& error) {
            // An unreadable state does not stop the run; m_foundNormal then keeps its initial
            // true.
            logDatabaseError(error);
        }
        m_presence = openBeside(path, credentials);
        Transaction transaction(*m_presence);
        Statement row = transaction.query("select current_connection, current_timestamp from rdb$database");
        row.next();
        // Kind, host and process are shared by both rows, but each has the attachment number and
        // time of the connection that wrote it, so the two must be released and deleted
        // separately.
        m_presenceRun = m_run;
        m_presenceRun.attachment = row[0].toInt64();
        m_presenceRun.started = row[1].toDateTime();
        // An alias is written as the file it stands for, which every workstation's spelling can be held against.
        m_presenceRun.database = resolvedOnServer(path, credentials).file;
        transaction.execute("insert into care_runs (run, attachment, host, process, started, database_file) "
                            "values (:run, :attachment, :host, :process, :started, :file)",
                            {{"run", int(kind)},
                             {"attachment", m_presenceRun.attachment},
                             {"host", m_run.host},
                             {"process", m_run.process},
                             {"started", m_presenceRun.started},
                             {"file", m_presenceRun.database}});
        transaction.commit();
        // Registered before stale marks are cleared: careRunIsAlive takes a row with this
        // process's number for a live one only while it is held here.
        holdRun(m_presenceRun);
        forgetStaleMarks(*m_presence, path, credentials);
    }
    try {
        writeRow();
    } catch (const DatabaseError& error) {
        // With no row beside the database nothing would tell of the run, so the refusal goes on to
        // the caller.
        if (!m_presence)
            throw;
        // A database that an earlier run left read-only takes no row; the one beside it tells of this run.
        logDatabaseError(error);
        // The connection may have opened before the insert was refused. With m_hasRow false,
        // finish neither reconnects nor tries to delete a row that was not written.
        m_attachment.reset();
        m_hasRow = false;
    }
    unmade.dismiss();
}

// Opens the record's own connection and commits the row on it at once, so that other connections
// see it before the run changes anything. The run is registered as held only after the commit, so
// a failed insert leaves nothing held.
void CareRunRecord::writeRow()
{
    m_attachment = std::make_unique<Database>(m_database, m_credentials);
    Transaction transaction(*m_attachment);
    // The server's clock, which also stamps the attachments.
    Statement row = transaction.query("select current_connection, current_timestamp from rdb$database");
    row.next();
    // The number that the engine lists as mon$attachment_id, by which careRunIsAlive looks for the
    // run.
    m_run.attachment = row[0].toInt64();
    m_run.started = row[1].toDateTime();
    transaction.execute("insert into care_runs (run, attachment, host, process, started) "
                        "values (:run, :attachment, :host, :process, :started)",
                        {{"run", int(m_run.kind)},
                         {"attachment", m_run.attachment},
                         {"host", m_run.host},
                         {"process", m_run.process},
                         {"started", m_run.started}});
    transaction.commit();
    holdRun(m_run);
}

CareRunRecord::~CareRunRecord()
{
    if (m_finished)
        return;
    // An exception that left a destructor would end the program, so a failed removal stops here.
    try {
        finish();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        LogStr(QStringLiteral("The record of %1 stays in the database").arg(m_run.describe()));
    }
}

Database& CareRunRecord::attachment()
{
    // Null after detach, abandon or finish, and also when the database took no row and only the
    // one beside it stands.
    if (!m_attachment)
        throw DatabaseError(QStringLiteral("The record of %1 has no attachment").arg(m_run.describe()));
    return *m_attachment;
}

void CareRunRecord::abandon()
{
    // Makes finish and the destructor do nothing, which is what keeps the rows. Releasing both
    // runs lets this same process later judge them as gone, although it is still running.
    m_finished = true;
    releaseRun(m_run);
    releaseRun(m_presenceRun);
    m_attachment.reset();
}

void CareRunRecord::detach()
{
    // The run stays held, so careRunIsAlive still calls it live in this process without an
    // attachment; finish opens a new connection to delete the row.
    m_attachment.reset();
}

void CareRunRecord::finish()
{
    if (m_finished)
        return;
    // Set before anything can throw, so that the destructor does not repeat a removal that failed.
    m_finished = true;
    releaseRun(m_run);
    releaseRun(m_presenceRun);
    std::optional<DatabaseError> failure;
    try {
        // After a detach the row is still there but the connection is not.
        if (m_hasRow && !m_attachment)
            m_attachment = std::make_unique<Database>(m_database, m_credentials);
        if (m_hasRow)
            forgetCareRun(*m_attachment, m_run);
    } catch (const DatabaseError& error) {
        // Kept until the row beside the database has been dealt with, then thrown at the end.
        failure = error;
    }
    m_attachment.reset();
    // The run ends here either way, and its row beside the database must not pass for a live run's.
    if (m_presence && !m_keptShut)
        forgetCareRun(*m_presence, m_presenceRun);
    m_presence.reset();
    if (failure)
        throw *failure;
}

void CareRunRecord::keepShut(const QString& reason)
{
    // Set before the update and whatever its outcome, because finish goes by this flag when it
    // leaves the row beside the database in place.
    m_keptShut = true;
    LogStr(QStringLiteral("%1 leaves the database shut: %2").arg(m_run.describe(), reason));
    if (!m_presence)
        return;
    try {
        Transaction transaction(*m_presence);
        transaction.execute("update care_runs set kept_shut = :reason where run = :run and attachment = :attachment",
                            {{"reason", reason.left(1000)},
                             {"run", int(m_presenceRun.kind)},
                             {"attachment", m_presenceRun.attachment}});
        transaction.commit();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

void CareRunRecord::releaseShut()
{
    // The exchange clears the flag and tells whether it was set, so a call without a preceding
    // keepShut changes nothing. Once cleared, finish deletes the row again, even if the update
    // below fails.
    if (!std::exchange(m_keptShut, false) || !m_presence)
        return;
    try {
        Transaction transaction(*m_presence);
        transaction.execute("update care_runs set kept_shut = null where run = :run and attachment = :attachment",
                            {{"run", int(m_presenceRun.kind)}, {"attachment", m_presenceRun.attachment}});
        transaction.commit();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

bool CareRunRecord::rowStands()
{
    // A run that has no row beside the database has none that another start could take out.
    if (!m_presence)
        return true;
    try {
        Transaction reading(*m_presence, Transaction::Read);
        return reading.hasRows("select 1 from care_runs where run = :run and attachment = :attachment",
                               {{"run", int(m_presenceRun.kind)}, {"attachment", m_presenceRun.attachment}});
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        // A row that cannot be read counts as one that no longer stands.
        return false;
    }
}

void CareRunRecord::shutForRestore(int waitSeconds)
{
    const DatabasePath path = DatabasePath::parse(m_database);
    // The read-only mode set here is what bringBackUntouched later recognises the original by. The
    // mark comes last, after both service calls have succeeded.
    whileHeld([&] { Service(path, m_credentials).setReadOnly(path.file, true); });
    Service(path, m_credentials).shutDown(path.file, waitSeconds, Service::Shutdown::Full);
    keepShut(QStringLiteral("a restore over the file is under way"));
}

bool CareRunRecord::bringBackUntouched()
{
    const DatabasePath path = DatabasePath::parse(m_database);
    try {
        const DatabaseState state = Service(path, m_credentials).state(path.file);
        // Writable means that the restore has reached the file, so the mark and the shutdown stay.
        if (!state.readOnly)
            return false;
        LogStr(QStringLiteral("The restore did not reach %1, which is still the read-only original").arg(path.file));
        // The mark comes off before the file is brought back; if bringBack then throws, the answer
        // is false and the mark is already gone.
        releaseShut();
        bringBack(path, m_credentials);
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

// Gives the rows oldest first. With `beside` the query names two more columns, which the table
// made by careRunsTable lacks, so it may be true only for the database beside a server's. They are
// appended to the list, which keeps positions 0 to 4 the same for both tables.
std::vector<CareRun> readCareRuns(Database& database, bool beside)
{
    std::vector<CareRun> runs;
    Transaction transaction(database, Transaction::Read);
    // Beside the database: a file whose run was killed before it made the table.
    if (!hasCareRunsTable(transaction))
        return runs;
    for (const Statement& row :
         transaction.query(QStringLiteral("select run, attachment, host, process, started%1 from care_runs "
                                          "order by started")
                               .arg(beside ? QStringLiteral(", kept_shut, database_file") : QString()))) {
        CareRun run;
        run.kind = CareRunKind(row[0].toInt());
        run.attachment = row[1].toInt64();
        run.host = row[2].toString();
        run.process = row[3].toInt64();
        run.started = row[4].toDateTime();
        if (beside) {
            run.keptShut = row[5].toString();
            run.database = row[6].toString();
        }
        runs.push_back(run);
    }
    return runs;
}

std::vector<CareRun> recordedCareRuns(Database& database)
{
    return readCareRuns(database, false);
}

// A row that is already gone is no error: the delete then matches nothing and the commit goes
// through.
void forgetCareRun(Database& database, const CareRun& run)
{
    Transaction transaction(database);
    transaction.execute("delete from care_runs where run = :run and attachment = :attachment",
                        {{"run", int(run.kind)}, {"attachment", run.attachment}});
    transaction.commit();
}

bool isRefusedRight(const DatabaseError& error)
{
    // Older servers say the first, this one gives the code.
    return error.message().contains("SYSDBA or owner of the database") || error.has(DatabaseError::NoPermission);
}

QString careRecordFailure(const DatabasePath& database, const DatabaseError& error)
{
    // Empty when the database has no place beside it; the brackets are then left out of the
    // message too.
    const QString where = careRunsBeside(database);
    return QObject::tr("Не вдалося записати, що починається ця робота з базою даних%1: %2\nРоботу не виконано, "
                       "базу даних не змінено.")
        .arg(where.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(where), error.message());
}

std::unique_ptr<CareRunRecord> recordCareRun(CareRunKind kind, QString& failure, DatabaseError* error)
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    try {
        auto record = std::make_unique<CareRunRecord>(properties.databaseName(), properties.credentials(), kind);
        // The row is committed by now, so closing the connection loses nothing and frees the
        // database for a shutdown.
        record->detach();
        return record;
    } catch (const DatabaseError& refused) {
        logDatabaseError(refused);
        failure = careRecordFailure(properties.path(), refused);
        if (error)
            *error = refused;
        return nullptr;
    }
}

// A table made just now has no rows, so the cleaning is left out that time. Otherwise the
// database's own rows are judged first and those beside it second; a DatabaseError ends the
// remaining steps and is logged.
void CheckCareRunsTable()
{
    try {
        if (!hasCareRunsTable(GetReadTransaction())) {
            // A statement that fails is logged and the next is still tried.
            for (const char* sql : careRunsTable)
                if (!executeWriteQuery(sql))
                    LogStr(QStringLiteral("The table of care runs could not be made: ") + sql);
            return;
        }
        // A backup carries the rows of the runs under way into the database restored from it, where nothing else
        // takes them out: the database is online here, and a row whose run is gone tells of nothing.
        Database& database = GetDatabase();
        // The rows were read into a vector in a transaction that has ended, so deleting them
        // inside the loop does not disturb the reading.
        for (const CareRun& run : recordedCareRuns(database))
            if (careRunIsAlive(database, run) == false) {
                LogStr(QStringLiteral("The row of %1 is taken out: the run is gone").arg(run.describe()));
                forgetCareRun(database, run);
            }
        const TDBProperties& properties = TDBProperties::GetInstance();
        // Null when there is nothing beside the database to clean, as for a file on this computer.
        if (const auto beside = openBesideToRead(properties.path(), properties.credentials()))
            forgetStaleMarks(*beside, properties.path(), properties.credentials());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

} // namespace shell
