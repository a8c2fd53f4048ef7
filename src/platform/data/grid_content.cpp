/*
 * Turns a table and its column descriptions into the values, texts and alignments to show. value()
 * and field() look the column's field up by name on each call, so columns may stand in another
 * order than the fields. text() builds on both, and alignment() on field() alone.
 */
#include "platform/data/grid_content.h"

QString GridColumn::fullTitle() const
{
    if (number.isEmpty())
        return title;
    return numberOnly ? number : title + '|' + number;
}

QList<GridColumn> columnsOf(const MemTable& table)
{
    QList<GridColumn> columns;
    for (const Field& field : table.fields())
        columns.append({.field = field.name, .title = field.name});
    return columns;
}

int findColumn(const QList<GridColumn>& columns, const QString& field)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<int> GridContent::visibleColumns() const
{
    QList<int> indexes;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].visible)
            indexes.append(i);
    return indexes;
}

const Field* GridContent::field(int column) const
{
    const int index = table ? table->fieldIndex(columns[column].field) : -1;
    return index < 0 ? nullptr : &table->fields()[index];
}

QVariant GridContent::value(int row, int column) const
{
    const int index = table ? table->fieldIndex(columns[column].field) : -1;
    return index < 0 ? QVariant() : table->value(row, index);
}

QString GridContent::text(int row, int column) const
{
    const GridColumn& format = columns[column];
    // The column's own text goes first: blankZero and decimals are then not looked at.
    if (format.displayText)
        return format.displayText(*table, row);

    const QVariant cell = value(row, column);
    // A non-null cell proves that the table has the field, so the null test must come before
    // field(column) is followed.
    if ((format.blankZero || format.decimals >= 0) && !cell.isNull() && field(column)->isNumber()) {
        // Tested on the unrounded value: with two decimals 0 gives nothing, but 0.001 gives
        // "0.00".
        if (format.blankZero && cellNumber(cell) == 0)
            return {};
        if (format.decimals >= 0)
            return fixedText(cell, format.decimals);
    }
    return cellText(cell);
}

Qt::Alignment GridContent::alignment(int column) const
{
    const Field* shown = field(column);
    return columns[column].alignment.value_or(shown && shown->isNumber() ? Qt::AlignRight : Qt::AlignLeft);
}
