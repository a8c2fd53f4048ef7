/*
 * Works out how wide the columns of a printed table or list must be. A least width comes from the
 * table's own settings, the column's print width or the longest word of its title, and the cells
 * can raise it through cellsWidth. Figures count in every case, since a number cannot wrap as text
 * does.
 */
#include "office/grid/print_width.h"

#include "core/grid/column_widths.h"
#include "office/grid/grid_header.h"
#include "platform/workbook/text_measure.h"
#include "platform/workbook/width_meter.h"

namespace office {
namespace {

enum class Measured { Figures, AllCells };

double cellsWidth(Measured measured, const CellStyle& style, const ValueRows& cells, int position)
{
    WidthMeter meter(style);
    for (const QVariantList& row : cells) {
        if (measured == Measured::AllCells || row[position].typeId() == QMetaType::Double)
            meter.add(row[position]);
    }
    return meter.width();
}

double titleWordWidth(const GridColumn& column, CellStyle style)
{
    style.bold = true;
    double width = 0;
    // "Sales|Net amount" is measured as three words, so the title may wrap between words but not
    // inside one.
    for (const QString& word : column.fullTitle().replace(u'|', u' ').simplified().split(u' '))
        width = std::max(width, textWidth(word, style));
    return width;
}

} // namespace

double printWidth(const TableFacts* table, const GridColumn& column, const CellStyle& style, const ValueRows& cells,
                  int position)
{
    const double digits = table ? tableColumnWidth(*table, column.field, WidthUse::Print).digits : 0;
    const double least =
        digits > 0 ? digits * digitWidth(style.fontName, style.fontSize) : titleWordWidth(column, style);
    // With a set width texts are left to wrap and only figures widen the column; without one all
    // cells count.
    const double needed = cellsWidth(digits > 0 ? Measured::Figures : Measured::AllCells, style, cells, position);
    return std::clamp(std::max(least, needed), 1.0, Sheet::MaxColumnWidth);
}

double listWidth(const GridColumn& column, const CellStyle& style, const ValueRows& cells, int position)
{
    constexpr double widestFitted = 30;
    // printWidth is in tenths of a millimetre, so 250 means 25 mm. Without it the width is fitted
    // but stops at 30.
    const double least = column.printWidth > 0
                             ? millimetresToColumnWidth(column.printWidth / 10.0)
                             : std::min(printWidth(nullptr, column, style, cells, position), widestFitted);
    // Figures may pass that limit: a text that needs 45 gets 30, a figure that needs 34 gets 34.
    return std::max(least, cellsWidth(Measured::Figures, style, cells, position));
}

void SetEhGridExcelHeaderColWidth(Sheet& sheet, const GridContent& grid, const TableFacts& table, const CellBlock& rows)
{
    const QList<int> visible = grid.visibleColumns();
    // The block must hold the visible columns side by side, so that cell i of a row belongs to
    // visible[i].
    const ValueRows cells = sheet.range(rows.top, rows.left, rows.bottom, rows.left + int(visible.size()) - 1).values();
    for (int i = 0; i < visible.size(); ++i) {
        const int column = rows.left + i;
        sheet.setColumnWidth(column,
                             printWidth(&table, grid.columns[visible[i]], sheet.style(rows.top, column), cells, i));
    }
    // The header is expected right above the rows: with rows.top 5 and two levels, rows 3 and 4
    // are fitted. This comes last, because the heights depend on the new widths.
    sheet.range(rows.top - reportTitles(grid.columns).levelCount, rows.left, rows.top - 1, rows.left).autoFitRows();
}

} // namespace office
