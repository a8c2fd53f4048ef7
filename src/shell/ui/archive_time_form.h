#pragma once

#include "core/ui/modal_window.h"
#include "shell/care_timer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;

namespace shell {

/// The elapsed-time window of archiving and restoring. It stays on top of the program while the work runs on, and
/// refuses to close while its clock runs.
class TArchiveTimeForm : public TfrmModal, public CareTimer
{
    Q_OBJECT

public:
    explicit TArchiveTimeForm(QWidget* parent);

    void start(bool archiving) override;
    void pump() override;
    void stop() override;
    void finish(bool endMessage) override;

    void ResetTimer();
    void RunTimer();
    void StopTimer();
    /// As the window shows it: "00:00:05.120".
    QString elapsedText() const;

    bool ArchiveAction = true;

protected:
    bool FormCloseQuery() override;

private:
    void showTime();
    qint64 elapsed() const;

    QLabel* LabelTime;
    QLabel* LabelActionName;
    QLabel* Label1;
    QLabel* ImageB;
    QLabel* ImageR;
    QTimer Timer1;
    QElapsedTimer m_sincePump;
    /// Only the time that the clock ran counts.
    QDateTime FreeTime;
    QDateTime StopTime;
    bool Timing = false;
};

} // namespace shell
