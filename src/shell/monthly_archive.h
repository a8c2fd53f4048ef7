#pragma once

#include "platform/firebird/database.h"

#include <QDate>
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace shell {

class CareRunRecord;

/// The month's 7z archive of the database file, made at the first start of a month without holding the user or the
/// other workstations. The engine's backup lock keeps the file as it is while changes go to a file of their own
/// beside it; a thread packs the file meanwhile and then ends the lock, which merges those changes back, so that the
/// main thread waits for neither. The run is recorded in the database (`CareRunRecord`) before it takes the lock, on
/// the attachment that takes and ends it, so that no start anywhere ends the lock of a run that lives. The archive is
/// written aside and gets the month's name only once the run has found its lock held from its start to the end of the
/// packing; an archive that was not made is tried again at the next start.
class MonthlyArchive : public QObject
{
    Q_OBJECT

public:
    explicit MonthlyArchive(QObject* parent = nullptr);
    /// Cancels an unfinished archive, and waits for its lock to end.
    ~MonthlyArchive() override;

    /// "month_backup_<month>.7z" in the archive folder.
    static QString fileName(QDate today);

    /// Starts the archive when the month has none yet and the file is on this computer. Returns at once; a failure
    /// to begin is logged and ends the run at once (finished(false), failure() says why), while another program of
    /// this folder that packs the month's archive now makes a start that does nothing. Needs the program's
    /// connection open, and leaves it open.
    void start(QDate today = QDate::currentDate());
    bool isRunning() const { return m_thread.joinable(); }
    /// Waits for the packing and the end of the lock, and finishes. True when the month's archive was made by this run.
    bool wait();
    /// Stops the packing, waits for the lock to end (an end cannot be cut short) and leaves the month without its
    /// archive, for a later start to make.
    void cancel();
    /// Why the last run made no archive, for the user; empty after a made or cancelled one.
    const QString& failure() const { return m_failure; }

    /// Ends the backup lock that an archive killed under way has left, when its record says that its program is gone
    /// and the user may end it; a plain user who cannot is told that the database waits for the administrator. A lock
    /// that no run recorded is ended only by an administrator who agrees. Called at start, with the connection open.
    static void settleInterrupted();

signals:
    /// A start was asked for: the failure of an earlier run is no longer current.
    void starting();
    /// The share of the file packed so far, 0 to 100.
    void progressed(int percent);
    /// The packing has ended and the lock is being ended, which may take a while after many changes.
    void ending();
    /// The run has ended, made or not; failure() says why not.
    void finished(bool made);

private:
    /// Where the archive is packed until its lock is found held to the end.
    QString unconfirmedArchive() const;
    void failBeforePacking(const QString& failure);
    void pack();
    void endLock();
    void poll();
    void finish();

    QDate m_today;
    QString m_archive;
    QString m_database;
    QString m_file;
    Credentials m_credentials;
    std::unique_ptr<QLockFile> m_lock;
    /// Used by the packing thread alone from the start of the thread until it is joined.
    std::unique_ptr<CareRunRecord> m_record;
    QByteArray m_header;
    std::thread m_thread;
    std::atomic<qint64> m_packed{0};
    qint64 m_size = 1;
    std::atomic<bool> m_ending{false};
    bool m_toldEnding = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancelled{false};
    /// Written by the thread, read after it is joined.
    QString m_failure;
    QString m_endFailure;
    QTimer m_poll;
};

/// Why a care run that needs the database alone (a shutdown) is refused while the engine's backup lock holds: whose
/// monthly archive holds it and what ends it. nullopt when there is no lock, or when it cannot be read (logged).
std::optional<QString> backupLockNote(Database& database);
/// The same for the program's database, through its connection or, when that is closed, an attachment of its own.
std::optional<QString> backupLockNote();
/// Tells the user why a care run that needs the database alone cannot have it now, when the backup lock is the cause.
/// True when it did: the run is refused.
bool refuseUnderBackupLock();

} // namespace shell
