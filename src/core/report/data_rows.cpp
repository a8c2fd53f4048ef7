/*
 * Binary-searches rows by code, so both lookups need the ascending order, which an insertion at
 * the found position keeps.
 */
#include "core/report/data_rows.h"

#include <algorithm>

bool DataRow::isZero() const
{
    return std::ranges::all_of(values, [](double value) { return value == 0; });
}

const DataRow* findRow(const DataRows& rows, RowCode code)
{
    const auto found = std::ranges::lower_bound(rows, code, {}, &DataRow::code);
    return found != rows.end() && found->code == code ? &*found : nullptr;
}

DataRow& findOrAddRow(DataRows& rows, RowCode code, size_t columnCount)
{
    const auto found = std::ranges::lower_bound(rows, code, {}, &DataRow::code);
    if (found != rows.end() && found->code == code)
        return *found;
    // An insertion can move the other rows, so pointers and references from earlier calls stop
    // being valid.
    return *rows.insert(found, {code, std::vector<double>(columnCount)});
}
