#include "office/grid/print_width.h"

#include "core/grid/column_widths.h"
#include "office/grid/grid_header.h"
#include "platform/workbook/text_measure.h"
#include "platform/workbook/width_meter.h"

namespace office {

double printWidth(const TableFacts* table, const GridColumn& column, CellStyle style, const ValueRows& cells,
                  int position)
{
    const double digits = table ? tableColumnWidth(*table, column.field, WidthUse::Print).digits : 0;
    WidthMeter meter(style);
    for (const QVariantList& row : cells) {
        if (digits <= 0 || row[position].typeId() == QMetaType::Double)
            meter.add(row[position]);
    }

    double width = meter.width();
    if (digits > 0) {
        width = std::max(width, digits * digitWidth(style.fontName, style.fontSize));
    } else {
        style.bold = true;
        for (const QString& word : column.fullTitle().replace(u'|', u' ').simplified().split(u' '))
            width = std::max(width, textWidth(word, style));
    }
    return std::clamp(width, 1.0, Sheet::MaxColumnWidth);
}

void SetEhGridExcelHeaderColWidth(Sheet& sheet, const GridContent& grid, const TableFacts& table, const CellBlock& rows)
{
    const QList<int> visible = grid.visibleColumns();
    const ValueRows cells = sheet.range(rows.top, rows.left, rows.bottom, rows.left + int(visible.size()) - 1).values();
    for (int i = 0; i < visible.size(); ++i) {
        const int column = rows.left + i;
        sheet.setColumnWidth(column,
                             printWidth(&table, grid.columns[visible[i]], sheet.style(rows.top, column), cells, i));
    }
    sheet.range(rows.top - reportTitles(grid.columns).levelCount, rows.left, rows.top - 1, rows.left).autoFitRows();
}

} // namespace office
