#include "shell/care_runs.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "platform/firebird/this_computer.h"
#include "platform/firebird/transaction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <signal.h>
#include <unistd.h>
#include <utility>

namespace shell {
namespace {

const char* const careRunsTable[] = {
    "CREATE TABLE CARE_RUNS (RUN SMALLINT NOT NULL, ATTACHMENT BIGINT NOT NULL, HOST VARCHAR(255), "
    "PROCESS INTEGER, STARTED TIMESTAMP, CONSTRAINT CARE_RUNS_KEY UNIQUE (RUN, ATTACHMENT))",
    "GRANT ALL ON CARE_RUNS TO ROLE POWERADMIN",
};

/// Beside a server's database. Whoever may run the care writes his row there: the rows only ever make a start wait
/// or tell it what a run left, and give no right.
const char* const besideTable[] = {
    "CREATE TABLE CARE_RUNS (RUN SMALLINT NOT NULL, ATTACHMENT BIGINT NOT NULL, HOST VARCHAR(255), "
    "PROCESS INTEGER, STARTED TIMESTAMP, DATABASE_FILE VARCHAR(1000) NOT NULL, KEPT_SHUT VARCHAR(1000), "
    "CONSTRAINT CARE_RUNS_KEY UNIQUE (RUN, ATTACHMENT))",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON CARE_RUNS TO PUBLIC",
};

bool hasCareRunsTable(Transaction& transaction);

/// Makes the table where it is missing: a run killed right after it made the file, or a second one that opened the
/// file meanwhile, leaves a file without it. Two workstations may make it at once. A file made by an earlier version
/// lets the others only read it, which the administrator's open puts right. Throws DatabaseError.
void makeBesideTable(Database& beside)
{
    bool has = false;
    {
        Transaction reading(beside, Transaction::Read);
        has = hasCareRunsTable(reading);
    }
    if (!has) {
        try {
            for (const char* sql : besideTable) {
                Transaction transaction(beside);
                transaction.execute(sql);
                transaction.commit();
            }
            LogStr("Made the table of care runs beside the database");
            return;
        } catch (const DatabaseError& error) {
            Transaction reading(beside, Transaction::Read);
            if (!hasCareRunsTable(reading))
                throw;
            // Another run made it meanwhile.
            logDatabaseError(error);
        }
    }
    try {
        bool granted = false;
        {
            Transaction reading(beside, Transaction::Read);
            granted = reading.hasRows("select 1 from rdb$user_privileges where rdb$relation_name = 'CARE_RUNS' and "
                                      "trim(rdb$user) = 'PUBLIC' and rdb$privilege = 'I'");
        }
        if (!granted) {
            Transaction transaction(beside);
            transaction.execute(besideTable[1]);
            transaction.commit();
        }
    } catch (const DatabaseError& error) {
        // Only the administrator or the one who made the file may grant.
        logDatabaseError(error);
    }
}

/// A name without a folder is an alias, which the server resolves to its file: the file beside it is in that file's
/// folder. Gives the path unchanged where the server does not say.
DatabasePath resolvedOnServer(const DatabasePath& database, const Credentials& credentials)
{
    if (database.isEmbedded() || !careRunsBeside(database).isEmpty())
        return database;
    try {
        DatabasePath resolved = database;
        resolved.file = Service(database, credentials).state(database.file).file;
        if (!resolved.file.isEmpty())
            return resolved;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
    return database;
}

/// Opens the database beside a server's, making it and its table where they are missing; two runs may make them at
/// once. Throws DatabaseError, in words that say where the record could not be made.
std::unique_ptr<Database> openBeside(const DatabasePath& database, const Credentials& credentials)
{
    const QString name = careRunsBeside(resolvedOnServer(database, credentials));
    if (name.isEmpty())
        throw DatabaseError(
            QObject::tr("базу даних %1 вказано без папки (псевдонімом), і поряд з нею немає місця для запису; вкажіть "
                        "у налаштуваннях повний шлях до файлу бази на сервері")
                .arg(database.file),
            {DatabaseError::FileAccess});
    std::unique_ptr<Database> beside;
    try {
        beside = std::make_unique<Database>(name, credentials);
    } catch (const DatabaseError& error) {
        if (!error.has(DatabaseError::FileAccess))
            throw;
    }
    if (!beside) {
        beside = std::make_unique<Database>();
        try {
            beside->create(name, credentials);
            LogStr("Made " + name + " for the records of care runs");
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            try {
                // Another run made it meanwhile.
                beside = std::make_unique<Database>(name, credentials);
            } catch (const DatabaseError&) {
                throw DatabaseError(QObject::tr("не вдалося зробити файл %1: %2").arg(name, error.message()),
                                    error.codes());
            }
        }
    }
    makeBesideTable(*beside);
    return beside;
}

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

/// Repeats work while the engine refuses it for a shutdown that another attachment holds, or for the other mode of
/// the attachment that has just left, spaced out more and more.
void whileHeld(const std::function<void()>& work)
{
    for (int attempt = 0;; ++attempt) {
        try {
            work();
            return;
        } catch (const DatabaseError& error) {
            // The engine lets go of a database a moment after its last attachment left.
            if (!(error.has(DatabaseError::DamagedMode) || error.has(DatabaseError::Shutdown)) || attempt >= 8)
                throw;
        }
        QThread::msleep(attemptPause(attempt).count());
    }
}

/// From any state left behind to online and writable, one step at a time, each from the state read again: a full
/// shutdown refuses the change of the access mode, and the change needs the database alone, so it goes through the
/// single-user mode. `stillLeft` is asked before each step and throws when a run that lives holds the database now.
void bringBack(const DatabasePath& database, const Credentials& credentials,
               const std::function<void()>& stillLeft = {})
{
    bool triedFull = false;
    for (int refused = 0, steps = 0;; ++steps) {
        const DatabaseState state = Service(database, credentials).state(database.file);
        if (state.isNormal())
            return;
        if (steps > 40)
            throw DatabaseError(QObject::tr("сервер не повертає базу в звичайний режим"));
        if (stillLeft)
            stillLeft();
        try {
            Service service(database, credentials);
            if (!state.readOnly)
                service.bringOnline(database.file);
            else if (state.shutdown == DatabaseState::Shutdown::Full
                     || state.shutdown == DatabaseState::Shutdown::Multi)
                service.bringToSingleUser(database.file);
            else if (state.shutdown == DatabaseState::Shutdown::None)
                service.shutDown(database.file, 5);
            else
                service.setReadOnly(database.file, false);
            continue;
        } catch (const DatabaseError& error) {
            // The engine lets go of a database a moment after its last attachment left.
            if (!(error.has(DatabaseError::DamagedMode) || error.has(DatabaseError::Shutdown)))
                throw;
            logDatabaseError(error);
            if (++refused > 8) {
                if (triedFull || state.shutdown != DatabaseState::Shutdown::Single)
                    throw DatabaseError(
                        QObject::tr("інше під'єднання адміністратора весь час займає єдине місце бази в "
                                    "монопольному режимі, і сервер не дає змінити її режим (%1). Закрийте програму "
                                    "на інших комп'ютерах, що працюють під SYSDBA, і запустіть її знову")
                            .arg(error.message()),
                        error.codes());
                // Another attachment keeps taking the single-user database; the full shutdown waits for it to
                // leave and keeps it out, and is brought online without an attachment.
                triedFull = true;
                refused = 0;
                try {
                    Service(database, credentials).shutDown(database.file, 10, Service::Shutdown::Full);
                } catch (const DatabaseError& full) {
                    logDatabaseError(full);
                }
                continue;
            }
            QThread::msleep(attemptPause(refused).count());
        }
    }
}

/// Once the database is online and writable, no row of a run that is gone tells of its state any more, also not a
/// mark left by a restore over the file that the administrator put right by hand: left, it would explain a later
/// state wrongly. Failures are only logged.
void forgetStaleMarks(Database& beside, const DatabasePath& database, const Credentials& credentials)
{
    try {
        if (!Service(database, credentials).state(database.file).isNormal())
            return;
        for (const CareRun& run : careRunsBesideOf(beside, database.file))
            if (careRunIsAlive(beside, run) == false) {
                LogStr(QStringLiteral("%1 is online again; the row of %2 is taken out (%3)")
                           .arg(database.file, run.describe(), run.keptShut));
                forgetCareRun(beside, run);
            }
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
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
{
    m_run.kind = kind;
    m_run.host = get_local_comp_name();
    m_run.process = QCoreApplication::applicationPid();
    const DatabasePath path = DatabasePath::parse(database);
    if (!path.isEmbedded() && kind != CareRunKind::MonthlyArchive) {
        try {
            m_foundNormal = Service(path, credentials).state(path.file).isNormal();
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
        }
        m_presence = openBeside(path, credentials);
        Transaction transaction(*m_presence);
        Statement row = transaction.query("select current_connection, current_timestamp from rdb$database");
        row.next();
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
        holdRun(m_presenceRun);
        forgetStaleMarks(*m_presence, path, credentials);
    }
    try {
        writeRow();
    } catch (const DatabaseError& error) {
        if (!m_presence)
            throw;
        // A database that an earlier run left read-only takes no row; the one beside it tells of this run.
        logDatabaseError(error);
        m_attachment.reset();
        m_hasRow = false;
    }
}

void CareRunRecord::writeRow()
{
    m_attachment = std::make_unique<Database>(m_database, m_credentials);
    Transaction transaction(*m_attachment);
    // The server's clock, which also stamps the attachments.
    Statement row = transaction.query("select current_connection, current_timestamp from rdb$database");
    row.next();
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
    releaseRun(m_run);
    releaseRun(m_presenceRun);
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
    m_finished = true;
    releaseRun(m_run);
    releaseRun(m_presenceRun);
    std::optional<DatabaseError> failure;
    try {
        if (m_hasRow && !m_attachment)
            m_attachment = std::make_unique<Database>(m_database, m_credentials);
        if (m_hasRow)
            forgetCareRun(*m_attachment, m_run);
    } catch (const DatabaseError& error) {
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
    if (!m_presence)
        return true;
    try {
        Transaction reading(*m_presence, Transaction::Read);
        return reading.hasRows("select 1 from care_runs where run = :run and attachment = :attachment",
                               {{"run", int(m_presenceRun.kind)}, {"attachment", m_presenceRun.attachment}});
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

void CareRunRecord::shutForRestore(int waitSeconds)
{
    const DatabasePath path = DatabasePath::parse(m_database);
    whileHeld([&] { Service(path, m_credentials).setReadOnly(path.file, true); });
    Service(path, m_credentials).shutDown(path.file, waitSeconds, Service::Shutdown::Full);
    keepShut(QStringLiteral("a restore over the file is under way"));
}

bool CareRunRecord::bringBackUntouched()
{
    const DatabasePath path = DatabasePath::parse(m_database);
    try {
        const DatabaseState state = Service(path, m_credentials).state(path.file);
        if (!state.readOnly)
            return false;
        LogStr(QStringLiteral("The restore did not reach %1, which is still the read-only original").arg(path.file));
        releaseShut();
        bringBack(path, m_credentials);
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

void bringBackOnline(const DatabasePath& database, const Credentials& credentials)
{
    bringBack(database, credentials);
}

namespace {

/// The rows of a CARE_RUNS table, in the database itself or beside it; the one beside also names the database and
/// the reason it was kept shut.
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

} // namespace

std::vector<CareRun> recordedCareRuns(Database& database)
{
    return readCareRuns(database, false);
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

void forgetCareRun(Database& database, const CareRun& run)
{
    Transaction transaction(database);
    transaction.execute("delete from care_runs where run = :run and attachment = :attachment",
                        {{"run", int(run.kind)}, {"attachment", run.attachment}});
    transaction.commit();
}

QString careRunsBeside(const DatabasePath& database)
{
    const QString& file = database.file;
    const qsizetype folder = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    // An alias names no folder, and a bare name would land in the server's working folder.
    if (folder < 0)
        return {};
    return database.nameOf(file.left(folder + 1) + "CARE_RUNS.FDB");
}

bool isSameDatabaseFile(const QString& one, const QString& other)
{
    const auto spelling = [](QString file) {
        file.replace(u'\\', u'/');
        while (file.contains(QStringLiteral("//")))
            file.replace(QStringLiteral("//"), QStringLiteral("/"));
        return file.toCaseFolded();
    };
    return spelling(one) == spelling(other);
}

std::vector<CareRun> careRunsBesideOf(Database& beside, const QString& file)
{
    std::vector<CareRun> runs = everyCareRunBeside(beside);
    std::erase_if(runs, [&](const CareRun& run) { return !isSameDatabaseFile(run.database, file); });
    return runs;
}

std::vector<CareRun> everyCareRunBeside(Database& beside)
{
    return readCareRuns(beside, true);
}

std::unique_ptr<Database> openBesideToRead(const DatabasePath& database, const Credentials& credentials)
{
    const QString name = careRunsBeside(resolvedOnServer(database, credentials));
    if (database.isEmbedded() || name.isEmpty())
        return nullptr;
    try {
        return std::make_unique<Database>(name, credentials);
    } catch (const DatabaseError& error) {
        if (error.has(DatabaseError::FileAccess))
            return nullptr;
        throw;
    }
}

std::optional<CareRun> careRunHolding(const DatabasePath& database, const Credentials& credentials, bool* recorded)
{
    if (recorded)
        *recorded = false;
    const std::unique_ptr<Database> beside = openBesideToRead(database, credentials);
    if (!beside)
        return std::nullopt;
    // Workstations may spell the file differently, and the file beside it is of its folder: any run there that
    // lives may hold it.
    for (const CareRun& run : everyCareRunBeside(*beside)) {
        const bool ours = isSameDatabaseFile(run.database, database.file)
                          || isSameDatabaseFile(run.database, resolvedOnServer(database, credentials).file);
        if (recorded && ours)
            *recorded = true;
        if (careRunIsAlive(*beside, run) != false)
            return run;
    }
    return std::nullopt;
}

QString describeState(const DatabaseState& state)
{
    QStringList parts;
    switch (state.shutdown) {
    case DatabaseState::Shutdown::None:
        break;
    case DatabaseState::Shutdown::Multi:
        parts << QObject::tr("закрита для нових під'єднань");
        break;
    case DatabaseState::Shutdown::Single:
        parts << QObject::tr("у монопольному режимі");
        break;
    case DatabaseState::Shutdown::Full:
        parts << QObject::tr("повністю закрита");
        break;
    }
    if (state.readOnly)
        parts << QObject::tr("лише для читання");
    return parts.join(QStringLiteral(", "));
}

namespace {

/// Takes out the rows of runs that are gone, beside the database and in it, where a restore may have carried them;
/// failures are only logged.
void forgetGone(Database* beside, const std::vector<CareRun>& gone, const DatabasePath& database,
                const Credentials& credentials)
{
    if (gone.empty())
        return;
    try {
        for (const CareRun& run : gone)
            forgetCareRun(*beside, run);
        Database main(database.nameOf(database.file), credentials);
        for (const CareRun& run : recordedCareRuns(main)) {
            const auto same = [&](const CareRun& other) {
                return other.kind == run.kind && other.process == run.process
                       && other.host.compare(run.host, Qt::CaseInsensitive) == 0;
            };
            if (std::any_of(gone.begin(), gone.end(), same))
                forgetCareRun(main, run);
        }
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

} // namespace

namespace {

/// The row beside the database of a run that ends now, which its settling takes as gone.
bool isOwn(const CareRun* own, const CareRun& run)
{
    return own && own->kind == run.kind && own->attachment == run.attachment;
}

/// The settling of a start, or with `own` that of a run that ends and brings back what it did itself.
CareSettlement settle(const DatabasePath& database, const Credentials& credentials, const CareRun* own)
{
    CareSettlement result;
    if (database.isEmbedded())
        return result;
    const QString name = database.nameOf(database.file);
    try {
        const DatabaseState state = Service(database, credentials).state(database.file);
        if (state.isNormal())
            return result;
        const QString stateText = describeState(state);
        const std::unique_ptr<Database> beside = openBesideToRead(database, credentials);
        std::vector<CareRun> gone;
        // Any run beside it that lives holds it: workstations may spell the file differently.
        const auto holder = [&]() -> std::optional<CareSettlement> {
            gone.clear();
            if (!beside)
                return std::nullopt;
            for (const CareRun& run : everyCareRunBeside(*beside)) {
                if (isOwn(own, run)) {
                    gone.push_back(run);
                    continue;
                }
                const std::optional<bool> alive = careRunIsAlive(*beside, run);
                if (alive == true) {
                    LogStr(QStringLiteral("%1 is %2, held by %3").arg(name, stateText, run.describe()));
                    return CareSettlement{CareSettlement::Outcome::Held,
                                          QObject::tr("База даних %1 зараз %2: її тримає %3.\nЗачекайте, поки ця "
                                                      "робота закінчиться, і запустіть програму знову.")
                                              .arg(name, stateText, run.describe())};
                }
                if (!alive) {
                    LogStr(QStringLiteral("%1 is %2, perhaps held by %3").arg(name, stateText, run.describe()));
                    return CareSettlement{
                        CareSettlement::Outcome::Held,
                        QObject::tr("База даних %1 %2. Її залишила або ще тримає %3.\nЯкщо ця робота вже не "
                                    "виконується, запустіть програму під користувачем SYSDBA: вона поверне базу в "
                                    "звичайний режим.")
                            .arg(name, stateText, run.describe())};
                }
                if (!isSameDatabaseFile(run.database, database.file)
                    && !isSameDatabaseFile(run.database, resolvedOnServer(database, credentials).file))
                    continue;
                // The file is made read-only before a restore over it, and no restore leaves it so: a read-only
                // file is the original, which the restore never reached.
                if (!run.keptShut.isEmpty() && !state.readOnly) {
                    LogStr(QStringLiteral("%1 is %2 on purpose: %3").arg(name, stateText, run.keptShut));
                    return CareSettlement{
                        CareSettlement::Outcome::Waits,
                        QObject::tr("База даних %1 %2: %3 не завершилося (%4).\nПоряд з нею лежить перевірена "
                                    "копія %5.bak. Адміністратор має відновити базу з резервної копії або "
                                    "поставити цю копію на місце бази.")
                            .arg(name, stateText, run.describe(), run.keptShut, database.file)};
                }
                gone.push_back(run);
            }
            return std::nullopt;
        };
        if (const std::optional<CareSettlement> held = holder())
            return *held;
        if (gone.empty() && !own) {
            // No run of the program recorded this state: an administrator may have made it by hand on purpose, or
            // an older version of the program runs its care elsewhere, which writes no record.
            LogStr(QStringLiteral("%1 is %2, and no run recorded it").arg(name, stateText));
            if (credentials.user != administratorName)
                return {CareSettlement::Outcome::Waits,
                        QObject::tr("База даних %1 %2, і жодна робота програми не записала, що залишила її так.\n"
                                    "Повернути її в звичайний режим може лише адміністратор: запустіть програму під "
                                    "користувачем SYSDBA.")
                            .arg(name, stateText)};
            if (!ShowQuestion(
                    QObject::tr("База даних %1 %2, і жодна робота програми не записала, що залишила її так.\n"
                                "Можливо, адміністратор зробив це навмисно, або на іншому комп'ютері зараз виконується "
                                "корегування чи оновлення старішою версією програми.\nПовернути базу в звичайний "
                                "режим?")
                        .arg(name, stateText),
                    Answer::No)) {
                LogStr(QStringLiteral("%1 stays %2, as the administrator answered").arg(name, stateText));
                return {CareSettlement::Outcome::Waits, {}};
            }
        }
        const QString left = gone.empty() ? QObject::tr("жодна робота програми не записала, що тримає її")
                                          : QObject::tr("її залишила перервана робота: %1").arg(gone.back().describe());
        try {
            // A run may begin meanwhile: the rows are read again before each step.
            bringBack(database, credentials, [&] {
                if (const std::optional<CareSettlement> held = holder())
                    throw DatabaseError(held->text);
            });
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            if (const std::optional<CareSettlement> held = holder())
                return *held;
            if (error.has(DatabaseError::NoPermission) || credentials.user != administratorName)
                return {CareSettlement::Outcome::Waits,
                        QObject::tr("База даних %1 %2; %3.\nПовернути її в звичайний режим може лише "
                                    "адміністратор: запустіть програму під користувачем SYSDBA.")
                            .arg(name, stateText, left)};
            return {CareSettlement::Outcome::Waits,
                    QObject::tr("База даних %1 %2; %3.\nНе вдалося повернути її в звичайний режим: %4")
                        .arg(name, stateText, left, error.message())};
        }
        LogStr(QStringLiteral("%1 was %2 (%3) and is online and writable again").arg(name, stateText, left));
        forgetGone(beside.get(), gone, database, credentials);
        if (own)
            return result;
        result = {CareSettlement::Outcome::Mended,
                  QObject::tr("База даних %1 була %2; %3.\nБазу повернуто в звичайний режим, запис у неї знову "
                              "дозволено.")
                      .arg(name, stateText, left)};
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        result = {CareSettlement::Outcome::Waits,
                  QObject::tr("Не вдалося з'ясувати стан бази даних %1: %2").arg(name, error.message())};
    }
    return result;
}

} // namespace

QString endCareRun(std::unique_ptr<CareRunRecord>& record)
{
    if (!record)
        return {};
    const bool kept = record->m_keptShut;
    const bool itsOwn = record->m_foundNormal;
    const DatabasePath path = DatabasePath::parse(record->m_database);
    const Credentials credentials = record->m_credentials;
    const CareRun own = record->m_presenceRun;
    // A run ending brings back only what it did itself: not a state that it found and did not take over.
    if (kept || !itsOwn || path.isEmbedded()) {
        record.reset();
        return {};
    }
    try {
        if (Service(path, credentials).state(path.file).isNormal()) {
            record.reset();
            return {};
        }
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        record.reset();
        return {};
    }
    record->detach();
    const bool wasOpen = GetDatabase().isOpen();
    disconnectDatabase();
    // Its row still stands while it settles, so that no other start takes the state for a gone run's.
    const CareSettlement settlement = settle(path, credentials, &own);
    record.reset();
    if (wasOpen) {
        try {
            whenReleased([] { TDBProperties::GetInstance().DbCurrentUserConnect(); });
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
        }
    }
    return settlement.text;
}

CareSettlement settleCareState(const DatabasePath& database, const Credentials& credentials)
{
    return settle(database, credentials, nullptr);
}

bool isRefusedRight(const DatabaseError& error)
{
    // Older servers say the first, this one gives the code.
    return error.message().contains("SYSDBA or owner of the database") || error.has(DatabaseError::NoPermission);
}

QString careRecordFailure(const DatabasePath& database, const DatabaseError& error)
{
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

void restoreOverFile(const DatabasePath& database, const Credentials& credentials, const QString& backup,
                     const RestoreOptions& options, const Service::Output& output)
{
    bool whole = false;
    try {
        Service(database, credentials).restore(backup, database.file, options, [&](const QString& line) {
            whole = whole || line.contains("finishing, closing, and going home");
            output(line);
        });
    } catch (const DatabaseError& error) {
        if (!whole || !error.message().contains(QStringLiteral("%1 shutdown").arg(database.file)))
            throw;
        // What that attachment writes stays in the database, which is whole but shut and without forced writes.
        LogStr("The restore is whole but was kept from bringing the database online\n" + error.message());
        try {
            whileHeld([&] { Service(database, credentials).setForcedWrites(database.file, true); });
            bringBack(database, credentials);
        } catch (const DatabaseError& again) {
            logDatabaseError(again);
        }
    }
}

void CheckCareRunsTable()
{
    try {
        if (!hasCareRunsTable(GetReadTransaction())) {
            for (const char* sql : careRunsTable)
                if (!executeWriteQuery(sql))
                    LogStr(QStringLiteral("The table of care runs could not be made: ") + sql);
            return;
        }
        // A backup carries the rows of the runs under way into the database restored from it, where nothing else
        // takes them out: the database is online here, and a row whose run is gone tells of nothing.
        Database& database = GetDatabase();
        for (const CareRun& run : recordedCareRuns(database))
            if (careRunIsAlive(database, run) == false) {
                LogStr(QStringLiteral("The row of %1 is taken out: the run is gone").arg(run.describe()));
                forgetCareRun(database, run);
            }
        const TDBProperties& properties = TDBProperties::GetInstance();
        if (const auto beside = openBesideToRead(properties.path(), properties.credentials()))
            forgetStaleMarks(*beside, properties.path(), properties.credentials());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

} // namespace shell
