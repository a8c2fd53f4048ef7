/*
 * Provides the lists of row names and column names that work beside a table tree. Each page
 * registers its table column with the tree, and the row page can also filter itself by the tree's
 * choice.
 */
#include "directories/structure/ui/name_pages.h"

#include "core/ui/trees/forms_tree.h"
#include "directories/frame/ui/table_tree.h"
#include "directories/structure/name_directories.h"
#include "directories/structure/ui/name_dialogs.h"

#include <QItemSelectionModel>

namespace directories {

RowNamesPage::RowNamesPage(TableTree& tree, const QString& gridName)
    : DirectoryPage(rowNamesDirectory(), gridName)
    , m_tree(tree)
{
    editIn<TEditSras_Ed>();
    setTableLookup("NZAP");
    tree.follow(*this, "NZAP");
}

void RowNamesPage::followTree()
{
    // A chosen table is matched by its full code; otherwise the form's first three characters
    // serve as a prefix, so "P123" lists tables beginning with "P12".
    if (m_tree.table().isEmpty())
        filterByPrefix("NZAP", formPrefix(m_tree.form()));
    else
        filterByCode("NZAP", m_tree.table());
}

ColumnNamesPage::ColumnNamesPage(TableTree& tree, const QString& gridName)
    : DirectoryPage(columnNamesDirectory(), gridName)
    , m_tree(tree)
{
    editIn<TEditCol_Ed>();
    setTableLookup("TABL", "SHIFR");
    tree.follow(*this, "TABL");
    // The new column takes the tree's table before the check, which may still refuse it.
    hooks.prepareNew = [this](DirectoryRecord& column) {
        column.set("TABL", m_tree.table());
        return checkRoom();
    };
    hooks.prepareCopy = [this](DirectoryRecord&) { return checkRoom(); };
}

// The number of listed rows stands for the number of columns in use, so the list should be showing
// the tree's table. With no table chosen there is no limit to check.
bool ColumnNamesPage::checkRoom(bool countsCaption) const
{
    return m_tree.table().isEmpty() || checkRoomForColumn(m_tree.table(), table().rowCount(), countsCaption);
}

void expandAlongSelection(const TableTree& tree)
{
    for (FormsTree* view : tree.trees()) {
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                         [view](const QModelIndex& current, const QModelIndex& previous) {
                             // A rebuilt tree takes its node back, and leaves it as the user left it.
                             if (previous.isValid())
                                 view->expand(current);
                         });
    }
}

} // namespace directories
