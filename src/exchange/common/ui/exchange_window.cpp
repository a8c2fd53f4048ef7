/*
 * Sets up the protocol pane of an exchange window and runs its work under a RunGuard tied to the
 * cancel action. While run() is at work a strip with a text and a moving bar is shown;
 * conflictAsker() takes it away for as long as a question is open.
 */
#include "exchange/common/ui/exchange_window.h"

#include "core/messages.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "exchange/common/ui/conflict_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

namespace exchange {

// Members are initialised in the order of the class, so m_protocol already exists when m_view is
// given it.
ExchangeWindow::ExchangeWindow(const QString& caption, const QString& detailCaption, const ActionSpec& cancel,
                               QWidget* parent)
    : TfrmModal(parent)
    , m_protocol(new ProtocolModel({tr("Дія (Опис)"), detailCaption}, this))
    , m_pane(new QWidget(this))
    , m_view(new ProtocolView(m_protocol))
    , m_waitStrip(new QWidget)
    , m_waitText(new QLabel)
    , m_cancel(makeAction(this, cancel))
{
    setWindowTitle(caption);
    m_cancel->setEnabled(false);
    m_view->setObjectName("lvProtocol");

    auto* animation = new QProgressBar;
    // An equal minimum and maximum make QProgressBar show a busy animation instead of a
    // percentage.
    animation->setRange(0, 0);
    animation->setFixedWidth(120);
    auto* strip = new QHBoxLayout(m_waitStrip);
    strip->setContentsMargins(4, 0, 4, 4);
    strip->addWidget(animation);
    strip->addWidget(m_waitText, 1);

    auto* layout = new QVBoxLayout(m_pane);
    layout->setContentsMargins({});
    layout->addWidget(m_view, 1);
    layout->addWidget(m_waitStrip);
    m_waitStrip->hide();
    keepEnabledDuringRun(m_pane);
}

bool ExchangeWindow::confirmRun(const QString& question)
{
    QApplication::beep();
    return ShowQuestion(question);
}

void ExchangeWindow::run(const QString& waitText, const std::function<void(RunControl&)>& work)
{
    m_waitText->setText(waitText);
    m_waitStrip->show();
    // Made before the RunGuard and so destroyed after it: the run ends first, then the strip goes.
    // Both happen even when the work throws.
    const auto hideStrip = qScopeGuard([this] { m_waitStrip->hide(); });
    RunGuard guard(*this, m_cancel);
    work(guard);
}

AskConflict ExchangeWindow::conflictAsker()
{
    // The function holds a pointer to this window and must not be called after the window is gone.
    return [this](const ConflictQuestion& question) {
        m_waitStrip->hide();
        const ConflictAnswer answer = TConfirmExpIpmTablesWarningDlg::ask(question, windowTitle(), this);
        // The strip comes back only if a run is still going on, so a question asked outside a run
        // does not leave it on show.
        m_waitStrip->setVisible(isRunning());
        return answer;
    };
}

} // namespace exchange
