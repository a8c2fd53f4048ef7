#include "entry/ui/live_check_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace entry {

LiveCheckPanel::LiveCheckPanel(const QString& name, const QString& caption, QColor errorColor, QWidget* parent)
    : QFrame(parent)
    , m_errorColor(errorColor)
    , m_summary(new QWidget)
    , m_count(new QLabel)
    , m_memo(new QPlainTextEdit)
{
    setObjectName(name);
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_count->setObjectName("errorCount");
    m_summary->setAutoFillBackground(true);
    auto* lines = new QVBoxLayout(m_summary);
    lines->setContentsMargins(6, 2, 6, 2);
    lines->setSpacing(0);
    lines->addWidget(new QLabel(caption.trimmed()));
    lines->addWidget(m_count);

    m_memo->setReadOnly(true);
    m_memo->setUndoRedoEnabled(false);
    m_memo->setFrameShape(NoFrame);
    m_memo->setFocusPolicy(Qt::NoFocus);
    m_memo->setFixedHeight(2 * fontMetrics().lineSpacing() + 12);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(1);
    layout->addWidget(m_summary);
    layout->addWidget(m_memo, 1);
}

void LiveCheckPanel::display(const LiveChecks::Findings& findings, bool errorAtCursor)
{
    m_count->setText(tr("Помилок: %1").arg(findings.errorCount));
    if (std::exchange(m_report, findings.report) != findings.report)
        m_memo->setPlainText(m_report.join(u'\n'));
    tint(m_summary, QPalette::Window, findings.errorCount > 0);
    tint(m_memo, QPalette::Base, errorAtCursor);
}

void LiveCheckPanel::tint(QWidget* part, QPalette::ColorRole role, bool inError) const
{
    const QColor color = inError ? m_errorColor : palette().color(QPalette::Window);
    if (QPalette colors = part->palette(); colors.color(role) != color) {
        colors.setColor(role, color);
        part->setPalette(colors);
    }
}

} // namespace entry
