#pragma once

#include "directories/frame/ui/directory_page.h"

namespace directories {

class TableTree;

/// The list of SRAS. The tree follows the user's moves in it.
class RowNamesPage : public DirectoryPage
{
    Q_OBJECT

public:
    RowNamesPage(TableTree& tree, const QString& gridName);

    /// Lists the rows of the tree's table, or of the tables that begin as its form does.
    void followTree();

private:
    TableTree& m_tree;
};

/// The list of SCOL, bound to the tree in the same way. It refuses more columns than the tree's table has.
class ColumnNamesPage : public DirectoryPage
{
    Q_OBJECT

public:
    ColumnNamesPage(TableTree& tree, const QString& gridName);

    /// Whether the tree's table, if it has chosen one, may get another column; tells the user when not.
    bool checkRoom(bool countsCaption = false) const;

private:
    TableTree& m_tree;
};

/// Opens each node of the tree's pages as the user selects it, so that a chosen form shows its tables.
void expandAlongSelection(const TableTree& tree);

/// What the codes of a form's tables are taken to begin with.
inline QString formPrefix(const QString& form)
{
    return form.left(3);
}

} // namespace directories
