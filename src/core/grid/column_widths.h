#pragma once

#include "core/report/table_facts.h"

#include <QString>

#include <optional>

/// The n of a value field, "P" followed by n; nothing for any other field.
std::optional<int> valueColumnNumber(const QString& field);

enum class WidthUse { Display, Print };

/// How wide a column of a report table is to be. With neither a width nor `fit` it stays as it is.
struct ColumnWidth
{
    double digits = 0; ///< In widths of a digit.
    bool fit = false;  ///< As wide as its contents.

    bool operator==(const ColumnWidth&) const = default;
};

/// The width of the row code (SHSTR1), the row name (NAIM) or a value column by the settings' rules: a width in the
/// directory wins, and without one the last rule that is on, of fixed, maximal and automatic.
ColumnWidth tableColumnWidth(const TableFacts& table, const QString& field, WidthUse use);
