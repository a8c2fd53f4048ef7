#pragma once

#include "platform/firebird/database.h"

#include <QDate>
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

namespace shell {

/// The month's 7z archive of the database file, made at the first start of a month without holding the user or the
/// other workstations. The engine's backup lock keeps the file as it is while changes go to a file of their own
/// beside it; a thread packs the file meanwhile, and the lock is let go on the main thread once the packing has
/// ended. Only the packing leaves the main thread. The archive is written aside and renamed, so a half archive never
/// has the month's name; an archive that was not made is tried again at the next start.
class MonthlyArchive : public QObject
{
    Q_OBJECT

public:
    explicit MonthlyArchive(QObject* parent = nullptr);
    /// Cancels an unfinished archive.
    ~MonthlyArchive() override;

    /// "month_backup_<month>.7z" in the archive folder.
    static QString fileName(QDate today);

    /// Starts the archive when the month has none yet and the file is on this computer. Returns at once; a failure
    /// only logs. Needs the program's connection open, and leaves it open.
    void start(QDate today = QDate::currentDate());
    bool isRunning() const { return m_thread.joinable(); }
    /// Waits for the packing and finishes. True when the month's archive was made by this run.
    bool wait();
    /// Stops the packing, lets the lock go and leaves the month without its archive, for a later start to make.
    void cancel();

    /// Ends the backup lock that an archive killed under way has left, unless an archive of another program on this
    /// computer is still being packed. Called at start, with the connection open.
    static void settleInterrupted();

signals:
    /// The share of the file packed so far, 0 to 100.
    void progressed(int percent);
    /// The packing has ended, made or not.
    void finished(bool made);

private:
    void poll();
    void finish();

    QDate m_today;
    QString m_archive;
    QString m_database;
    Credentials m_credentials;
    std::unique_ptr<QLockFile> m_lock;
    std::thread m_thread;
    std::atomic<qint64> m_packed{0};
    qint64 m_size = 1;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancelled{false};
    QString m_failure;
    QTimer m_poll;
};

} // namespace shell
