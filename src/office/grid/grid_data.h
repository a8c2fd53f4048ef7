#pragma once

#include "platform/data/grid_content.h"
#include "platform/workbook/sheet_range.h"

namespace office {

/// The cells of the visible columns from `firstColumn` on, in the first `rowCount` rows (all when below 1): numbers
/// as doubles; dates, and any but a value column that has a display text, as text, unless that text is a figure.
/// Passwords are left out.
ValueRows GetGridData(const GridContent& grid, int firstColumn = 0, int rowCount = 0);

/// The cells of the visible columns for our own workbook, where dates stay dates.
/// Passwords are left out.
ValueRows worksheetData(const GridContent& grid, bool blankZeros);

} // namespace office
