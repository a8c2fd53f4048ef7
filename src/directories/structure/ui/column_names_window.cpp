/*
 * Shows the column names next to a tree of forms and tables, whose chosen node filters the list
 * through treeChosen. ShowAllRecords lifts the tie to one table and so also decides whether a
 * column may be added without a table node. The group and width dialogs change many records at
 * once, after which the page is told to show the changes.
 */
#include "directories/structure/ui/column_names_window.h"

#include "core/messages.h"
#include "core/version.h"
#include "directories/structure/ui/column_group_edit.h"
#include "directories/structure/ui/column_width_dialog.h"
#include "directories/structure/ui/name_pages.h"
#include "platform/widgets/grid/grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace directories {

namespace {

/// Makes cells that were copied side by side one column.
void stackClipboardCells()
{
    // A copied row "5<tab>7<tab>9" becomes three lines, so it is pasted down a column instead of
    // across.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(clipboard->text().replace(u'\t', QStringLiteral("\r\n")));
}

} // namespace

TEditCol::TEditCol()
    : TableDirectoryWindow(
        {.command = Command::ColNazvDov, .name = "EditCol", .caption = windowCaption(tr("Назви стовпців"))},
        {.withVisualisation = true})
    , m_columns(addPage(new ColumnNamesPage(tree(), "Grid")))
    , ShowAllRecords(makeAction(this, {.name = "ShowAllRecords", .text = tr("Всі записи"), .checked = false}, [this] {
        // Switching it on moves the tree to its root; switching it off leaves the node alone. The
        // list is filtered anew in both cases.
        if (ShowAllRecords->isChecked())
            tree().selectRoot();
        treeChosen();
    }))
{
    setMinimumSize(1000, 700);
    expandAlongSelection(tree());
    restrictToChosenTable();
    // Only the clipboard is rewritten, and false leaves the paste itself to the grid. While a cell
    // is being edited the text stays as copied.
    m_columns->grid().hooks.key = [this](const QKeyEvent& key) {
        if (!isGridEditing() && key.matches(QKeySequence::Paste))
            stackClipboardCells();
        return false;
    };

    makeAction(this, {"FilterZ", tr("Фiльтр"), {}, "F12"}, [this] {
        treeChosen();
        m_columns->applyFilters();
    });
    QAction* group =
        makeAction(this, {"GroupEditAct", tr("Змінити групу"), "document-edit-sign", "F3"}, [this] { editGroup(); });
    QAction* widths =
        makeAction(this, {"FldsWidthAct", tr("Ширина стовпців"), "resizecol", "Ctrl+F10"}, [this] { setWidths(); });
    AutoGridZ->setText(tr("Автопідбір ширини стовпців"));

    // Places are looked up by neighbouring action. An action missing from the bar would give index
    // -1, and the new one would land at the front.
    QAction* gridEditing = gridEditingAction();
    WindowBars bars = standardBars();
    bars.edit << deleteAllAction() << group << nullptr << widths;
    bars.view.insert(bars.view.indexOf(actVis_Tab_Act) + 1, ShowAllRecords);
    bars.service << nullptr << gridEditing;
    bars.toolBar.insert(bars.toolBar.indexOf(DeleteZ) + 1, group);
    bars.toolBar.insert(bars.toolBar.indexOf(gridEditing) + 1, widths);
    // Inserted after `widths` has its place, so the order is gridEditing, the null entry, widths.
    bars.toolBar.insert(bars.toolBar.indexOf(widths), nullptr);
    setUp(m_columns, bars).bind("ShowAllRecords.Checked", ShowAllRecords);
}

void TEditCol::show_for_edit()
{
    TEditCol().exec();
}

/// Without a table node nothing is deleted, and nothing added unless all records are shown.
void TEditCol::restrictToChosenTable()
{
    const auto mayAdd = [this] { return !tree().table().isEmpty() || ShowAllRecords->isChecked(); };
    PageHooks& hooks = m_columns->hooks;
    // The new column gets the chosen table's code, except when all records are shown. checkRoom is
    // not reached unless adding is allowed.
    hooks.prepareNew = [=, this](DirectoryRecord& column) {
        if (!ShowAllRecords->isChecked())
            column.set("TABL", tree().table());
        return mayAdd() && m_columns->checkRoom();
    };
    hooks.prepareCopy = [=, this](DirectoryRecord&) { return mayAdd() && m_columns->checkRoom(true); };
    hooks.confirmDeletion = [this](const DirectoryRecord&) { return !tree().table().isEmpty() && confirmDelete(); };
}

void TEditCol::treeChosen()
{
    m_columns->filterByCode("SHIFR", tree().form());
    m_columns->filterByCode("TABL", tree().table());
}

void TEditCol::cancelFilter()
{
    // The base call goes first, and the tree's filter is then put back; in reverse order it could
    // be lost.
    TableDirectoryWindow::cancelFilter();
    treeChosen();
}

void TEditCol::editGroup()
{
    if (!m_columns->canChangeCurrent())
        return;
    // The dialog changes all the listed records, so the filters in force decide which columns are
    // affected; the current one supplies the starting values.
    TColumnSprGroupEditFrm::show_for_edit(m_columns->table().listedRecords(), m_columns->table().currentRecord(), this);
    m_columns->showChanges();
}

void TEditCol::setWidths()
{
    // The row being edited is committed before the dialog opens, and a failed commit keeps it
    // closed.
    if (checkEditRight() && m_columns->grid().commitRow() && TEditColWidth::show_for_edit(tree().GetActiveTree(), this))
        m_columns->showChanges();
}

} // namespace directories
