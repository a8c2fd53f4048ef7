/*
 * Runs the breakdown from the window: the user's choices become a BreakdownChoice, its elements
 * are expanded once, and each table is formed from them and shown in the grid. From there it stays
 * on the screen or is written as a workbook sheet. In list mode the ticked tables go through the
 * same steps one after another into one workbook, with their progress in the protocol. The choice
 * behind the shown result is kept in m_formed, so that it can be printed later without forming it
 * again.
 */
#include "breakdown/ui/breakdown_window.h"

#include "core/database/connection.h"
#include "core/log.h"
#include "core/protocol/protocol_model.h"
#include "core/report/table_facts.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "core/ui/actions.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/run_guard.h"
#include "office/show_workbook.h"
#include "platform/data/mem_table.h"
#include "platform/workbook/workbook.h"

#include <QDate>
#include <QTime>

namespace breakdown {
namespace {

using report_frame::FrameTable;
using report_frame::levelCaption;
using report_frame::levelNumber;
using report_frame::networkLevelOf;
using enum ReportLevel;

QString titleLine()
{
    return QObject::tr("Розроблювальну таблицю сформовано ") + report_frame::TReportFrame::nowText();
}

} // namespace

TRTables::TRTables(QWidget* parent)
    : TReportFrame({.own = Command::RTablesAct,
                    .boxCaption = tr("Розроблювальні таблиці"),
                    .protocolFile = "RTableProtocol",
                    .subdivisionLevel = true,
                    .storageFile = "TRTables",
                    .modeCaptionPrefix = tr("Розроблювальні таблиці")},
                   parent)
{
    m_screen =
        makeAction(this, {"ActionRTable", tr("Формувати"), "view-refresh", "F3", tr("Формувати таблицю на екран")},
                   [this] { form(Forming::Screen); });
    m_file = makeAction(this,
                        {"ActionRTableAndPrint", tr("Формувати в файл"), "x-office-spreadsheet", "Ctrl+F3",
                         tr("Формувати таблиці в файл")},
                        [this] { form(Forming::File); });
    finishFrame({m_screen, m_file}, {});
    // Captions, subtotals and totals are bold, only element lines are not. The kind is read from
    // the table, not from a visible column, so hiding KIND in the grid does not affect it.
    grid().hooks.style = [this](int row, const GridColumn&, GridCellStyle& style) {
        const MemTable* rows = grid().table();
        if (rows && rows->value(row, "KIND").toInt() != int(BreakdownLine::Element))
            style.font.setBold(true);
    };
}

// Turns the state of the window into plain values. It may read the network from the database, so
// both callers call it inside their try blocks.
BreakdownChoice TRTables::choice(const std::vector<int>& years) const
{
    BreakdownChoice chosen;
    chosen.high = consolidationLevel();
    chosen.low = dataLevel();
    chosen.years = years;
    for (const Section& section : chosenSections())
        chosen.sections.emplace_back(section.roz, section.name);
    // The list is never left empty: a form without sections stands as section 0 with no name,
    // which is also the code the stored rows are then selected by.
    if (sectionForm().isEmpty() || chosen.sections.empty())
        chosen.sections = {{0, QString()}};
    // Years and sections need no network, so the tree is read only when the data level is a
    // network level, and no deeper than that level.
    if (levelNumber(chosen.low) >= levelNumber(rlObl)) {
        NetworkOptions options = wholeNetworkOptions();
        options.deepest = networkLevelOf(chosen.low);
        options.order.fill(networkOrder());
        chosen.network = std::make_shared<Network>(readNetwork(options));
    }
    for (const NetworkPlace& place : chosenElements())
        chosen.elements.push_back(place.key);
    for (const ReportLevel level : totalsLevels())
        chosen.totals.insert(level);
    return chosen;
}

// Makes the label and value pairs that stand over the result, both in the grid's header and on a
// sheet. A section without a name is shown by its code alone, so a form without sections gives
// "0".
std::vector<std::pair<QString, QStringList>> TRTables::labelledLines(const BreakdownChoice& choice) const
{
    QStringList years;
    for (const int year : choice.years)
        years << QString::number(year);
    std::vector<std::pair<QString, QStringList>> lines{{tr("Звіт. рік:"), {years.join(", ")}}};
    QStringList sections;
    for (const auto& [roz, name] : choice.sections)
        sections << (name.isEmpty() ? QString::number(roz) : QString("%1 %2").arg(roz).arg(name));
    lines.emplace_back(tr("Розріз:"), sections);
    if (levelNumber(choice.high) >= levelNumber(rlObl)) {
        QStringList names;
        for (const NetworkPlace& place : chosenElements())
            names << place.caption();
        lines.emplace_back(levelCaption(choice.high) + ":", names);
    }
    lines.emplace_back(tr("Рівень даних:"), QStringList{levelCaption(choice.low)});
    return lines;
}

// Returns false only when the choices do not pass the check. Once they do, the answer is true even
// if the run is cancelled or fails, since the user is told of a failure here or in formTable.
bool TRTables::form(Forming forming)
{
    // Forming to the screen takes one table even in list mode; only forming to a file in list mode
    // runs through the ticked tables.
    const bool single = forming == Forming::Screen || !isListMode();
    const std::optional<std::vector<int>> years = checkChoices(single);
    if (!years)
        return false;
    if (!single) {
        formList(*years);
        return true;
    }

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
    try {
        const BreakdownChoice chosen = choice(*years);
        const std::vector<BreakdownNode> elements = breakdownElements(chosen);
        // False means cancelled or table facts that could not be read; neither leaves anything to
        // write.
        if (!formTable(*table, chosen, elements, guard))
            return true;
        if (forming == Forming::File) {
            Workbook book;
            if (writeGridSheet(book, true, titleLine(), labelledLines(chosen), &guard))
                office::showWorkbook(book);
        }
    } catch (const DatabaseError& error) {
        // The log gets the table and the database's own message, the user a general one. The
        // result is cleared, so that no grid stands beside the failure.
        LogStr(table->tabl + ": " + error.message());
        clearResult();
        tell(QMessageBox::Critical, tr("Не вдається сформувати таблицю!"));
    } catch (const std::exception& error) {
        // The result is not cleared here: when only the workbook fails, the table already formed
        // stays on the screen.
        LogStr(QString::fromUtf8(error.what()));
        tell(QMessageBox::Critical, QString::fromUtf8(error.what()));
    }
    return true;
}

// Forms one table and shows it, for a single run and for a list alike. `choice` must hold at least
// one year, as the first is passed on with the result. DatabaseError goes through to the caller,
// which reports it in its own way.
bool TRTables::formTable(const FrameTable& table, const BreakdownChoice& choice,
                         const std::vector<BreakdownNode>& elements, RunControl& control)
{
    const std::optional<TableFacts> facts = readTableFacts(table.tabl);
    if (!facts) {
        // In list mode no message box is shown, as it would hold up the run at this table.
        if (!isListMode())
            tell(QMessageBox::Critical, tr("Не вдається сформувати таблицю!"));
        return false;
    }
    // The last result goes first: a big breakdown held twice would double the peak.
    clearResult();
    // Reset together with the result, so that a run cancelled or failed after this point leaves
    // nothing for printResult to print.
    m_formed.reset();
    std::unique_ptr<MemTable> rows = formBreakdown(GetReadTransaction(), *facts, choice, elements, control);
    if (!rows)
        return false;
    QStringList header{chosenForm() ? chosenForm()->caption() : QString(), table.tabl + "  " + table.name};
    for (const auto& [label, values] : labelledLines(choice))
        header << label + " " + values.join(", ");
    showResult(*facts, std::move(rows), choice.years.front(), header);
    grid().setColumnVisible("KIND", false);
    // Kept only once the result is shown, so m_formed is never set for a table that was not
    // completed.
    m_formed = choice;
    return true;
}

void TRTables::formList(const std::vector<int>& years)
{
    showProtocolPage();
    ProtocolModel& lines = protocol();
    startListProtocol(tr("Початок формування розроблювальних таблиць."));
    RunGuard guard(*this, cancelAction());
    Workbook book;
    bool firstSheet = true;
    bool cancelled = false;
    // The outer try covers the choice and the tree, which are read once for all tables: a failure
    // there ends the run. The inner one covers a single table: its failure becomes a protocol line
    // and the next table follows.
    try {
        const BreakdownChoice chosen = choice(years);
        const std::vector<BreakdownNode> elements = breakdownElements(chosen);
        for (const FrameTable* table : checkedTables()) {
            if (guard.cancelled()) {
                cancelled = true;
                break;
            }
            if (!takesPart(*table))
                continue;
            selectTable(table->tabl);
            lines.AddProtocolLine(LineKind::Done, tr("Формування розроблювальної таблиці..."), table->tabl);
            try {
                if (!formTable(*table, chosen, elements, guard)) {
                    // False has two causes, and the guard tells them apart. After a cancel the
                    // check at the top of the loop ends the run; otherwise just this table is
                    // skipped.
                    cancelled = guard.cancelled();
                    continue;
                }
                lines.AddProtocolLine(LineKind::Done, tr("Друк таблиці в файл..."), table->tabl);
                // The flag falls only after a sheet is really written. If the first of three
                // tables fails, the second still starts the workbook and the third is added to it.
                if (writeGridSheet(book, firstSheet, titleLine(), labelledLines(chosen), &guard))
                    firstSheet = false;
            } catch (const DatabaseError& error) {
                LogStr(table->tabl + ": " + error.message());
                clearResult();
                lines.AddProtocolLine(LineKind::Error, tr("Не вдається сформувати таблицю!"), table->tabl);
            } catch (const std::exception& error) {
                LogStr(QString::fromUtf8(error.what()));
                lines.AddProtocolLine(LineKind::Error, QString::fromUtf8(error.what()), table->tabl);
            }
        }
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        lines.AddProtocolLine(LineKind::Error, tr("Не вдається прочитати дерево установ!"));
    }
    // A cancel during the last table, or while its sheet is written, comes after the loop's own
    // check, so the guard is asked once more.
    cancelled = cancelled || guard.cancelled();
    finishListProtocol(cancelled);
    // With no sheet written there is nothing to show; after a cancel the sheets finished before it
    // are still shown.
    if (!firstSheet)
        office::showWorkbook(book);
}

void TRTables::printResult()
{
    if (!hasResult() || !m_formed)
        return;
    Workbook book;
    // Nothing here cancels this control: it is a plain one, not tied to the cancel action as a
    // RunGuard is.
    RunControl control;
    if (writeGridSheet(book, true, titleLine(), labelledLines(*m_formed), &control))
        office::showWorkbook(book);
}

} // namespace breakdown
