#pragma once

#include "directories/frame/directory.h"
#include "platform/workbook/page_fit.h"

namespace directories {

/// Sends a directory's list to a spreadsheet of the chosen office package and shows it. A failure is shown.
void printToSpreadsheet(const Directory& directory, const GridContent& list);

/// Gives the columns about their widths on the screen in the office suite's print, where they would all be alike.
QList<GridColumn> withPrintWidths(QList<GridColumn> columns);

// The ways of SheetLayout::fit. Columns count from 1.

/// Limits the columns to so many digits of the print font, by the orientation of the page.
std::function<void(Sheet&)> cappedColumns(std::vector<int> columns, double portrait, double landscape);
/// Narrows the column until the table fits the page.
std::function<void(Sheet&)> narrowedColumn(int column);
/// The same for several columns in turn; see PageFit::narrow().
std::function<void(Sheet&)> narrowedColumns(std::vector<PageFit::Step> steps, int columnCount = 0);

} // namespace directories
