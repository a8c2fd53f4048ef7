/*
 * Builds the common window round one or more directory pages and sends each action to the page it
 * concerns. The constructor makes the actions; a derived window then adds its pages, takes or
 * amends the standard bars and calls setUp(), which needs the pages in place because it gives
 * every grid its popup menu. An action looks for its page only when it is triggered, through
 * activePage() or pageToEdit(). Changes reported by the pages are gathered in UpdTrs, which
 * FormClose() turns into refresh requests.
 */
#include "directories/frame/ui/directory_window.h"

#include "core/database/datasets.h"
#include "core/messages.h"
#include "core/ui/command_menus.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/grid/grid_settings.h"
#include "exchange/directories/ui/quick_export.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/grid/grid.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace directories {

DirectoryWindow::DirectoryWindow(WindowSpec spec)
    : TfrmModal(frontWindow())
    , m_spec(std::move(spec))
{
    setObjectName(m_spec.name);
    setWindowTitle(m_spec.caption);
    setMinimumSize(800, 600);
    resize(960, 620);
    makeActions();
}

void DirectoryWindow::makeActions()
{
    SelectZ = makeAction(this, {"SelectZ", tr("Вибрати"), "dialog-ok"}, [this] { selectCurrent(); });
    // Hidden until execForSelect() shows it; activateCurrent() reads this visibility as the sign
    // of select mode.
    SelectZ->setVisible(false);
    NewZ = makeAction(this, {"NewZ", tr("Новий"), "list-add", "F7"}, [this] { editWith(&DirectoryPage::addRecord); });
    CopyZ =
        makeAction(this, {"CopyZ", tr("Копія"), "edit-copy", "F5"}, [this] { editWith(&DirectoryPage::copyRecord); });
    EditZ = makeAction(this, {"EditZ", tr("Змінити"), "document-edit", "F4"},
                       [this] { editWith(&DirectoryPage::editRecord); });
    DeleteZ = makeAction(this, {"DeleteZ", tr("Вилучити"), "edit-delete", "F8"},
                         [this] { editWith(&DirectoryPage::deleteRecord); });

    CancelFilterZ =
        makeAction(this, {"CancelFilterZ", tr("Скасувати фільтр"), "edit-clear", "F9"}, [this] { cancelFilter(); });
    // One switch under two names. The name is also its storage key in setUp(), so the state is
    // kept as "VidFilterZ.Checked" or "ShowFilterAct.Checked", depending on the window.
    ShowFilterAct = makeAction(this,
                               {.name = m_spec.VidFilterZ ? "VidFilterZ" : "ShowFilterAct",
                                .text = m_spec.VidFilterZ ? tr("Фільтрація записів") : tr("Показувати фільтр"),
                                .hint = tr("Фільтрація записів"),
                                .checked = true},
                               [this] {
                                   for (const DirectoryPage* page : m_pages)
                                       page->grid().setFilterRowVisible(ShowFilterAct->isChecked());
                               });
    // It has no handler here because the tool bar does not exist yet; setUp() connects the two.
    VidPanelZ = makeAction(this, {.name = "VidPanelZ", .text = tr("Панель інструментів"), .checked = true});
    AutoGridZ = makeAction(this, {"AutoGridZ", tr("Автопідбір ширини колонок"), "zoom-fit-width", "F10"},
                           [this] { fitColumns(); });
    RecordCountAct = makeAction(this, {"RecordCountAct", tr("Кількість записів"), "format-list-ordered"}, [this] {
        if (const DirectoryPage* page = activePage())
            RecordCountMsg(page->table());
    });

    PrintExcelAct = makeAction(this, {"PrintExcelAct", tr("Друк"), "x-office-spreadsheet", "F11"},
                               [this] { printToSpreadsheet(); });
    PrintAct = makeAction(this, {"PrintAct", tr("Друк"), "document-print-preview"}, [this] { printPreview(); });
    PrintSetupAct = makeCommandAction(this, Command::PrintSetupAct);
    ConfigAct = makeCommandAction(this, Command::Config);
    // closesOnEscape() is asked only when isRunning() is false; a running window closes on Esc
    // whatever the override says.
    CloseAct = makeAction(this, {"CloseAct", tr("Закрити"), {}, "Esc"}, [this] {
        if (isRunning() || closesOnEscape())
            close();
    });
}

QAction* DirectoryWindow::deleteAllAction()
{
    // Made once and then reused, so a menu and a bar that both ask for it share one action and one
    // shortcut. The other optional actions follow the same pattern.
    if (!m_deleteAll) {
        m_deleteAll = makeAction(this, {"DeleteAllAction", tr("Вилучити всі"), "edit-clear-all"},
                                 [this] { editWith(&DirectoryPage::deleteListed); });
    }
    return m_deleteAll;
}

QAction* DirectoryWindow::gridEditingAction()
{
    if (!m_gridEditing) {
        m_gridEditing = makeAction(this, {"act_grid_editing", tr("Табличне редагування"), "table", "Ctrl+G", {}, false},
                                   [this] { switchGridEditing(); });
    }
    return m_gridEditing;
}

ActionList DirectoryWindow::exportActions()
{
    if (m_exportActions.isEmpty()) {
        m_exportActions = {
            makeAction(this, {"ExportCurrentAct", tr("Експортувати поточний запис..."), "document-export", "Ctrl+E"},
                       [this] { exportRecords(true); }),
            makeAction(this,
                       {"ExportFilteredAct", tr("Експортувати записи..."), "document-export", "Shift+Ctrl+E",
                        tr("Експортувати записи довідника")},
                       [this] { exportRecords(false); })};
    }
    return m_exportActions;
}

WindowBars DirectoryWindow::standardBars(bool withExport)
{
    const ActionList edit{SelectZ, NewZ, CopyZ, EditZ, DeleteZ};
    const ActionList view{ShowFilterAct, CancelFilterZ, nullptr, VidPanelZ, nullptr, AutoGridZ};
    const ActionList separator{nullptr};
    // The tool bar gets the grid editing switch only if gridEditingAction() was called earlier, as
    // m_gridEditing is null until then. A window that wants it must ask for the action before it
    // asks for these bars.
    WindowBars bars{
        .edit = edit,
        .print = {PrintExcelAct, PrintAct, PrintSetupAct},
        .view = view,
        .service = {ConfigAct},
        .toolBar = edit + (m_gridEditing ? ActionList{nullptr, m_gridEditing} : ActionList())
                   + ActionList{nullptr, CancelFilterZ, nullptr, PrintExcelAct, nullptr, RecordCountAct},
        .popup = edit + ActionList{nullptr, PrintExcelAct, PrintAct, nullptr} + view,
    };
    // Without export the actions are not even made here, so their shortcuts do not take effect
    // unless the window calls exportActions() itself.
    if (withExport) {
        bars.service = exportActions() + separator + bars.service;
        bars.popup += separator + exportActions();
    }
    return bars;
}

WindowStorage& DirectoryWindow::setUp(QWidget* content, const WindowBars& bars)
{
    QMenuBar* menus = frame()->menuBar();
    // Must stay the first menu: execForSelect() disables the first entry of the menu bar to block
    // the way to other directories.
    menus->addMenu(makeDirectoryMenu(this, m_spec.command));
    menus->addMenu(makeMenu(this, tr("Правка"), bars.edit));
    menus->addMenu(makeMenu(this, tr("Друк"), bars.print));
    menus->addMenu(makeMenu(this, tr("Вид"), bars.view));
    menus->addMenu(makeMenu(this, tr("Сервіс"), bars.service));

    QToolBar* toolBar = makeToolBar(this, bars.toolBar, Qt::ToolButtonTextUnderIcon);
    toolBar->setObjectName("ActionToolBar1");
    frame()->addToolBar(toolBar);
    // Connected before the options are bound below, so that a stored "off" also hides the tool
    // bar.
    connect(VidPanelZ, &QAction::toggled, toolBar, &QWidget::setVisible);
    frame()->setCentralWidget(content);
    for (const DirectoryPage* page : m_pages)
        setPopupMenu(&page->grid(), bars.popup);

    // With the name "EditForms" and no iniFile, the options go to "TEditForms", section
    // "EditForms".
    WindowStorage& storage = storeIn(m_spec.iniFile.isEmpty() ? u'T' + m_spec.name : m_spec.iniFile, m_spec.name);
    for (QAction* option : {ShowFilterAct, VidPanelZ})
        storage.bind(option->objectName() + ".Checked", option);
    if (DirectoryPage* page = activePage())
        page->setFocus();
    return storage;
}

void DirectoryWindow::adopt(DirectoryPage* page)
{
    m_pages.push_back(page);
    // Widths are kept under the window's name together with the grid's own, so pages of one window
    // need different grid names.
    RestoreGridColumns(page->grid(), m_spec.name);
    // A page takes over the present state of the switch, whose handler reaches only the pages
    // already added.
    page->grid().setFilterRowVisible(ShowFilterAct->isChecked());
    connect(page, &DirectoryPage::changed, this, [this] { UpdTrs = true; });
    connect(page, &DirectoryPage::activated, this, &DirectoryWindow::activateCurrent);
}

DirectoryPage* DirectoryWindow::activePage() const
{
    DirectoryPage* active = nullptr;
    for (DirectoryPage* page : m_pages) {
        // The first shown page is taken, and a later one replaces it only if it holds the focus
        // widget: with three pages shown and the focus in the third, the result goes from the
        // first to the third. isVisibleTo() disregards whether the window itself is shown yet, so
        // setUp() can already ask, while a page on a hidden tab is passed over.
        if (page->isVisibleTo(this) && (!active || page->isAncestorOf(focusWidget())))
            active = page;
    }
    return active;
}

bool DirectoryWindow::execForSelect()
{
    SelectZ->setVisible(true);
    // The caller waits for an answer and takes no hand-over, so the other directory would open at some later time.
    frame()->menuBar()->actions().first()->setEnabled(false);
    return exec() == Accepted;
}

void DirectoryWindow::selectCode(const QString& field, QString& code)
{
    DirectoryTable& table = activePage()->table();
    // With an empty code there is nothing to look for, and the table keeps its position.
    if (!code.isEmpty())
        table.locate(field, code);
    // When the user cancels, the caller's code stays as it was.
    if (execForSelect())
        code = cellText(table.current(field));
}

void DirectoryWindow::activateCurrent()
{
    (SelectZ->isVisible() ? SelectZ : EditZ)->trigger();
}

bool DirectoryWindow::isGridEditing() const
{
    return m_gridEditing && m_gridEditing->isChecked();
}

void DirectoryWindow::editWith(void (DirectoryPage::*operation)())
{
    // Tested before pageToEdit(), which windows may override, so a user without the right gets no
    // further.
    if (!checkEditRight())
        return;
    if (DirectoryPage* page = pageToEdit())
        (page->*operation)();
}

void DirectoryWindow::switchGridEditing()
{
    // The action has already flipped when this runs, so isGridEditing() tells the new state.
    // Switching on without the right flips it back before any page is touched; switching off needs
    // no right.
    if (isGridEditing() && !checkEditRight())
        return m_gridEditing->setChecked(false);
    for (DirectoryPage* page : m_pages)
        page->setGridEditing(isGridEditing());
}

void DirectoryWindow::selectCurrent()
{
    const DirectoryPage* page = activePage();
    if (page && check_ds_for_del_and_sel(&page->table()))
        accept();
}

void DirectoryWindow::cancelFilter()
{
    if (const DirectoryPage* page = activePage())
        page->grid().clearFilters();
}

void DirectoryWindow::fitColumns()
{
    if (const DirectoryPage* page = activePage())
        page->grid().fitColumns();
}

void DirectoryWindow::printToSpreadsheet()
{
    if (DirectoryPage* page = activePage()) {
        // Held in a variable so that it lasts until the printing is done; an unnamed result would
        // be destroyed at once.
        const auto wait = ShowWait();
        page->printToSpreadsheet();
    }
}

void DirectoryWindow::printPreview()
{
    if (const DirectoryPage* page = activePage()) {
        const Directory& directory = page->table().directory();
        office::previewGrid(page->grid(), directory.titledPreview ? QStringList{directory.title} : QStringList());
    }
}

void DirectoryWindow::exportRecords(bool currentOnly)
{
    const DirectoryPage* page = activePage();
    if (!page)
        return ShowInf(noPageMessage());
    // The export of several records is given only the table's name, not the rows of the page, so a
    // row still being typed is saved first. If that is refused, nothing is exported.
    if (!page->grid().commitRow())
        return;
    const QString& name = page->table().directory().table;
    if (currentOnly)
        exchange::sysTableGridExport().ExportCurrentRecord(name, page->table(), this);
    else
        exchange::sysTableGridExport().ExportRecords(name, this);
}

bool DirectoryWindow::FormCloseQuery()
{
    // Stops at the first page whose row is refused; the pages after it are not committed in that
    // attempt.
    return std::ranges::all_of(m_pages, [](const DirectoryPage* page) { return page->grid().commitRow(); });
}

void DirectoryWindow::FormClose()
{
    for (const DirectoryPage* page : m_pages)
        SaveGridColumns(page->grid(), m_spec.name);
    // The flag is cleared as it is read, so closing the window again without new changes asks for
    // no second refresh. The columns above are stored either way.
    if (std::exchange(UpdTrs, false)) {
        for (const RefreshMessage message : m_spec.feeds)
            requestRefresh(message);
    }
}

} // namespace directories
