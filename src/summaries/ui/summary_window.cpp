/*
 * Lets the user choose tables and network nodes and forms summaries from them, either by
 * facilities or by sections. The mode decides which tick policies the trees use, and the same
 * ticks are later read back as roles, so SetSummaryType() has to follow each change of mode.
 * form() takes the selection, asks for confirmation and passes it to run(), which feeds a
 * SummaryRun with either a database output or a spreadsheet output. The key set the run came to
 * last is then shared with the rest of the program. The protocol goes to its file when the window
 * closes.
 */
#include "summaries/ui/summary_window.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/ui/help_window.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "maintenance/ui/confirm_save_dialog.h"
#include "office/grid_output.h"
#include "office/spreadsheet.h"
#include "summaries/protocol_lines.h"
#include "summaries/sheet_output.h"
#include "summaries/table_output.h"
#include "summaries/ui/level_chooser.h"
#include "summaries/ui/summary_policies.h"

#include <QAction>
#include <QCheckBox>

namespace summaries {
namespace {

/// More names than this would push the question's buttons off the screen.
constexpr int mostNamedNodes = 40;

// Copies the keys of the form, table and section one by one and leaves the other shared keys as
// they were.
void shareTableAndSection(const ReportKeys& last)
{
    for (const auto key :
         {&ReportKeys::KeyForm, &ReportKeys::KeyFormName, &ReportKeys::KeyTabl, &ReportKeys::KeyTablName,
          &ReportKeys::KeyRozForm, &ReportKeys::KeyRoz, &ReportKeys::KeyRozName})
        sharedKeys().*key = last.*key;
}

} // namespace

// Members are initialized in the order of their declaration, so m_selection has to be declared
// before m_levels, which takes its network tree.
TSummary::TSummary(QWidget* parent)
    : TfrmModal(parent)
    , m_selection(new SelectionPanel(this))
    , m_levels(new LevelChooser(m_selection->networkTree(), this))
    , m_protocol(new ProtocolPanel(tr("Протокол формування (summary.txt)"), SummaryLine::captions(), this))
{
    makeActions();
    makeMenus();
    layOut();
    // Needs the actions and controls made by the calls above, because it shows, hides and enables
    // them for the starting mode.
    SetSummaryType();
    connect(m_selection, &SelectionPanel::refreshed, this, &TSummary::followRefresh);
}

void TSummary::FormClose()
{
    SaveProtocol(m_protocol->protocol(), GetProtocolTxtFileName("summary"), tr("формування зводів"));
    m_levels->saveLevels();
}

bool TSummary::isByFacilities() const
{
    return m_byFacilities->isChecked();
}

// Adapts the controls and both trees to the mode. By facilities, the level chooser sets the
// network ticks; by sections, each network node is ticked on its own and the ticked nodes become
// the places of the request.
void TSummary::SetSummaryType()
{
    const bool byFacilities = isByFacilities();
    m_facilityControls->setVisible(byFacilities);
    m_sectionButtons->setVisible(!byFacilities);
    m_markSummarySection->setEnabled(!byFacilities);
    m_selection->SelZeroRozAct->setEnabled(byFacilities);
    if (byFacilities) {
        m_levels->resetTicks();
    } else {
        m_levels->SetSameLevelDstAct->setEnabled(false);
        m_selection->networkTree().setPolicy(std::make_unique<IndependentPolicy>());
    }
    resetSectionTicks();
}

// The policy must match the mode: sectionRequest() looks for the Summary state, which comes from
// the section roles and not from plain three-state ticks.
void TSummary::resetSectionTicks()
{
    if (isByFacilities())
        m_selection->setSectionsPolicy(std::make_unique<ThreeStatePolicy>());
    else
        m_selection->setSectionsPolicy(std::make_unique<SectionRolePolicy>());
}

// A refreshed sections tree gets a new policy for the current mode. After a change of the network
// or the configuration the levels are filled first and the ticks reset after them; by sections the
// network ticks are left alone.
void TSummary::followRefresh(RefreshMessage message)
{
    if (message == WM_UPDATE_ROZ_TREE)
        resetSectionTicks();
    if (message == WM_UPDATE_LPZ_TREE || message == WM_RELOAD_CONFIG) {
        m_levels->fillLevels();
        if (isByFacilities())
            m_levels->resetTicks();
    }
}

void TSummary::selectByCareLevel()
{
    NetworkTree& tree = m_selection->networkTree();
    std::vector<int> nodes = tree.network().nodesAt(NetworkLevel::Facility, tree.currentNode());
    // A facility stays if at least one of its care levels has its box ticked: one with primary and
    // secondary care is kept when only the secondary box is ticked. With no box ticked the list
    // becomes empty and nothing is added.
    std::erase_if(nodes, [&](int node) {
        const LPZ_Tree_Node& facility = tree.network()[node];
        return !((facility.primary_level && m_primaryCare->isChecked())
                 || (facility.secondary_level && m_secondaryCare->isChecked())
                 || (facility.tertiary_level && m_tertiaryCare->isChecked()));
    });
    tree.check(nodes);
}

// The text describes selectByCareLevel() to the user, so the two have to be changed together.
void TSummary::explainCareLevels() const
{
    TFHelp::ShowInstance(tr("При виборі, відмічаються вузли, що відповідають умовам.\r\n"
                            "Процедура поширюється тільки активний вузол та його підлеглі вузли.\r\n"
                            "З вузлів, що відмічені, але не відповідають умовам, відмітка не знімається.\r\n \r\n"
                            "Для того, щоб вузол став активним, натисніть на його заголовок.\r\n"
                            "Щоб зняти виділення з усіх вузлів, натисніть на самий верхній вузол (Україна), або "
                            "відповідний пункт у контекстному меню."));
}

void TSummary::showTickCount() const
{
    const NetworkTree& tree = m_selection->networkTree();
    if (!isByFacilities())
        return ShowInf(tr("Відмічено вузлів: %1").arg(tree.checkedNodes().size()));

    // By facilities a tick has a role, so summary and data nodes are counted apart. Each
    // comparison adds 0 or 1, which gives both counts in one pass.
    int summaryCount = 0;
    int dataCount = 0;
    for (int node = 0; node < tree.outline().size(); ++node) {
        summaryCount += isSummaryRole(tree.state(node));
        dataCount += tree.state(node) == Data;
    }
    ShowInf(tr("Відмічено вузлів:\r\n                 зводу: %1\r\n                 даних: %2")
                .arg(summaryCount)
                .arg(dataCount));
}

// The selection is read once, before the question, so the run uses the same tables and places that
// were checked there.
void TSummary::form(Destination destination)
{
    const Selection selection = m_selection->selection();
    if (!confirm(destination, selection))
        return;

    RunGuard guard(*this, m_cancel);
    if (destination == Destination::File)
        return formIntoFile(selection, guard);

    TableOutput output(GetDatabase(), m_protocol->protocol(), maintenance::TConfirmSaveDlg::ask, currentEditRights());
    // If the run came to no key set, the shared keys stay untouched.
    if (const auto last = run(selection, output, guard))
        shareTableAndSection(*last);
}

// The ticked nodes are tested only by sections, since by facilities the nodes come from the level
// chooser and not from the selection.
bool TSummary::confirm(Destination destination, const Selection& selection) const
{
    if (selection.tableCount() == 0) {
        ShowWarn(tr("Не вибрано жодної таблиці!"));
        return false;
    }
    // Printing to a file overwrites no stored data, so only the other destination gets the warning
    // with the list of nodes.
    if (isByFacilities())
        return ShowQuestion(destination == Destination::File ? tr("Виконати друк зводів?") : replacementWarning());
    if (selection.nodes.empty()) {
        ShowWarn(tr("Не вибрано жодного закладу!"));
        return false;
    }
    return ShowQuestion(tr("Виконати формування зводів?"));
}

QString TSummary::replacementWarning() const
{
    QStringList captions;
    for (const SummaryNode& node : m_levels->nodes())
        captions << node.place.caption();
    // Names at most 40 nodes and counts the rest: 43 captions give 40 names and " та ще 3", while
    // exactly 40 give no addition.
    QString names = captions.mid(0, mostNamedNodes).join(", ");
    if (captions.size() > mostNamedNodes)
        names += tr(" та ще %1").arg(captions.size() - mostNamedNodes);

    // Passing the three texts in one call to arg() keeps a percent sign with a digit inside a node
    // name from being taken for a placeholder.
    return tr("Буде виконано формування зводів з параметрами:\r\n    Рівень зводу: %1\r\n    Рівень даних: %2\r\n\r\n"
              "Вузли дерева ЛПЗ для яких буде сформовано зводи:\r\n    %3.\r\n\r\n"
              "Якщо в цих вузлах присутні дані, то вони будуть втрачені (перезаписані).")
        .arg(m_levels->summaryLevelText(), m_levels->dataLevelText(), names);
}

void TSummary::formIntoFile(const Selection& selection, RunControl& control)
{
    const std::unique_ptr<office::TSpreadSheet> sheet = office::GetSpreadSheet();
    if (!sheet)
        return;
    // The office suite may take many seconds to start.
    control.startProgress(tr("Зачекайте, будь ласка"), 0);
    if (!sheet->CreateDocument()) {
        // Asking for the missing document tells the user why there is none.
        office::guardOutput([&] { sheet->document(); });
        return;
    }

    // The output works on the sheet by reference, so the sheet is created first and outlives it.
    SheetOutput output(GetReadTransaction(), *sheet, m_printZeroRows->isChecked());
    // The whole key set is shared here, unlike in form(), where only the table and section are.
    if (const auto last = run(selection, output, control))
        sharedKeys() = *last;
    sheet->SetSheetName(0, tr("Зведені таблиці"));
    // Reached even when the run gave no key set, so a document that was created does not stay
    // hidden.
    sheet->DocumentVisible();
}

/// Returns the key set that the run came to last.
std::optional<ReportKeys> TSummary::run(const Selection& selection, SummaryOutput& output, RunControl& control)
{
    // Both modes share this path: the output alone decides whether the figures go to tables or to
    // a sheet, and the control lets the run be stopped.
    SummaryRun run(GetReadTransaction(), output, m_protocol->protocol(), control);
    if (isByFacilities())
        run.SummarizeByFacilities(
            {selection.year, selection.forms, m_levels->nodes(), m_reportMissingData->isChecked()});
    else
        run.SummarizeBySections(sectionRequest(selection));
    return run.lastTarget();
}

// Turns the section ticks of each form into one sum. With section 9 in the Summary state and 1, 2
// and 3 selected beside it, the destination is 9 and the sources are {1, 2, 3}.
SectionSummaryRequest TSummary::sectionRequest(const Selection& selection) const
{
    const SectionsTree& tree = m_selection->sectionsTree();
    SectionSummaryRequest request{.year = selection.year, .places = selection.nodes};
    for (const SelectedForm& form : selection.forms) {
        FormSectionSum sum{form};
        for (const Section& section : form.sections) {
            // The selection lists the sections without their roles, so the role is looked up in
            // the tree by form and section code.
            if (tree.state(tree.find(form.shifr, section.roz)) == Summary)
                sum.destination = section;
            else
                sum.sources.push_back(section.roz);
        }
        request.forms.push_back(std::move(sum));
    }
    return request;
}

} // namespace summaries
