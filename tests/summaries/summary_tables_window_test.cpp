/*
 * Drives the summary tables window from the choice of levels to the result and compares what comes
 * out with the sample database. The fixture sets the year and the data level, rebuilds the trees
 * and only then opens the window on F121000. Tests that form a summary choose the two levels, tick
 * nodes and call form() for the screen, the database or a file. Results are read back from the
 * grid, from F121000 by SQL, from the written workbook, or from the messages collected in user.
 */
#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_tree.h"
#include "exchange/common/ui/conflict_dialog.h"
#include "platform/data/mem_table.h"
#include "summaries/calculated/ui/form47_window.h"
#include "summaries/ui/summary_tables_window.h"
#include "summaries/ui/summary_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace summaries;
using exchange::TConfirmExpIpmTablesWarningDlg;
using report_frame::ReportLevel;

namespace {

class SummaryTablesWindowTest : public SampleFixture
{
protected:
    SummaryTablesWindowTest()
    {
        settings().DefYear = 2026;
        settings().CurSysDataLevel = dlGrp;
        masterTrees().UpdateMainTrees();
        window = std::make_unique<TSummaryTables>();
        window->show();
        window->chooseForm("F12");
        window->finishTableScan();
        window->selectTable("F121000");
    }

    void levels(ReportLevel consolidation, ReportLevel data)
    {
        window->setConsolidationLevel(consolidation);
        window->setDataLevel(data);
    }

    // The key runs from the region downwards: {1} is region 1, and further numbers narrow it to a
    // group, a territory and a facility. Levels have to be set before this, because they decide
    // what a click on the node means.
    void tick(const NetworkKey& key)
    {
        NetworkTree& tree = window->networkTree();
        tree.click(tree.network().GetLPZ_Node(key));
    }

    // Grid columns 0, 2 and 6 hold the row code, p1 and p5, so each text has the same three parts
    // as a row of regionSums() and regionRows().
    QStringList shown() const
    {
        const MemTable& rows = *window->grid().table();
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row)
            texts << rows.record(row).value(0).toString() + "|" + rows.record(row).value(2).toString() + "|"
                         + rows.record(row).value(6).toString();
        return texts;
    }

    // The sums a correct summary of region 1 must show, worked out by SQL alone. The join with
    // slpu drops data of nodes that the directory lacks, and the join with sras drops codes that
    // are not rows of F121000. Ordering by shstr lets the result be compared line by line with the
    // grid and the stored rows.
    static QStringList regionSums()
    {
        return sqlRows("select r.shstr, sum(t.p1), sum(t.p5) from F121000 t join slpu l on l.obl = t.obl and "
                       "l.ngr = t.ngr and l.ter = t.ter and l.nlpu = t.nlpu join sras r on r.nzap = 'F121000' and "
                       "r.shstr = t.shstr where t.ogod = 2026 and t.roz = 0 and t.obl = 1 group by r.shstr "
                       "order by r.shstr");
    }

    // The rows saved for region 1 itself. Zeros in ngr, ter and nlpu mark them as belonging to the
    // region and not to a node below it.
    static QStringList regionRows()
    {
        return sqlRows("select shstr, p1, p5 from F121000 where ogod = 2026 and roz = 0 and obl = 1 and ngr = 0 and "
                       "ter = 0 and nlpu = 0 order by shstr");
    }

    std::unique_ptr<TSummaryTables> window;
};

/// "100|12|3" of the grid against "100|12.00|3.00" of the database.
QStringList plain(QStringList rows)
{
    // Only a zero fraction goes: "12.00" becomes "12", while "12.50" stays as it is on both sides
    // of a comparison.
    for (QString& row : rows)
        row.replace(".00", "");
    return rows;
}

} // namespace

TEST_F(SummaryTablesWindowTest, RegionIsFormedShownAndSavedAndAskedBeforeItIsReplaced)
{
    levels(ReportLevel::rlObl, ReportLevel::rlLpu);
    tick({1});
    window->setListMode(false);

    ASSERT_TRUE(window->form(TSummaryTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList());
    const QStringList expected = plain(regionSums());
    ASSERT_FALSE(expected.isEmpty());
    // The grid shows the codes as the table's recoding does: 4.1 for 401.
    QStringList values = plain(shown());
    EXPECT_EQ(values.value(4).section('|', 0, 0), "4.1");
    QStringList sums = expected;
    // The codes differ in form, 4.1 against 401, so they are cut off before comparing: "4.1|12|3"
    // and "401|12|3" both become "12|3". Row order still ties each pair of sums together.
    for (QStringList* rows : {&values, &sums})
        for (QString& row : *rows)
            row = row.section('|', 1);
    EXPECT_EQ(values, sums);
    // Forming for the screen must store nothing. This has to be checked before the save below,
    // which fills the same rows.
    EXPECT_TRUE(regionRows().isEmpty());
    EXPECT_EQ(sharedKeys().KeyTabl, "F121000");
    EXPECT_EQ(sharedKeys().KeyObl, "1");

    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(window->form(TSummaryTables::Forming::Save));
    EXPECT_EQ(user.takeMessages(), QStringList{"Ви дійсно бажаєте сформувати звід із збереженням?"});
    EXPECT_EQ(plain(regionRows()), expected);

    // Saving again asks, and "Відмінити" leaves the rows.
    sql("update F121000 set p1 = 1 where ogod = 2026 and roz = 0 and obl = 1 and ngr = 0 and ter = 0 and nlpu = 0");
    const QStringList changed = regionRows();
    QString caption;
    // Starts as true, and the caption as empty, so that the checks below fail if the dialog never
    // opens.
    bool offeredForAll = true;
    OnDialog<TConfirmExpIpmTablesWarningDlg> cancel([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        // isVisibleTo() tells whether the box would show along with its dialog, whatever the
        // dialog's own visibility is at this moment.
        offeredForAll = child<QWidget>(dialog, "CheckBoxToAll").isVisibleTo(&dialog);
        trigger(dialog, "BtnCancel");
    });
    // Two questions come in turn: the general one, answered here, and then the dialog about
    // existing rows, answered by the handler above. Cancelling the second still makes form()
    // return true.
    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(window->form(TSummaryTables::Forming::Save));
    user.takeMessages();
    EXPECT_EQ(caption, "Підтвердження збереження зводу");
    EXPECT_FALSE(offeredForAll);
    // The update set p1 to 1 in each stored row. Had the second save replaced them, the sums would
    // be back and this comparison would fail.
    EXPECT_EQ(regionRows(), changed);
}

// The checks run in a fixed order, and each step here repairs the previous refusal to reach the
// next one: level, default region, nodes, year, tables. A refusal makes form() return false and
// leaves exactly one message.
TEST_F(SummaryTablesWindowTest, ChoicesAreCheckedBeforeAnythingRuns)
{
    window->setListMode(false);
    EXPECT_FALSE(window->form(TSummaryTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Оберіть необхідний рівень зводу!"});

    // Without a default region the groups have no boxes.
    levels(ReportLevel::rlGrp, ReportLevel::rlLpu);
    EXPECT_FALSE(window->form(TSummaryTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(),
              QStringList{"Не задана oбласть по замовченню. Оберіть необхідну oбласть в режимі фільтрації."});

    levels(ReportLevel::rlObl, ReportLevel::rlLpu);
    EXPECT_FALSE(window->form(TSummaryTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Оберіть необхідні ЛПЗ!"});

    // Still no node is ticked, yet the complaint is now about the year: at this level the missing
    // facilities do not stop the run first.
    levels(ReportLevel::rlGod, ReportLevel::rlLpu);
    window->yearListEdit().setText("20x5");
    EXPECT_FALSE(window->form(TSummaryTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Невірно задано значення звітного року!"});

    window->setListMode(true);
    // A range of years is accepted, which shows in the message moving on to the tables.
    window->yearListEdit().setText("2025-2026");
    EXPECT_FALSE(window->form(TSummaryTables::Forming::File));
    EXPECT_EQ(user.takeMessages(), QStringList{"Оберіть необхідні таблиці!"});
    EXPECT_FALSE(window->hasResult());
}

TEST_F(SummaryTablesWindowTest, OnlyTheSummaryWindowReachesThePreviousVersion)
{
    TSummary summary;
    EXPECT_EQ(child<QAction>(summary, "SummaryTablesAct").text(), "Зведені таблиці (попередня версія)");
    EXPECT_EQ(child<QAction>(summary, "SummaryRozTablesAct").text(), "Звід по розрізу (попередня версія)");

    TF47 form47;
    // findChild() gives a null pointer for a missing action, so absence can be tested without
    // failing the lookup itself.
    for (const char* previous : {"SummaryTablesAct", "SummaryRozTablesAct"})
        EXPECT_EQ(form47.findChild<QAction*>(previous), nullptr) << previous;
    // Shows that actions of this window can be found by name, so the null results above do mean
    // that the two actions are absent.
    EXPECT_NE(form47.findChild<QAction*>("SummaryAct"), nullptr);
}

TEST_F(SummaryTablesWindowTest, AListGoesToOneWorkbookWithASheetForEachTable)
{
    levels(ReportLevel::rlObl, ReportLevel::rlLpu);
    tick({1});
    // Nothing here calls setListMode(), so the test also relies on the window opening in list
    // mode, where the checked tables count and not the one selected by the fixture.
    window->tablesTree().checkTables({"F121000", "F122000"});
    ASSERT_TRUE(window->form(TSummaryTables::Forming::File));
    EXPECT_EQ(user.takeMessages(), QStringList());

    ASSERT_EQ(user.opened.size(), 1);
    const std::vector<OpenedSheet> sheets = openSpreadsheet(user.opened[0]);
    ASSERT_EQ(sheets.size(), 2u);
    const OpenedSheet& first = sheets[0];
    EXPECT_EQ(first.name, "F121000");
    EXPECT_TRUE(first.cell(1, 1).text.startsWith("Звід сформовано "));
    EXPECT_EQ(first.cell(1, 1).style.value("font-weight"), "bold");
    EXPECT_EQ(first.cell(4, 2).text, "Звіт. рік:");
    EXPECT_EQ(first.cell(4, 3).text, "2026");
    EXPECT_EQ(first.cell(5, 2).text, "Розріз:");
    EXPECT_EQ(first.cell(6, 2).text, "Область:");
    EXPECT_EQ(first.cell(6, 3).text, "Наддніпрянська область");
    // The sums of the last line of the grid stand in the sheet as numbers.
    const QStringList sums = regionSums();
    // Cells are counted from 1, so the number of lines is also the number of the last row. It
    // belongs to the highest code, as does the last entry of the sums, which are ordered by shstr.
    const int last = int(first.lines().size());
    EXPECT_EQ(first.cell(last, 1).text, "6.12");
    // The cell's value is compared as a number, so "12.50" in the database equals 12.5 in the
    // sheet. Column 3 of the sheet is p1, part 1 of the joined text.
    EXPECT_EQ(first.cell(last, 3).value.toDouble(), sums.last().section('|', 1, 1).toDouble());
    EXPECT_FALSE(first.titleRows.empty());
    EXPECT_EQ(sheets[1].name, "F122000");

    const std::vector<ProtocolLine>& lines = window->protocol().lines();
    EXPECT_EQ(lines.front().cells.value(0), "Початок формування зведених таблиць.");
    // Searches all lines, since the closing message need not be the last one, and compares only
    // its beginning.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const ProtocolLine& line) {
        return line.cells.value(0).startsWith("Формування таблиць виконано.");
    }));
}

TEST_F(SummaryTablesWindowTest, ARestrictedUserIsRefusedTheRegionAndToldSo)
{
    currentUser().is_UserEditLPZList = true;
    // The list names one facility inside region 1. That gives no right to the region's own rows,
    // whose entry would be "1|0|0|0|0".
    currentUser().UserEditLPZList = {"1|1|1|10101|0"};
    levels(ReportLevel::rlObl, ReportLevel::rlLpu);
    tick({1});
    window->setListMode(false);

    user.willAnswer(Answer::Yes);
    // The refusal comes after the question and does not make form() return false, so only the
    // message and the missing rows reveal it.
    ASSERT_TRUE(window->form(TSummaryTables::Forming::Save));
    EXPECT_EQ(user.takeMessages(), QStringList({"Ви дійсно бажаєте сформувати звід із збереженням?",
                                                "Даний заклад заборонено редагувати."}));
    EXPECT_TRUE(regionRows().isEmpty());
}
