/*
 * Shows a list of formulas in a grid, drawing them as typeset fractions in the P1 column, and
 * prints it or turns it into a workbook. UpdateMaket_f fills m_rows, from which painting, fitting
 * and output all build their formulas. Painting and fitting go through shownAt, which adds a
 * placeholder for a missing formula; the preview uses formulaAt and leaves such a cell empty.
 */
#include "directories/structure/ui/formula_grid.h"

#include "core/database/queries.h"
#include "core/settings.h"
#include "directories/structure/formula_list.h"
#include "office/grid/grid_header.h"
#include "office/grid_output.h"
#include "office/list_output.h"
#include "office/print_settings.h"
#include "office/show_workbook.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/formula_painter.h"
#include "platform/workbook/workbook.h"

#include <QPainter>

namespace directories {

namespace {

// Names both the column in which formulas are drawn and the number that numberSuffix puts after
// them.
constexpr char formulaField[] = "P1";
constexpr int cellMargin = 4;

void layOutFormulaSheet(Sheet& sheet, const CellBlock& table)
{
    const office::PrintSettings& settings = office::printSettings();
    sheet.page().orientation = PageOrientation::Landscape;
    sheet.page().margins = office::TablePage{.left = settings.LeftMargin,
                                             .top = settings.TopMargin,
                                             .right = settings.RightMargin,
                                             .bottom = settings.BottomMargin}
                               .margins();
    int column = 1;
    for (const double width : {25, 6, 25, 76, 76})
        sheet.setColumnWidth(column++, width);

    sheet.range(table).setWrap().autoFitRows();
    // Starts one row below the top, so the header keeps its own alignment.
    sheet.range(table.top + 1, 1, table.bottom, 1).align(HorAlign::Left);
    sheet.range(table.top, 2, table.bottom, 2).align(HorAlign::Center).align(VerAlign::Center);

    // The least height of an ordinary row, measured from row 1. If that is 15, a row fitted to 20
    // is raised to 33, while one of 50 stays.
    const double twoLines = 2.2 * sheet.rowHeight(1);
    for (int row = table.top; row <= table.bottom; ++row) {
        // A row where a merged block begins is taken for a heading and keeps its height.
        const bool heading = std::ranges::any_of(sheet.merges(), [&](const CellBlock& m) { return m.top == row; });
        if (!heading && sheet.rowHeight(row) < twoLines)
            sheet.setRowHeight(row, twoLines);
    }
}

} // namespace

FormulaGrid::FormulaGrid(QWidget* parent)
    : Grid(parent)
    , m_rows(new MemTable(formulaListFields(), this))
{
    setObjectName("maket_f_grid");
    setColumns(formulaListColumns());
    setTable(m_rows);
    setRowLines(3);
    hooks.style = [this](int row, const GridColumn&, GridCellStyle& style) {
        if (m_rows->isNull(row, "num"))
            style.font.setBold(true);
    };
    // The result says whether the cell was painted here: false leaves other columns, and rows with
    // nothing to draw, to the grid.
    hooks.paint = [this](QPainter& painter, const QRect& cell, int row, const GridColumn& column) {
        const auto formula = column.field == formulaField ? shownAt(row) : std::nullopt;
        if (formula) {
            // Centres the formula vertically: in a cell 60 high, one of 40 starts 10 below the
            // top.
            const int top = cell.top() + int(cell.height() - formulaSize(*formula, font()).height()) / 2;
            DrawFormula(painter, QPoint(cell.left() + cellMargin, top), *formula, font());
        }
        return formula.has_value();
    };
}

void FormulaGrid::UpdateMaket_f(const QStringList& tables, RunControl& control)
{
    try {
        // The list is read before reset is entered, so a failed query leaves the former rows in
        // place.
        m_rows->reset(formulaListFields(), readFormulaList(tables, control));
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
    }
}

QString FormulaGrid::numberSuffix(int row) const
{
    return "  (" + m_rows->text(row, formulaField) + u')';
}

std::optional<TypesetFormula> FormulaGrid::formulaAt(int row) const
{
    const QStringList parts{m_rows->text(row, "C1"), m_rows->text(row, "Z1"), m_rows->text(row, "M1")};
    // A null string compares equal to an empty one, so a single empty part is enough for there to
    // be no formula.
    if (parts.contains(QString()))
        return {};
    return PrepareFormula(parts[0], parts[1], parts[2], numberSuffix(row));
}

std::optional<TypesetFormula> FormulaGrid::shownAt(int row) const
{
    const auto formula = formulaAt(row);
    // A row whose number is 0 has no formula to miss and stays without one; with another number
    // the placeholder tells the user that the formula is absent.
    if (formula || m_rows->integer(row, formulaField) == 0)
        return formula;
    return TypesetFormula{.numerator = tr("Відсутній в довіднику"), .tail = numberSuffix(row)};
}

void FormulaGrid::fitToFormulas()
{
    if (m_rows->isEmpty())
        return;
    fitColumns();
    // Runs after fitColumns and can only widen the column: a formula 200 wide asks for 208, with
    // the margin on both sides.
    changeColumn(formulaField, [this](GridColumn& column) {
        for (int row = 0; row < m_rows->rowCount(); ++row) {
            if (const auto formula = shownAt(row))
                column.width = std::max(column.width, int(formulaSize(*formula, font()).width()) + 2 * cellMargin);
        }
    });
}

void FormulaGrid::printPreview()
{
    GridPrint print = GridPrint::of(*this, {tr("Потабличний друк показників")});
    print.picture = [this, printFont = scalableFont(font())](int row,
                                                             const GridColumn& column) -> std::optional<CellPicture> {
        if (column.field != formulaField)
            return {};
        // An absent formula becomes an empty picture, so the cell prints blank and without the
        // placeholder seen on screen.
        const TypesetFormula formula = formulaAt(row).value_or(TypesetFormula());
        // The formula and font are captured by value, because the picture may be drawn after this
        // function's locals are gone.
        return CellPicture{formulaSize(formula, printFont),
                           [=](QPainter& painter) { DrawFormula(painter, {}, formula, printFont); }};
    };
    office::previewGrid(window(), std::move(print));
}

void FormulaGrid::printToSpreadsheet()
{
    const QString title = tr("Довідник показників");
    // For other office packages the grid is written as it stands, with the user's column order and
    // without DrawFormulas or the special layout.
    if (get_program_settings().OfficePackage != OfficeSuite::MicrosoftOffice) {
        office::PrintGridNew(nullptr, content(), {.sheetName = title});
        return;
    }

    office::GridOutputOptions options{.Title = title + u'.'};
    options.DrawFormulas = [](const office::FormulaPicture& picture) {
        return formulaImage(PrepareFormula(picture.numerator, picture.denominator, picture.multiplier, picture.suffix),
                            picture.font);
    };
    // The sheet's layout counts on the columns in their first order, however the user has moved them.
    const GridContent list{m_rows, formulaListColumns()};
    Workbook book;
    Sheet& sheet = book.sheet(0);
    if (m_rows->isEmpty()) {
        // The grid writer leaves a sheet blank for an empty grid.
        sheet.setFont(office::printSettings().FontName, office::printSettings().FontSize);
        sheet.write(1, 1, options.Title);
        // Row 1 holds the title, so the header goes below it, and its bordered block alone is laid
        // out.
        constexpr int headerRow = 2;
        office::EhGridHeaderToExcel(sheet, list, headerRow, 1);
        layOutFormulaSheet(sheet, sheet.range(headerRow, 1, headerRow, int(list.columns.size())).setBorders().block());
    } else if (const office::GridOutput output = office::ToExcelEh(sheet, list, options); output.ok) {
        layOutFormulaSheet(sheet, output.XLRange);
    } else {
        // When the grid writer reports failure, no workbook is opened.
        return;
    }
    office::showWorkbook(book, title);
}

} // namespace directories
