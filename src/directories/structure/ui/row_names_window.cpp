/*
 * Shows the row names beside the table tree and filters them as the tree's choice changes.
 */
#include "directories/structure/ui/row_names_window.h"

#include "directories/structure/ui/name_pages.h"

namespace directories {

TEditSras::TEditSras()
    : TableDirectoryWindow(
        {.command = Command::SrasDov, .name = "EditSras", .caption = tr("Назви рядків"), .VidFilterZ = true},
        {.canHideTree = true, .withVisualisation = true})
    , m_rows(addPage(new RowNamesPage(tree(), "Grid")))
{
    setMinimumSize(1000, 700);
    expandAlongSelection(tree());
    makeAction(this, {"FilterZ", tr("Фiльтр"), {}, "F12"}, [this] { m_rows->applyFilters(); });
    gridEditingAction();
    WindowBars bars = standardBars();
    bars.edit << deleteAllAction();
    setUp(m_rows, bars);
}

void TEditSras::show_for_edit()
{
    // The window is a temporary that lives until exec returns, so each call starts with a new one.
    TEditSras().exec();
}

void TEditSras::treeChosen()
{
    // Back at the root, the filters are cleared before the page applies the tree's choice.
    if (tree().hasReturnedToRoot())
        cancelFilter();
    m_rows->followTree();
}

} // namespace directories
