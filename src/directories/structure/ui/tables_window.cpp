/*
 * Builds the window that pairs the table tree with one page of tables. The tree's signal and
 * treeChosen() both move that page, and the page's group and orientation actions are added to the
 * standard bars. setUp() comes last, once the bars are complete.
 */
#include "directories/structure/ui/tables_window.h"

#include "core/version.h"
#include "directories/structure/ui/tables_page.h"

namespace directories {

TEditTables::TEditTables()
    : TableDirectoryWindow({.command = Command::TablDov,
                            .name = "EditTables",
                            .caption = windowCaption(tr("Довідник таблиць")),
                            .VidFilterZ = true},
                           {})
    , m_tables(addPage(new TablesPage(tree(), "Grid")))
{
    connect(&tree(), &TableTree::tableActivated, this, [this] {
        // The list's filter may hide the tree's table, and activating would then act on another
        // row.
        if (m_tables->standsOnTreeTable())
            activateCurrent();
    });
    QAction* editGroup = makeAction(this, {"GroupEditAct", tr("Змінити групу"), "document-edit-sign", "F3"},
                                    [this] { m_tables->editGroup(); });
    QAction* orientation = makeAction(
        this, {"PageOrient", tr("Орієнтація сторінок"), "object-rotate-right", {}, tr("Підбір орієнтації сторінок")},
        [this] { m_tables->calculateOrientation(); });

    QAction* gridEditing = gridEditingAction();
    WindowBars bars = standardBars();
    bars.edit << editGroup << nullptr << gridEditing << orientation;
    bars.view << nullptr << tree().ConfigTableTreeAction;
    // indexOf() gives -1 for an absent action, so + 1 would put the button first in the bar.
    bars.toolBar.insert(bars.toolBar.indexOf(DeleteZ) + 1, editGroup);
    bars.toolBar.insert(bars.toolBar.indexOf(gridEditing) + 1, orientation);
    setUp(m_tables, bars);
}

void TEditTables::show_for_edit()
{
    TEditTables().exec();
}

void TEditTables::treeChosen()
{
    m_tables->followTree();
}

} // namespace directories
