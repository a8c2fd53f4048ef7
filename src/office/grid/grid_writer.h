#pragma once

#include "office/drivers/sheet_document.h"
#include "office/grid/column_blocks.h"
#include "office/grid/formula_cells.h"
#include "office/grid_output.h"
#include "office/print_settings.h"

namespace office {

/// Whether the options name a template that exists.
bool usesTemplate(const GridOutputOptions& options);

/// The one writer behind the functions of grid_output.h. It writes one grid that has rows; a failure throws.
class GridWriter
{
public:
    /// The last two are the road of the office layer.
    enum class Road { Excel, OwnDocument, CallersDocument };

    GridWriter(SheetDocument& sheet, Road road, const GridContent& grid, const GridOutputOptions& options);

    GridOutput write();

private:
    bool isExcel() const { return m_road == Road::Excel; }
    bool isAtTop() const { return m_options.Row == 1; }
    bool splits() const
    {
        return isExcel() && m_options.SplitByWidth && m_options.TableLayout && !m_templated && !m_formulas;
    }
    const GridColumn& column(int position) const { return m_grid.columns[position]; }

    void nameSheet();
    void setUpPage();
    void readCells();
    void writeRequisites(bool withDate);
    void findTemplateStart();
    void keepTemplateCells();

    TOfficeFormat columnFormat(int position) const;
    GridColumn titledColumn(int position) const;
    double columnWidth(int position) const;
    ColumnBlocks planBlocks() const;
    void setWidths(const QList<double>& widths);

    CellBlock writeBlock(const QList<int>& positions);
    void writeTitles(const QList<int>& positions);
    void writeRows(const QList<int>& positions);
    Edges borders() const;
    void setPrintTitles(const CellBlock& header, int blockCount);

    SheetDocument& m_sheet;
    const Road m_road;
    const GridOutputOptions& m_options;
    const PrintSettings m_settings;
    const bool m_templated;
    /// Only the columns that are written.
    GridContent m_grid;
    TablePage m_page;
    CellStyle m_font;
    ValueRows m_cells;
    std::optional<FormulaCells> m_formulas;
    /// Where writing goes on.
    int m_row;
    int m_left;
};

} // namespace office
