/*
 * Forms the summary of one table or of the checked ones, with the grid of the frame as the hub
 * between the steps. The forming actions call form(), which checks the choices and then either
 * handles the current table itself or hands the checked ones to formList(). Both go through
 * formTable(), which sums, shows the rows and optionally saves them; workbook sheets are written
 * afterwards from what the grid shows, so a table has to be formed before it is written. The
 * requisites page is refilled when the levels, sections, network checks, year or form change, and
 * target() turns it into the codes to save under. m_formedYears has to be set before formTable(),
 * because the header lines read it.
 */
#include "summaries/ui/summary_tables_window.h"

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
#include "platform/widgets/check_policy.h"
#include "platform/workbook/workbook.h"
#include "report_frame/year_entry.h"
#include "summaries/summary_grid_rows.h"
#include "summaries/ui/previous_summary_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTime>

namespace summaries {
namespace {

using report_frame::FrameTable;
using report_frame::levelNumber;
using report_frame::ReportLevel;
using enum ReportLevel;

// Makes a combo whose tooltip follows its current text, so that a name too long for the box can
// still be read. The combo has no parent here; the form layout of makeRequisitesPage() gives it
// one.
QComboBox* requisiteCombo(const char* name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo](const QString& text) { combo->setToolTip(text); });
    return combo;
}

// Joins the years for a label: {2021, 2022} gives "2021, 2022", and an empty list gives an empty
// text.
QString yearsText(const std::vector<int>& years)
{
    QStringList texts;
    for (const int year : years)
        texts << QString::number(year);
    return texts.join(", ");
}

} // namespace

TSummaryTables::TSummaryTables(QWidget* parent)
    : TReportFrame({.own = Command::SummaryTablesAct,
                    .boxCaption = tr("Звід"),
                    .protocolFile = "SummaryTableProtocol",
                    .storageFile = "TSummaryTables"},
                   parent)
{
    m_forming = makeFormingActions(this, "SummaryTable", [this](SummaryForming what) { form(what); });
    finishFrame({m_forming.screen, m_forming.file, m_forming.save}, {});
    modesMenu()->addSeparator();
    modesMenu()->addActions({m_forming.emptyToPrint, m_forming.emptyToSave});
    leftPages().addTab(makeRequisitesPage(), tr("Реквізити зводу"));
    // The storage key contains the object name of the action, so renaming an action also changes
    // the key its state is bound to.
    for (QAction* action : {m_forming.emptyToPrint, m_forming.emptyToSave})
        storage().bind(action->objectName() + ".Checked", action);

    // These choices decide which requisites are enabled and what they offer, so a change of one of
    // them refills the whole page.
    connect(this, &TReportFrame::levelsChanged, this, [this] { fillRequisites(); });
    connect(this, &TReportFrame::sectionsChanged, this, [this] { fillRequisites(); });
    connect(this, &TReportFrame::networkChecksChanged, this, [this] { fillRequisites(); });
    connect(this, &TReportFrame::yearChanged, this, [this] { fillRequisites(); });
    connect(this, &TReportFrame::formChanged, this, [this] { fillRequisites(); });
}

// Builds the combos that fillRequisites(), CheckRequisites() and target() work on. The place names
// and captions run from region to facility, and this order must stay: elsewhere the index of a
// place combo is added to rlObl to get its level.
QWidget* TSummaryTables::makeRequisitesPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheetEssential");
    auto* rows = new QFormLayout(page);
    m_yearRequisite = requisiteCombo("CBEsGod");
    m_sectionRequisite = requisiteCombo("CBEsRoz");
    rows->addRow(tr("Звітний рік:"), m_yearRequisite);
    rows->addRow(tr("Розріз:"), m_sectionRequisite);
    const char* names[] = {"CBEsObl", "CBEsGrp", "CBEsTer", "CBEsLpu"};
    const QString captions[] = {tr("Область:"), tr("Група:"), tr("Територія:"), tr("ЛПЗ:")};
    for (size_t level = 0; level < m_placeRequisites.size(); ++level) {
        m_placeRequisites[level] = requisiteCombo(names[level]);
        rows->addRow(captions[level], m_placeRequisites[level]);
    }
    return page;
}

// Rebuilds the offers from the consolidation level: a requisite is enabled when its level number
// does not exceed that of the consolidation level. A single offer is selected at once; with
// several the index stays at -1, which CheckRequisites() refuses for an enabled combo.
void TSummaryTables::fillRequisites()
{
    if (!m_yearRequisite)
        return;
    const ReportLevel level = consolidationLevel();
    const int high = levelNumber(level);

    m_yearRequisite->setEnabled(high >= levelNumber(rlGod));
    if (level == rlGod) {
        // The year combo is rebuilt only when the text of the year list has changed, so a year
        // picked by the user survives refills caused by other choices. One parsed year is selected
        // at once, two or more leave the choice open.
        if (m_requisiteYears != yearListEdit().text()) {
            m_requisiteYears = yearListEdit().text();
            m_yearRequisite->clear();
            const report_frame::YearList list = report_frame::ParseYearList(m_requisiteYears);
            for (const int year : list.years)
                m_yearRequisite->addItem(QString::number(year), year);
            m_yearRequisite->setCurrentIndex(list.years.size() == 1 ? 0 : -1);
        }
    } else {
        // Forgetting the text makes a return to rlGod with a filled year list rebuild the combo,
        // which holds just the single year from here on.
        m_requisiteYears.clear();
        m_yearRequisite->clear();
        m_yearRequisite->addItem(QString::number(year()), year());
        m_yearRequisite->setCurrentIndex(0);
    }

    m_sectionRequisite->setEnabled(high >= levelNumber(rlRoz));
    m_sectionRequisite->clear();
    std::vector<Section> sections = chosenSections();
    // A sum over years, or over several sections, may be stored under a section that is not among
    // the summed ones, so every section of the section form is offered. With one section chosen at
    // rlRoz, that section is the sole offer.
    if (level == rlGod || (level == rlRoz && sections.size() > 1)) {
        const FormSections* all =
            chosenForm() ? masterTrees().sectionsOf(GetRozFormShifr(chosenForm()->shifr)) : nullptr;
        sections = all ? all->sections : std::vector<Section>();
    }
    // With no section to offer, an entry with code 0 is added. It is then the only one, gets
    // selected below and lets CheckRequisites() pass.
    if (sections.empty())
        sections.push_back({0, {}, tr("Розріз (") + "0)"});
    for (const Section& section : sections)
        m_sectionRequisite->addItem(section.caption.isEmpty() ? section.name : section.caption, section.roz);
    m_sectionRequisite->setCurrentIndex(m_sectionRequisite->count() == 1 ? 0 : -1);

    const Network& network = networkTree().network();
    const NetworkTree& tree = networkTree();
    for (size_t index = 0; index < m_placeRequisites.size(); ++index) {
        QComboBox* combo = m_placeRequisites[index];
        // Index 0 stands for rlObl and each next index for one level deeper, so index 2 is the
        // territory.
        const ReportLevel own = ReportLevel(levelNumber(rlObl) + int(index));
        combo->clear();
        combo->setEnabled(high >= levelNumber(own));
        // A combo skipped here stays empty. If it is enabled but the network tree shows no checks,
        // CheckRequisites() will refuse it.
        if (high < levelNumber(own) || !tree.hasVisibleChecks())
            continue;
        const std::vector<int> nodes = network.nodesAt(report_frame::networkLevelOf(own));
        std::vector<int> offered;
        // Above the consolidation level the place has to contain what is summed, so the nodes that
        // are checked or partly checked are offered.
        if (own != level) {
            for (const int node : nodes) {
                if (tree.state(node) != ThreeStatePolicy::Unchecked)
                    offered.push_back(node);
            }
        } else {
            std::vector<int> checked;
            for (const int node : nodes) {
                if (tree.isChecked(node))
                    checked.push_back(node);
            }
            // At the consolidation level itself one checked node is its own destination. Otherwise
            // any node of the level may receive the sum: with 3 of 40 facilities checked, all 40
            // are offered.
            offered = checked.size() == 1 ? checked : nodes;
        }
        for (const int node : offered) {
            const NetworkPlace place = network.place(node);
            combo->addItem(place.caption(), QVariant::fromValue(node));
        }
        combo->setCurrentIndex(combo->count() == 1 ? 0 : -1);
    }
}

// Stops at the first enabled requisite without a choice, names it and puts the focus on it;
// disabled ones do not matter. The two arrays run in parallel, so a new requisite needs an entry
// in both and a higher loop limit.
bool TSummaryTables::CheckRequisites()
{
    const QString names[] = {tr("Звітний рік"), tr("Розріз"), tr("Область"), tr("Група"), tr("Територія"), tr("ЛПЗ")};
    QComboBox* combos[] = {m_yearRequisite,      m_sectionRequisite,   m_placeRequisites[0],
                           m_placeRequisites[1], m_placeRequisites[2], m_placeRequisites[3]};
    for (int index = 0; index < 6; ++index) {
        if (combos[index]->isEnabled() && combos[index]->currentIndex() < 0) {
            tell(QMessageBox::Warning, tr("Вкажіть реквізит \"%1\" для зведеної таблиці!").arg(names[index]));
            // Relies on the requisites page being the last tab on the left; a page added after it
            // would be opened instead.
            leftPages().setCurrentIndex(leftPages().count() - 1);
            combos[index]->setFocus();
            return false;
        }
    }
    return true;
}

// A value is returned in every case, and formTable() dereferences it without a test. The section
// is set only from rlRoz upwards and otherwise keeps its default.
std::optional<SummaryTarget> TSummaryTables::target() const
{
    // Read by the levels, not by the combos' state: a run disables every control of the window.
    const int high = levelNumber(consolidationLevel());
    SummaryTarget target;
    target.year = m_yearRequisite->currentData().toInt();
    if (high >= levelNumber(rlRoz))
        target.section = m_sectionRequisite->currentData().toInt();
    // The element of the deepest place requisite holds the codes of those above it.
    for (size_t index = 0; index < m_placeRequisites.size(); ++index) {
        QComboBox* combo = m_placeRequisites[index];
        // Each deeper choice overwrites the place found before it, so the loop has to run from
        // region to facility.
        if (high >= levelNumber(rlObl) + int(index) && combo->currentIndex() >= 0)
            target.place = networkTree().network().place(combo->currentData().toInt()).key;
    }
    return target;
}

SummaryScope TSummaryTables::scope(const std::vector<int>& years) const
{
    SummaryScope scope;
    scope.high = consolidationLevel();
    scope.low = dataLevel();
    scope.years = years;
    for (const Section& section : chosenSections())
        scope.sections.push_back(section.roz);
    scope.sectionForm = sectionForm();
    // Section codes refer to the section form, so without one they are dropped and the summary
    // receives an empty list.
    if (scope.sectionForm.isEmpty())
        scope.sections.clear();
    for (const NetworkPlace& place : chosenElements())
        scope.elements.push_back(place.key);
    return scope;
}

QStringList TSummaryTables::headerFor(const FrameTable& table, const std::vector<int>& years) const
{
    QStringList header{chosenForm() ? chosenForm()->caption() : QString(), table.tabl + "  " + table.name};
    // The years reach the header through labelledLines(), which reads m_formedYears and not the
    // parameter.
    for (const auto& [label, values] : labelledLines())
        header << label + " " + values.join(", ");
    (void)years;
    return header;
}

// Gives the lines printed above the table: the years, then the sections and the places down to the
// consolidation level. At rlObl + 1, for instance, the place lines are region and group, and the
// deeper ones are left out.
std::vector<std::pair<QString, QStringList>> TSummaryTables::labelledLines() const
{
    std::vector<std::pair<QString, QStringList>> lines{{tr("Звіт. рік:"), {yearsText(m_formedYears)}}};
    const int high = levelNumber(consolidationLevel());
    if (high >= levelNumber(rlRoz)) {
        QStringList names;
        for (const Section& section : chosenSections())
            names << (section.caption.isEmpty() ? section.name : section.caption);
        lines.emplace_back(tr("Розріз:"), names);
    }
    const QString labels[] = {tr("Область:"), tr("Група:"), tr("Територія:"), tr("ЛПЗ:")};
    const std::vector<NetworkPlace> places = checkedPlaces();
    for (int level = levelNumber(rlObl); level <= high; ++level) {
        QStringList names;
        const NetworkLevel at = report_frame::networkLevelOf(ReportLevel(level));
        for (const NetworkPlace& place : places) {
            if (place.level == at)
                names << place.caption();
        }
        lines.emplace_back(labels[level - levelNumber(rlObl)], names);
    }
    return lines;
}

// The callbacks capture this window, so the result must not outlive it. The edit rights and the
// choice about empty tables are read once, here, and hold for the whole run.
SummarySaving TSummaryTables::makeSaving()
{
    const auto ask = [this](const QString& code, const QString& line) {
        return askToReplaceSummary(code, line, isListMode(), this);
    };
    return {GetDatabase(),
            GetReadTransaction(),
            [this](LineKind kind, const QString& text, const QString& detail, bool protocolOnly) {
                report(kind, text, detail, protocolOnly);
            },
            ask,
            currentEditRights(),
            m_forming.emptyToSave->isChecked()};
}

// In list mode every line goes to the protocol and no message box interrupts the run. Otherwise
// the text is shown in a box without its detail, and lines meant only for the protocol are
// dropped.
void TSummaryTables::report(LineKind kind, const QString& text, const QString& detail, bool protocolOnly)
{
    if (isListMode()) {
        protocol().AddProtocolLine(kind, text, detail);
        return;
    }
    if (protocolOnly)
        return;
    tell(kind == LineKind::Error     ? QMessageBox::Critical
         : kind == LineKind::Warning ? QMessageBox::Warning
                                     : QMessageBox::Information,
         text);
}

bool TSummaryTables::form(Forming forming)
{
    // Showing on the screen handles one table even in list mode, since the grid holds one result
    // at a time.
    const bool single = forming == Forming::Screen || !isListMode();
    const std::optional<std::vector<int>> years = checkChoices(single);
    if (!years)
        return false;
    if (forming == Forming::Save) {
        fillRequisites();
        if (!CheckRequisites())
            return false;
        QApplication::beep();
        if (!ShowQuestion(tr("Ви дійсно бажаєте сформувати звід із збереженням?")))
            return false;
    }
    // Set only after the checks and the question, so a refused run leaves the labels of the result
    // already shown as they were.
    m_formedYears = *years;

    if (single) {
        const FrameTable* table = currentTable();
        if (table->missing) {
            tell(QMessageBox::Information, tr("Таблиця ") + "\"" + table->tabl + "\"" + tr(" відсутня!"));
            return true;
        }
        if (table->empty) {
            tell(QMessageBox::Information, tr("Відсутні дані в таблиці ") + "\"" + table->tabl + "\"!");
            return true;
        }
        RunGuard guard(*this, cancelAction());
        bool cancelled = false;
        std::optional<SummarySaving> saving;
        if (forming == Forming::Save) {
            saving.emplace(makeSaving());
        }
        if (!formTable(*table, *years, saving ? &*saving : nullptr, cancelled))
            return true;
        // The sheet is written from the grid that formTable() has just filled. A result without
        // rows is written only when the user asked for empty tables.
        if (forming == Forming::File && (grid().content().rowCount() > 0 || m_forming.emptyToPrint->isChecked())) {
            Workbook book;
            if (writeGridSheet(book, true, tr("Звід сформовано ") + nowText(), labelledLines(), &guard))
                office::showWorkbook(book);
        }
        return true;
    }
    formList(forming, *years);
    return true;
}

// Reads the facts of the table, sums, shows the rows and then saves them if `saving` is given. The
// list of years must not be empty, as its first and last items are used. A cancelled save still
// returns true, since the table was formed; the caller learns of it through `cancelled`.
bool TSummaryTables::formTable(const FrameTable& table, const std::vector<int>& years, SummarySaving* saving,
                               bool& cancelled)
{
    try {
        const std::optional<TableFacts> read = readTableFacts(table.tabl);
        if (!read) {
            // The reason is a line of the protocol, which one-table mode does not show.
            if (!isListMode())
                report(LineKind::Error, tr("Не вдається сформувати звід!"), table.tabl, false);
            return false;
        }
        const TableFacts& facts = *read;
        const std::vector<SummaryRow> rows = formSummary(GetReadTransaction(), facts, scope(years));
        showResult(facts, summaryGridRows(facts, rows), years.front(), headerFor(table, years));
        const SummaryScope chosen = scope(years);
        const NetworkKey place = chosen.elements.empty() ? NetworkKey() : chosen.elements.back();
        // Other windows get one key set, made from the last item of each list: years {2021, 2022}
        // and sections {1, 3} share year 2022 and section 3. Without sections the code is 0.
        noteSharedKeys(table, place.reportKey(years.back(), chosen.sections.empty() ? 0 : chosen.sections.back()));
        if (saving) {
            const std::optional<SummaryTarget> where = target();
            const SaveOutcome outcome = saveSummary(*saving, facts, *where, rows);
            cancelled = outcome == SaveOutcome::Cancelled;
            // Both outcomes change what is stored for the table, so its status has to be read
            // again.
            if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Deleted)
                refreshTableStatus(table.tabl);
        }
        return true;
    } catch (const DatabaseError& error) {
        LogStr(table.tabl + ": " + error.message());
        // The rows may already be on the screen when saving fails, so they are cleared together
        // with the report of the failure.
        clearResult();
        report(LineKind::Error, tr("Не вдається сформувати звід!"), table.tabl, false);
        return false;
    }
}

// Forms the checked tables one after another and records each step in the protocol. A table that
// fails does not end the run; cancelling does.
void TSummaryTables::formList(Forming forming, const std::vector<int>& years)
{
    showProtocolPage();
    ProtocolModel& lines = protocol();
    startListProtocol(tr("Початок формування зведених таблиць."));
    RunGuard guard(*this, cancelAction());
    std::optional<Workbook> book;
    // The workbook exists only when writing to a file, so the tests of `book` below also tell
    // which kind of run this is.
    if (forming == Forming::File)
        book.emplace();
    bool firstSheet = true;
    bool wroteSheet = false;
    SummarySaving saving = makeSaving();
    bool cancelled = false;
    for (const FrameTable* table : checkedTables()) {
        // A run ends in two ways: by the cancel action, seen through the guard, or by a cancelled
        // save, seen through the flag that formTable() sets.
        if (guard.cancelled() || cancelled) {
            cancelled = true;
            break;
        }
        if (!takesPart(*table))
            continue;
        selectTable(table->tabl);
        lines.AddProtocolLine(LineKind::Done, tr("Формування зведеної таблиці..."), table->tabl);
        if (!formTable(*table, years, forming == Forming::Save ? &saving : nullptr, cancelled))
            continue;
        if (book && (grid().content().rowCount() > 0 || m_forming.emptyToPrint->isChecked())) {
            lines.AddProtocolLine(LineKind::Done, tr("Друк таблиці в файл..."), table->tabl);
            try {
                if (writeGridSheet(*book, firstSheet, tr("Звід сформовано ") + nowText(), labelledLines(), &guard)) {
                    // Cleared only after a sheet was really written, so if the first table fails
                    // or has no rows, the next one still counts as the first sheet.
                    firstSheet = false;
                    wroteSheet = true;
                }
            } catch (const std::exception& error) {
                LogStr(QString::fromUtf8(error.what()));
                lines.AddProtocolLine(LineKind::Error, QString::fromUtf8(error.what()), table->tabl);
            }
        }
        // A cancel that comes during the last table would otherwise miss the test at the head of
        // the loop, and the protocol would not mention it.
        cancelled = cancelled || guard.cancelled();
    }
    finishListProtocol(cancelled);
    // A cancelled run still shows the sheets finished before it stopped; a workbook without any
    // sheet written is not opened.
    if (book && wroteSheet)
        office::showWorkbook(*book);
}

// Writes the result already in the grid without summing again. No run is going on here, so a plain
// RunControl takes the place of the guard.
void TSummaryTables::printResult()
{
    if (!hasResult())
        return;
    Workbook book;
    RunControl control;
    if (writeGridSheet(book, true, tr("Звід сформовано ") + nowText(), labelledLines(), &control))
        office::showWorkbook(book);
}

} // namespace summaries
