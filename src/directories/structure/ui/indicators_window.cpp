/*
 * Runs the window that edits indicator layouts and definitions in two grids and lists the formulas
 * of the ticked tables on a second tab. A choice in the tree reaches treeChosen, which filters the
 * layouts and, while SyncFilter is checked, the indicators too. On the print tab that choice is
 * ignored and the ticks drive updatePrintPage instead; changePage carries the window between the
 * two modes. Both grids and the actions must exist before arrangeGrids or the stored settings
 * touch them.
 */
#include "directories/structure/ui/indicators_window.h"

#include "core/database/connection.h"
#include "core/database/datasets.h"
#include "core/errors.h"
#include "core/translations.h"
#include "core/ui/grid/grid_settings.h"
#include "core/ui/run_guard.h"
#include "core/version.h"
#include "directories/structure/indicator_directories.h"
#include "directories/structure/ui/formula_grid.h"
#include "directories/structure/ui/indicator_dialogs.h"
#include "office/ui/grid_preview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace directories {

namespace {

/// The filters of the two lists are coupled by the digits of a three-character form code.
constexpr int formCodeSize = 3;

// The layout hands the content over to the new panel as its child, so the caller has only the
// panel to place.
QWidget* withHeading(const QString& heading, QWidget* content)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(new QLabel("<b>" + heading + "</b>"));
    layout->addWidget(content);
    return panel;
}

} // namespace

TEditPok::TEditPok(QWidget* parent)
    : TableDirectoryWindow({.command = Command::PokDov,
                            .name = "EditPok",
                            .caption = windowCaption(tr("Довідник алгоритмів розрахунку показників")),
                            .VidFilterZ = true},
                           {.kinds = {FormKind::Indicator}, .canHideTree = true})
{
    setParent(parent, windowFlags());
    ShowTreeAct->setObjectName("ShowTree");
    ShowTreeAct->setText(tr("Дерево показників"));
    // Ticks matter only to the print page, so they start hidden and changePage shows them there.
    tree().GetActiveTree().setPolicy(std::make_unique<ThreeStatePolicy>());
    tree().GetActiveTree().setChecksVisible(false);
    makePages();
    setUpEditing();
    keepRootOpen();

    QWidget* tabs = makeTabs();
    const WindowBars bars = makeBars();
    setPopupMenu(m_formulas, bars.popup);
    // Needs the splitter from makeTabs and the action from makeBars, so it cannot move above
    // either. It also gives TablesPosition its first text, which the storage binding below reads.
    arrangeGrids(Qt::Vertical);

    WindowStorage& storage = setUp(tabs, bars);
    storage.bind("SyncFilter.Checked", SyncFilter);
    // The caption names the arrangement that the action switches to, in the language of the run that stored it.
    storage.bind(
        "TablesPosition.Caption", [this] { return TablesPosition->text(); },
        [this](const QString& stored) {
            // A stored "left to right" caption means that the grids were stacked at the time,
            // because the action offers the opposite. Any text that is not recognised as that
            // caption puts them side by side.
            const bool stacked = isTranslationOf(stored, staticMetaObject.className(), "Таблиці зліва направо");
            arrangeGrids(stacked ? Qt::Vertical : Qt::Horizontal);
        });

    // The signals are connected last, so that adding tabs and restoring settings above does not
    // start a page change or a query.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { runGuarded([this] { changePage(); }); });
    connect(&tree(), &FormsPane::checksChanged, this, [this] { runGuarded([this] { updatePrintPage(); }); });
}

/// Only a click on its expand button closes the root, so that a double click or a key cannot hide every form.
void TEditPok::keepRootOpen()
{
    QTreeView& view = tree().GetActiveTree();
    // Keys arrive at the view and mouse events at its viewport, so both are watched.
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
    // The view has already collapsed the node when this runs, so the root is opened again unless
    // the last recorded input was a press on its button. Other nodes stay closed.
    connect(&view, &QTreeView::collapsed, this, [this, &view](const QModelIndex& node) {
        if (!node.parent().isValid() && !m_rootButtonPressed)
            view.expand(node);
    });
}

// Only keeps m_rootButtonPressed up to date for the collapse handler; the event itself goes on to
// the base class. A key or a double click resets the flag, so an earlier press on the button
// cannot excuse a later collapse.
bool TEditPok::eventFilter(QObject* watched, QEvent* event)
{
    QTreeView& view = tree().GetActiveTree();
    if (event->type() == QEvent::KeyPress) {
        m_rootButtonPressed = false;
    } else if (watched == view.viewport()
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex node = view.indexAt(at);
        // The expand button lies left of the node's own rectangle. If the root's rectangle starts
        // at x = 20, a press at x = 8 counts as the button and one at x = 35 does not.
        m_rootButtonPressed = event->type() == QEvent::MouseButtonPress && node.isValid() && !node.parent().isValid()
                              && at.x() < view.visualRect(node).left();
    }
    return TableDirectoryWindow::eventFilter(watched, event);
}

void TEditPok::makePages()
{
    Directory indicators = indicatorsDirectory();
    // The capture copies the directory's own message before the assignment replaces it, so grid
    // editing keeps that text and the dialog gets the shorter one.
    indicators.duplicateMessage = [this, inGrid = indicators.duplicateMessage](const DirectoryRecord& record) {
        return isGridEditing() ? inGrid(record) : tr("Такий показник вже існує.");
    };
    m_layouts = addPage(new DirectoryPage(layoutsDirectory(), "gMaket"));
    m_indicators = addPage(new DirectoryPage(std::move(indicators), "gPok"));
    // This grid is not added as a page, so loops over pages() pass it by. Its columns are
    // therefore restored here and saved in FormClose separately.
    m_formulas = new FormulaGrid;
    RestoreGridColumns(*m_formulas, objectName());
}

template <class Dialog>
void TEditPok::editInGridOr(DirectoryPage* page)
{
    // Must come before the wrapper below, which captures the dialog hook as it stands at that
    // moment.
    page->editIn<Dialog>();
    // The choice is made at each call, so switching grid editing on or off takes effect without
    // setting the hooks again. In grid editing the record goes to the grid, and false is returned
    // because no dialog was accepted.
    page->hooks.dialog = [this, page, dialog = page->hooks.dialog](DirectoryRecord& record) {
        if (!isGridEditing())
            return dialog(record);
        page->editInGrid(record);
        return false;
    };
}

void TEditPok::setUpEditing()
{
    editInGridOr<TEditPokPmaket_Ed>(m_layouts);
    editInGridOr<TEditPokSPPOK_Ed>(m_indicators);
    // A new layout row starts with the table chosen in the tree; the code is empty when no table
    // is chosen.
    m_layouts->hooks.prepareNew = [this](DirectoryRecord& record) {
        record.set("TABL", tree().table());
        return true;
    };

    // Enter moves on in these lists even while they are only read; switching the editing off would undo that.
    const auto letEnterMove = [this] {
        for (const DirectoryPage* page : pages())
            page->grid().setEnterMove(Grid::EnterMove::Right);
    };
    letEnterMove();
    connect(gridEditingAction(), &QAction::toggled, this, letEnterMove);

    const auto forms = [] { return drop_down_sforms(); };
    // Worked out from the current row whenever the list is asked for, because two rows may have
    // forms or tables of different groups. The captured table belongs to m_layouts, as does the
    // lookup that uses it.
    const auto indicatorsOfRow = [&rows = m_layouts->table()] {
        return drop_down_sppok(indicatorGroup(cellText(rows.current("FORMA")), cellText(rows.current("TABL"))));
    };
    m_layouts->setTableLookup("TABL", {}, CellButton::Ellipsis);
    m_layouts->setTableLookup("NZAP", {}, CellButton::Ellipsis);
    m_layouts->setCellLookup("FORMA", forms, CellButton::Ellipsis);
    for (int n = 1; n <= LayoutColumnCount; ++n)
        m_layouts->setCellLookup(layoutField(n), indicatorsOfRow, CellButton::Ellipsis);
    m_indicators->setCellLookup("SHIFR", forms);
}

QWidget* TEditPok::makeTabs()
{
    m_grids = new QSplitter;
    m_grids->setObjectName("GridsSplitter");
    m_grids->setChildrenCollapsible(false);
    m_grids->addWidget(withHeading(tr("Макет"), m_layouts));
    m_grids->addWidget(withHeading(tr("Показники"), m_indicators));

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("pcEditPrint");
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_grids, tr("Макет/показники"));
    // This tab must stay second: isPrintPage tests for index 1, and FormShow returns to index 0.
    m_tabs->addTab(withHeading(tr("Показники"), m_formulas), tr("Потабличний друк"));
    return m_tabs;
}

WindowBars TEditPok::makeBars()
{
    TablesPosition = makeAction(this, {.name = "TablesPosition"}, [this] {
        arrangeGrids(m_grids->orientation() == Qt::Vertical ? Qt::Horizontal : Qt::Vertical);
    });
    SyncFilter = makeAction(this, {.name = "SyncFilter", .text = tr("Синхронізація фільтрів"), .checked = true},
                            [this] { synchroniseFilters(); });
    makeAction(this, {"FilterZ", tr("Фiльтр"), "view-filter", "F12"}, [this] {
        // Rows that were edited since stay listed until the filters are applied again.
        for (DirectoryPage* page : pages()) {
            // A page whose row could not be committed is not reloaded, so the user's entry stays
            // in the grid.
            if (page->grid().commitRow())
                page->reload();
        }
    });
    // From the layouts the focus goes to the indicators; from anywhere else, the tree included, it
    // goes to the layouts.
    makeAction(this, {.name = "act_grid_switch", .shortcut = "Ctrl+1"}, [this] {
        if (!isPrintPage())
            (activePage() == m_layouts ? m_indicators : m_layouts)->setFocus();
    });
    const ActionList counts{
        makeAction(this, {"RowRecordCountAct", tr("Кількість рядків")}, [this] { RecordCountMsg(m_layouts->table()); }),
        makeAction(this, {"FormulaRecordCountAct", tr("Кількість формул")},
                   [this] { RecordCountMsg(m_indicators->table()); })};

    WindowBars bars = standardBars();
    bars.view = {ShowFilterAct, CancelFilterZ,  nullptr,    VidPanelZ, nullptr,
                 ShowTreeAct,   TablesPosition, SyncFilter, nullptr,   AutoGridZ};
    bars.service += ActionList{gridEditingAction(), nullptr} + counts;
    bars.toolBar = bars.edit + ActionList{nullptr, CancelFilterZ, nullptr, PrintExcelAct, nullptr, gridEditingAction()};
    bars.popup = bars.edit + ActionList{nullptr, PrintExcelAct, PrintAct, nullptr} + bars.view + ActionList{nullptr}
                 + exportActions();
    return bars;
}

// The tab is reset first, since leaving the print page runs changePage, which may filter by the
// form still chosen in the tree. Clearing the filters and showing all columns afterwards undoes
// that before the rows are read.
void TEditPok::FormShow()
{
    TableDirectoryWindow::FormShow();
    m_tabs->setCurrentIndex(0);
    cancelFilter();
    showColumnsOf({});
    for (DirectoryPage* page : pages()) {
        page->table().sort({});
        page->reload();
    }
    m_layouts->setFocus();
}

void TEditPok::FormClose()
{
    SaveGridColumns(*m_formulas, objectName());
    TableDirectoryWindow::FormClose();
}

// Narrows the base class's answer to a page that holds the focus. With the focus in the tree the
// result is null, so callers must test it.
DirectoryPage* TEditPok::activePage() const
{
    DirectoryPage* page = TableDirectoryWindow::activePage();
    return page && page->isAncestorOf(focusWidget()) ? page : nullptr;
}

bool TEditPok::isPrintPage() const
{
    return m_tabs->currentIndex() == 1;
}

void TEditPok::treeChosen()
{
    if (isPrintPage())
        return;
    const QString form = tree().form();
    const QString table = tree().table();
    showColumnsOf(table);
    // With no form chosen both lists lose their filters, whether or not SyncFilter is checked.
    if (form.isEmpty())
        return cancelFilter();

    if (table.isEmpty())
        m_layouts->filterByPrefix("TABL", form);
    else
        m_layouts->filterByCode("TABL", table);
    // The indicators use the form's code with F as its first letter: form "P12" filters SHIFR by
    // "F12". With SyncFilter off their filter is left as it was.
    if (SyncFilter->isChecked())
        m_indicators->filterByCode("SHIFR", u'F' + form.mid(1));
}

// Shows as many indicator columns as the table has by kgraf, or all of them when no table is
// given. A count of 5 leaves fields 1 to 5 visible and hides the rest; a null count reads as 0 and
// hides them all.
void TEditPok::showColumnsOf(const QString& table)
{
    const int count =
        table.isEmpty()
            ? LayoutColumnCount
            : GetReadTransaction().value("select kgraf from stables where tabl = :tabl", {{"tabl", table}}).toInt();
    for (int n = 1; n <= LayoutColumnCount; ++n)
        m_layouts->grid().setColumnVisible(layoutField(n), n <= count);
}

void TEditPok::changePage()
{
    tree().GetActiveTree().setChecksVisible(isPrintPage());
    if (isPrintPage()) {
        // Pending rows are settled before the formulas are read, so that the list is built after
        // the edits are dealt with.
        for (DirectoryPage* page : pages())
            page->settleRow();
        updatePrintPage();
    } else if (!tree().form().isEmpty()) {
        // treeChosen does nothing on the print page, so a choice made there is applied now.
        treeChosen();
        // Widens the filter that treeChosen has just set: a form "P123" then lists the tables that
        // begin with "P12".
        if (tree().table().isEmpty())
            m_layouts->filterByPrefix("TABL", tree().form().left(formCodeSize));
    }
}

void TEditPok::updatePrintPage()
{
    RunGuard guard(*this);
    m_formulas->UpdateMaket_f(tree().GetActiveTree().checkedTables(), guard);
}

// Copies the filter of the focused list to the other one. Without a focused page there is no
// source, and nothing changes.
void TEditPok::synchroniseFilters()
{
    const DirectoryPage* source = activePage();
    if (!SyncFilter->isChecked() || !source)
        return;
    const bool fromLayouts = source == m_layouts;
    const QString code = source->grid().filterText(fromLayouts ? "TABL" : "SHIFR").remove(u'=').trimmed();
    // Only the digits pass over; the first letter is exchanged. A layouts filter "=P120101" gives
    // "F12" for the indicators, and "F12" there gives "P12" for the layouts. An empty filter stays
    // empty.
    const QString twin = code.isEmpty() ? code : (fromLayouts ? "F" : "P") + code.mid(1, formCodeSize - 1);
    (fromLayouts ? m_indicators : m_layouts)->filterByPrefix(fromLayouts ? "SHIFR" : "TABL", twin);
}

/// The action names the arrangement that it switches to.
void TEditPok::arrangeGrids(Qt::Orientation orientation)
{
    const bool stacked = orientation == Qt::Vertical;
    m_grids->setOrientation(orientation);
    // Two equal sizes, far larger than the window, make the splitter share the space evenly in
    // either orientation.
    m_grids->setSizes({QWIDGETSIZE_MAX / 1000, QWIDGETSIZE_MAX / 1000});
    TablesPosition->setText(stacked ? tr("Таблиці зліва направо") : tr("Таблиці зверху вниз"));
    TablesPosition->setIcon(QIcon::fromTheme(stacked ? "view-split-left-right" : "view-split-top-bottom"));
}

void TEditPok::cancelFilter()
{
    for (const DirectoryPage* page : pages())
        page->grid().clearFilters();
}

void TEditPok::fitColumns()
{
    for (const DirectoryPage* page : pages())
        page->grid().fitColumns();
    m_formulas->fitToFormulas();
}

void TEditPok::printToSpreadsheet()
{
    if (!isPrintPage())
        return TableDirectoryWindow::printToSpreadsheet();
    // Held in a variable so that it lasts until the export returns.
    const auto wait = ShowWait();
    m_formulas->printToSpreadsheet();
}

// On the editing tab nothing is previewed unless one of the grids has the focus.
void TEditPok::printPreview()
{
    if (isPrintPage())
        m_formulas->printPreview();
    else if (const DirectoryPage* page = activePage())
        office::previewGrid(page->grid(), {tr("Довідник показників")});
}

} // namespace directories
