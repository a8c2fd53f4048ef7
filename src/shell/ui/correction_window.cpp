/*
 * Runs a database correction from a window with two tabs, an introduction and a protocol. The
 * window hands itself to the correction as its view, through which lines are added, the status
 * text is set and pending events are handled. The work is done on the window's own thread, so run
 * locks the buttons for its duration and a request to close is put off until it has ended.
 */
#include "shell/ui/correction_window.h"

#include "core/errors.h"
#include "core/protocol/protocol_model.h"
#include "core/ui/protocol_view.h"
#include "shell/ui/archive_time_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {
namespace {

QPushButton* button(const QString& name, const QString& text, const QString& icon)
{
    auto* button = new QPushButton(QIcon::fromTheme(icon), text);
    button->setObjectName(name);
    return button;
}

QString introduction()
{
    return TGBackForm::tr("Зараз відбудеться корегування бази.") + "\n\n"
           + TGBackForm::tr("Для правильного виконання корегування дочекайтесь повного завершення операції.") + '\n'
           + TGBackForm::tr("Не виконуйте інших операцій на комп'ютері під час корегування, в протилежному випадку "
                            "вміст бази може бути загублено або пошкоджено.")
           + "\n\n" + TGBackForm::tr("Для початку процесу корегування натисніть “Корегування”.");
}

} // namespace

// m_correction is bound to *m_timer, so the timer form must be created first. Members are
// initialized in the order of their declaration, which is why m_timer has to stay above
// m_correction in the class.
TGBackForm::TGBackForm(QWidget* parent)
    : TfrmModal(parent)
    , m_pages(new QTabWidget)
    , m_correct(button("CorrectBtn", tr("Корегування"), "tools"))
    , m_exit(button("ExitBtn", tr("Вихід"), "application-exit"))
    , m_close(button("CloseBtn", tr("Закрити"), "dialog-close"))
    , m_protocol(new ProtocolModel({tr("Повідомлення")}, this))
    , m_state(new QLabel)
    , m_timer(new TArchiveTimeForm(this))
    , m_correction(*this, *m_timer)
{
    setObjectName("TGBackForm");
    m_pages->setObjectName("PageControl");
    setWindowTitle(tr("Корегування БД"));
    resize(720, 480);

    auto* text = new QLabel(introduction());
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* start = new QWidget;
    start->setObjectName("CorrectionPage");
    auto* startLayout = new QVBoxLayout(start);
    startLayout->addWidget(text, 1);
    auto* startButtons = new QHBoxLayout;
    startButtons->addStretch();
    startButtons->addWidget(m_correct);
    startButtons->addWidget(m_exit);
    startLayout->addLayout(startButtons);

    auto* view = new ProtocolView(m_protocol);
    view->setObjectName("ProtocolMemo");
    auto* log = new QWidget;
    log->setObjectName("ProtocolPage");
    auto* logLayout = new QVBoxLayout(log);
    logLayout->addWidget(view, 1);
    auto* logButtons = new QHBoxLayout;
    logButtons->addStretch();
    logButtons->addWidget(m_close);
    logLayout->addLayout(logButtons);
    // Stays disabled until a first run has ended; until then Escape on the protocol tab does
    // nothing either.
    m_close->setEnabled(false);

    m_pages->addTab(start, tr("Корегування"));
    m_pages->addTab(log, tr("Протокол"));
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    status->addWidget(m_state, 1);
    m_state->setObjectName("StatusPanel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(status);

    connect(m_correct, &QPushButton::clicked, this, [this] { runGuarded([this] { run(); }); });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    m_correct->setDefault(true);
}

TGBackForm::~TGBackForm() = default;

void TGBackForm::run()
{
    for (QPushButton* button : {m_correct, m_exit, m_close})
        button->setEnabled(false);
    // The protocol holds the lines of one run, so a repeated correction starts with an empty list.
    m_protocol->clear();
    m_pages->setCurrentIndex(1);
    m_running = true;
    bool corrected = false;
    {
        // The guard also fires when Execute throws, so the window cannot stay locked. The inner
        // block ends its life before the lines below, so m_running is already false when the final
        // state is set and a postponed close is carried out.
        const auto settle = qScopeGuard([this] {
            m_running = false;
            for (QPushButton* button : {m_correct, m_exit, m_close})
                button->setEnabled(true);
            m_close->setFocus();
        });
        corrected = m_correction.Execute();
    }
    setState(corrected ? tr("Корегування завершено") : tr("Корегування не виконано"));
    // The zero timer calls reject from the event loop, after run and the click handler have
    // returned, instead of closing the window from inside them.
    if (m_closeAfterRun)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// A request can arrive in the middle of a run because pump handles events. It is answered with
// false and remembered in m_closeAfterRun, which run reads at its end; further requests set the
// same flag again.
bool TGBackForm::FormCloseQuery()
{
    if (!m_running)
        return true;
    m_closeAfterRun = true;
    return false;
}

void TGBackForm::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        return TfrmModal::keyPressEvent(event);
    // Escape acts as a click on the button that closes the visible page. During a run that button
    // is disabled, so the key is swallowed and no later close is noted.
    QPushButton* button = m_pages->currentIndex() == 0 ? m_exit : m_close;
    if (button->isEnabled())
        button->click();
}

void TGBackForm::addLine(const QString& line)
{
    m_protocol->AddProtocolLine(LineKind::Note, line);
}

void TGBackForm::setState(const QString& state)
{
    m_state->setText(state);
}

void TGBackForm::pump()
{
    // Lets the window repaint and take input while the correction occupies this thread. User input
    // is not filtered out here, so it is the disabled buttons that keep a second run from being
    // started inside the first.
    QApplication::processEvents();
}

} // namespace shell
