#pragma once

#include <QString>

#include <vector>

namespace report_frame {

/// The years of a year list, or the message that says why the text is none.
struct YearList
{
    std::vector<int> years;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

/// Reads "2024, 2026-2028": single years and ranges with a hyphen, separated by commas, each year once and in
/// ascending order. A year of one or two digits and anything else that is no year from 1899 to 2999 fail.
YearList ParseYearList(const QString& text);

/// What the year field keeps when it is left: one or two digits are a year of this century, a value above 2999 is
/// 2999, and three digits or a text that is no number bring back the previous value.
QString settledYear(const QString& typed, const QString& previous);

} // namespace report_frame
