#pragma once

#include "office/drivers/sheet_document.h"
#include "office/grid/column_blocks.h"
#include "office/grid/formula_cells.h"
#include "office/grid_output.h"
#include "office/list_output.h"
#include "office/print_settings.h"

namespace office {

/// Whether the options name a template that exists.
bool usesTemplate(const GridOutputOptions& options);

/// The one writer behind the functions of grid_output.h and list_output.h. It writes one grid; a failure throws.
class GridWriter
{
public:
    /// OwnDocument and CallersDocument are the road of the office layer.
    enum class Road { Excel, OwnDocument, CallersDocument, List };

    GridWriter(SheetDocument& sheet, Road road, const GridContent& grid, GridOutputOptions options);
    /// A plain list: no lines above it, the titles as on the screen, and of the print settings only page and font.
    GridWriter(SheetDocument& sheet, const GridContent& grid, const PrintGridOptions& list);

    GridOutput write();

private:
    bool isExcel() const { return m_road == Road::Excel; }
    bool isList() const { return m_road == Road::List; }
    bool isAtTop() const { return m_options.Row == 1; }
    bool splits() const
    {
        return isExcel() && m_options.SplitByWidth && m_options.TableLayout && !m_templated && !m_formulas;
    }
    int rowCount() const { return int(m_cells.size()); }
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
    bool setsWidths() const;
    ColumnBlocks planBlocks() const;
    void keepWiderColumns(QList<double>& widths) const;
    void setWidths(const QList<double>& widths);

    CellBlock writeBlock(const QList<int>& positions);
    void writeTitles(const QList<int>& positions);
    void writeRows(const QList<int>& positions);
    Edges borders() const;
    void setPrintTitles(PageSetup::Span header);

    SheetDocument& m_sheet;
    const Road m_road;
    const GridOutputOptions m_options;
    PrintGridOptions m_list;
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
