/*
 * Shows the rows of a report query in a grid whose columns are derived from the table's
 * description. showTable() generates the query, showQuery() loads the rows into a memory table,
 * and UpdateTitles() then builds columns, titles, widths and freezing from them. Later changes of
 * columns in ReportGrid pass through setNumberedColumns(), which adds or removes the numbering
 * before the grid gets them. Fields shown by revealFields() are remembered apart, so that
 * saveLayout() does not make them permanent.
 */
#include "core/ui/grid/report_grid.h"

#include "core/grid/column_widths.h"
#include "core/grid/report_columns.h"
#include "core/messages.h"
#include "core/report/table_facts.h"
#include "core/ui/grid/grid_settings.h"
#include "platform/data/sql_table.h"

#include <algorithm>
#include <cmath>

namespace {

/// In digits. Key names are frozen with the row names, so a long one must leave room for the figures.
constexpr int mostKeyNameWidth = 26;

} // namespace

void SetGridColumnsWidth(const TableFacts& table, Grid& grid)
{
    const auto widthOf = [&](const GridColumn& column) {
        return column.visible ? tableColumnWidth(table, column.field, WidthUse::Display) : ColumnWidth();
    };
    // Ten digits are measured together to keep the fraction of a digit's width. If they take 73
    // pixels, a column of 8 digits gets 58.4, rounded to 58, plus 4, which is 62.
    const int tenDigits = grid.fontMetrics().horizontalAdvance("0123456789");
    QList<GridColumn> columns = grid.columns();
    for (GridColumn& column : columns) {
        if (column.visible && column.field.isEmpty())
            ShowInf(QObject::tr("Неможливо знайти перший символ поля \"%1\"").arg(column.field));
        else if (const double digits = widthOf(column).digits; digits > 0)
            column.width = int(std::nearbyint(digits * tenDigits / 10)) + 4;
    }
    // The widths must be in the grid before fitColumns() adjusts the columns that are marked for
    // fitting.
    grid.setColumns(std::move(columns));
    grid.fitColumns([&](const GridColumn& column) { return widthOf(column).fit; });
}

ReportGrid::ReportGrid(QWidget* parent)
    : Grid(parent)
    , m_rows(new MemTable(this))
{
    applyGridSettings();
    setTable(m_rows);
    // For a column listed in m_closed the row decides, and for others the column's own flag. The
    // hook reads m_closed at each call, so it follows the table that UpdateTitles() last
    // described.
    hooks.isReadOnly = [this](int row, const GridColumn& column) {
        return m_closed.contains(column.field) ? m_closed.isClosed(column.field, row) : column.readOnly;
    };
    connect(this, &Grid::layoutEdited, this, [this] {
        setNumberedColumns(columns());
        saveLayout();
    });
}

void ReportGrid::showTable(Transaction& transaction, const TableFacts& table, const ReportKey& key, ReportRows rows,
                           RowOrder order)
{
    showQuery(transaction, table, GenerateSelectSQL(table, key, rows, order), key.ogod);
}

void ReportGrid::showQuery(Transaction& transaction, const TableFacts& table, const ReportQuery& query, int year)
{
    // Without columns meanwhile, so that the owner's hooks never see one table's rows under another's columns.
    setColumns({});
    m_rows->reset({});
    // The grid may have been given another table since; UpdateTitles() reads the columns from the
    // current one, so this one must be set and filled first.
    setTable(m_rows);
    Statement select(transaction, query.sql);
    fillTable(*m_rows, select.execute(query.parameters));
    UpdateTitles(table, year);
}

void ReportGrid::UpdateTitles(const TableFacts& facts, int year)
{
    m_closed = ReadOnlyColumns(facts.table);
    m_revealed.clear();
    QList<GridColumn> laidOut = reportColumns(facts, *table(), year);
    // The plain columns go in first because widenKeyColumn() measures each by its index in the
    // grid. The widened list replaces them below, and only then are the widths computed and the
    // leading columns frozen.
    setColumns(laidOut);
    for (GridColumn& column : laidOut)
        widenKeyColumn(column);
    setNumberedColumns(std::move(laidOut));
    SetGridColumnsWidth(facts, *this);
    setFrozen(FrozenColsOn());
}

void ReportGrid::setTitleLines(bool numbering, bool captions)
{
    m_numbering = numbering;
    m_captions = captions;
    setNumberedColumns(columns());
    setTitlesVisible(numbering || captions);
}

void ReportGrid::setFieldsVisible(const QStringList& fields, bool visible)
{
    QList<GridColumn> changed = columns();
    for (GridColumn& column : changed) {
        // exchange() returns the old state, so only a column whose visibility really changes is
        // widened; the others keep the width they have.
        if (fields.contains(column.field, Qt::CaseInsensitive) && std::exchange(column.visible, visible) != visible)
            widenKeyColumn(column);
    }
    setNumberedColumns(std::move(changed));
}

void ReportGrid::revealFields(QStringList fields)
{
    // Fields already visible are dropped, so m_revealed records only what this call turned on.
    // Each name must be a field of the grid, as the index found is not checked.
    fields.removeIf([this](const QString& field) { return columns()[columnIndex(field)].visible; });
    setFieldsVisible(fields, true);
    m_revealed += fields;
}

/// A code that is cut reads as another code, so it gets its room whatever width was remembered.
void ReportGrid::widenKeyColumn(GridColumn& column) const
{
    const bool isCode = reportColumnKind(column.field) == ReportColumnKind::KeyCode;
    if (!column.visible || !(isCode || isUnsizedKeyName(column)))
        return;
    const int most = mostKeyNameWidth * fontMetrics().horizontalAdvance('0');
    // The column never gets narrower, and grows to its content only up to the limit. With a zero 7
    // pixels wide the limit is 26 * 7 = 182: content of 240 widens a column of 100 to 182, while
    // one of 200 stays.
    column.width = std::max(column.width, std::min(fittedWidth(columnIndex(column.field)), most));
}

void ReportGrid::setNumberedColumns(QList<GridColumn> columns)
{
    // An empty table gets no numbering even when it is turned on, and any left from before is
    // removed.
    if (m_numbering && table() && table()->totalCount() > 0)
        AddNPP(columns, m_captions);
    else
        DelNPPProc(columns);
    setColumns(std::move(columns));
}

void ReportGrid::setFrozen(bool frozen)
{
    setFrozenCount(frozen ? frozenReportColumns : 0);
}

void ReportGrid::saveLayout() const
{
    QList<GridColumn> layout = columns();
    // Fields that were only revealed are stored as hidden; the grid itself is not touched, since
    // this is a copy.
    for (GridColumn& column : layout)
        column.visible = column.visible && !m_revealed.contains(column.field, Qt::CaseInsensitive);
    // While a table is being replaced the grid has no columns, and saving then would overwrite the
    // stored layout with nothing.
    if (!layout.isEmpty())
        SaveCol(layout, isFrozen());
}
