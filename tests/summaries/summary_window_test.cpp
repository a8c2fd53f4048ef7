/*
 * Runs the summary window against the sample database and checks both the rows it stores and the
 * protocol it writes. The fixture empties the shared keys, sets the year and rebuilds the trees
 * before opening the window. A typical test checks tables, chooses the summary and data levels,
 * adjusts the ticks, and starts the run through form(), with dialog handlers declared beforehand
 * to answer questions about old rows. stored() then reads what the run left behind, while sums()
 * computes the expected values from the data rows in the same text format.
 */
#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/trees/type_chooser.h"
#include "maintenance/ui/confirm_save_dialog.h"
#include "platform/widgets/grid/grid.h"
#include "summaries/table_output.h"
#include "summaries/ui/level_chooser.h"
#include "summaries/ui/summary_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace summaries;
using enum NetworkLevel;
using maintenance::TConfirmSaveDlg;

namespace {

// Data of whole facilities only: nlpu = 0 marks rows of a territory or higher, and a non-zero
// npodrazd marks a sub-division. Without both conditions the sums would count figures twice.
const QString facilityRows = "nlpu <> 0 and npodrazd = 0";

class SummaryWindowTest : public SampleFixture
{
protected:
    SummaryWindowTest()
    {
        // The shared keys outlive a window, and a run writes to them, so each test starts from
        // empty ones.
        sharedKeys() = {};
        settings().DefYear = 2026;
        masterTrees().UpdateMainTrees();
        open();
    }

    void open()
    {
        // The new window is built before the old one is deleted by the assignment. What a reopened
        // window is to take over must therefore be kept by the time close() returns, not in the
        // old window's destructor.
        window = std::make_unique<TSummary>();
        window->show();
    }

    SelectionPanel& panel() { return *window->findChild<SelectionPanel*>(); }
    NetworkTree& network() { return panel().networkTree(); }
    ProtocolModel& protocol() { return window->findChild<ProtocolPanel*>()->protocol(); }
    int node(const NetworkKey& key) { return network().network().GetLPZ_Node(key); }

    void choose(const QString& combo, int index)
    {
        child<QComboBox>(*window, combo).setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user,
        // so it is emitted here to make the window react.
        emit child<QComboBox>(*window, combo).activated(index);
    }

    void chooseLevels(NetworkLevel summary, NetworkLevel data)
    {
        // The summary level goes first because choosing it can move the data level. The data list
        // begins one level lower than the summary list, hence the - 1: the group is at index 1
        // there and at index 2 in cbDst.
        choose("cbDst", depthOf(summary));
        choose("cbSrc", depthOf(data) - 1);
    }

    /// Returns the boxes that came after the question.
    QStringList form(const QString& action = "StartFormingAct")
    {
        // Emptied so that row counts and notes belong to this run alone, also when a test forms
        // several times.
        protocol().clear();
        user.willAnswer(Answer::Yes);
        trigger(*window, action);
        // The first message is the question answered with Yes. What remains are boxes shown during
        // the run, and an empty list means that there were none.
        return user.takeMessages().mid(1);
    }

    QStringList notes()
    {
        QStringList texts;
        for (const ProtocolLine& line : protocol().lines())
            texts << line.cells.last();
        return texts;
    }

    // The rows exactly as they stand, one text for each. If the condition lets in more than one
    // node, codes repeat, which makes a comparison with sums() fail.
    static QStringList stored(const QString& table, const QString& condition)
    {
        return sqlRows(QString("select shstr, p1, p2, p3, p4, p5 from %1 where ogod = 2026 and %2 order by shstr")
                           .arg(table, condition));
    }

    static QStringList sums(const QString& table, const QString& condition)
    {
        const QStringList rows = sqlRows(QString("select shstr, sum(p1), sum(p2), sum(p3), sum(p4), sum(p5) from %1 "
                                                 "where ogod = 2026 and %2 group by shstr order by shstr")
                                             .arg(table, condition));
        // Guards against a condition that matches nothing: two empty lists would otherwise pass
        // for a correct summary.
        EXPECT_FALSE(rows.isEmpty());
        return rows;
    }

    static void giveRegionsOldRows()
    {
        // One row for each region, at region level, with code 1 and 7 in each of p1 to p5. These
        // differ from the real sums, so a test can tell kept rows from replaced ones.
        sql("insert into F201100 select 2026, 0, obl, 0, 0, 0, 0, 1, 7, 7, 7, 7, 7 from sobl");
    }

    // ngr = 0 picks the region's own rows; data below the region carries a group number.
    static QStringList region(int code) { return stored("F201100", QString("ngr = 0 and obl = %1").arg(code)); }
    static QStringList regionSums(int code)
    {
        return sums("F201100", facilityRows + QString(" and obl = %1").arg(code));
    }

    const QStringList oldRows = {"1|7.00|7.00|7.00|7.00|7.00"};
    std::unique_ptr<TSummary> window;
};

// Keep the returned handler in a variable for as long as the run lasts, since a discarded one
// would be gone before the dialog opens. The button name is captured by value because the handler
// outlives this call.
OnDialog<TConfirmSaveDlg> press(const QString& button)
{
    return OnDialog<TConfirmSaveDlg>([button](TConfirmSaveDlg& dialog) { trigger(dialog, button); });
}

} // namespace

TEST_F(SummaryWindowTest, FacilitiesSumUpToTheCountryLevelByLevel)
{
    // Taken before the stray row below is added, so its 500 is not part of the expected country
    // total.
    const QStringList decimals = sums("F201100", facilityRows);
    // Neither a facility that the directory lacks nor a sub-division counts.
    sql("insert into F201100 values (2026, 0, 1, 1, 1, 999, 0, 1, 500, 0, 0, 0, 0)");
    panel().formsTree().checkTables({"F121000", "F201100"});
    panel().sectionsTree().click(panel().sectionsTree().find("F12", 2));

    // The order is essential: each pass reads the level that the previous one stored, so the
    // country total is right only if all three are. The first pair gives the list its type and
    // lets the others be bare braces.
    for (const auto& [summary, data] : {std::pair(Territory, Facility), {Region, Territory}, {Root, Region}}) {
        chooseLevels(summary, data);
        EXPECT_EQ(form(), QStringList());
    }

    EXPECT_EQ(stored("F121000", "roz = 2 and obl = 2 and ngr = 2 and ter = 1 and nlpu = 0"),
              sums("F121000", "roz = 2 and nlpu in (10503, 20503)"));
    EXPECT_EQ(stored("F121000", "roz = 0 and obl = 3 and ngr = 0"),
              sums("F121000", "roz = 0 and obl = 3 and " + facilityRows));
    EXPECT_EQ(stored("F201100", "obl = 0"), decimals);
    // Sections 0 and 2 were ticked, so no summary row may appear in section 1 or for another year.
    EXPECT_EQ(sqlInt("select count(*) from F121000 where nlpu = 0 and (roz = 1 or ogod <> 2026)"), 0);
    // Only the last pass is left in the protocol: two sections of F121000 and then F201100.
    ASSERT_EQ(protocol().rowCount(), 3);
    EXPECT_EQ(protocol().lines()[2].cells.join('|'), "Рівень зводу|F201100|2026|(0)|(0)|(0)|(0)|(0)|(0)|Сформовано");
    EXPECT_EQ(sharedKeys().KeyTabl, "F201100");
}

TEST_F(SummaryWindowTest, OnlyTickedBranchesAreSummed)
{
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Region, Facility);
    // All nodes start ticked, so these clicks take away one facility, one group and one whole
    // region.
    network().click(node({1, 1, 1, 10301}));
    network().click(node({1, 2}));
    network().click(node({2}));
    // Region 1 lost part of its data but is still formed. Sub-divisions lie below the data level
    // and have no box at all.
    EXPECT_EQ(network().state(node({1})), PartlySummary);
    EXPECT_EQ(network().state(node({1, 1, 1, 10101, 1})), CheckStates::NoBox);
    trigger(*window, "TickCountAct");
    EXPECT_EQ(user.takeMessages().join("").simplified(), "Відмічено вузлів: зводу: 2 даних: 9");

    form();
    EXPECT_EQ(region(1), sums("F201100", "npodrazd = 0 and nlpu in (10101, 20101, 10302, 20501)"));
    // An unticked region gets no rows, not rows of zeros.
    EXPECT_EQ(region(2), QStringList());
    EXPECT_EQ(region(3), regionSums(3));

    // With only some nodes ticked, a click on the root clears them all. Otherwise the next run
    // would form more regions than the single one its notes show.
    network().click(Outline::Root);
    network().setCurrentNode(node({2}));
    child<QCheckBox>(*window, "PrimaryCare").setChecked(true);
    trigger(*window, "SelectByCareLevelAct");
    form();
    EXPECT_EQ(region(2), sums("F201100", "nlpu in (20503, 20504)"));
    EXPECT_EQ(notes(), QStringList{"Сформовано"});
}

TEST_F(SummaryWindowTest, SelectionByTypeAddsFacilitiesBelowTheCurrentNode)
{
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Region, Facility);
    network().click(Outline::Root);
    network().click(node({1, 1, 1, 10101}));
    network().setCurrentNode(node({1}));

    const OnDialog<TSelectLPUType> pick([](TSelectLPUType& dialog) {
        MemTable& types = *dialog.findChild<Grid*>()->table();
        // Writes the tick in each row, false included, so the outcome does not depend on what the
        // dialog had ticked on opening.
        for (int row = 0; row < types.rowCount(); ++row)
            types.setValue(row, "TICKED", types.integer(row, "ID") == 103);
        dialog.accept();
    });
    trigger(*window, "FacilityTypesAct");
    form();
    // 10101 was ticked by hand before the dialog and is still summed: the choice by type adds to
    // the ticks and does not replace them.
    EXPECT_EQ(region(1), sums("F201100", "npodrazd = 0 and nlpu in (10101, 10301, 10302)"));
    EXPECT_EQ(notes(), QStringList{"Сформовано"});
}

TEST_F(SummaryWindowTest, ANodeWithoutDataNodesIsEmptiedOnlyWhenASiblingHasSome)
{
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Facility, Subdivision);
    network().click(Outline::Root);
    network().click(node({1, 1}));
    const QStringList untouched = stored("F201100", "nlpu = 10302");

    const auto all = press("BtnYes");
    form();
    EXPECT_EQ(stored("F201100", "nlpu = 10101 and npodrazd = 0"), sums("F201100", "nlpu = 10101 and npodrazd > 0"));
    // 10301 has no sub-divisions to sum but shares territory {1, 1, 1} with 10101, which has some,
    // so its old rows are removed. 10302 keeps its own, and both get the same note.
    EXPECT_EQ(stored("F201100", "nlpu = 10301"), QStringList());
    EXPECT_EQ(stored("F201100", "nlpu = 10302"), untouched);
    EXPECT_EQ(notes().count("Відсутні вузли на рівні даних!"), 2);
}

TEST_F(SummaryWindowTest, OnOneLevelTheDestinationGetsTheSumsOfTheOthers)
{
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Facility, Facility);
    EXPECT_EQ(network().state(node({1, 1, 1, 10101})), Summary);

    // The only facility of its territory must not keep the root from being ticked.
    network().click(node({1, 2, 2, 10502}), Qt::ControlModifier);
    network().click(Outline::Root);
    EXPECT_EQ(network().state(node({1, 1, 1, 10101})), Data);
    network().click(Outline::Root);

    network().click(node({1, 1, 1, 20101}), Qt::ControlModifier);
    EXPECT_EQ(child<QComboBox>(*window, "DstLPZCmbBx").currentIndex(), 2);
    // The territory also contains 20101, but the destination is left out of its own sum: only
    // 10101 and 10301 are taken from here, and 10505 joins from region 3.
    network().click(node({1, 1, 1}));
    network().click(node({3, 2, 1, 10505}));
    const auto yes = press("BtnReplace");
    form();
    EXPECT_EQ(stored("F201100", "nlpu = 20101"), sums("F201100", "npodrazd = 0 and nlpu in (10101, 10301, 10505)"));
    EXPECT_EQ(notes(), QStringList{"Попередні дані видалено. Сформовано"});
}

TEST_F(SummaryWindowTest, ReplacingIsAskedAnewInEachRun)
{
    giveRegionsOldRows();
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Region, Facility);
    {
        // The handlers take the dialogs in order of declaration. Return, for region 1, keeps the
        // old rows without a protocol line; BtnYes, for region 2, covers region 3 as well.
        const OnDialog<TConfirmSaveDlg> enter(
            [](TConfirmSaveDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
        const auto all = press("BtnYes");
        form();
    }
    EXPECT_EQ(region(1), oldRows);
    EXPECT_EQ(region(2), regionSums(2));
    EXPECT_EQ(region(3), regionSums(3));
    EXPECT_EQ(protocol().rowCount(), 2);

    // The "yes to all" of the first run must not carry over. If it did, no dialog would open and
    // region 1 would be replaced instead of the run being cancelled.
    const OnDialog<TConfirmSaveDlg> escape([](TConfirmSaveDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    form();
    EXPECT_EQ(region(1), oldRows);
    EXPECT_TRUE(notes().join("").startsWith("Скасовано"));
}

TEST_F(SummaryWindowTest, AFailingInsertLeavesThatNodesOldRows)
{
    giveRegionsOldRows();
    // Turns down just one row: region 2, group 0, code 4. Other regions pass by obl, data below
    // the region by ngr, and the old row by its code 1. The insert therefore fails for one node
    // only, and the sums of regions 1 and 3 must still be stored.
    sql("alter table F201100 add check (obl <> 2 or ngr <> 0 or shstr <> 4)");
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Region, Facility);

    const auto all = press("BtnYes");
    const QStringList boxes = form();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Помилка при виконанні запиту: insert into F201100"));
    EXPECT_EQ(region(1), regionSums(1));
    EXPECT_EQ(region(2), oldRows);
    EXPECT_EQ(region(3), regionSums(3));
    ASSERT_EQ(protocol().rowCount(), 3);
    EXPECT_EQ(protocol().lines()[1].kind, LineKind::Error);
    EXPECT_TRUE(notes()[1].startsWith("Не сформовано, дані не змінено"));
}

TEST_F(SummaryWindowTest, ARestrictedUserFormsOnlyTheNodesOnHisList)
{
    giveRegionsOldRows();
    currentUser().is_UserEditLPZList = true;
    // Region 2 is listed itself. For region 1 only a group is listed, which does not permit
    // writing the region's rows.
    currentUser().UserEditLPZList = {"2|0|0|0|0", "1|1|0|0|0"};
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Region, Facility);

    // One handler is enough, because refused regions are passed over without asking about their
    // old rows.
    const auto yes = press("BtnYes");
    EXPECT_EQ(form(), QStringList());
    EXPECT_EQ(region(1), oldRows);
    EXPECT_EQ(region(2), regionSums(2));
    EXPECT_EQ(region(3), oldRows);
    ASSERT_EQ(protocol().rowCount(), 3);
    EXPECT_EQ(protocol().lines()[0].kind, LineKind::Error);
    EXPECT_EQ(notes()[0], "Даний заклад заборонено редагувати. Не сформовано, дані не змінено");
    EXPECT_EQ(protocol().lines()[2].kind, LineKind::Error);
}

TEST_F(SummaryWindowTest, AFailingTestForOldRowsSkipsTheNodeAndShowsOneBoxForTheTable)
{
    giveRegionsOldRows();
    sql("create exception unreadable 'unreadable'");
    // Raises the exception for the region rows of regions 1 and 2 only. Facility rows have a group
    // number and stay readable, so the sums can be computed and just the look for old rows fails.
    sql("create function readable(obl integer, ngr integer) returns boolean as "
        "begin if (obl < 3 and ngr = 0) then exception unreadable; return true; end");
    // A plain view of one table accepts writes in Firebird, so what the run stores for region 3
    // lands in F201100, where it is checked.
    sql("create view F201199 as select * from F201100 where readable(obl, ngr)");
    // The window supplies forms and nodes, then the table name is pointed at the view. Since the
    // request is altered by hand, the run is started directly and not through an action.
    const FacilitySummaryRequest request = [&] {
        panel().formsTree().checkTables({"F201100"});
        chooseLevels(Region, Facility);
        Selection selection = panel().selection();
        selection.forms[0].tables[0].tabl = "F201199";
        return FacilitySummaryRequest{2026, selection.forms, window->findChild<LevelChooser*>()->nodes()};
    }();

    RunControl control;
    TableOutput output(
        GetDatabase(), protocol(), [](const QString&) { return maintenance::ReplaceAnswer::Yes; },
        EditRights::everyNode());
    EXPECT_EQ(SummaryRun(GetReadTransaction(), output, protocol(), control).SummarizeByFacilities(request),
              RunResult::Failed);
    const QStringList boxes = user.takeMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Помилка при виконанні запиту: select first 1")) << boxes[0].toStdString();
    // Both unreadable regions get an error line, although only the first failure opened a box.
    EXPECT_EQ(protocol().count(LineKind::Error), 2);
    EXPECT_EQ(region(1), oldRows);
    EXPECT_EQ(region(2), oldRows);
    EXPECT_EQ(region(3), regionSums(3));
}

TEST_F(SummaryWindowTest, ACancelHalfWayLeavesEachNodeWhole)
{
    giveRegionsOldRows();
    panel().formsTree().checkTables({"F201100"});
    chooseLevels(Region, Facility);
    // The first protocol line triggers the cancel, so the run is stopped after region 1. Region 2
    // is then reported as cancelled, and region 3 is not reached and gets no line.
    QObject::connect(&protocol(), &ProtocolModel::rowsInserted, [&] { trigger(*window, "CancelFormingAct"); });

    const auto all = press("BtnYes");
    form();
    EXPECT_EQ(region(1), regionSums(1));
    EXPECT_EQ(region(2), oldRows);
    EXPECT_EQ(region(3), oldRows);
    ASSERT_EQ(protocol().rowCount(), 2);
    EXPECT_TRUE(protocol().lines()[1].cells[4].startsWith("(2)"));
    EXPECT_TRUE(notes()[1].startsWith("Скасовано користувачем"));
    EXPECT_TRUE(network().isEnabled());
}

TEST_F(SummaryWindowTest, SectionsOfEachTickedNodeSumIntoOne)
{
    trigger(*window, "BySectionsAct");
    // Neither attempt gets as far as the question, so no answer is prepared: first no table is
    // checked, then no node is ticked.
    trigger(*window, "StartFormingAct");
    panel().formsTree().checkTables({"F121000", "F201100"});
    trigger(*window, "StartFormingAct");
    EXPECT_EQ(user.takeMessages(), (QStringList{"Не вибрано жодної таблиці!", "Не вибрано жодного закладу!"}));

    SectionsTree& sections = panel().sectionsTree();
    EXPECT_EQ(sections.state(sections.find("F12", 0)), Summary);
    // Section 1 becomes the destination in place of section 0. The click on the root then ticks
    // the others as data, which leaves 0 and 2 to be summed.
    sections.click(sections.find("F12", 1), Qt::ControlModifier);
    sections.click(Outline::Root);
    network().click(node({1}));
    network().click(node({1, 1, 1, 10301}));
    const QStringList expected = sums("F121000", "nlpu = 10301 and roz in (0, 2)");

    const auto yes = press("BtnReplace");
    EXPECT_EQ(form(), QStringList{"Форма: F20\r\nНе вибрано жодного розрізу рівня даних!"});
    EXPECT_EQ(stored("F121000", "nlpu = 10301 and roz = 1"), expected);
    // Region 1 was ticked too, but it has no rows of its own and its facilities are not drawn in,
    // so nothing is stored for it. Its line is the first note.
    EXPECT_EQ(stored("F121000", "nlpu = 0"), QStringList());
    EXPECT_EQ(notes(), (QStringList{"Сформовано", "Попередні дані видалено. Сформовано",
                                    "Не вибрано жодного розрізу рівня даних!"}));
}

TEST_F(SummaryWindowTest, OutputToFileWritesABlockForEachNodeAndStoresNothing)
{
    giveRegionsOldRows();
    // Takes one line of the form away from region 2. With zero lines switched off below, that line
    // is printed only in the block of region 1.
    sql("delete from F201100 where obl = 2 and shstr = 3");
    // Makes the second table fail, to show that the first is still written and that the failure
    // gives one box and one error line.
    sql("drop table F202100");
    panel().formsTree().checkTables({"F201100", "F202100"});
    chooseLevels(Region, Facility);
    network().click(node({3}));
    trigger(*window, "PrintZeroStrAct");

    EXPECT_EQ(form("StartFormingPrintAct").size(), 1);
    EXPECT_EQ(protocol().rowCount(), 1);
    EXPECT_EQ(protocol().count(LineKind::Error), 1);
    EXPECT_EQ(region(1), oldRows);

    ASSERT_EQ(user.opened.size(), 1);
    const OpenedSheet sheet = openSpreadsheet(user.opened[0]).at(0);
    EXPECT_EQ(sheet.name, "Зведені таблиці");
    const QStringList lines = sheet.lines();
    EXPECT_EQ(lines.filter("Область: (").size(), 2);
    EXPECT_EQ(lines.filter("терапевти").size(), 1);
    // The last title starts the block of region 2. It must follow an empty line, and before that
    // the final line of region 1's block.
    const qsizetype secondBlock = lines.lastIndexOf("Звіт медичного закладу");
    EXPECT_EQ(lines.value(secondBlock - 1), "");
    EXPECT_TRUE(lines.value(secondBlock - 2).contains("Інший персонал")) << lines.join('\n').toStdString();
    QStringList totals;
    for (const QString& line : lines.filter("Усього посад"))
        totals << line.section('|', 2, 2);
    EXPECT_EQ(totals, sqlRows("select sum(p1) from F201100 where ogod = 2026 and shstr = 1 and obl < 3 and "
                              + facilityRows + " group by obl"));
}

TEST_F(SummaryWindowTest, TheDataLevelIsNeverAboveTheSummaryLevelAndBothAreKept)
{
    const auto levels = [&] {
        return child<QComboBox>(*window, "cbDst").currentText() + '/'
               + child<QComboBox>(*window, "cbSrc").currentText();
    };
    choose("cbDst", depthOf(Territory));
    EXPECT_EQ(levels(), "Територія/ЛПЗ");
    // A group cannot feed a territory, so the summary level moves up to the region. The next
    // choice works the other way and pulls the data level down to the sub-division.
    choose("cbSrc", 1);
    EXPECT_EQ(levels(), "Область/Група");
    choose("cbDst", depthOf(Subdivision));
    window->close();
    open();
    EXPECT_EQ(levels(), "Підрозділ/Підрозділ");

    settings().CurSysDataLevel = dlObl;
    panel().refresh(WM_RELOAD_CONFIG);
    // The reloaded configuration overrides the kept levels: with data level dlObl the window
    // starts at the group, summed from territories, and groups such as {3, 2} are ticked.
    EXPECT_EQ(levels(), "Група/Територія");
    EXPECT_EQ(network().state(node({3, 2})), Summary);
}
