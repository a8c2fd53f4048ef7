#include "shell/monthly_archive.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/settings.h"
#include "platform/files/archive.h"
#include "platform/firebird/transaction.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

/// Where the engine keeps the state of its backup lock: the flags of the file's first page.
constexpr qint64 headerFlagsByte = 43;
constexpr char backupStateBits = 0x0c;

/// Held by the program that packs an archive, so that no other start on this computer lets its lock go.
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

void runOnOwnAttachment(const QString& name, const Credentials& credentials, const QString& statement)
{
    Database database(name, credentials);
    Transaction transaction(database);
    transaction.execute(statement);
    transaction.commit();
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
    t_program_settings& settings = get_program_settings();
    const QDate last = settings.LastDBBackup;
    if (isRunning() || last.year() > today.year() || (last.year() == today.year() && last.month() >= today.month()))
        return;
    const TDBProperties& properties = TDBProperties::GetInstance();
    if (is_local(properties.databaseName().trimmed()) == 0)
        return;

    m_today = today;
    m_archive = GetArcDir() + fileName(today);
    m_failure.clear();
    m_packed = 0;
    m_done = m_cancelled = false;
    QDir().mkpath(GetArcDir());
    auto lock = std::make_unique<QLockFile>(lockFileName());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        LogStr(lock->error() == QLockFile::LockFailedError
                   ? QStringLiteral("Another program on this computer is packing the monthly archive; none is started")
                   : QStringLiteral("The monthly archive was not started: the lock file %1 could not be made")
                         .arg(lockFileName()));
        return;
    }
    // The lock is let go on the database it was taken on, whichever the program has opened since.
    m_database = properties.databaseName();
    m_credentials = lockCredentials();
    try {
        runOnOwnAttachment(m_database, m_credentials, "alter database begin backup");
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        LogStr(QObject::tr("Не вдалося створити місячний архів %1: %2").arg(m_archive, error.message()));
        return;
    }
    m_lock = std::move(lock);

    const QString database = properties.DBName();
    m_size = std::max<qint64>(QFileInfo(database).size(), 1);
    // The file stands still under the lock and says so in its first page; the archive's copy says it is free, as a
    // copy whose changes went nowhere else must.
    const ArchiveMember member{database, QFileInfo(database).fileName(), [](char* block, qint64 size, qint64 offset) {
                                   if (offset == 0 && size > headerFlagsByte)
                                       block[headerFlagsByte] &= ~backupStateBits;
                               }};
    m_thread = std::thread([this, member] {
        try {
            packArchive(m_archive, {member}, [this] {
                if (m_cancelled)
                    throw Cancelled();
                m_packed += archiveBlockSize;
            });
        } catch (const Cancelled&) {
            m_failure = QStringLiteral("cancelled");
        } catch (const std::exception& error) {
            m_failure = QString::fromUtf8(error.what());
        }
        m_done = true;
    });
    m_poll.start();
    emit progressed(0);
}

bool MonthlyArchive::wait()
{
    if (!isRunning())
        return false;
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
    emit progressed(int(std::min<qint64>(m_packed * 100 / m_size, 99)));
}

void MonthlyArchive::finish()
{
    m_poll.stop();
    try {
        runOnOwnAttachment(m_database, m_credentials, "alter database end backup");
    } catch (const DatabaseError& error) {
        // The next start ends it.
        logDatabaseError(error);
    }
    m_lock.reset();
    const bool made = m_failure.isEmpty();
    if (made) {
        t_program_settings& settings = get_program_settings();
        settings.LastDBBackup = m_today;
        settings.WriteConfigIni();
    } else if (!m_cancelled) {
        // A cancel is the exit's or a care's of the file, and the next start makes the archive.
        LogStr(QObject::tr("Не вдалося створити місячний архів %1: %2").arg(m_archive, m_failure));
    }
    emit finished(made);
}

void MonthlyArchive::settleInterrupted()
{
    QDir().mkpath(GetArcDir());
    QLockFile lock(lockFileName());
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return;
    // What a killed packing was writing aside.
    const QDir folder(GetArcDir());
    for (const QString& name : folder.entryList({"month_backup_*.7z.*"}, QDir::Files))
        QFile::remove(folder.filePath(name));
    // Only the server's own computer packs its file, and may be doing so now: a lock seen from elsewhere is not ours.
    if (is_local(TDBProperties::GetInstance().databaseName().trimmed()) == 0)
        return;
    try {
        // The monitoring tables stand still for the life of a transaction, so a fresh one asks.
        Transaction reading(GetDatabase(), Transaction::Read);
        if (reading.texts("select mon$backup_state from mon$database").value(0, "0") == u"0")
            return;
        LogStr("Ending the backup lock of a monthly archive that was not finished");
        runOnOwnAttachment(TDBProperties::GetInstance().databaseName(), lockCredentials(), "alter database end backup");
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

} // namespace shell
