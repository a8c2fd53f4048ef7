/*
 * Shows the error count of one check beside a scrolling report. display compares the count, the
 * text and the colours with what is already shown and writes just the differences, which keeps it
 * cheap enough for each cursor move. The colour state of both parts lives in optionals, which a
 * palette change empties so that the next display works the colours out again.
 */
#include "entry/ui/live_check_panel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace entry {

LiveCheckPanel::LiveCheckPanel(const QString& name, const QString& caption, QColor errorColor, QWidget* parent)
    : QFrame(parent)
    , m_errorColor(errorColor)
    , m_summary(new QWidget)
    , m_count(new QLabel)
    , m_memo(new QLabel)
    , m_scroller(new QScrollArea)
{
    setObjectName(name);
    setFrameShape(StyledPanel);
    // The width hint is ignored, so a long report cannot widen the window around the panel.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_count->setObjectName("errorCount");
    // A plain QWidget does not paint its Window colour by itself, and that is the colour tint
    // changes. The scroll area turns the same property on for m_memo.
    m_summary->setAutoFillBackground(true);
    auto* lines = new QVBoxLayout(m_summary);
    lines->setContentsMargins(6, 2, 6, 2);
    lines->setSpacing(0);
    lines->addWidget(new QLabel(caption.trimmed()));
    lines->addWidget(m_count);

    // Report text that happens to look like markup is shown as it stands.
    m_memo->setTextFormat(Qt::PlainText);
    m_memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_memo->setWordWrap(true);
    m_memo->setContentsMargins(6, 3, 6, 3);
    m_scroller->setWidget(m_memo);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFrameShape(NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    // Two text lines plus 12 pixels, 6 of which are the memo's own top and bottom margins: a line
    // spacing of 16 gives 44.
    m_scroller->setFixedHeight(2 * fontMetrics().lineSpacing() + 12);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(1);
    layout->addWidget(m_summary);
    layout->addWidget(m_scroller, 1);
}

void LiveCheckPanel::display(const LiveChecks::Findings& findings, bool errorAtCursor, bool fromTop)
{
    // m_shownCount starts empty and an empty optional differs from any number, so a first count of
    // 0 is written too.
    if (m_shownCount != findings.errorCount) {
        m_count->setText(tr("Помилок: %1").arg(findings.errorCount));
        m_shownCount = findings.errorCount;
    }
    if (const QString report = findings.report.join(u'\n'); report != m_memo->text())
        m_memo->setText(report);
    if (fromTop)
        m_scroller->verticalScrollBar()->setValue(0);
    // The two parts are coloured independently: with 3 errors and the cursor on a correct cell,
    // the summary is coloured and the memo is not.
    tint(m_summary, findings.errorCount > 0, m_summaryInError);
    tint(m_memo, errorAtCursor, m_memoInError);
}

void LiveCheckPanel::changeEvent(QEvent* event)
{
    // The colour without an error is the window's, which has changed.
    if (event->type() == QEvent::PaletteChange) {
        m_summaryInError.reset();
        m_memoInError.reset();
    }
    QFrame::changeEvent(event);
}

void LiveCheckPanel::tint(QWidget* part, bool inError, std::optional<bool>& shown) const
{
    // An emptied optional equals neither true nor false, so the first call after a reset goes on
    // to compare the real colours.
    if (shown == inError)
        return;
    shown = inError;
    const QColor color = inError ? m_errorColor : palette().color(QPalette::Window);
    if (QPalette colors = part->palette(); colors.color(QPalette::Window) != color) {
        colors.setColor(QPalette::Window, color);
        part->setPalette(colors);
    }
}

} // namespace entry
