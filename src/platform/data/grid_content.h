#pragma once

#include "platform/data/mem_table.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

enum class CellButton { None, Ellipsis, DropDown };

/// How one field is shown: in a grid, on paper or in a spreadsheet.
struct GridColumn
{
    QString field = {};
    QString title = {}; ///< "|" separates the levels; neighbours share the levels that they have in common.
    int width = 0;      ///< In pixels; 0 lets the grid choose by the title and the field's type.
    bool visible = true;
    std::optional<Qt::Alignment> alignment = {}; ///< By default numbers stand right and the rest left.
    int printWidth = 0;                          ///< A fixed width on paper in tenths of a millimetre, when above 0.

    QString number = {};     ///< The column's letter or number in the numbering line under the titles.
    bool numberOnly = false; ///< The number stands in place of the title.

    int decimals = -1; ///< A fixed count of digits after the point; -1 for as many as the number has.
    bool blankZero = false;
    std::function<QString(const MemTable&, int row)> displayText = {}; ///< Replaces the text of the value.
    bool figureText = false; ///< The display text is a figure, written as "12.5": a sheet gets it as a number.
    bool checkBox = false;   ///< Shows and toggles a flag: 0 or 1.
    bool wordWrap = false;   ///< Rows grow to hold the wrapped text.

    bool readOnly = false;
    bool sortable = true;
    bool entry = false;       ///< When a grid has such columns, Enter, Home, End and the side arrows keep to them.
    QVariant emptyValue = {}; ///< What a cell gets when its text is erased.
    CellButton button = CellButton::None;
    QStringList pickList = {};                      ///< Texts offered in a drop-down list while editing.
    std::function<QStringList()> filterValues = {}; ///< The filter cell's list; by default the column's own values.
    bool hasFilterCell = true;

    /// The title with the number as its last level.
    QString fullTitle() const;
};

/// A column for each field of the table, titled with the field's name.
QList<GridColumn> columnsOf(const MemTable& table);

/// The first column of this field, whatever its case, or -1.
int findColumn(const QList<GridColumn>& columns, const QString& field);

/// What a grid shows, without the widget: the input of printing and of the spreadsheet writers. The table is not owned.
/// A column whose field the table lacks is empty.
struct GridContent
{
    const MemTable* table = nullptr;
    QList<GridColumn> columns = {};

    int rowCount() const { return table ? table->rowCount() : 0; }
    /// The indexes of the visible columns.
    QList<int> visibleColumns() const;
    /// Null when the table lacks the column's field.
    const Field* field(int column) const;
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    Qt::Alignment alignment(int column) const;
};
