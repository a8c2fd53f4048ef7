/*
 * Reads the visible columns of a grid into rows of cell values. readRows asks columnReader once
 * per column for a function that turns a row number into a cell, then runs these functions over
 * the rows, so the kind of a column is settled before the loop. GetGridData can limit the rows and
 * columns, while worksheetData takes them all, keeps dates as they are and can blank zeros.
 */
#include "office/grid/grid_data.h"

#include "core/grid/column_widths.h"

namespace office {
namespace {

using CellReader = std::function<QVariant(int row)>;

QVariant noValue(int)
{
    return {};
}

// The reader holds the table's pointer and must not outlive the table.
CellReader columnReader(const GridContent& grid, int index, bool forWorksheet)
{
    const GridColumn& column = grid.columns[index];
    const MemTable* table = grid.table;
    const int field = table->fieldIndex(column.field);
    if (column.field.compare(u"PASS_WORD", Qt::CaseInsensitive) == 0)
        return noValue;
    if (column.displayText && column.figureText) {
        return [table, text = column.displayText](int row) -> QVariant {
            const QString shown = text(*table, row);
            bool isNumber = false;
            const double number = shown.toDouble(&isNumber);
            return isNumber ? QVariant(number) : shown.isEmpty() ? QVariant() : QVariant(shown);
        };
    }
    // A value column whose field exists passes over its display text here and goes on to its
    // stored number.
    if (column.displayText && !(field >= 0 && valueColumnNumber(column.field)))
        return [table, text = column.displayText](int row) { return text(*table, row); };
    if (field < 0)
        return noValue;

    // A float goes through its text, so that 5.3 does not become 5.30000019.
    const FieldType type = table->field(field).type;
    const bool isNumber = table->field(field).isNumber();
    return [=](int row) -> QVariant {
        const QVariant& value = table->value(row, field);
        if (value.isNull() || type == FieldType::Text || (forWorksheet && type == FieldType::Date))
            return value;
        if (isNumber)
            return type == FieldType::Float ? cellText(value).toDouble() : cellNumber(value);
        return cellText(value);
    };
}

ValueRows readRows(const GridContent& grid, int firstColumn, int rowCount, bool forWorksheet)
{
    if (rowCount == 0)
        return {};

    std::vector<CellReader> readers;
    // firstColumn counts hidden columns too: with 2, and column 1 hidden, the rows begin with the
    // second visible column.
    for (const int index : grid.visibleColumns()) {
        if (index >= firstColumn)
            readers.push_back(columnReader(grid, index, forWorksheet));
    }
    ValueRows rows(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        rows[row].reserve(qsizetype(readers.size()));
        for (const CellReader& read : readers)
            rows[row].append(read(row));
    }
    return rows;
}

} // namespace

ValueRows GetGridData(const GridContent& grid, int firstColumn, int rowCount)
{
    // 0 takes the whole grid, and 500 in a grid of 30 rows takes 30.
    return readRows(grid, firstColumn, rowCount < 1 ? grid.rowCount() : std::min(rowCount, grid.rowCount()), false);
}

ValueRows worksheetData(const GridContent& grid, bool blankZeros)
{
    ValueRows rows = readRows(grid, 0, grid.rowCount(), true);
    if (!blankZeros)
        return rows;
    // A figure that stands for a difference says something when it is 0.
    QList<bool> blanked;
    // Follows the same visible columns as readRows does from column 0, so blanked[i] belongs to
    // row[i].
    for (const int index : grid.visibleColumns())
        blanked << !grid.columns[index].figureText;
    for (QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            // Only a double is cleared; a text "0" stays.
            if (blanked[i] && row[i].typeId() == QMetaType::Double && row[i].toDouble() == 0)
                row[i].clear();
        }
    }
    return rows;
}

} // namespace office
