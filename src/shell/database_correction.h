#pragma once

#include "shell/care_timer.h"

#include <QDate>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

namespace shell {

class CareRunRecord;

/// What a correction has come to; the numbers are those of its log.
enum class CorrectionError {
    None = 0,
    ExclusiveMode = 1,
    Validation = 2,
    Backup = 3,
    TrialRestore = 4,
    Restore = 5,
    Restoring = 7,
    NotAllowed = 8,
};

/// Where a correction reports as it goes: the lines of its protocol and its state.
class CorrectionView
{
public:
    virtual ~CorrectionView() = default;
    virtual void addLine(const QString& line) = 0;
    virtual void setState(const QString& state) = 0;
    /// Called while the services are silent too, so that the window can repaint.
    virtual void pump() {}
};

/// Rebuilds the working database by a backup and a restore, which validates and mends it on the way. The database is
/// replaced only by a restore that has succeeded whole: on a server a trial restore beside it comes first, and a local
/// one is restored beside itself and renamed over. On a server nobody else may write from the backup to the restore
/// over the file, whose work would be lost: the database is shut in the single-user mode, read-only from the backup
/// on, and fully shut for the restore. A server's database is brought online and writable again after any failure
/// but one of the final restore, after which it stays shut with the trial copy beside it.
class TGBack
{
public:
    TGBack(CorrectionView& view, CareTimer& timer);
    ~TGBack();

    /// True when the database was rebuilt; then the date of the last correction is today. Afterwards the connection
    /// is open, except after a failed final restore.
    bool Execute(QDate today = QDate::currentDate());

    CorrectionError errorCode() const { return m_errorCode; }

    /// "ZENTRAV<month>.gbk": each month has its file, and the next year's correction of that month replaces it.
    static QString backupFileName(QDate today);

    // Shorter for tests.
    int shutdownWaitSeconds = 60;
    std::chrono::milliseconds pauseBeforeRestore = std::chrono::seconds(5);
    std::chrono::milliseconds releaseWait = std::chrono::seconds(30);

private:
    bool backupPhase(const QString& file);
    bool takeExclusiveMode(bool alreadyShut);
    void validate();
    bool backup(const QString& file);
    bool setReadOnly(bool readOnly);
    /// Says that the database cannot be had alone, and gives false.
    bool refuseExclusiveMode();
    bool restorePhase(const QString& file);
    bool shutOut();
    bool restore(const QString& file, const QString& target, bool trial);
    bool reconnect();
    void bringOnline();
    /// Whether the file over which a restore was refused is still the read-only database of the backup.
    bool originalStands();
    /// Ends the run's record; what the database was left in is said.
    void endRecord();
    /// Does work that attaches to the database once the engine has let go of it in the other mode.
    void whenReleased(const std::function<void()>& work);
    /// The same, also waiting while another attachment of the administrator holds the single-user database.
    void whenAlone(const std::function<void()>& work);
    /// Puts every line of a service's work into the protocol.
    std::function<void(const QString&)> protocolOutput();
    void log(const QString& text);

    CorrectionView& m_view;
    CareTimer& m_timer;
    CorrectionError m_errorCode = CorrectionError::None;
    bool m_isNeedArc = false;
    bool m_isShut = false;
    QStringList m_unreadTables;
    bool m_isFull = false;
    bool m_isReadOnly = false;
    /// On a server, from before the shutdown until the database is back.
    std::unique_ptr<CareRunRecord> m_record;
};

} // namespace shell
