#include "core/ui/step_edit.h"

#include "core/text.h"

#include <QLineEdit>

#include <algorithm>

StepEdit::StepEdit(QLineEdit* edit, double step, double least, double most)
    : m_step(step)
    , m_least(least)
    , m_most(most)
{
    edit->setMinimumWidth(0);
    edit->setMaximumWidth(QWIDGETSIZE_MAX);
    setLineEdit(edit);
    setAlignment(Qt::AlignRight);
    setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 11);
}

void StepEdit::stepBy(int steps)
{
    const std::optional<double> value = parseNumber(text());
    if (!value)
        return;
    // A step up from just under the limit may pass it; the next one comes back to it.
    const bool free = *value >= m_least && (steps > 0 ? *value < m_most : *value <= m_most);
    const double stepped =
        free ? std::max(m_least, *value + std::clamp(steps, -1, 1) * m_step) : std::clamp(*value, m_least, m_most);
    lineEdit()->setText(QString::number(qRound(stepped * 100) / 100.0));
}
