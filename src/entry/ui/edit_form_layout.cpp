/*
 * Builds the window around the pages: actions, tool bar, tabs, splitter, menus and stored
 * settings. The actions are made first, because the tool bar, the requisites panel and the menus
 * take them as pointers and would otherwise be given null. Handlers hold no logic of their own but
 * call the window's methods, which read the switches and the page in front at that moment. Object
 * names matter beyond this code's own variables: the stored settings use them as keys, and other
 * code of the window finds actions by them.
 */
#include "core/ui/actions.h"
#include "core/ui/command_menus.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/window_storage.h"
#include "core/version.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/control_page.h"
#include "entry/ui/edit_form.h"
#include "entry/ui/existing_data_page.h"
#include "entry/ui/favorites_page.h"
#include "entry/ui/requisites_panel.h"
#include "entry/ui/table_page.h"
#include "platform/widgets/check_tree.h"

#include <QAction>
#include <QBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

namespace entry {

void TEditForm::makeViewActions()
{
    // The three switches share one handler, as showPanels() reads all of them each time. They
    // start checked, so all panels show until a stored state says otherwise.
    const auto makePanelSwitch = [this](const char* name, const QString& text) {
        return makeAction(this, {.name = name, .text = text, .checked = true}, [this] { showPanels(); });
    };
    VisTablesRozLPZAct = makePanelSwitch("VisTablesRozLPZAct", tr("Таблиці, розрізи, ЛПЗ"));
    FilterPanel = makePanelSwitch("FilterPanel", tr("Панель реквізитів"));
    ToolBarAct = makePanelSwitch("ToolBarAct", tr("Панель інструментів"));

    // Does not go through showPanels(): the filter rows belong to the grids, and hiding them also
    // has to clear their filters.
    ShowGridFilterAct =
        makeAction(this, {.name = "ShowGridFilterAct", .text = tr("Показувати фільтр"), .checked = true},
                   [this] { showFilterRows(); });
    CancelFilterAct =
        makeAction(this, {"CancelFilterAct", tr("Скасувати фільтр"), "edit-clear", "F9"}, [this] { cancelFilter(); });
    AutoWidth = makeAction(this, {"AutoWidth", tr("Автопідбір ширини стовпців"), "zoom-fit-width", "F10"},
                           [this] { fitColumns(); });

    // In a menu, the part of the text after a tab stands in the column for keys. With an empty
    // part there, Qt does not add the action's shortcut, which the text names already.
    IncreaseTreeViewsFontAct->setText(tr("Збілшити шрифт дерев «Ctrl» + «+»") + u'\t');
    ReduceTreeViewsFontAct->setText(tr("Зменшити шрифт дерев «Ctrl» + «-»") + u'\t');
    // The action belongs to the selection panel, so the new text shows wherever that action
    // appears, not just in this window's menu.
    m_selection->ConfigLPUTreeAct->setText(tr("Конфігурація дерева ЛПЗ"));
}

void TEditForm::makeNavigationActions()
{
    // This pair goes to the requisites panel as well as having keys, so it must exist before
    // layOut() runs.
    NextTableAct = makeAction(this, {"NextTableAct", tr("Наступна таблиця"), "go-next", "Ctrl+PgDown"},
                              [this] { moveToTable(Step::Forward); });
    PreviousTableAct = makeAction(this, {"PreviousTableAct", tr("Попередня таблиця"), "go-previous", "Ctrl+PgUp"},
                                  [this] { moveToTable(Step::Back); });

    // Makes an action out of a name and a key alone. It gets no text and is put in no menu or bar
    // here, so its result need not be kept.
    const auto onKey = [this](const char* name, const char* shortcut, std::function<void()> handler) {
        makeAction(this, {.name = name, .shortcut = shortcut}, std::move(handler));
    };
    onKey("FocusOnFormsTreeAct", "Ctrl+F", [this] { m_selection->formsTree().setFocus(); });
    onKey("FocusOnRozTreeAct", "Ctrl+R", [this] { m_selection->sectionsTree().setFocus(); });
    onKey("FocusOnLPZTreeAct", "Ctrl+L", [this] { m_selection->networkTree().setFocus(); });
    // These keys go through switchTo() and therefore also move the focus into the page, which a
    // plain change of the tab does not do.
    onKey("SwitchViewEditTbShtAct", "Ctrl+T", [this] { switchTo(tsViewEdit); });
    onKey("SwitchExistingDataTbShtAct", "Ctrl+I", [this] { switchTo(tsExistingData); });
    onKey("SwitchCheckDataTbShtAct", "Ctrl+K", [this] { switchTo(tsCheckData); });
}

void TEditForm::makePrintActions()
{
    // Has the same text as PrintAct; the hint and the icon tell the two apart.
    ToExcelAct = makeAction(this,
                            {.name = "ToExcelAct",
                             .text = tr("Друк"),
                             .icon = "x-office-spreadsheet",
                             .hint = tr("Друк в електронну таблицю")},
                            [this] { sendToSpreadsheet(); });
    // This one is offered in the print menu but not in the tool bar.
    PrintAct = makeAction(this, {"PrintAct", tr("Друк"), "document-print-preview"}, [this] { printGrid(); });
    // There is no window for printing into a form's template yet.
    FormPrintAct = makeAction(this, {"FormPrintAct", tr("Друк форми"), "x-office-document"}, [this] { printForm(); });
}

void TEditForm::layOut()
{
    m_toolBar = makeToolBar(this, {CancelFilterAct, nullptr, ToExcelAct, FormPrintAct});
    m_toolBar->setObjectName("ActionToolBar1");
    frame()->addToolBar(m_toolBar);

    // Made without a parent, as the splitter adopts it further down; the splitter in turn is
    // adopted by the frame.
    auto* work = new QWidget;
    // The panel is given the table page and the page's companions by reference and pointer, so all
    // of them must exist by now.
    m_requisites = new RequisitesPanel(
        *m_selection, *tsViewEdit, {PreviousTableAct, NextTableAct, tsFavoritesTables->AddToFavoritesTablesAct}, work);
    pcTablesGraph = new QTabWidget(work);
    pcTablesGraph->setObjectName("pcTablesGraph");
    // The first tab added becomes the current one, so the window opens on the table page. The
    // order of these calls is the order of the tabs on the screen.
    pcTablesGraph->addTab(tsViewEdit, tr("Перегляд/редагування"));
    pcTablesGraph->addTab(tsExistingData, tr("Наявність інформації"));
    pcTablesGraph->addTab(tsCheckData, tr("Контроль"));
    pcTablesGraph->addTab(tsFavoritesTables, tr("Обране"));
    pcTablesGraph->addTab(tsGraph, tr("Графік"));
    // A corner widget stays in view on every tab, but this strip serves the table page alone, so
    // it is shown and hidden by hand. It needs no first call, because the table page is the tab in
    // front at the start. The connection is made before the one to changePage(), so the strip is
    // switched before the pages are.
    pcTablesGraph->setCornerWidget(tsViewEdit->toolStrip());
    connect(pcTablesGraph, &QTabWidget::currentChanged, tsViewEdit->toolStrip(),
            [this] { tsViewEdit->toolStrip()->setVisible(pcTablesGraph->currentWidget() == tsViewEdit); });

    auto* column = new QVBoxLayout(work);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_requisites);
    // The stretch gives the tabs all the spare height, and the requisites keep the height they ask
    // for.
    column->addWidget(pcTablesGraph, 1);

    m_splitter = new QSplitter;
    // Dragging the handle cannot shrink a side to nothing; the selection is hidden through its
    // switch, so that the menu's check mark stays true.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_selection);
    m_splitter->addWidget(work);
    // Qt scales these numbers to the real width, so they are shares and not pixels: a quarter for
    // the selection, about 340 of 1360, and the rest for the work area.
    m_splitter->setSizes({2500, 7500});
    frame()->setCentralWidget(m_splitter);
}

// Most of the entries are actions of the table page and the selection panel, shown here again.
// Their state is therefore the same in every place that offers them.
void TEditForm::makeMenus()
{
    const TablePage& table = *tsViewEdit;
    QMenu* view = makeMenu(this, tr("Вид"),
                           {VisTablesRozLPZAct,
                            FilterPanel,
                            ToolBarAct,
                            ShowGridFilterAct,
                            nullptr,
                            table.AllLPZ,
                            m_selection->ShowEmptyAct,
                            table.EmptyStrings,
                            table.NPPAct,
                            table.ColCaptionsAct,
                            table.Columns,
                            nullptr,
                            m_selection->ConfigTableTreeAction,
                            m_selection->ConfigRozTreeAction,
                            m_selection->ConfigLPUTreeAct,
                            nullptr,
                            IncreaseTreeViewsFontAct,
                            ReduceTreeViewsFontAct,
                            nullptr,
                            AutoWidth});
    QMenu* edit = makeMenu(this, tr("Правка"), {table.ClearTableAct, table.ClearRowAct, table.ClearColumnAct});
    edit->addMenu(
        makeMenu(this, tr("Перехід до наступної таблиці"),
                 {table.MoveToTheNextTableNoAct, table.MoveToTheNextTableWarningAct, table.MoveToTheNextTableAutoAct}));
    // The window's own menu for the network tree, built from the same actions as the panel offers.
    // It is not the pop-up menu that extendNetworkMenu() adds to.
    m_networkMenu = makeMenu(this, tr("Дерево ЛПЗ"), m_selection->networkActions().list());
    m_networkMenu->menuAction()->setObjectName("LPZTreeAct");
    // Stays disabled until the control page reports that its list of facilities is shown.
    m_networkMenu->menuAction()->setEnabled(false);
    QMenu* print = makeMenu(this, tr("Друк"),
                            {ToExcelAct, PrintAct, FormPrintAct, makeCommandAction(this, Command::PrintSetupStatAct)});

    setUpReportWindow(*this, Command::ShowTables, {view, edit, m_networkMenu, print});
    setWindowTitle(windowCaption(tr("Звітність")));
}

void TEditForm::extendNetworkMenu()
{
    // The sorting actions go into the pop-up menu alone, as they work on the level of the current
    // node.
    const ActionList sorting{
        makeAction(this, {"ConfigLPUTreeSortByCodeAct", tr("Сортувати по коду")},
                   [this] { sortNetworkBelowCurrent(TreeOrder::ByCode); }),
        makeAction(this, {"ConfigLPUTreeSortByNameAct", tr("Сортувати по назві")},
                   [this] { sortNetworkBelowCurrent(TreeOrder::ByName); }),
    };
    // The separator need not be hidden along with the actions below it: a QMenu does not draw one
    // that has no visible entry after it.
    m_selection->networkMenu->addSeparator();
    m_selection->networkMenu->addActions(sorting);

    // The pop-up menus act on the current node. A right click that made another one current would load another table
    // on the way; only the list of facilities to check wants the node under the mouse.
    for (CheckTree* tree : m_selection->findChildren<CheckTree*>())
        tree->setRightClickSelects(false);

    // While the list of facilities is shown, a right click selects in the network tree, the
    // window's menu is enabled and sorting is hidden; when the list goes, all three turn back. The
    // actions are captured by value, since the local list is gone by the time the signal comes.
    connect(tsCheckData, &ControlPage::facilityListShown, this, [this, sorting](bool shown) {
        m_selection->networkTree().setRightClickSelects(shown);
        m_networkMenu->menuAction()->setEnabled(shown);
        for (QAction* action : sorting)
            action->setVisible(!shown);
    });
}

void TEditForm::restoreSettings()
{
    resizeWithinScreen({1360, 860});

    WindowStorage& storage = storeIn("TEditForm", "EditForm");
    // The strings are keys of stored values. A changed key no longer finds what was stored under
    // the former one.
    storage.bind("AttributPanel.Width", m_splitter);
    storage.bind("FormPanel.Height", m_selection->splitter());
    // The key is made from the object name, so ToolBarAct is stored as "ToolBarAct.Checked". The
    // two ShowNamesAct members come from different pages and need different object names, or they
    // would share one stored state.
    for (QAction* action : {ToolBarAct, VisTablesRozLPZAct, FilterPanel, ShowGridFilterAct, m_selection->ShowEmptyAct,
                            tsExistingData->ShowNamesAct, tsFavoritesTables->ShowNamesAct})
        storage.bind(action->objectName() + ".Checked", action);
    // Both pages add their own values to the same storage, so their keys must not clash with those
    // above.
    tsViewEdit->bindTo(storage);
    tsCheckData->bindTo(storage);
}

} // namespace entry
