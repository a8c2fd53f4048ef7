/*
 * Prints values with the decimals of their column. The constructor copies the decimals out of the
 * table facts, so the object does not need them afterwards, and the formatting methods go through
 * precision.
 */
#include "core/grid/print_formats.h"

#include "core/grid/column_widths.h"
#include "core/report/table_facts.h"
#include "core/text.h"
#include "platform/data/field.h"

#include <algorithm>

TPFldPrintFormat::TPFldPrintFormat(const TableFacts& table)
    : m_defaultPrecision(table.kzpt)
{
    for (const auto& [number, column] : table.columns.asKeyValueRange())
        m_precisions.insert(number, column.decimals.value_or(table.kzpt));
}

int TPFldPrintFormat::precision(const QString& field) const
{
    // A field that is no value column is looked up as -1 and normally gets the table's default.
    // Negative decimals count as none.
    return std::max(0, m_precisions.value(valueColumnNumber(field).value_or(-1), m_defaultPrecision));
}

QString TPFldPrintFormat::GetXLFormat(const QString& field) const
{
    return valueColumnNumber(field) ? ToXLNumberFormat(precision(field)) : QString();
}

QString TPFldPrintFormat::ToFormatedStr(const QString& field, double value) const
{
    return fixedText(value, precision(field));
}

QString TPFldPrintFormat::ToXLNumberFormat(int precision)
{
    // A precision of 2 gives "# ##0.00", and 0 gives "# ##0" without a point.
    return precision > 0 ? "# ##0." + QString(precision, '0') : QStringLiteral("# ##0");
}

bool CheckMarginCorrect(const QString& text)
{
    const auto margin = parseNumber(text);
    return margin && *margin >= 0 && *margin <= 10;
}
