#pragma once

#include "core/run_control.h"
#include "core/ui/progress_windows.h"

#include <QElapsedTimer>
#include <QPointer>

class TfrmModal;

/// Holds a window for the length of a long operation. It disables the window's controls and actions, shows the
/// progress once there is any, lets events through some twenty times a second, and puts everything back however
/// the operation ends. The cancel control and Esc cancel the run; closing the window cancels it, and the window
/// closes once it has ended. Enable and disable controls after the guard is gone, not under it.
///
///     RunGuard guard(*this, m_cancelAct);
///     FacilitySummary(database, protocol, guard).run(request);
class RunGuard : public RunControl
{
public:
    /// The cancel control is an action or a button. It is enabled for the run, and then left as it was found.
    explicit RunGuard(TfrmModal& window, QObject* cancelControl = nullptr);
    ~RunGuard() override;

private:
    void poll() override;
    void offerCancel(QObject* control);
    void lockActions(QWidget* parent);
    void lockWidgets(QWidget* parent);
    bool isSpared(const QObject* object) const;
    bool holdsSpared(const QWidget* widget) const;

    TfrmModal& m_window;
    RunControl* m_outerRun;
    QObject* m_cancelControl;
    bool m_cancelWasEnabled = false;
    QPointer<QWidget> m_focus;
    QList<QPointer<QObject>> m_locked;
    TProgress m_panel;
    QElapsedTimer m_sincePump;
};

/// Spares a widget or an action the locking, as a protocol is spared so that it can be read during the run.
void keepEnabledDuringRun(QObject* control);
