#pragma once

#include "directories/frame/ui/table_directory_window.h"

class QTabWidget;

namespace directories {

class ColumnNamesPage;
class RowNamesPage;
class TablesPage;

/// "Таблиці, назви рядків та стовпців": the three directories that describe a table, as pages of one window.
class TEditTableRowColumn : public TableDirectoryWindow
{
    Q_OBJECT

public:
    TEditTableRowColumn();

    static void show_for_edit();
    /// The table picker. The code stays as it is unless a table is chosen.
    static void selectTableCode(QString& tableCode);

protected:
    void treeChosen() override;
    /// On all three pages.
    void cancelFilter() override;

private:
    WindowBars makeBars();
    void followTablesList();
    void activateTreeTable();
    void printResultTable();

    TablesPage* m_tables;
    RowNamesPage* m_rows;
    ColumnNamesPage* m_columns;
    QTabWidget* m_tabs;
    bool m_leavesTreeAlone = false;
};

} // namespace directories
