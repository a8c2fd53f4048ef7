/*
 * Declares the window that edits column names, filtered by the form or table chosen in a tree,
 * with dialogs for changing many of them at once.
 */
#pragma once

#include "directories/frame/ui/table_directory_window.h"

namespace directories {

class ColumnNamesPage;

/// "Назви стовпців"
class TEditCol : public TableDirectoryWindow
{
    Q_OBJECT

public:
    TEditCol();

    static void show_for_edit();

protected:
    void treeChosen() override;
    /// The tree's filter stays.
    void cancelFilter() override;

private:
    void restrictToChosenTable();
    void editGroup();
    void setWidths();

    ColumnNamesPage* m_columns;
    QAction* ShowAllRecords;
};

} // namespace directories
