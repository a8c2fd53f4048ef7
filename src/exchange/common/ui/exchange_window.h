#pragma once

#include "core/protocol/protocol_model.h"
#include "core/run_control.h"
#include "core/ui/actions.h"
#include "core/ui/modal_window.h"
#include "exchange/common/conflict.h"

class ProtocolView;
class QLabel;

namespace exchange {

/// The frame of an export or import window: its protocol, its cancel action and the way a run holds it.
class ExchangeWindow : public TfrmModal
{
    Q_OBJECT

public:
    ProtocolModel& protocol() const { return *m_protocol; }

protected:
    /// `detailCaption` heads the protocol's second column. The cancel action is enabled only during a run.
    ExchangeWindow(const QString& caption, const QString& detailCaption, const ActionSpec& cancel, QWidget* parent);

    /// The protocol with the wait strip below it, for the window to place.
    QWidget* protocolPane() const { return m_pane; }
    ProtocolView* protocolView() const { return m_view; }
    QAction* cancelAction() const { return m_cancel; }

    /// Beeps and asks Yes or No.
    static bool confirmRun(const QString& question);
    /// Does the work under a RunGuard while the wait strip shows the text.
    void run(const QString& waitText, const std::function<void(RunControl&)>& work);
    /// Asks in a dialog that bears this window's caption.
    AskConflict conflictAsker();

private:
    ProtocolModel* m_protocol;
    QWidget* m_pane;
    ProtocolView* m_view;
    QWidget* m_waitStrip;
    QLabel* m_waitText;
    QAction* m_cancel;
};

} // namespace exchange
