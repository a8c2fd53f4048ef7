/*
 * Turns an existing line edit into a number box whose steps stay within limits and are rounded to
 * hundredths.
 */
#include "directories/structure/ui/step_edit.h"

#include "core/text.h"

#include <QLineEdit>

namespace directories {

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
    const bool within = *value >= m_least && *value <= m_most;
    // A value already out of range is only brought to the nearest limit: with 0 to 10, stepping 12
    // gives 10, not 10.1.
    const double stepped = std::clamp(*value + (within ? steps * m_step : 0), m_least, m_most);
    lineEdit()->setText(QString::number(qRound(stepped * 100) / 100.0));
}

} // namespace directories
