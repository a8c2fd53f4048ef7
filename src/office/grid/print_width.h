#pragma once

#include "platform/data/grid_content.h"
#include "platform/workbook/sheet_range.h"

struct TableFacts;

namespace office {

/// The sheet width for one column of `cells`, which all have this style. The print width that a report table or the
/// settings give it holds as long as the figures fit into it. A column without one takes its longest cell, and the
/// longest word of its title.
double printWidth(const TableFacts* table, const GridColumn& column, const CellStyle& style, const ValueRows& cells,
                  int position);

/// The same in a plain list: the column's own print width holds as long as the figures fit into it. A column without
/// one is fitted, but long texts wrap.
double listWidth(const GridColumn& column, const CellStyle& style, const ValueRows& cells, int position);

/// For a report table that the caller has written itself under EhGridHeaderToExcel(): gives the columns of `rows`
/// their print widths and fits the header above them.
void SetEhGridExcelHeaderColWidth(Sheet& sheet, const GridContent& grid, const TableFacts& table,
                                  const CellBlock& rows);

} // namespace office
