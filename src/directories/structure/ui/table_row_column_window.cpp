/*
 * Puts the lists of tables, row names and column names on three tabs beside one table tree. A
 * choice in the tree reaches the pages through treeChosen(), and a move in the tables list goes
 * back to the tree through followTablesList(). m_leavesTreeAlone cuts this circle: code that moves
 * rows by filtering or locating sets it, so that the tree is not moved in turn. Moving through the
 * rows page also points the visualisation at the matching row, and printResultTable() exports what
 * the visualisation holds.
 */
#include "directories/structure/ui/table_row_column_window.h"

#include "core/report/table_facts.h"
#include "directories/frame/ui/table_visualisation.h"
#include "directories/structure/ui/name_pages.h"
#include "directories/structure/ui/tables_page.h"
#include "office/grid_output.h"

#include <QScopedValueRollback>
#include <QTabWidget>

namespace directories {

TEditTableRowColumn::TEditTableRowColumn()
    : TableDirectoryWindow({.command = Command::TableRowColumnDov,
                            .name = "EditTableRowColumn",
                            .caption = tr("Таблиці, назви рядків та стовпців"),
                            .iniFile = "TEditRowColumn",
                            .VidFilterZ = true},
                           {.canHideTree = true, .withVisualisation = true})
    , m_tables(addPage(new TablesPage(tree(), "TableGrid")))
    , m_rows(addPage(new RowNamesPage(tree(), "RowGrid")))
    , m_columns(addPage(new ColumnNamesPage(tree(), "ColumnGrid")))
    , m_tabs(new QTabWidget)
{
    m_tabs->setObjectName("Pages");
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_tables, tr("Таблиці"));
    m_tabs->addTab(m_rows, tr("Рядки"));
    m_tabs->addTab(m_columns, tr("Стовпці"));
    setUp(m_tabs, makeBars());

    // A new row belongs to the table chosen in the tree, not to whatever row the grid stands on.
    m_rows->hooks.prepareNew = [this](DirectoryRecord& row) {
        row.set("NZAP", tree().table());
        return true;
    };
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { m_tabs->currentWidget()->setFocus(); });
    connect(&tree(), &TableTree::tableActivated, this, &TEditTableRowColumn::activateTreeTable);
    connect(&m_tables->table(), &MemTable::currentRowChanged, this, &TEditTableRowColumn::followTablesList);
    connect(&m_rows->table(), &MemTable::currentRowChanged, this,
            [this] { visualisation()->locateRow(m_rows->table().current("SHSTR")); });
}

WindowBars TEditTableRowColumn::makeBars()
{
    makeAction(this, {"FilterZ", tr("Фiльтр"), {}, "F12"}, [this] {
        // Filtering can change the current row of the tables list, which would otherwise drag the
        // tree to another table. The flag gets its former value back on leaving the lambda.
        const QScopedValueRollback alone(m_leavesTreeAlone, true);
        for (DirectoryPage* page : pages())
            page->applyFilters();
    });
    QAction* deleteAll = deleteAllAction();
    // Deleting everything is offered for row and column names but not on the tables page.
    const auto enableDeleteAll = [this, deleteAll] { deleteAll->setEnabled(m_tabs->currentWidget() != m_tables); };
    connect(m_tabs, &QTabWidget::currentChanged, deleteAll, enableDeleteAll);
    // Sets the state for the first tab, as currentChanged reports only later switches.
    enableDeleteAll();

    QAction* gridEditing = gridEditingAction();
    WindowBars bars = standardBars();
    bars.edit << deleteAll << nullptr << gridEditing << nullptr
              << makeAction(this, {"TableGroupEditAction", tr("Змінити групу таблиць"), "document-edit-sign"},
                            [this] { m_tables->editGroup(); })
              << makeAction(this,
                            {"CalculateTablePageOrientationAction", tr("Розрахувати орієнтацію сторінок для таблиць"),
                             "object-rotate-right"},
                            [this] { m_tables->calculateOrientation(); });
    bars.print.insert(bars.print.indexOf(PrintSetupAct),
                      makeAction(this, {"PrintResultTableAction", tr("Друк таблиці звіту"), "x-office-spreadsheet"},
                                 [this] { printResultTable(); }));
    return bars;
}

void TEditTableRowColumn::show_for_edit()
{
    TEditTableRowColumn().exec();
}

void TEditTableRowColumn::selectTableCode(QString& tableCode)
{
    TEditTableRowColumn window;
    // Only a table can be picked here, so the other two pages are hidden, though they still exist
    // and follow the tree.
    for (QWidget* page : std::initializer_list<QWidget*>{window.m_rows, window.m_columns})
        window.m_tabs->setTabVisible(window.m_tabs->indexOf(page), false);
    // The tree needs the form as well as the table, so the form is looked up from the code first.
    window.tree().positionOn(formOfTable(tableCode), tableCode);
    window.selectCode("TABL", tableCode);
}

void TEditTableRowColumn::treeChosen()
{
    // Must be set before the pages follow the tree: locating the table changes the current row,
    // and followTablesList() would answer by selecting in the tree again.
    const QScopedValueRollback alone(m_leavesTreeAlone, true);
    if (tree().hasReturnedToRoot())
        cancelFilter();
    m_tables->followTree();
    m_rows->followTree();
    m_columns->filterByPrefix("SHIFR", formPrefix(tree().form()));
    m_columns->filterByCode("TABL", tree().table());
}

void TEditTableRowColumn::cancelFilter()
{
    // When called from treeChosen() the flag is already true and is restored to true, so the outer
    // guard still holds after the filters are cleared.
    const QScopedValueRollback alone(m_leavesTreeAlone, true);
    for (const DirectoryPage* page : pages())
        page->grid().clearFilters();
}

void TEditTableRowColumn::followTablesList()
{
    // An empty list has no current table, so the tree stays where it is.
    if (!m_leavesTreeAlone && !m_tables->table().isEmpty())
        tree().selectTable(cellText(m_tables->table().current("TABL")));
}

void TEditTableRowColumn::activateTreeTable()
{
    // On the tables page the current row may differ from the tree's table, for instance when a
    // filter hides it. Activating then would open the wrong record, so nothing happens. The other
    // pages need no such match.
    if (activePage() != m_tables || m_tables->standsOnTreeTable())
        activateCurrent();
}

void TEditTableRowColumn::printResultTable()
{
    // Catching up comes first, so that the check for rows and the export see the content of the
    // table now chosen.
    visualisation()->catchUp();
    if (!actVis_Tab_Act->isChecked() || visualisation()->content().rowCount() == 0)
        return;
    const auto wait = ShowWait();
    const TableFacts facts = loadTableFacts(tree().table());
    office::GridOutputOptions options;
    // The options keep only a pointer, so facts must outlive the export call.
    options.TableLayout = &facts;
    office::ToSpreadSheetEh(nullptr, visualisation()->content(), options);
}

} // namespace directories
