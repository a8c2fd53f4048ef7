#pragma once

#include "platform/workbook/cell_style.h"

#include <QVariant>

/// Finds the column width that shows every one of many cell values whole.
class WidthMeter
{
public:
    explicit WidthMeter(CellStyle style);

    void add(const QVariant& value);
    /// 0 when nothing would be shown.
    double width() const;

private:
    double measure(const QVariant& value) const;

    CellStyle m_style;
    bool m_fixedDecimals;
    double m_width = 0;
    /// With fixed decimals the longest number is the smallest or the largest, so only those are measured.
    std::optional<std::pair<double, double>> m_extremes;
};
