#pragma once

#include "core/report/row_code.h"

#include <vector>

/// One row of a report data table under some key.
struct DataRow
{
    RowCode code;
    /// The value columns in the table's order, P1 first; a null reads as 0.
    std::vector<double> values;

    /// Rows without a figure are not stored.
    bool isZero() const;

    friend bool operator==(const DataRow&, const DataRow&) = default;
};

/// The rows of one key, in ascending order of their codes.
using DataRows = std::vector<DataRow>;

/// The row with that code (the first of duplicates), or null.
const DataRow* findRow(const DataRows& rows, RowCode code);

/// The row with that code; when there is none, one of `columnCount` zeros is added in its place.
DataRow& findOrAddRow(DataRows& rows, RowCode code, size_t columnCount);
