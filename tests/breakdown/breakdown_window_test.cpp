/*
 * Drives the breakdown window the way a user would and checks what comes out: grid, messages,
 * protocol and the opened workbook. The fixture leaves the window on one table, F121000, with the
 * year 2026; a test then sets levels and network and calls form(). Expected message lists hold
 * only what has come since the last takeMessages(), so each run that is checked has to be followed
 * by its own call.
 */
#include "breakdown/ui/breakdown_window.h"
#include "core/report/table_facts.h"
#include "core/trees/master_trees.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_tree.h"
#include "platform/data/mem_table.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"

#include <QAction>
#include <QLineEdit>

using namespace breakdown;

namespace {

class BreakdownWindowTest : public SampleFixture
{
protected:
    // Settings and trees are prepared before the window is created, so that it opens on them. Then
    // the form is chosen, its table scan finished, and only after that a table selected, so the
    // selection doesn't depend on a scan still under way.
    BreakdownWindowTest()
    {
        settings().DefYear = 2026;
        settings().CurSysDataLevel = dlGrp;
        masterTrees().UpdateMainTrees();
        window = std::make_unique<TRTables>();
        window->show();
        window->chooseForm("F12");
        window->finishTableScan();
        window->selectTable("F121000");
        window->setListMode(false);
    }

    // Chooses region 1 with its facilities as lines. Tests that compare with the database have to
    // filter on obl = 1 to match.
    void regionByFacilities()
    {
        window->setConsolidationLevel(ReportLevel::rlObl);
        window->setDataLevel(ReportLevel::rlLpu);
        NetworkTree& tree = window->networkTree();
        tree.click(tree.network().GetLPZ_Node({1}));
        // Subtotals by territory only.
        child<QAction>(*window, "ActionTotal4").setChecked(false);
    }

    /// Forms F121000 and F122000 in one list run to the workbook, which it reads back.
    std::vector<OpenedSheet> formBothTablesToWorkbook()
    {
        // The window stays in list mode afterwards; a later run for a single table would have to
        // switch it back.
        window->setListMode(true);
        window->tablesTree().checkTables({"F121000", "F122000"});
        EXPECT_TRUE(window->form(TRTables::Forming::File));
        EXPECT_EQ(user.takeMessages(), QStringList());
        // ASSERT_EQ can't be used in a function that returns a value, so a wrong count is only
        // recorded here. The size is tested again below to keep opened[0] from being read on an
        // empty list.
        EXPECT_EQ(user.opened.size(), 1);
        return user.opened.size() == 1 ? openSpreadsheet(user.opened[0]) : std::vector<OpenedSheet>();
    }

    std::unique_ptr<TRTables> window;
};

} // namespace

TEST_F(BreakdownWindowTest, FacilitiesOfARegionStandWithTheirRowsAndTerritoriesAreSummed)
{
    // A facility without rows still has its line, of zeros.
    sql("delete from F121000 where ogod = 2026 and roz = 0 and nlpu = 10101");
    regionByFacilities();
    ASSERT_TRUE(window->form(TRTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList());

    // Keyed by facility and row code. A line "10101|3|12.5" is stored as 12.5 under "10101|3".
    QHash<QString, double> stored;
    for (const QString& line :
         sqlRows("select cast(nlpu as integer), cast(shstr as integer), p1 from F121000 where ogod = 2026 and roz = 0 "
                 "and obl = 1 and nlpu <> 0 and npodrazd = 0"))
        stored[line.section('|', 0, 1)] = line.section('|', 2).toDouble();
    const int facilities = sqlInt("select count(*) from slpu where obl = 1");
    const int territories = sqlInt("select count(*) from ster where obl = 1 and ter <> 0");
    // With one territory its subtotal would equal the region total, and a sum that is never reset
    // would go unnoticed.
    ASSERT_GT(territories, 1);

    const MemTable& rows = *window->grid().table();
    const TableFacts& facts = *window->resultTable();
    int code = 0;
    int blocks = 0;
    int elementLines = 0;
    int subtotals = 0;
    int zeroLines = 0;
    double territory = 0;
    double region = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString shown = rows.text(row, "SHSTR1");
        const double p1 = rows.number(row, "P1");
        switch (BreakdownLine(rows.value(row, "KIND").toInt())) {
        case BreakdownLine::Caption:
            // The caption shows the row's printed code. It is looked up in the layout to get the
            // whole-number code that the keys of stored use, and it holds for the element lines up
            // to the next caption.
            code = *facts.layout.rows()[*facts.layout.findShown(shown)].code.whole();
            territory = region = 0;
            ++blocks;
            break;
        case BreakdownLine::Element:
            // value() gives 0 for a key that isn't there, which is what the lines of the emptied
            // facility 10101 should show.
            EXPECT_EQ(p1, stored.value(shown + "|" + QString::number(code))) << shown.toStdString() << " " << code;
            zeroLines += shown == "10101" && p1 == 0;
            territory += p1;
            region += p1;
            ++elementLines;
            break;
        case BreakdownLine::Subtotal:
            EXPECT_EQ(p1, territory);
            // The territory sum starts again after each subtotal, while the region sum runs on to
            // the total. Territories of 5 and 7 give subtotals 5 and 7 and a total of 12.
            territory = 0;
            ++subtotals;
            break;
        case BreakdownLine::Total:
            EXPECT_EQ(p1, region);
            EXPECT_TRUE(rows.text(row, "NAIM").startsWith("Всього: "));
            break;
        }
    }
    EXPECT_EQ(blocks, facts.layout.rows().size());
    // Every facility appears under every table row: 3 rows and 4 facilities would make 12 element
    // lines.
    EXPECT_EQ(elementLines, blocks * facilities);
    EXPECT_EQ(subtotals, blocks * territories);
    // Counts only lines of 10101 with a zero, so a line that is missing or holds a leftover value
    // makes the count fall short.
    EXPECT_EQ(zeroLines, blocks);
}

TEST_F(BreakdownWindowTest, NothingRunsWithoutAFacilityOrWithABadYear)
{
    window->setConsolidationLevel(ReportLevel::rlObl);
    window->setDataLevel(ReportLevel::rlLpu);
    EXPECT_FALSE(window->form(TRTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Оберіть необхідні ЛПЗ!"});
    EXPECT_FALSE(window->hasResult());

    // Years by sections need no facility: none has been chosen, yet the complaint is now about the
    // year, and the run with a valid range succeeds.
    window->setConsolidationLevel(ReportLevel::rlGod);
    window->setDataLevel(ReportLevel::rlRoz);
    window->yearListEdit().setText("20x5");
    EXPECT_FALSE(window->form(TRTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Невірно задано значення звітного року!"});

    // Years by sections: the sections are the lines, summed for each year.
    window->yearListEdit().setText("2025-2026");
    ASSERT_TRUE(window->form(TRTables::Forming::Screen));
    const MemTable& rows = *window->grid().table();
    // Row 1 is the line of section 0 and row 2 already the total of that block.
    EXPECT_EQ(rows.text(1, "SHSTR1"), "0");
    EXPECT_EQ(rows.text(2, "NAIM"), "Всього: ");
}

TEST_F(BreakdownWindowTest, ATickedListGoesToAWorkbookWithASheetForEachTable)
{
    regionByFacilities();
    const std::vector<OpenedSheet> sheets = formBothTablesToWorkbook();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "F121000");
    EXPECT_EQ(sheets[1].name, "F122000");
    // Only the opening words of this cell and of the protocol line further down are compared; the
    // text after them is left open.
    EXPECT_TRUE(sheets[0].cell(1, 1).text.startsWith("Розроблювальну таблицю сформовано "));
    EXPECT_FALSE(sheets[0].lines().filter("Разом: ").isEmpty());
    EXPECT_TRUE(std::ranges::any_of(window->protocol().lines(), [](const ProtocolLine& line) {
        return line.cells.value(0).startsWith("Формування таблиць виконано.");
    }));
}

TEST_F(BreakdownWindowTest, ATableWithoutRowsIsToldOfAndLeftOut)
{
    sql("delete from F122000");
    // The fixture scanned the tables while F122000 still had rows. Choosing the form again repeats
    // the scan, so the window knows the table is empty now.
    window->chooseForm("F12");
    window->finishTableScan();
    regionByFacilities();

    window->selectTable("F122000");
    // True doesn't promise a result: an empty table ends in a message and hasResult() is false,
    // whereas invalid input makes form() return false.
    EXPECT_TRUE(window->form(TRTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Відсутні дані в таблиці \"F122000\"!"});
    EXPECT_FALSE(window->hasResult());

    // In a list run it gets its warning and no sheet, and the run goes on.
    const std::vector<OpenedSheet> sheets = formBothTablesToWorkbook();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, "F121000");
    // In a list run the warning goes to the protocol, with the table code in the second cell; the
    // helper has already checked that no message was shown.
    EXPECT_TRUE(std::ranges::any_of(window->protocol().lines(), [](const ProtocolLine& line) {
        return line.cells.value(0) == "Відсутні дані в таблиці!" && line.cells.value(1) == "F122000";
    }));
}
