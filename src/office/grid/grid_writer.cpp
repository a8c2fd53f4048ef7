/*
 * Writes one grid to a sheet: requisite lines, header and rows, with page setup, widths, formats
 * and borders chosen by road and options. write() drives the steps, and their order matters: the
 * cells are read first, since widths, template merging and row counts depend on them, and widths
 * are set before the header rows are fitted to them. m_row and m_left are the shared cursor; the
 * steps that write or look for the template's start move it on. A position means an index into
 * m_grid.columns, which is also the index of the cell within a row of m_cells.
 */
#include "office/grid/grid_writer.h"

#include "core/grid/column_widths.h"
#include "core/grid/print_formats.h"
#include "core/report/table_facts.h"
#include "core/run_control.h"
#include "core/text.h"
#include "office/grid/grid_data.h"
#include "office/grid/grid_header.h"
#include "office/grid/print_width.h"
#include "office/grid/requisite_lines.h"
#include "office/spreadsheet.h"
#include "platform/files/file_io.h"
#include "platform/workbook/text_measure.h"

#include <numeric>

namespace office {
namespace {

/// A template's line of column letters and numbers is looked for in so many rows and columns.
constexpr int TemplateReach = 20;

/// No table reaches it, so it has the width of a column that was never set.
constexpr int FarColumn = 250;

constexpr int RowsPerWrite = 2000;

// Compares by text, so a cell that holds the number 1 matches "1" and an empty cell matches "".
bool isOneOf(const QVariant& value, const QStringList& texts)
{
    return texts.contains(value.toString());
}

} // namespace

bool usesTemplate(const GridOutputOptions& options)
{
    return !options.TemplateFile.isEmpty() && fileExists(options.TemplateFile);
}

// On the Excel and list roads writing starts at Row itself. On the others it moves one row down,
// unless the table begins in row 1 without a title: Row 5 gives 6. The initialisers rely on the
// order of the members, as m_settings, m_templated and m_row read m_options.
GridWriter::GridWriter(SheetDocument& sheet, Road road, const GridContent& grid, GridOutputOptions options)
    : m_sheet(sheet)
    , m_road(road)
    , m_options(std::move(options))
    , m_settings(printSettings())
    , m_templated(usesTemplate(m_options))
    , m_grid(grid)
    , m_page(m_settings.pageOf(m_options.TableLayout ? m_options.TableLayout->page : PageFacts()))
    , m_font{.fontName = m_page.fontName, .fontSize = double(m_page.fontSize)}
    , m_row(isExcel() || isList() || (isAtTop() && m_options.Title.isEmpty()) ? m_options.Row : m_options.Row + 1)
    , m_left(m_options.Col)
{
    // A template names its rows itself.
    m_grid.columns.removeIf([this](const GridColumn& each) {
        // Hidden columns go for good, so positions match the cells read later. In a template on
        // the Excel road, drawing formulas leaves just the value columns; otherwise only NAIM and
        // SHSTR1 are dropped.
        return !each.visible
               || (m_templated && isExcel() && !valueColumnNumber(each.field)
                   && (m_options.DrawFormulas
                       || QStringList{"NAIM", "SHSTR1"}.contains(each.field, Qt::CaseInsensitive)));
    });
}

// The list counts its place from 0 and the writer from 1. Leading columns are cut off here, so the
// cells can be read from column 0 later.
GridWriter::GridWriter(SheetDocument& sheet, const GridContent& grid, const PrintGridOptions& list)
    : GridWriter(sheet, Road::List, {grid.table, grid.columns.mid(list.firstColumn)},
                 {.WithHeader = list.withHeader, .Row = list.top + 1, .Col = list.left + 1})
{
    m_list = list;
}

GridOutput GridWriter::write()
{
    // Asked before anything is written, or the writer's own lines would count as content of the
    // sheet.
    const bool sharesSheet = !isAtTop() && m_sheet.usedRowCount() > 0;
    readCells();
    if (m_options.TableLayout || isList())
        nameSheet();
    setUpPage();
    writeRequisites(isAtTop() && m_options.Title.isEmpty() && !isList());
    if (m_templated && isExcel())
        findTemplateStart();

    ColumnBlocks plan = planBlocks();
    // Applies to a report table added below others. A split table sets its widths anew.
    if (sharesSheet && m_options.TableLayout && !splits())
        keepWiderColumns(plan.sheetWidths);
    setWidths(plan.sheetWidths);

    // On the Excel road the result is printable unless planBlocks had to give up columns; on the
    // others it is not when a split by width was asked for.
    GridOutput output{
        .ok = true, .Col = m_left, .XLPrintPossible = isExcel() ? plan.complete : !m_options.SplitByWidth};
    for (const QList<int>& positions : std::as_const(plan.blocks)) {
        const int top = m_row;
        // The range is empty until the first block is written, so the title and requisite lines
        // are repeated above the later blocks only, without the date.
        if (!output.XLRange.isEmpty() && m_options.WithHeader)
            writeRequisites(false);
        const CellBlock table = writeBlock(positions);
        // The span runs from top to the row before the figures. A block from row 4 with two header
        // rows and 10 rows of figures ends at 15, and 15 - 10 = 5 gives rows 4 to 5. Without a
        // header the span is 4 to 3, which setPrintTitles skips.
        setPrintTitles({top, table.bottom - rowCount()});
        output.XLRange = output.XLRange.united(table);
        output.Col = table.right + 1;
        // Leaves an empty row below each block on the Excel road.
        m_row += isExcel();
    }
    // If the last figures stand in row 15, m_row is now 17 on the Excel road, which is returned as
    // it is; on the others it is 16, and 15 is returned.
    output.Row = isExcel() ? m_row : m_row - 1;
    if (!isExcel())
        output.Col = m_left - 1;
    return output;
}

void GridWriter::readCells()
{
    // Pictures are made only without a template. Otherwise m_formulas stays empty, and the later
    // steps test it to see whether there are pictures.
    if (m_options.DrawFormulas && !m_templated)
        m_cells = m_formulas.emplace(m_grid, m_font, m_options).texts();
    else
        m_cells = isExcel() ? worksheetData(m_grid, m_options.TableLayout) : GetGridData(m_grid, 0, m_list.rowCount);
}

/// When another sheet bears the name, the Excel road numbers it and the others leave the sheet as it is.
void GridWriter::nameSheet()
{
    // The active sheet's own name is taken out, so that it does not count as used by another
    // sheet.
    const int active = m_sheet.activeSheet();
    QStringList others = m_sheet.sheetNames();
    others.removeAt(active);

    const QString code =
        Sheet::legalName(isList() ? QString(u' ' + m_list.sheetName + u' ') : m_options.TableLayout->table);
    const QString name = isExcel() ? unusedSheetName(others, code) : code;
    if (!code.isEmpty() && !others.contains(name, Qt::CaseInsensitive))
        m_sheet.renameSheet(active, name);
}

void GridWriter::setUpPage()
{
    m_sheet.setFont(m_font.fontName, m_font.fontSize, std::nullopt);
    m_sheet.setPaper({.orientation = m_page.orientation,
                      .size = isExcel() ? std::nullopt : std::optional(PaperSize::A4),
                      .margins = m_options.TableLayout ? m_page.margins() : PageMargins{0.2, 0.2, 0.2, 0.2, 0.2, 0.2}});
    if (isExcel())
        m_sheet.printAcross();
    if (m_settings.FitToPageWideUse && !isList())
        m_sheet.setFit({.pagesWide = isExcel() ? m_settings.FitToPageWide : 1});
}

/// The lines push down what the sheet holds; only the title is written over it.
void GridWriter::writeRequisites(bool withDate)
{
    // The title and the lines begin in column 1, whatever m_left is.
    if (!m_options.Title.isEmpty())
        m_sheet.write(m_row++, 1, {{m_options.Title}});

    ValueRows lines;
    if (withDate)
        lines.push_back({QString(QObject::tr("Дата друку: ") + dateTimeText())});
    for (const QString& line : requisiteLines(m_options.requisites, m_options.keys))
        lines.push_back({line});
    m_sheet.insertRows(m_row, int(lines.size()));
    m_sheet.write(m_row, 1, lines);
    m_row += int(lines.size());
}

/// The figures begin under the "1" of the row that begins with "A", Latin or Cyrillic.
void GridWriter::findTemplateStart()
{
    const auto valueAt = [this](int row, int at) { return m_sheet.read({row, at, row, at}).front().front(); };
    // The search goes down column m_left from the current row. With "A" in row 7 and "1" in column
    // 3, the figures start at row 8, column 3. A search that finds nothing ends just past
    // TemplateReach.
    while (m_row <= TemplateReach && !isOneOf(valueAt(m_row, m_left), {"A", "А"}))
        ++m_row;
    m_left = 1;
    while (m_left <= TemplateReach && !isOneOf(valueAt(m_row, m_left), {"1"}))
        ++m_left;
    ++m_row;

    if (m_options.DrawFormulas)
        keepTemplateCells();
}

/// Cells that the template crosses out stay, and so do those for which there is no figure.
void GridWriter::keepTemplateCells()
{
    // The block read has the size of the figures, so both are indexed alike. It has to be read
    // before writeRows replaces it.
    const ValueRows present =
        m_sheet.read({m_row, m_left, m_row + m_grid.rowCount() - 1, m_left + int(m_grid.columns.size()) - 1});
    for (size_t row = 0; row < present.size(); ++row) {
        for (int i = 0; i < present[row].size(); ++i) {
            // The crosses are the Latin and the Cyrillic letter. A cell with a cross keeps it even
            // over a figure of 12, and a template's 5 stays where the figure is 0 or empty.
            if (isOneOf(present[row][i], {"X", "Х"}) || isOneOf(m_cells[row][i], {"", "0"}))
                m_cells[row][i] = present[row][i];
        }
    }
}

TOfficeFormat GridWriter::columnFormat(int position) const
{
    const QString& name = column(position).field;
    const Field* field = m_grid.field(position);
    const bool isReport = m_options.TableLayout;
    TOfficeFormat format;
    if (isReport && valueColumnNumber(name)) {
        const QString code = TPFldPrintFormat(*m_options.TableLayout).GetXLFormat(name);
        const QString plain = QString(code).remove("# ##");
        // The sections stand for positive, negative, zero and text. "# ##0.00" loses its grouping
        // and becomes "0.00;-0.00;;@", where the empty third section hides zeros. On the Excel
        // road worksheetData has already cleared the zeros of a report.
        format.NumberFormat = isExcel() ? code : plain + ";-" + plain + ";;@";
    } else if (isList() && field && field->type == FieldType::Integer) {
        format.NumberFormat = "0;-0;;@";
    } else if (!isReport && field && !field->isNumber() && field->type != FieldType::Date
               && !column(position).figureText) {
        // The text format keeps a code such as 007 from being shown as the number 7.
        format.NumberFormat = "@";
    }
    if ((isReport || !(isExcel() || isList())) && name.contains("SHSTR", Qt::CaseInsensitive))
        format.HorAlignment = HorAlign::Right;
    return format;
}

double GridWriter::columnWidth(int position) const
{
    CellStyle style = m_font;
    // The cells are measured with the number format they will be shown in.
    style.numberFormat = columnFormat(position).NumberFormat.value_or(QString());
    if (isList())
        return listWidth(column(position), style, m_cells, position);
    // A cell with a picture has an empty text, so the picture's need is added separately.
    return std::max(printWidth(m_options.TableLayout, titledColumn(position), style, m_cells, position),
                    m_formulas ? m_formulas->width(position) : 0);
}

GridColumn GridWriter::titledColumn(int position) const
{
    // Fewer than two captions are ignored. Otherwise the caption replaces the title, and the copy
    // carries nothing but field and title, so a display text or print width of the column is not
    // passed on.
    if (m_options.Captions.size() < 2)
        return column(position);
    return {.field = column(position).field, .title = m_options.Captions.value(position)};
}

/// A template brings its own.
bool GridWriter::setsWidths() const
{
    return !m_templated && m_list.templateName.isEmpty() && (m_options.TableLayout || m_options.AutoFit || m_formulas);
}

ColumnBlocks GridWriter::planBlocks() const
{
    QList<int> all(m_grid.columns.size());
    std::iota(all.begin(), all.end(), 0);
    QList<double> widths;
    if (setsWidths()) {
        for (const int position : all)
            widths << columnWidth(position);
    }
    // Without a split one block holds all positions. The widths are empty when setsWidths() says
    // no, and setWidths then changes nothing.
    if (!splits())
        return {{all}, widths};

    const double paper = m_sheet.paperWidthCm();
    const double capacity = m_settings.pageFit().capacity(paper);
    // Margins are in inches and the result is in millimetres: 21 cm of paper with two margins of
    // 0.2 leaves (21 - 0.4 * 2.54) * 10 = 199.84.
    const double printable = (paper - (m_page.margins().left + m_page.margins().right) * 2.54) * 10;
    ColumnBlocks plan = splitColumns(widths, m_options.RepeatCols, [&](const QList<double>& taken) {
        // A block must pass both limits: the capacity of the page fit, and the printable width
        // with the padding of each column counted in.
        const double sum = std::accumulate(taken.begin(), taken.end(), 0.0);
        return sum <= capacity && (sum + double(taken.size()) * ColumnPadding) * DigitMillimetres <= printable;
    });

    const auto isValue = [this](int position) { return valueColumnNumber(column(position).field).has_value(); };
    // When the first block has no room for a value column, it is the only one kept, and complete =
    // false makes write() report that printing is not possible.
    if (std::ranges::none_of(plan.blocks.value(0), isValue)) {
        plan.blocks = plan.blocks.mid(0, 1);
        plan.complete = false;
    }
    return plan;
}

/// Figures of the tables above must not turn into "###".
void GridWriter::keepWiderColumns(QList<double>& widths) const
{
    // A column as wide as the far one counts as never set. If that width is 8.43, a present 12
    // beats a needed 10, but a present 8.43 does not hold back a needed 5.
    const double untouched = m_sheet.columnWidth(FarColumn);
    for (int i = 0; i < widths.size(); ++i) {
        if (const double present = m_sheet.columnWidth(m_left + i); present != untouched)
            widths[i] = std::max(widths[i], present);
    }
}

void GridWriter::setWidths(const QList<double>& widths)
{
    // Blocks stand below each other from m_left, so the widths belong to sheet columns and serve
    // all of them.
    for (int i = 0; i < widths.size(); ++i)
        m_sheet.format({m_row, m_left + i, m_row, m_left + i}, {.Width = widths[i]});
}

CellBlock GridWriter::writeBlock(const QList<int>& positions)
{
    const int top = m_row;
    if (m_options.WithHeader && !m_templated)
        writeTitles(positions);

    // Taken after the titles have moved m_row and before writeRows moves it past the figures.
    const CellBlock rows{m_row, m_left, m_row + rowCount() - 1, m_left + int(positions.size()) - 1};
    // The formats go first, so that text columns are already text when their values arrive.
    for (int i = 0; i < positions.size(); ++i)
        m_sheet.format({rows.top, m_left + i, rows.bottom, m_left + i}, columnFormat(positions[i]));
    writeRows(positions);
    // Rows are fitted once their texts are there. decorate comes after this, as it raises the rows
    // from their present height to make room for pictures.
    m_sheet.format(rows, {.Height = isExcel() ? std::nullopt : std::optional(AutoFitted), .WrapText = true});
    if (m_formulas)
        m_formulas->decorate(m_sheet, rows);

    const CellBlock table{top, rows.left, rows.bottom, rows.right};
    if (const Edges lines = borders())
        m_sheet.setBorders(table, lines);
    return table;
}

void GridWriter::writeTitles(const QList<int>& positions)
{
    QList<GridColumn> columns;
    for (const int position : positions)
        columns << titledColumn(position);

    const TitleLayout titles = isList() ? TitleLayout(columns) : reportTitles(columns);
    const CellBlock header = writeHeader(m_sheet, titles, m_row, m_left);
    // The header of a list has its lines even when m_list.borders is off, which governs the table
    // as a whole in borders().
    if (isList())
        m_sheet.setBorders(header, Edge::All);
    fitHeaderRows(m_sheet, titles, m_row, m_left, m_font);
    m_row += titles.levelCount;
}

void GridWriter::writeRows(const QList<int>& positions)
{
    // Takes the calls when no progress is given, so the loop needs no null tests.
    RunControl silent;
    RunControl& gauge = m_options.progress ? *m_options.progress : silent;
    const int total = rowCount();
    m_options.OwnProgress ? gauge.startProgress({}, total) : gauge.startSubProgress(gauge.subProgress().text, total);

    // 4500 rows go out as 2000, 2000 and 500.
    for (int first = 0; first < total; first += RowsPerWrite) {
        const int count = std::min(RowsPerWrite, total - first);
        // The rows are copied, because a later block of a split table picks other positions from
        // the same m_cells.
        ValueRows rows(m_cells.begin() + first, m_cells.begin() + first + count);
        if (positions.size() < m_grid.columns.size()) {
            for (QVariantList& row : rows) {
                QVariantList picked;
                for (const int position : positions)
                    picked << row.at(position);
                row = picked;
            }
        }
        m_sheet.write(m_row, m_left, rows);
        m_row += count;
        m_options.OwnProgress ? gauge.advance(count) : gauge.advanceSub(count);
    }
}

Edges GridWriter::borders() const
{
    if (isList())
        return m_list.borders ? Edge::All : Edges();
    if (!isExcel() || (m_settings.PrintBorderCols && m_settings.PrintBorderRows))
        return Edge::All;
    if (m_settings.PrintBorderCols)
        return Edge::Left | Edge::InsideVertical | Edge::Right | Edge::Bottom;
    return m_settings.PrintBorderRows ? Edge::Outline | Edge::InsideHorizontal : Edges();
}

/// A sheet has one set of title rows, repeated only on the pages after them. Of a split table those of the last block
/// remain, so that no titles stand over the figures of another block.
void GridWriter::setPrintTitles(PageSetup::Span header)
{
    // The title rows and columns of a caller's document are left alone.
    if (m_road == Road::CallersDocument || isList())
        return;
    // A table added further down does not replace the title rows set by the one at the top.
    if (m_settings.PrintTitleRows && isAtTop() && header.first <= header.last)
        m_sheet.setTitleRows(header);
    if (m_settings.PrintTitleColumns)
        m_sheet.setTitleColumns({1, 2});
}

} // namespace office
