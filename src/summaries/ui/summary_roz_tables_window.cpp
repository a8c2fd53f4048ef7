/*
 * Sums several sections of a form into one destination section, for each place of the chosen
 * level, and shows, prints or saves the outcome. The actions all enter form, which checks the
 * choices in the window, then handles either the current table or the ticked ones. For each table
 * showElement fills the grid for one place, from which a workbook sheet may be written, while
 * saveTable stores the sums for all the chosen places. Both read the window through request, and
 * they log a database error and report it in the protocol instead of passing it on. followLevel
 * and fillDestinations keep the choices in step with the level and the form.
 */
#include "summaries/ui/summary_roz_tables_window.h"

#include "core/database/connection.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/shared_keys.h"
#include "core/report/table_facts.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/actions.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/sections_tree.h"
#include "office/show_workbook.h"
#include "platform/data/mem_table.h"
#include "platform/workbook/workbook.h"
#include "summaries/summary_grid_rows.h"
#include "summaries/ui/previous_summary_actions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTime>

namespace summaries {
namespace {

using report_frame::FrameTable;
using report_frame::levelNumber;
using report_frame::ReportLevel;
using enum ReportLevel;

// Depth 0 of the captions is left out, so captions 1 to 4 land in names 0 to 3. labelledLines
// relies on that shift.
RozElement elementOf(const NetworkPlace& place)
{
    RozElement element{place.key};
    for (int depth = 1; depth <= 4; ++depth)
        element.names[depth - 1] = place.captions[depth];
    return element;
}

// Any order other than by number or by name sorts by identifier.
TSummaryRozTableSortType sortOf(TreeOrder order)
{
    switch (order) {
    case TreeOrder::ByNumber:
        return TSummaryRozTableSortType::rstNum;
    case TreeOrder::ByName:
        return TSummaryRozTableSortType::rstAlpha;
    case TreeOrder::ByCode:
        break;
    }
    return TSummaryRozTableSortType::rstId;
}

} // namespace

// The frame's signals are connected near the end, once the widgets that their handlers fill or
// hide exist. The closing followLevel call brings the boxes and the destination row into line with
// the level already chosen.
TSummaryRozTables::TSummaryRozTables(QWidget* parent)
    : TReportFrame({.own = Command::SummaryRozTablesAct,
                    .boxCaption = tr("Звід по розрізу"),
                    .protocolFile = "SummaryRozTableProtocol",
                    .storageFile = "TSummaryRozTables",
                    .yearLevel = false,
                    .dataLevel = false,
                    .sectionsTicked = true,
                    .modeCaptionPrefix = tr("Звід по розрізу"),
                    .protocolInTableMode = true,
                    .sectionsCaption = tr(" Підсумовуванні розрізи"),
                    .networkCaption = tr(" Область, група, територія, ЛПЗ")},
                   parent)
{
    m_forming = makeFormingActions(this, "SummaryRozTable", [this](SummaryForming what) { form(what); });
    m_saveForSummary = makeAction(this,
                                  {.name = "ActionSaveForSummary",
                                   .text = tr("Для зводу по даному рівню"),
                                   .icon = "go-bottom",
                                   .hint = tr("Збереження для зводу по даному рівню"),
                                   .checked = true},
                                  [this] { followLevel(); });
    m_saveForComponents = makeAction(this, {.name = "ActionSaveForSummaryLevels",
                                            .text = tr("Для складових даний рівень"),
                                            .icon = "view-list-tree",
                                            .hint = tr("Збереження для складових даний рівень"),
                                            .checked = false});
    // Saving for the level itself and saving for its components exclude each other, so testing
    // m_saveForComponents alone is enough to tell the mode.
    makeExclusive({m_saveForSummary, m_saveForComponents});
    m_sortChangesTree = makeAction(
        this, {.name = "ActionSortChangeLpuTree", .text = tr("Змінювати сортування дерева установ"), .checked = false},
        [this] { LoadNetworkElements(); });

    m_componentsPage = new QWidget;
    auto* boxes = new QVBoxLayout(m_componentsPage);
    boxes->addWidget(new QLabel(tr(" Складові рівня зводу")));
    const char* names[] = {"ActionDataObl", "ActionDataGrp", "ActionDataTer", "ActionDataLpu"};
    // The boxes stand for four consecutive ReportLevel values starting at 3. followLevel and
    // request turn an index into a level in the same way, so the three places have to change
    // together.
    for (int index = 0; index < 4; ++index) {
        m_components[index] = makeAction(
            this, {.name = names[index], .text = report_frame::levelCaption(ReportLevel(3 + index)), .checked = false});
        // followLevel enables the boxes that suit the level and the saving mode.
        m_components[index]->setEnabled(false);
        boxes->addWidget(makeCheckBox(m_components[index]));
    }
    boxes->addStretch();

    finishFrame({m_forming.screen, m_forming.file, m_saveForSummary, m_saveForComponents, m_forming.save}, {});
    modesMenu()->addSeparator();
    modesMenu()->addActions({m_forming.emptyToPrint, m_forming.emptyToSave});
    leftPages().addTab(m_componentsPage, tr("Складові"));
    // This window hides the menu: the sort orders stored with the window apply.
    sortsMenu()->addSeparator();
    sortsMenu()->addAction(m_sortChangesTree);
    sortsMenu()->menuAction()->setVisible(false);
    // The storage keys are built from the object names, so renaming an action would lose its
    // stored tick.
    for (QAction* action :
         {m_forming.emptyToPrint, m_forming.emptyToSave, m_saveForSummary, m_saveForComponents, m_sortChangesTree})
        storage().bind(action->objectName() + ".Checked", action);

    m_destination = new QComboBox;
    m_destination->setObjectName("CBSvodRoz");
    connect(m_destination, &QComboBox::currentTextChanged, m_destination,
            [this](const QString& text) { m_destination->setToolTip(text); });
    m_destinationRow = new QWidget;
    auto* row = new QHBoxLayout(m_destinationRow);
    row->setContentsMargins({});
    auto* label = new QLabel(tr("Зведений розріз:"));
    label->setBuddy(m_destination);
    row->addWidget(label);
    row->addWidget(m_destination, 1);
    addLeftRow(m_destinationRow);

    connect(this, &TReportFrame::formChanged, this, [this] { fillDestinations(); });
    connect(this, &TReportFrame::levelsChanged, this, [this] { followLevel(); });
    connect(m_saveForComponents, &QAction::toggled, this, [this] { followLevel(); });
    followLevel();
}

// Runs whenever another form is chosen and drops the earlier destination. Without a form, or when
// no sections are found for it, the list stays empty, and form refuses to start.
void TSummaryRozTables::fillDestinations()
{
    m_destination->clear();
    const FormSections* sections =
        chosenForm() ? masterTrees().sectionsOf(GetRozFormShifr(chosenForm()->shifr)) : nullptr;
    if (sections) {
        for (const Section& section : sections->sections)
            m_destination->addItem(section.name, section.roz);
    }
    // Adding items makes the first one current. A single section may stay chosen, but among
    // several the user has to pick, and form tests for -1.
    m_destination->setCurrentIndex(m_destination->count() == 1 ? 0 : -1);
}

// A component can be ticked only if it lies below the summary level, exists in the installation
// and the components mode is on. With the second of the four levels chosen, the first two boxes
// are disabled and cleared, and the last two can be enabled.
void TSummaryRozTables::followLevel()
{
    const int level = levelNumber(consolidationLevel());
    const std::vector<ReportLevel> enabled = report_frame::enabledLevels(get_program_settings().CurSysDataLevel, false);
    for (int index = 0; index < 4; ++index) {
        const auto own = ReportLevel(3 + index);
        const bool below = levelNumber(own) > level && std::ranges::find(enabled, own) != enabled.end();
        m_components[index]->setEnabled(below && m_saveForComponents->isChecked());
        // Only levels that can no longer be components lose their tick. Ticks below the level
        // survive a switch of the saving mode, and request ignores them while that mode is off.
        if (levelNumber(own) <= level)
            m_components[index]->setChecked(false);
    }
    const int page = leftPages().indexOf(m_componentsPage);
    if (page >= 0)
        leftPages().setTabVisible(page, m_saveForComponents->isChecked());
    // The row is built late in the constructor, after actions that can call this method, hence the
    // test.
    if (m_destinationRow)
        m_destinationRow->setVisible(level != 0);
}

// Destination section 5 with sections 1, 2 and 3 ticked reads "5 = сумі розрізів 1, 2, 3".
QString TSummaryRozTables::sectionCaption() const
{
    QStringList numbers;
    for (const Section& section : chosenSections())
        numbers << QString::number(section.roz);
    return m_destination->currentData().toString() + tr(" = сумі розрізів ") + numbers.join(", ");
}

// Saving takes all the chosen places and, in the components mode, the ticked levels. Showing takes
// just the selected place and leaves the components empty. Without a chosen destination its number
// would be 0, so form checks that choice before it calculates anything.
RozSummaryRequest TSummaryRozTables::request(bool saving) const
{
    RozSummaryRequest request;
    request.level = consolidationLevel();
    request.year = year();
    request.destination = m_destination->currentData().toInt();
    for (const Section& section : chosenSections())
        request.sections.push_back(section.roz);
    request.sectionForm = sectionForm();
    if (saving) {
        for (const NetworkPlace& place : chosenElements())
            request.elements.push_back(elementOf(place));
        if (m_saveForComponents->isChecked()) {
            for (int index = 0; index < 4; ++index) {
                if (m_components[index]->isChecked())
                    request.components.insert(ReportLevel(3 + index));
            }
        }
    } else if (const std::optional<RozElement> selected = selectedElement()) {
        request.elements.push_back(*selected);
    }
    request.sort = sortOf(networkOrder());
    return request;
}

// An empty element and no element differ: at rlRoz no place is needed, so an empty one is
// returned, while at other levels nullopt means that no usable node is current.
std::optional<RozElement> TSummaryRozTables::selectedElement() const
{
    if (consolidationLevel() == rlRoz)
        return RozElement{};
    const int node = networkTree().currentNode();
    if (node <= 0)
        return std::nullopt;
    return elementOf(networkTree().network().place(node));
}

// Gives labels and values apart, as writeGridSheet takes them, and headerFor joins them for the
// grid.
std::vector<std::pair<QString, QStringList>> TSummaryRozTables::labelledLines(const RozElement& element) const
{
    std::vector<std::pair<QString, QStringList>> lines{{tr("Звіт. рік: "), {QString::number(year())}}};
    lines.emplace_back(tr("Розріз: "), QStringList{m_destination->currentText() + " (" + sectionCaption() + ")"});
    const QString labels[] = {tr("Область: "), tr("Група: "), tr("Територія: "), tr("ЛПЗ: ")};
    // Goes from the region down to the summary level, so a territory summary names the region, the
    // group and the territory. At rlRoz the loop adds nothing.
    for (int level = levelNumber(rlObl); level <= levelNumber(consolidationLevel()); ++level)
        lines.emplace_back(labels[level - levelNumber(rlObl)], QStringList{element.names[level - levelNumber(rlObl)]});
    return lines;
}

QStringList TSummaryRozTables::headerFor(const FrameTable& table, const RozElement& element) const
{
    QStringList header{chosenForm() ? chosenForm()->caption() : QString(), table.tabl + "  " + table.name};
    for (const auto& [label, values] : labelledLines(element))
        header << label + values.join(", ");
    return header;
}

void TSummaryRozTables::report(LineKind kind, const QString& text, const QString& detail)
{
    protocol().AddProtocolLine(kind, text, detail);
}

// The option for empty summaries is read here, once, so a change of it during a run has no effect
// on that run. An answer for all keys is offered only in list mode.
SummarySaving TSummaryRozTables::makeSaving()
{
    const auto ask = [this](const QString& code, const QString& line) {
        return askToReplaceSummary(code, line, isListMode(), this);
    };
    SummarySaving saving{
        GetDatabase(),
        GetReadTransaction(),
        [this](LineKind kind, const QString& text, const QString& detail, bool) { report(kind, text, detail); },
        ask,
        currentEditRights(),
        m_forming.emptyToSave->isChecked()};
    saving.emptyNamesKey = true;
    return saving;
}

// Returns true only when the grid shows the new result. Without table facts it returns false, with
// the grid untouched and nothing reported.
bool TSummaryRozTables::showElement(const FrameTable& table, const RozElement& element)
{
    try {
        const std::optional<TableFacts> read = readTableFacts(table.tabl);
        if (!read)
            return false;
        const TableFacts& facts = *read;
        SummarySaving saving = makeSaving();
        RunControl control;
        RozSummary summary(GetReadTransaction(), facts, saving, control);
        // The place comes from the caller, which keeps one element for a whole list of tables,
        // while the other choices are read afresh.
        const std::vector<SummaryRow> rows = summary.formElement(consolidationLevel(), element, request(false));
        showResult(facts, summaryGridRows(facts, rows), year(), headerFor(table, element));
        noteSharedKeys(table, element.key.reportKey(year(), m_destination->currentData().toInt()));
        return true;
    } catch (const DatabaseError& error) {
        LogStr(table.tabl + ": " + error.message());
        // Clears the grid so that the numbers of an earlier table do not stand under a failed one.
        clearResult();
        report(LineKind::Error, tr("Не вдається сформувати звід!"), table.tabl);
        return false;
    }
}

// Sets cancelled only when the calculation returns. After a database error the flag keeps its
// value, so a list run goes on with the next table.
void TSummaryRozTables::saveTable(const FrameTable& table, SummarySaving& saving, RunControl& control, bool& cancelled)
{
    try {
        const std::optional<TableFacts> read = readTableFacts(table.tabl);
        if (!read)
            return;
        const TableFacts& facts = *read;
        RozSummary summary(GetReadTransaction(), facts, saving, control);
        const RozSummaryRequest saved = request(true);
        cancelled = summary.run(saved) == RunResult::Cancelled;
        // Of all the places saved, the last one gives the shared key. At rlRoz there may be none,
        // and then an empty key is used.
        const NetworkKey place = saved.elements.empty() ? NetworkKey() : saved.elements.back().key;
        noteSharedKeys(table, place.reportKey(saved.year, saved.destination));
        // Reached after a cancelled run as well, but not after a database error.
        refreshTableStatus(table.tabl);
    } catch (const DatabaseError& error) {
        LogStr(table.tabl + ": " + error.message());
        report(LineKind::Error, tr("Не вдається сформувати звід!"), table.tabl);
    }
}

// Returns false when the run is refused before it starts. After that it returns true, even if the
// table turns out to be missing or its calculation fails.
bool TSummaryRozTables::form(Forming forming)
{
    if (isRunning())
        return false;
    finishTableScan();
    const bool save = forming == Forming::Save;
    // Output to the screen handles one table even in list mode, because the grid holds a single
    // result.
    const bool single = forming == Forming::Screen || !isListMode();
    if (!CheckLevelSelection())
        return false;
    if (!chosenForm()) {
        tell(QMessageBox::Information, tr("Оберіть необхідну форму!"));
        return false;
    }
    // An empty list and a list with nothing chosen get different messages: the first cannot be
    // mended by picking a section, the second can.
    if (m_destination->count() == 0) {
        tell(QMessageBox::Information, tr("Не можливо виконати формування, оскільки відсутні розрізи!"));
        return false;
    }
    if (!CheckTableSelection(single))
        return false;
    if (m_destination->currentIndex() < 0) {
        tell(QMessageBox::Information, tr("Оберіть зведений розріз!"));
        m_destination->setFocus();
        return false;
    }
    if (chosenSections().empty()) {
        leftPages().setCurrentIndex(0);
        sectionsTree().setFocus();
        tell(QMessageBox::Information, tr("Оберіть підсумовуванні розрізи!"));
        return false;
    }
    if (!CheckYears() || !CheckLpzTree())
        return false;
    // Levels from the region down need a place. Saving works on the chosen elements, while showing
    // and printing work on the current node, which must itself be of the summary level: with a
    // territory summary, a current region is refused.
    if (levelNumber(consolidationLevel()) >= levelNumber(rlObl)) {
        if (save && chosenElements().empty()) {
            focusNetwork();
            tell(QMessageBox::Information, tr("Оберіть необхідні ЛПЗ рівня зводу!"));
            return false;
        }
        if (!save) {
            const int node = networkTree().currentNode();
            if (node <= 0) {
                focusNetwork();
                tell(QMessageBox::Information, tr("Виділіть необхідний елемент ЛПЗ!"));
                return false;
            }
            if (networkTree().network()[node].level != report_frame::networkLevelOf(consolidationLevel())) {
                focusNetwork();
                tell(QMessageBox::Information, tr("Виділіть необхідний елемент ЛПЗ рівня зводу!"));
                return false;
            }
        }
    }
    // Asked last, after all the checks, so the user confirms only a run that can start.
    if (save) {
        QApplication::beep();
        if (!ShowQuestion(tr("Ви дійсно бажаєте сформувати звід із збереженням?")))
            return false;
    }
    // Saving and printing a list leave their trace in the protocol, and the other runs end in the
    // grid.
    if (save || (forming == Forming::File && !single))
        showProtocolPage();
    else
        showResultPage();

    ProtocolModel& lines = protocol();
    // Created after the last refusal, so it covers only the run itself and ends on every return
    // below. It also serves as the run control through which saving and sheet writing learn of a
    // cancel.
    RunGuard guard(*this, cancelAction());
    // Taken once, so all tables of a list are formed for the same place. The fallback matters when
    // saving, which does not require a current node.
    const RozElement element = selectedElement().value_or(RozElement{});
    SummarySaving saving = makeSaving();
    bool cancelled = false;

    if (single) {
        const FrameTable* table = currentTable();
        // A single table without data ends the run here. Saving notes it in the protocol, the
        // other runs show a message.
        if (table->missing || table->empty) {
            const QString text = table->missing ? tr("Відсутня таблиця!") : tr("Відсутні дані в таблиці!");
            if (save)
                lines.AddProtocolLine(LineKind::Warning, text, table->tabl);
            else if (table->missing)
                tell(QMessageBox::Information, tr("Таблиця ") + "\"" + table->tabl + "\"" + tr(" відсутня!"));
            else
                tell(QMessageBox::Information, tr("Відсутні дані в таблиці ") + "\"" + table->tabl + "\"!");
            return true;
        }
        if (save) {
            lines.AddProtocolLine(LineKind::Done, tr("Формування зведених даних по розрізу..."), table->tabl);
            lines.AddProtocolLine(LineKind::Done, tr("Розріз: ") + sectionCaption());
            saveTable(*table, saving, guard, cancelled);
            SaveProtocolToFile();
            lines.AddProtocolSeparator();
            return true;
        }
        // For the screen the work ends with the grid. Printing goes on only if the grid was
        // filled, so a sheet is not made from an earlier result.
        if (!showElement(*table, element) || forming != Forming::File)
            return true;
        // A result without rows is printed only if the option for empty summaries is ticked.
        if (grid().content().rowCount() > 0 || m_forming.emptyToPrint->isChecked()) {
            Workbook book;
            const QString title = tr("Зведені дані по розрізу сформовано ") + nowText();
            if (writeGridSheet(book, true, title, labelledLines(element), &guard))
                office::showWorkbook(book);
        }
        return true;
    }

    startListProtocol(tr("Початок одержання зведених даних по розрізу."));
    lines.AddProtocolLine(LineKind::Done, tr("Розріз: ") + sectionCaption());
    std::optional<Workbook> book;
    if (forming == Forming::File)
        book.emplace();
    // Stays true until a sheet has been written, so a failed first sheet leaves its place to the
    // next table. At the end it also tells whether the workbook has anything to show.
    bool firstSheet = true;
    for (const FrameTable* table : checkedTables()) {
        // Joins the two sources of a cancel, the flag set by saveTable and the guard, so that
        // finishListProtocol gets the right ending.
        if (cancelled || guard.cancelled()) {
            cancelled = true;
            break;
        }
        if (!takesPart(*table))
            continue;
        selectTable(table->tabl);
        lines.AddProtocolLine(LineKind::Done, tr("Формування зведених даних по розрізу..."), table->tabl);
        if (save) {
            saveTable(*table, saving, guard, cancelled);
            continue;
        }
        // A cancel during the calculation skips the sheet, and the test at the head of the loop
        // then ends the run.
        if (!showElement(*table, element) || guard.cancelled())
            continue;
        if (grid().content().rowCount() > 0 || m_forming.emptyToPrint->isChecked()) {
            lines.AddProtocolLine(
                LineKind::Done, tr("Друк таблиці в файл..."),
                SummaryTarget{year(), m_destination->currentData().toInt(), element.key, element.names}.line());
            // A sheet that fails is logged, and the remaining tables are still handled.
            try {
                const QString title = tr("Зведені дані по розрізу сформовано ") + nowText();
                // The workbook exists here: Screen never reaches the list and Save has already
                // moved on, which leaves File.
                if (writeGridSheet(*book, firstSheet, title, labelledLines(element), &guard))
                    firstSheet = false;
            } catch (const std::exception& error) {
                LogStr(QString::fromUtf8(error.what()));
            }
        }
    }
    finishListProtocol(cancelled);
    // Sheets finished before a cancel are shown too.
    if (book && !firstSheet)
        office::showWorkbook(*book);
    return true;
}

// At rlRoz there are no places to order, so the option has no effect there.
bool TSummaryRozTables::sortsNetworkTree() const
{
    return m_sortChangesTree && m_sortChangesTree->isChecked()
           && levelNumber(consolidationLevel()) > levelNumber(rlRoz);
}

// Prints the grid as it stands without calculating again. The workbook is opened only if its sheet
// was written.
void TSummaryRozTables::printResult()
{
    if (!hasResult())
        return;
    Workbook book;
    RunControl control;
    const RozElement element = selectedElement().value_or(RozElement{});
    if (writeGridSheet(book, true, tr("Зведені дані по розрізу сформовано ") + nowText(), labelledLines(element),
                       &control))
        office::showWorkbook(book);
}

} // namespace summaries
