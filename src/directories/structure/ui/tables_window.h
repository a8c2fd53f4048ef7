/*
 * Declares the directory window with a single page, to which the choice made in the tree is passed
 * through treeChosen().
 */
#pragma once

#include "directories/frame/ui/table_directory_window.h"

namespace directories {

class TablesPage;

/// "Довідник таблиць"
class TEditTables : public TableDirectoryWindow
{
    Q_OBJECT

public:
    TEditTables();

    static void show_for_edit();

protected:
    void treeChosen() override;
    bool closesOnEscape() const override { return !isGridEditing(); }

private:
    TablesPage* m_tables;
};

} // namespace directories
