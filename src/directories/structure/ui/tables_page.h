#pragma once

#include "directories/frame/ui/directory_page.h"

namespace directories {

class TableTree;

// The boxes that put the questions of tables_directory.h to the user.
bool askTableRecreation(const QString& question);
bool askTableDeletion(bool withFigures);

/// The list of STABLES. It looks after the data tables, and keeps the master trees and the window's tree in step.
class TablesPage : public DirectoryPage
{
    Q_OBJECT

public:
    TablesPage(TableTree& tree, const QString& gridName);

    /// Stands on the table that the tree has chosen, if it has.
    void followTree();
    /// False when the list's filter hides that table.
    bool standsOnTreeTable() const;

    // These two work on the listed tables.
    void editGroup();
    void calculateOrientation();

private:
    bool showDialog(DirectoryRecord& record);
    void afterSave(const DirectoryRecord& record);
    void refreshTrees();

    TableTree& m_tree;
};

} // namespace directories
