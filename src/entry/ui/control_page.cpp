/*
 * Turns the window's shared trees into a chooser for control runs and starts those runs. enter and
 * leave set m_isActive, and applyModes derives from it and from the two mode boxes which trees
 * show ticks and which tool bars are visible. leave copies the choices to keptChoices, which
 * outlives the page, and a new page takes them back at its first enter. RunControl gathers the
 * ticks and settings into a ControlRequest, has it validated and runs it into the protocol panel;
 * runSingleRule first narrows the choices to one rule.
 */
#include "entry/ui/control_page.h"

#include "control/ui/rules_window.h"
#include "core/report/table_cache.h"
#include "core/ui/modal_window.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/ui/control_protocol_panel.h"
#include "entry/ui/protocol_settings_dialog.h"
#include "entry/ui/tree_options_warning.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QToolBar>

namespace entry {
namespace {

constexpr int listMode = 1;

// Sections are kept by form and section codes, not by node numbers, because restoreChoices looks
// them up again in the tree of a new window.
struct Choices
{
    int year = 0;
    std::array<bool, control::allRuleKinds.size()> kinds{};
    bool withinForm = false;
    bool selectedFormsOnly = false;
    QStringList tables;
    std::vector<std::pair<QString, int>> sections;
    std::vector<NetworkKey> places;
};

std::optional<Choices> keptChoices;

} // namespace

ControlPage::ControlPage(SelectionPanel& panel, TfrmModal& window)
    : Page(&window)
    , m_panel(panel)
    , m_window(window)
    , m_settings(ReadProtocolSettings())
{
    layOut();
    m_panel.formsPane()->tree(FormKind::Report)->installEventFilter(this);
}

bool ControlPage::eventFilter(QObject* watched, QEvent* event)
{
    // The cast relies on the constructor installing the filter on the report tree alone.
    auto& tree = static_cast<FormsTree&>(*watched);
    if (event->type() != QEvent::KeyPress || !m_isActive || !tree.hasVisibleChecks())
        return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (tree.currentNode() != Outline::None)
        tree.click(tree.currentNode());
    return true;
}

void ControlPage::enter()
{
    m_cameFrom = sharedKeys();
    m_isActive = true;
    applyModes();
    // exchange hands back the old flag, so choices are restored at the first entry only; a later
    // entry must not overwrite what the user has chosen since.
    if (!std::exchange(m_wasEntered, true) && keptChoices)
        restoreChoices();
    refresh(false);
}

void ControlPage::leave()
{
    // Must precede applyModes, so that the ticks are read before the trees lose their check boxes.
    keepChoices();
    m_isActive = false;
    applyModes();

    // Ticking a whole form moves the tree off the table whose errors the user now goes back to mend.
    if (sharedKeys().KeyTabl.isEmpty() && !m_cameFrom.KeyTabl.isEmpty()) {
        // Only the section comes from the position at entry; the rest of this key is the current
        // one.
        ReportKey key = sharedKeys().key();
        key.roz = m_cameFrom.key().roz;
        m_cameFrom.setKey(key);
        m_panel.PosTrees(m_cameFrom);
    }
}

void ControlPage::refresh(bool)
{
    if (seYearCheck->value() != m_panel.year())
        seYearCheck->setValue(m_panel.year());
}

void ControlPage::applyModes()
{
    m_panel.formsPane()->setTreeVisible(FormKind::Indicator, !m_isActive);
    m_panel.formsPane()->setTreeCaption(FormKind::Report, m_isActive ? tr("Форми і таблиці") : tr("Форми"));
    m_panel.setTableChecks(m_isActive && cbCheckMode->currentIndex() == listMode);

    const bool facilityList = m_isActive && cmbbLPZList->currentIndex() == listMode;
    m_panel.setNetworkChecks(facilityList);
    LPUToolBar->setVisible(facilityList);
    m_facilityTools->setVisible(facilityList);
    emit facilityListShown(facilityList);
}

void ControlPage::keepChoices() const
{
    // emplace drops the previous choices, so the lists filled below start empty instead of growing
    // with every leave.
    Choices& choices = keptChoices.emplace();
    choices.year = m_panel.year();
    std::ranges::transform(m_kinds, choices.kinds.begin(), &QCheckBox::isChecked);
    choices.withinForm = m_withinForm->isChecked();
    choices.selectedFormsOnly = cbSelectedForms->isChecked();
    choices.tables = m_panel.formsTree().checkedTables();

    const SectionsTree& sections = m_panel.checkedSectionsTree();
    for (const int node : sections.checkedNodes()) {
        if (const Section* section = sections.sectionAt(node))
            choices.sections.emplace_back(sections.formAt(node)->shifr, section->roz);
    }
    const NetworkTree& places = m_panel.networkTree();
    for (const int node : places.checkedNodes())
        choices.places.push_back(places.network()[node].key);
}

void ControlPage::restoreChoices()
{
    const Choices& choices = *keptChoices;
    m_panel.yearEdit().setValue(choices.year);
    // Goes before the single kinds, because its toggle sets three of them. With this box ticked
    // and the vertical one cleared by hand, the opposite order would tick the vertical one again.
    m_withinForm->setChecked(choices.withinForm);
    for (size_t kind = 0; kind < m_kinds.size(); ++kind)
        m_kinds[kind]->setChecked(choices.kinds[kind]);
    cbSelectedForms->setChecked(choices.selectedFormsOnly);
    m_panel.formsTree().checkTables(choices.tables);

    SectionsTree& sections = m_panel.checkedSectionsTree();
    std::vector<int> nodes;
    for (const auto& [form, section] : choices.sections) {
        if (const int node = sections.find(form, section); node != Outline::None)
            nodes.push_back(node);
    }
    sections.checkOnly(nodes);
    m_panel.networkTree().checkKeys(choices.places);
}

void ControlPage::RunControl(const QString& selectedRule)
{
    ControlRequest request{m_panel.selection(), {}, cbSelectedForms->isChecked(), selectedRule, m_settings};
    for (const control::RuleKind kind : control::allRuleKinds) {
        if (m_kinds[int(kind)]->isChecked())
            request.kinds.push_back(kind);
    }
    if (!ValidateControlRun(request))
        return;
    if (!m_panel.ShowEmptyAct->isChecked())
        TfrmTreeOptionsWarning::remind(this);

    RunGuard guard(m_window, CancelCheckAct);
    // Emptied before each run, so that tables cached earlier do not enter into it.
    DataTableCache().Clear();
    const QObject writing;
    m_protocol->followEnd(writing);
    runControlRequest(request, m_protocol->lines(), guard);
}

void ControlPage::runSingleRule()
{
    const auto rule = control::TEditConG::select_contr();
    if (!rule)
        return;

    // Cleared before the loop: its toggle unticks the horizontal, vertical and between-tables
    // boxes, and after the loop that could wipe out the one just chosen.
    m_withinForm->setChecked(false);
    for (const control::RuleKind kind : control::allRuleKinds)
        m_kinds[int(kind)]->setChecked(kind == rule->SelectedContrType);

    // Where the tree lacks the rule's table, no other must stay chosen in its place.
    FormsTree& tree = m_panel.formsTree();
    tree.checkTables({rule->SelectedContrTable});
    tree.setCurrentNode(tree.outline().isEmpty() ? Outline::None : Outline::Root);
    for (const int node : tree.checkedNodes()) {
        if (tree.tableAt(node))
            tree.setCurrentNode(node);
    }
    RunControl(rule->SelectedContr);
}

void ControlPage::editProtocolSettings()
{
    if (TColWidForTextControlProt::show_control_protocol_settings(m_settings, this)) {
        // setChecked emits no clicked signal, so the handler in makeCommands does not write the
        // settings a second time.
        ProtocolFormToExcelCheckBx->setChecked(m_settings.ProtocolFormToExcel);
        WriteProtocolSettings(m_settings);
    }
}

} // namespace entry
