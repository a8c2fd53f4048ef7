#pragma once

#include "office/drivers/sheet_document.h"
#include "platform/data/title_layout.h"

namespace office {

/// The boxes of the header over a report table. Unlike on the screen, the rows that a branch does not need go to its
/// topmost title, so that every column's own caption ends on the last row.
TitleLayout reportTitles(const QList<GridColumn>& columns);

/// Writes the boxes as merged, centred, bold and wrapped cells, and returns the block that they cover.
CellBlock writeHeader(SheetDocument& sheet, const TitleLayout& titles, int top, int left);

/// Makes the rows of a written header as tall as its titles need at the present column widths.
void fitHeaderRows(SheetDocument& sheet, const TitleLayout& titles, int top, int left, CellStyle font);

/// Writes the titles of the grid's visible columns and returns the row below them.
int EhGridHeaderToExcel(Sheet& sheet, const GridContent& grid, int row, int column);

} // namespace office
