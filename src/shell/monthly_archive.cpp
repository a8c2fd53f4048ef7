#include "shell/monthly_archive.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "platform/firebird/transaction.h"
#include "shell/care_runs.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

/// Where the engine keeps the state of its backup lock: the flags of the file's first page.
constexpr qint64 headerFlagsByte = 43;
constexpr char backupStateBits = 0x0c;
/// The fields and the identity of the lock in the first page: while the lock holds, the engine writes that page to
/// the side file like any other, and a new lock writes a new identity into the file.
constexpr qint64 headerBytes = 1024;
/// A packing of the largest files takes some minutes: a lock that a run of another computer took earlier than this
/// is told to a user who cannot see whether the run lives.
constexpr int minutesOfALivePacking = 30;

/// Held by the program that packs an archive, so that no other start of this program folder removes the archive that
/// it is writing.
QString lockFileName()
{
    return GetArcDir() + "month_backup.lock";
}

/// A plain user may not take the lock: on a file, the engine lets the program attach as the administrator instead.
Credentials lockCredentials()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    return properties.IsLocalConnect() ? administratorCredentials() : properties.credentials();
}

void execute(Database& database, const QString& statement)
{
    Transaction transaction(database);
    transaction.execute(statement);
    transaction.commit();
}

QByteArray headerOf(const QString& file)
{
    QFile input(resolvePath(file));
    return input.open(QIODevice::ReadOnly) ? input.read(headerBytes) : QByteArray();
}

int backupState(Database& database)
{
    // The monitoring tables stand still for the life of a transaction, so a fresh one asks.
    return Transaction(database, Transaction::Read).value("select mon$backup_state from mon$database").toInt();
}

std::vector<CareRun> archiveRuns(Database& database)
{
    std::vector<CareRun> runs = recordedCareRuns(database);
    std::erase_if(runs, [](const CareRun& run) { return run.kind != CareRunKind::MonthlyArchive; });
    return runs;
}

bool isAdministrator(Database& database)
{
    Transaction reading(database, Transaction::Read);
    const QString user = reading.value("select trim(current_user) from rdb$database").toString();
    return user == administratorName
           || reading.hasRows("select 1 from mon$database where trim(mon$owner) = :user", {{"user", user}});
}

bool startedLongAgo(Database& database, const CareRun& run)
{
    return Transaction(database, Transaction::Read)
               .value("select datediff(minute from cast(:started as timestamp) to current_timestamp) "
                      "from rdb$database",
                      {{"started", run.started}})
               .toInt()
           >= minutesOfALivePacking;
}

/// Takes the rows of gone runs out in a transaction of its own; true when this call took every one of them.
bool claimGone(Database& database, const std::vector<CareRun>& gone)
{
    try {
        Transaction transaction(database);
        int taken = 0;
        for (const CareRun& run : gone)
            taken += transaction.execute("delete from care_runs where run = :run and attachment = :attachment",
                                         {{"run", int(run.kind)}, {"attachment", run.attachment}});
        transaction.commit();
        return taken == int(gone.size());
    } catch (const DatabaseError& error) {
        // Another transaction holds a row: it is taking it out.
        logDatabaseError(error);
        return false;
    }
}

QString waitsForAdministrator(const QString& note)
{
    return note + "\n\n"
           + QObject::tr("Поки діє блокування, не створюються місячні архіви і не виконуються корегування та "
                         "резервні копії бази на сервері. База даних очікує входу адміністратора (SYSDBA).");
}

/// Why a packing whose lock did not hold from its start to its end made no archive, however early the lock ended.
QString lockNotHeld()
{
    return QObject::tr("блокування резервного копіювання бази закінчив хтось інший під час пакування, тому архів не "
                       "цілий і його видалено");
}

/// Thrown out of the packing by a cancel.
struct Cancelled
{
};

} // namespace

MonthlyArchive::MonthlyArchive(QObject* parent)
    : QObject(parent)
{
    m_poll.setInterval(200);
    connect(&m_poll, &QTimer::timeout, this, &MonthlyArchive::poll);
}

MonthlyArchive::~MonthlyArchive()
{
    cancel();
}

QString MonthlyArchive::fileName(QDate today)
{
    return QStringLiteral("month_backup_%1.7z").arg(today.month());
}

void MonthlyArchive::start(QDate today)
{
    if (isRunning())
        return;
    // What an earlier run failed at is tried again now, or needs no archive any more.
    m_failure.clear();
    emit starting();
    t_program_settings& settings = get_program_settings();
    const QDate last = settings.LastDBBackup;
    if (last.year() > today.year() || (last.year() == today.year() && last.month() >= today.month()))
        return;
    const TDBProperties& properties = TDBProperties::GetInstance();
    if (is_local(properties.databaseName().trimmed()) == 0)
        return;

    m_today = today;
    m_archive = GetArcDir() + fileName(today);
    m_endFailure.clear();
    m_packed = 0;
    m_done = m_cancelled = m_ending = false;
    m_toldEnding = false;
    QDir().mkpath(GetArcDir());
    auto lock = std::make_unique<QLockFile>(lockFileName());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            LogStr(QStringLiteral("Another program of this folder is packing the monthly archive; none is started"));
        else
            failBeforePacking(QObject::tr("не вдалося створити файл %1").arg(QDir::toNativeSeparators(lockFileName())));
        return;
    }
    // The lock is let go on the database it was taken on, whichever the program has opened since.
    m_database = properties.databaseName();
    m_credentials = lockCredentials();
    m_file = properties.DBName();
    try {
        // Recorded before the lock is taken, so that a lock of ours always has its record; the engine refuses a
        // second lock, so a run that holds one now keeps it.
        auto record = std::make_unique<CareRunRecord>(m_database, m_credentials, CareRunKind::MonthlyArchive);
        execute(record->attachment(), "alter database begin backup");
        m_header = headerOf(m_file);
        if (m_header.size() < headerBytes) {
            execute(record->attachment(), "alter database end backup");
            failBeforePacking(QObject::tr("файл %1 не читається").arg(QDir::toNativeSeparators(m_file)));
            return;
        }
        m_record = std::move(record);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        // Only the administrator or the owner may take the lock of a server's database: another user's start on
        // the server's computer leaves the archive to theirs, as every other computer does.
        if (isRefusedRight(error))
            return;
        failBeforePacking(error.message());
        return;
    }
    m_lock = std::move(lock);
    m_size = std::max<qint64>(QFileInfo(m_file).size(), 1);
    m_thread = std::thread([this] {
        pack();
        m_ending = true;
        endLock();
        m_done = true;
    });
    m_poll.start();
    emit progressed(0);
}

void MonthlyArchive::failBeforePacking(const QString& failure)
{
    m_failure = failure;
    LogStr(QObject::tr("Не вдалося створити місячний архів %1: %2").arg(m_archive, m_failure));
    emit finished(false);
}

/// On the packing thread.
void MonthlyArchive::pack()
{
    // The file stands still under the lock and says so in its first page; the archive's copy says it is free, as a
    // copy whose changes went nowhere else must.
    const QByteArray header = m_header;
    bool sameHeader = true;
    const ArchiveMember member{m_file, QFileInfo(m_file).fileName(), [&](char* block, qint64 size, qint64 offset) {
                                   if (offset != 0 || size <= headerFlagsByte)
                                       return;
                                   sameHeader = QByteArrayView(block, std::min(size, headerBytes)) == header;
                                   block[headerFlagsByte] &= ~backupStateBits;
                               }};
    try {
        packArchive(unconfirmedArchive(), {member}, [this] {
            if (m_cancelled)
                throw Cancelled();
            m_packed += archiveBlockSize;
        });
        // The lock was ended, or ended and taken again, before the packing read the first page.
        if (!sameHeader)
            m_failure = lockNotHeld();
    } catch (const Cancelled&) {
        m_failure = QStringLiteral("cancelled");
    } catch (const std::exception& error) {
        m_failure = QString::fromUtf8(error.what());
    }
}

/// On the packing thread, on the attachment that took the lock. The copy is whole only when the lock that was taken
/// held until the packing ended: the engine still under a lock, its first page in the file as it was when the lock
/// was taken (any end of the lock writes it, and a new lock gives it a new identity), and the record still there,
/// since a start that judged this run gone may be ending the lock now.
void MonthlyArchive::endLock()
{
    // Once the archive has its name it is whole, whatever befalls the lock's end: a later start settles that.
    bool made = false;
    try {
        Database& database = m_record->attachment();
        const bool locked = backupState(database) != 0;
        const bool recorded =
            Transaction(database, Transaction::Read)
                .hasRows("select 1 from care_runs where run = :run and attachment = :attachment",
                         {{"run", int(CareRunKind::MonthlyArchive)}, {"attachment", m_record->run().attachment}});
        const bool ours = locked && headerOf(m_file) == m_header;
        if (m_failure.isEmpty() && !(ours && recorded))
            m_failure = lockNotHeld();
        if (m_failure.isEmpty() && replaceFile(unconfirmedArchive(), m_archive))
            m_failure = QObject::tr("не вдалося перейменувати %1").arg(unconfirmedArchive());
        made = m_failure.isEmpty();
        QFile::remove(unconfirmedArchive());
        if (ours)
            execute(database, "alter database end backup");
        m_record->finish();
    } catch (const DatabaseError& error) {
        m_endFailure = error.message();
        // The row stays for a later start, which ends the lock once this run is gone.
        m_record->abandon();
        QFile::remove(unconfirmedArchive());
        if (m_failure.isEmpty() && !made)
            m_failure = error.message();
    }
}

QString MonthlyArchive::unconfirmedArchive() const
{
    return m_archive + ".unconfirmed";
}

bool MonthlyArchive::wait()
{
    if (!isRunning())
        return false;
    if (!m_done) {
        m_toldEnding = true;
        emit ending();
    }
    m_thread.join();
    const bool made = m_failure.isEmpty();
    finish();
    return made;
}

void MonthlyArchive::cancel()
{
    if (!isRunning())
        return;
    m_cancelled = true;
    wait();
}

void MonthlyArchive::poll()
{
    if (m_done) {
        wait();
        return;
    }
    if (m_ending) {
        if (!m_toldEnding) {
            m_toldEnding = true;
            emit ending();
        }
        return;
    }
    emit progressed(int(std::min<qint64>(m_packed * 100 / m_size, 99)));
}

void MonthlyArchive::finish()
{
    m_poll.stop();
    if (!m_endFailure.isEmpty())
        LogStr(QStringLiteral("The backup lock or the record of the monthly archive was not ended; a later start "
                              "settles it: ")
               + m_endFailure);
    m_record.reset();
    m_lock.reset();
    const bool made = m_failure.isEmpty();
    if (made) {
        t_program_settings& settings = get_program_settings();
        settings.LastDBBackup = m_today;
        settings.WriteConfigIni();
    } else if (m_cancelled && m_failure == u"cancelled") {
        // A cancel is the exit's or a care's of the file, and the next start makes the archive.
        m_failure.clear();
    } else {
        LogStr(QObject::tr("Не вдалося створити місячний архів %1: %2").arg(m_archive, m_failure));
    }
    emit finished(made);
}

void MonthlyArchive::settleInterrupted()
{
    QDir().mkpath(GetArcDir());
    {
        QLockFile lock(lockFileName());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            // What a killed packing was writing aside.
            const QDir folder(GetArcDir());
            for (const QString& name : folder.entryList({"month_backup_*.7z.*"}, QDir::Files))
                QFile::remove(folder.filePath(name));
        }
    }
    const TDBProperties& properties = TDBProperties::GetInstance();
    try {
        // The program's own connection serves where it has the rights that the lock needs, as on a server.
        std::optional<Database> own;
        if (GetDatabase().credentials() != lockCredentials())
            own.emplace(properties.databaseName(), lockCredentials());
        Database& database = own ? *own : GetDatabase();
        // A packer commits its row before it takes its lock, so a lock seen first has its row among those read next.
        const bool locked = backupState(database) != 0;
        const std::vector<CareRun> runs = archiveRuns(database);
        if (!locked && runs.empty())
            return;
        std::vector<CareRun> gone;
        bool unknown = false;
        for (const CareRun& run : runs) {
            const std::optional<bool> alive = careRunIsAlive(database, run);
            if (alive == true) {
                if (locked)
                    LogStr("The backup lock is held by a running " + run.describe());
                return;
            }
            if (alive)
                gone.push_back(run);
            else
                unknown = unknown || startedLongAgo(database, run);
        }
        if (!locked) {
            // A run killed before it took the lock, or whose lock was ended by hand.
            for (const CareRun& run : gone)
                forgetCareRun(database, run);
            return;
        }
        const QString note = backupLockNote(database).value_or(QString());
        if (gone.empty() && !runs.empty()) {
            LogStr("The backup lock may be held by a running monthly archive, which this user cannot see");
            if (unknown)
                ShowWarn(waitsForAdministrator(note));
            return;
        }
        if (!isAdministrator(database)) {
            ShowWarn(waitsForAdministrator(note));
            return;
        }
        // No run of this program recorded the lock: it was taken by hand, or by a program of an earlier version,
        // which may be packing under it now. Only the administrator can tell.
        if (runs.empty()
            && !ShowQuestion(note + "\n\n"
                                 + QObject::tr("Закінчити блокування зараз? Якщо під ним зараз копіюють "
                                               "файл бази, ця копія буде пошкоджена."),
                             Answer::No))
            return;
        if (gone.empty() && !archiveRuns(database).empty()) {
            LogStr("A monthly archive began while the administrator was asked; its backup lock is left to it");
            return;
        }
        // Another start may judge the same rows at the same time, and end the lock of a packer that began after it:
        // the lock is ended only by the start that took the rows out.
        if (!claimGone(database, gone)) {
            LogStr("Another start is ending the backup lock of " + gone.front().describe());
            return;
        }
        LogStr("Ending the backup lock of a monthly archive that was not finished"
               + (gone.empty() ? QString(" (no run recorded it)") : ": " + gone.front().describe()));
        execute(database, "alter database end backup");
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

std::optional<QString> backupLockNote(Database& database)
{
    try {
        if (backupState(database) == 0)
            return std::nullopt;
        const std::vector<CareRun> runs = archiveRuns(database);
        if (runs.empty())
            return QObject::tr("База даних перебуває під блокуванням резервного копіювання, якого не записала жодна "
                               "програма (його взято вручну або попередньою версією програми).\nЙого закінчить "
                               "адміністратор (SYSDBA) при вході в програму, якщо погодиться.");
        return QObject::tr("База даних перебуває під блокуванням резервного копіювання, яке тримає %1.\n"
                           "Блокування закінчиться, коли цей архів буде створено, або коли вхід адміністратора "
                           "(SYSDBA) в програму виявить, що програми, яка його створює, вже немає.")
            .arg(runs.front().describe());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return std::nullopt;
    }
}

std::optional<QString> backupLockNote()
{
    if (GetDatabase().isOpen())
        return backupLockNote(GetDatabase());
    try {
        Database database(TDBProperties::GetInstance().databaseName(), lockCredentials());
        return backupLockNote(database);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return std::nullopt;
    }
}

bool refuseUnderBackupLock()
{
    const std::optional<QString> note = backupLockNote();
    if (!note)
        return false;
    LogStr("A care run that needs the database alone is refused under the backup lock");
    ShowWarn(QObject::tr("Не вдається перевести БД у монопольний режим!") + '\n' + *note);
    return true;
}

} // namespace shell
