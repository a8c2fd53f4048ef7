/*
 * Keeps the greatest width of the values added so far. Numbers with fixed decimals are only
 * narrowed down to two extremes in add() and measured when width() is asked.
 */
#include "platform/workbook/width_meter.h"

#include "platform/workbook/cell_value.h"
#include "platform/workbook/text_measure.h"

// m_fixedDecimals must read m_style, because the parameter has been moved from by then.
WidthMeter::WidthMeter(CellStyle style)
    : m_style(std::move(style))
    , m_fixedDecimals(m_style.numberFormat.contains(u'0'))
{
}

void WidthMeter::add(const QVariant& value)
{
    if (m_fixedDecimals && value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        // The first number serves as both extremes; after 3, -12 and 200 the pair is -12 and 200.
        const auto [smallest, largest] = m_extremes.value_or(std::pair(number, number));
        m_extremes = {std::min(smallest, number), std::max(largest, number)};
    } else if (!value.isNull()) {
        m_width = std::max(m_width, measure(value));
    }
}

double WidthMeter::width() const
{
    return m_extremes ? std::max({m_width, measure(m_extremes->first), measure(m_extremes->second)}) : m_width;
}

double WidthMeter::measure(const QVariant& value) const
{
    return textWidth(shownText(value, m_style.numberFormat), m_style);
}
