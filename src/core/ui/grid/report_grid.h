#pragma once

#include "core/grid/read_only_columns.h"
#include "core/report/report_sql.h"
#include "platform/widgets/grid/grid.h"

struct TableFacts;
class Transaction;

/// Gives a grid's row code, row name and value columns their screen widths by the directories and the settings.
void SetGridColumnsWidth(const TableFacts& table, Grid& grid);

/// A grid of one report table: merged captions, the numbering line, frozen key and row columns, and the value columns
/// as the entry columns. It remembers the layout that the user gives it, and keeps closed cells closed through
/// GridHooks::isReadOnly.
class ReportGrid : public Grid
{
    Q_OBJECT

public:
    explicit ReportGrid(QWidget* parent = nullptr);

    /// Reads the table's rows for a key and shows them, unsorted and unfiltered, with the first value current. The
    /// transaction is neither committed nor rolled back. Throws DatabaseError, leaving the grid without rows.
    void showTable(Transaction& transaction, const TableFacts& table, const ReportKey& key,
                   ReportRows rows = ReportRows::WholeLayout, RowOrder order = RowOrder::ByCode);
    /// The same for any report query; the year is that of the captions.
    void showQuery(Transaction& transaction, const TableFacts& table, const ReportQuery& query, int year);
    /// Lays the columns out for rows that the owner has given with setTable().
    void UpdateTitles(const TableFacts& table, int year);

    /// The numbering line and the captions are both shown at first; without either the titles are hidden.
    void setTitleLines(bool numbering, bool captions);
    /// Shows or hides columns, and letters the visible ones anew. Key columns appear wide enough to be read.
    void setFieldsVisible(const QStringList& fields, bool visible);
    /// Shows columns until the next table is laid out; the remembered layout goes on hiding them.
    void revealFields(QStringList fields);
    void setFrozen(bool frozen);
    bool isFrozen() const { return frozenCount() > 0; }
    void saveLayout() const;

private:
    void widenKeyColumn(GridColumn& column) const;
    void setNumberedColumns(QList<GridColumn> columns);

    MemTable* m_rows;
    ReadOnlyColumns m_closed;
    QStringList m_revealed;
    bool m_numbering = true;
    bool m_captions = true;
};
