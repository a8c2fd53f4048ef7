/*
 * Builds the window where control rules are browsed, edited, checked and printed, with one tab for
 * each rule kind and a last tab that gathers the rules of ticked tables. Tab order ties it
 * together: a tab's index is read back as its RuleKind, which also picks the page from pages().
 * Normally the tree filters the active rule page; with ShowAllRecords on, the current horizontal
 * rule moves the tree instead, and m_filtering keeps the two from driving each other. A syntax
 * check takes its tables from the tree's current node and writes to the protocol pane under the
 * tabs.
 */
#include "control/ui/rules_window.h"

#include "control/editor/rule_directory.h"
#include "control/editor/syntax_check.h"
#include "control/ui/option_dialogs.h"
#include "control/ui/per_table_page.h"
#include "control/ui/rule_dialog.h"
#include "core/database/connection.h"
#include "core/report/shared_keys.h"
#include "core/ui/grid/grid_settings.h"
#include "core/ui/run_guard.h"
#include "core/ui/splitter.h"
#include "core/version.h"
#include "office/ui/rich_protocol_pane.h"
#include "platform/widgets/grid/grid.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTabWidget>

namespace control {

using directories::DirectoryPage;
using directories::DirectoryRecord;

TEditConG::TEditConG()
    : TableDirectoryWindow(
        {.command = Command::CONDov, .name = "EditConG", .caption = windowCaption(tr("Алгоритми контролів"))}, {})
    , m_tabs(new QTabWidget)
    , m_perTable(new PerTablePage)
    , m_protocol(new office::RichProtocolPane(tr("Протокол перевірки"), tr("Друк"), tr("Перегляд")))
{
    makeRuleActions();
    m_tabs->setObjectName("PageControl1");
    m_tabs->setDocumentMode(true);
    // Pages go in by the order of allRuleKinds, which has to match the values of RuleKind, since
    // activeKind casts the tab index. The per-table tab comes after them so that it shifts no
    // index.
    for (const RuleKind kind : allRuleKinds)
        addRulePage(kind);
    m_tabs->addTab(m_perTable, tr("Потабличний друк"));

    QSplitter* content = makeSplitter(Qt::Vertical, m_tabs, 3, m_protocol, 2);
    m_protocol->hide();

    for (FormsTree* forms : tree().trees()) {
        forms->setPolicy(std::make_unique<ThreeStatePolicy>());
        forms->setChecksVisible(false);
    }

    // The five lists of the per-table page and the protocol under them want the screen's height.
    resizeWithinScreen({width(), 860});
    const directories::WindowBars bars = makeBars();
    for (Grid* grid : m_perTable->grids()) {
        RestoreGridColumns(*grid, objectName());
        setPopupMenu(grid, bars.popup);
    }
    WindowStorage& storage = setUp(content, bars);
    storage.bind("pnlProtocol.Height", content);
    storage.bind("ShowAllRecords.Checked", ShowAllRecords);

    // Connected only now because QTabWidget emits currentChanged when its first tab is added, and
    // pageChanged would then run on a half-built window.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TEditConG::pageChanged);
    connect(&tree(), &FormsPane::checksChanged, this, &TEditConG::listTickedTables);
    connect(&pages().front()->table(), &MemTable::currentRowChanged, this, &TEditConG::followHorizontalRule);
}

void TEditConG::show_for_edit()
{
    TEditConG().exec();
}

std::optional<SelectedRule> TEditConG::select_contr()
{
    // Declared before the window and so destroyed after it: what the window does to the shared
    // keys, even while closing, is undone on every return.
    const QScopedValueRollback keys(sharedKeys());
    const QScopedValueRollback previous(previousKeys());
    TEditConG window;
    if (!window.execForSelect())
        return {};
    const Rule rule = ruleOf(*window.activeKind(), window.activePage()->table().currentRecord());
    return SelectedRule{rule.kind, rule["TABL"], rule.key()};
}

void TEditConG::addRulePage(RuleKind kind)
{
    const RuleKindInfo& info = describe(kind);
    auto* page = addPage(new DirectoryPage(ruleDirectory(kind), info.gridPrefix + "grid"));
    page->setTableLookup("TABL", info.hasForm ? "SHIFR" : "", CellButton::Ellipsis);
    page->hooks.dialog = [this, kind, page](DirectoryRecord& rule) {
        return RuleDialog(kind, page->table(), rule, this).exec() == Accepted;
    };
    page->hooks.prepareNew = [this, kind](DirectoryRecord& rule) {
        presetRule(kind, rule);
        return true;
    };
    m_tabs->addTab(page, info.name);
}

void TEditConG::makeRuleActions()
{
    makeAction(this, {"FilterZ", tr("Фiльтр"), {}, "F12"}, [this] { FilterGrid(); });
    ShowAllRecords = makeAction(this, {.name = "ShowAllRecords", .text = tr("Всі записи"), .checked = false},
                                [this] { switchAllRecords(); });
    FilterOptAct = makeAction(this, {"FilterOptAct", tr("Параметри фільтрації"), "view-filter"}, [this] {
        if (TFilterOpt(this).exec() == Accepted)
            listTickedTables();
    });
    actSyntaxCheck =
        makeAction(this, {"actSyntaxCheck", tr("Перевірка"), "tools-check-spelling", "F3", tr("Синтаксична перевірка")},
                   [this] { runSyntaxCheck(); });
    actShowProtocol = makeAction(
        this, {.name = "actShowProtocol", .text = tr("Протокол"), .icon = "view-list-text", .checked = false});
    connect(actShowProtocol, &QAction::toggled, m_protocol, &QWidget::setVisible);
}

directories::WindowBars TEditConG::makeBars()
{
    QAction* gridEditing = gridEditingAction();
    directories::WindowBars bars = standardBars();
    // indexOf gives -1 for an absent action, and the + 1 then inserts at the front.
    bars.view.insert(bars.view.indexOf(CancelFilterZ) + 1, FilterOptAct);
    for (ActionList* menu : {&bars.view, &bars.popup})
        menu->insert(menu->indexOf(VidPanelZ) + 1, ShowAllRecords);
    bars.service << gridEditing;
    bars.toolBar.removeOne(RecordCountAct);
    bars.toolBar << ActionList{actSyntaxCheck, actShowProtocol, nullptr, RecordCountAct};
    return bars;
}

std::optional<RuleKind> TEditConG::activeKind() const
{
    // With the five kinds on tabs 0 to 4, tab 0 gives RuleKind(0), and the per-table page on tab 5
    // gives nothing.
    return m_tabs->currentWidget() == m_perTable ? std::nullopt : std::optional(RuleKind(m_tabs->currentIndex()));
}

void TEditConG::pageChanged()
{
    // The signal comes after the switch, so the page just left is no longer the active one;
    // settling all pages covers it.
    for (DirectoryPage* page : pages())
        page->settleRow();
    for (FormsTree* forms : tree().trees())
        forms->setChecksVisible(!activeKind());
    FilterGrid();
    listTickedTables();
}

void TEditConG::treeChosen()
{
    if (!ShowAllRecords->isChecked())
        FilterGrid();
}

void TEditConG::FilterGrid()
{
    const auto kind = activeKind();
    if (!kind)
        return;

    // Filtering can move the horizontal grid's current row, which calls followHorizontalRule; the
    // flag makes that return without moving the tree whose selection is read here. The rollback
    // resets it on the early return too.
    const QScopedValueRollback filtering(m_filtering, true);
    DirectoryPage& page = *pages()[int(*kind)];
    if (ShowAllRecords->isChecked()) {
        page.settleRow();
        page.grid().clearFilters();
        return;
    }
    if (describe(*kind).hasForm)
        page.filterByCode("SHIFR", tree().form());
    page.filterByCode("TABL", tree().table());
}

void TEditConG::cancelFilter()
{
    DirectoryPage& page = *pages()[int(activeKind().value_or(RuleKind::Horizontal))];
    page.settleRow();
    page.grid().clearFilters();
    FilterGrid();
}

void TEditConG::switchAllRecords()
{
    // The action is already checked here, so a treeChosen caused by the move to the root filters
    // nothing, and the call below does it once.
    if (ShowAllRecords->isChecked())
        tree().selectRoot();
    FilterGrid();
}

void TEditConG::followHorizontalRule()
{
    const MemTable& rules = pages().front()->table();
    if (ShowAllRecords->isChecked() && !m_filtering && !rules.isEmpty())
        tree().selectTable(cellText(rules.current("TABL")));
}

void TEditConG::presetRule(RuleKind kind, DirectoryRecord& rule) const
{
    // In a filtered view the new rule takes the form and table of the tree's node, so that it
    // falls within the filter. With all records shown there is no such filter, and the fields stay
    // as they are.
    if (ShowAllRecords->isChecked())
        return;
    if (describe(kind).hasForm)
        rule.set("SHIFR", tree().form());
    rule.set("TABL", tree().table());
    if (kind == RuleKind::BetweenYears)
        rule.set("PRIZI", 1);
}

void TEditConG::listTickedTables()
{
    // Ticks and filter options can also change while a rule page is open; the gathering then waits
    // until pageChanged calls this on the per-table page.
    if (activeKind())
        return;
    QStringList tables;
    for (const FormsTree* forms : tree().trees())
        tables << forms->checkedTables();
    m_perTable->showRulesOf(tables);
}

void TEditConG::fitColumns()
{
    if (activeKind())
        return DirectoryWindow::fitColumns();
    for (Grid* grid : m_perTable->grids())
        grid->fitColumns();
}

void TEditConG::printToSpreadsheet()
{
    if (activeKind())
        return DirectoryWindow::printToSpreadsheet();
    const auto wait = ShowWait();
    printByTable(m_perTable->lists());
}

void TEditConG::printPreview()
{
    if (activeKind())
        DirectoryWindow::printPreview();
    else
        m_perTable->preview();
}

// One action both starts and stops the check. An edited row has to be committed first, since the
// check reads through a database transaction; a refused commit ends the attempt before the options
// are shown.
void TEditConG::runSyntaxCheck()
{
    // A press during the run goes to its guard.
    if (isRunning() || (activePage() && !activePage()->grid().commitRow()))
        return;
    ShowAvailableForm(m_checkOptions, this, false);
    if (m_checkOptions->exec() != Accepted)
        return;
    // Read before the delete, which also nulls the QPointer, so that no later call meets the old
    // dialog.
    const std::vector<RuleKind> kinds = m_checkOptions->kinds();
    delete m_checkOptions;

    // Declared before the RunGuard and so run after the guard is gone, also when the check throws.
    // Text and icon are captured now, before they change.
    const auto restoreAction = qScopeGuard([this, text = actSyntaxCheck->text(), icon = actSyntaxCheck->icon()] {
        actSyntaxCheck->setText(text);
        actSyntaxCheck->setIcon(icon);
    });
    actSyntaxCheck->setText(tr("Скасувати"));
    actSyntaxCheck->setIcon(QIcon::fromTheme("process-stop"));
    actShowProtocol->setChecked(true);

    RunGuard guard(*this, actSyntaxCheck);
    TSyntaxCheck(GetReadTransaction(), m_protocol->document(), guard).Check(kinds, tablesAtCurrentNode());
}

QStringList TEditConG::tablesAtCurrentNode() const
{
    // A chosen table wins; otherwise a chosen form gives its tables, and an empty form() gives
    // those of every form in the active tree.
    if (const QString table = tree().table(); !table.isEmpty())
        return {table};

    QStringList tables;
    for (const ReportForm& form : tree().GetActiveTree().forms()) {
        if (!tree().form().isEmpty() && tree().form() != form.shifr)
            continue;
        for (const ReportTable& table : form.tables)
            tables << table.tabl;
    }
    return tables;
}

void TEditConG::FormClose()
{
    // Saved under the same objectName that the constructor restores from, so the two calls must
    // change together.
    for (const Grid* grid : m_perTable->grids())
        SaveGridColumns(*grid, objectName());
    DirectoryWindow::FormClose();
}

} // namespace control
