/*
 * Runs the data-entry window: one page at a time is in front and is told of each change of the
 * selection, which all the pages share. m_page is the page that has been entered, and it stays
 * null from before one page is left until the next has been entered, so refreshes in between reach
 * no page. Tab clicks, keys and choices in the lists all end in changePage() through the tab
 * widget's signal. Commands for the grid ask m_page which page they are meant for.
 */
#include "entry/ui/edit_form.h"

#include "core/commands.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/report/shared_keys.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/trees/selection_panel.h"
#include "directories/structure/ui/forms_window.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/control_page.h"
#include "entry/ui/existing_data_page.h"
#include "entry/ui/favorites_page.h"
#include "entry/ui/table_page.h"
#include "office/list_output.h"
#include "office/ui/form_print_window.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/grid/grid.h"

#include <QAction>
#include <QTabWidget>
#include <QToolBar>

namespace entry {

// The selection comes first because the pages are built on it. connectPages() comes last: it needs
// the tabs and the named actions, and adding the first tab already emits currentChanged, which
// must not enter a page before FormShow() does.
TEditForm::TEditForm(QWidget* parent)
    : TfrmModal(parent)
    , m_selection(new SelectionPanel(
          this, {.tableFilter = true, .tableChecks = false, .networkChecks = false, .networkCaption = tr("ЛПЗ")}))
    , tsViewEdit(new TablePage(*m_selection, this))
    , tsExistingData(new ExistingDataPage(*m_selection, this))
    , tsCheckData(new ControlPage(*m_selection, *this))
    , tsFavoritesTables(new FavoritesPage(*m_selection, this))
    , tsGraph(new ChartPage(*m_selection, this))
{
    makeViewActions();
    makeNavigationActions();
    makePrintActions();
    layOut();
    makeMenus();
    extendNetworkMenu();
    showFilterRows();
    restoreSettings();
    connectPages();
}

void TEditForm::connectPages()
{
    // A change of all parts at once is passed on as a forced refresh, a change of a single part as
    // an unforced one.
    connect(m_selection, &SelectionPanel::currentChanged, this,
            [this](SelectionPanel::Part part) { RefreshActivePage(part == SelectionPanel::Part::All); });
    connect(pcTablesGraph, &QTabWidget::currentChanged, this, &TEditForm::changePage);
    connect(tsViewEdit, &TablePage::nextTableWanted, NextTableAct, &QAction::trigger);
    for (const Page* list : std::initializer_list<Page*>{tsExistingData, tsFavoritesTables})
        connect(list, &Page::tableChosen, this, [this] { switchTo(tsViewEdit); });

    // A directory editor runs on top of the window. It sends no message for a changed caption, row or rule, and may
    // leave keys of its own behind; the cheapest refresh mends both.
    for (const QList<Command>& group : menuLayout(MainMenu::Directories).groups) {
        // The actions are looked up by object name among the window's children, so the menus must
        // have been made before.
        for (const Command command : group)
            connect(findChild<QAction*>(commandInfo(command).name), &QAction::triggered, this,
                    [this] { m_selection->refresh(WM_UPDATE_ROZ_TREE); });
    }
}

void TEditForm::FormShow()
{
    changePage();
    // isVisibleTo() tells whether the grid will show once the window does; isVisible() is false as
    // long as the window itself is not on the screen.
    if (Grid* grid = m_page->grid(); grid && grid->isVisibleTo(this))
        grid->setFocus();
    else
        m_selection->formsTree().setFocus();
}

// m_page is emptied before leave() runs, so a refresh set off by leaving finds no page, and a
// second close does not leave the page twice.
void TEditForm::FormClose()
{
    if (Page* page = std::exchange(m_page, nullptr))
        runGuarded([page] { page->leave(); });
    tsFavoritesTables->save();
}

void TEditForm::changePage()
{
    if (Page* left = std::exchange(m_page, nullptr))
        runGuarded([left] { left->leave(); });

    // The cast holds because layOut() adds nothing but pages as tabs.
    auto* page = static_cast<Page*>(pcTablesGraph->currentWidget());
    // The favourites and the chart leave the three actions as they found them. The table page
    // enables all three, the list of existing data disables FilterPanel alone, and the control
    // page disables all three.
    if (page != tsFavoritesTables && page != tsGraph) {
        FilterPanel->setEnabled(page == tsViewEdit);
        ShowGridFilterAct->setEnabled(page != tsCheckData);
        AutoWidth->setEnabled(page != tsCheckData);
    }
    showPanels();
    runGuarded([page] { page->enter(); });
    // Set after enter(), so that selection changes made while the page is being entered do not
    // refresh it as well.
    m_page = page;
}

// Changing the tab runs changePage() before the call returns, so the page has been entered when
// its grid is asked for. If the page is in front already, just the focus moves; a hidden grid
// leaves the focus where it was.
void TEditForm::switchTo(Page* page)
{
    pcTablesGraph->setCurrentWidget(page);
    if (Grid* grid = page->grid(); !grid)
        page->setFocus();
    else if (grid->isVisible())
        grid->setFocus();
}

void TEditForm::showPanels()
{
    // Asks the tabs and not m_page, which is null when changePage() calls this. The control page
    // shows the selection and hides the requisites whatever the switches say, and the switches
    // keep their state for the other pages.
    const bool controlling = pcTablesGraph->currentWidget() == tsCheckData;
    m_selection->setVisible(VisTablesRozLPZAct->isChecked() || controlling);
    m_requisites->setVisible(FilterPanel->isChecked() && !controlling);
    m_toolBar->setVisible(ToolBarAct->isChecked());
}

void TEditForm::RefreshActivePage(bool force)
{
    if (m_page)
        runGuarded([&] { m_page->refresh(force); });
}

// Walks the tree from the current node to the nearest one with a table, going round at both ends,
// and asks first if the way leads past a form's own node.
void TEditForm::moveToTable(Step step)
{
    FormsTree& tree = m_selection->formsTree();
    const int count = tree.outline().size();
    const int start = tree.currentNode();
    if (start == Outline::None)
        return;

    // Every form of the tree has a table, so the walk ends.
    int node = start;
    bool passesForm = false;
    do {
        // Adding count keeps the sum from going negative: of 10 nodes, a step back from 0 gives 9,
        // and a step forward from 9 gives 0.
        node = (node + int(step) + count) % count;
        passesForm = passesForm || (tree.formAt(node) && !tree.tableAt(node));
    } while (!tree.tableAt(node));

    // The target is kept by its codes and not by its node number, so it can still be found if the
    // tree is rebuilt while the question is open.
    const QString form = tree.formAt(node)->shifr;
    const QString table = tree.tableAt(node)->tabl;
    const QString question =
        step == Step::Forward ? tr("Перейти до наступної форми?") : tr("Перейти до попередньої форми?");
    if (passesForm && start != Outline::Root && !ShowQuestion(question))
        return;

    tree.setCurrentNode(tree.find(form, table));
    if (tsViewEdit->grid()->isVisible())
        tsViewEdit->grid()->setFocus();
}

// The order belongs to a level and not to a node, so it holds for every node at that depth. Depth
// 1 picks SortGrpLPUTree; depths of 4 and more share the last setting, as depth 6 becomes min(6,
// 4) = 4.
void TEditForm::sortNetworkBelowCurrent(TreeOrder order)
{
    const NetworkTree& tree = m_selection->networkTree();
    if (tree.currentNode() == Outline::None)
        return;

    t_program_settings& settings = get_program_settings();
    const std::array orders{&settings.SortOblLPUTree, &settings.SortGrpLPUTree, &settings.SortTerLPUTree,
                            &settings.SortLPULPUTree, &settings.SortPodrLPUTree};
    *orders[std::min<size_t>(tree.outline().depth(tree.currentNode()), orders.size() - 1)] = order;
    // The new order has to be in the settings before the tree is rebuilt from them.
    masterTrees().UpdateMainLPZTree(true);
    postRefresh(WM_RELOAD_CONFIG);
}

void TEditForm::showFilterRows()
{
    const bool shown = ShowGridFilterAct->isChecked();
    if (!shown)
        cancelFilter();
    for (Grid* grid : {tsViewEdit->grid(), tsExistingData->grid()}) {
        // A filter that cannot be seen must not go on hiding rows.
        if (!shown)
            grid->clearFilters();
        grid->setFilterRowVisible(shown);
    }
}

// The table page has a cancelling of its own; elsewhere the grid is cleared directly. With no page
// entered, or a page without a grid, nothing happens.
void TEditForm::cancelFilter()
{
    if (m_page == tsViewEdit)
        tsViewEdit->cancelFilter();
    else if (m_page && m_page->grid())
        m_page->grid()->clearFilters();
}

void TEditForm::fitColumns()
{
    if (m_page == tsViewEdit)
        tsViewEdit->fitColumns();
    else if (m_page && m_page->grid())
        m_page->grid()->fitColumns();
}

// The control and chart pages have no output of their own here, so from them the table page is
// sent.
void TEditForm::sendToSpreadsheet()
{
    if (m_page == tsExistingData)
        office::PrintGridNew(nullptr, m_page->grid()->content(), {.sheetName = tr("Наявні таблиці")});
    else if (m_page == tsFavoritesTables)
        office::PrintGridNew(nullptr, m_page->grid()->content(), {.sheetName = tr("Обрані таблиці")});
    else
        tsViewEdit->sendToSpreadsheet();
}

void TEditForm::printGrid()
{
    // commitEdit() is asked last, so an open edit is touched just when the grid is about to be
    // printed; if it answers false, there is no preview.
    if ((m_page == tsViewEdit || m_page == tsExistingData) && m_page->grid()->isVisible()
        && m_page->grid()->commitEdit())
        office::previewGrid(*m_page->grid(), {sharedKeys().KeyFormName, sharedKeys().KeyTablName});
}

void TEditForm::printForm()
{
    // The table list is built anew even for the same form, as after any choice in the directory.
    office::TFormPrint::chooseForm = [](QString& code) {
        directories::TEditForms::select_form_id(code);
        return true;
    };
    // chooseForm is static, so it must be set before the window can call it. The function captures
    // nothing and may stay set after this window has gone.
    office::TFormPrint::show_form(sharedKeys().KeyForm, sharedKeys().key());
}

} // namespace entry
