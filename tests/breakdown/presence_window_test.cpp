/*
 * Checks the window that lists, for chosen years, tables, sections and network nodes, whether data
 * exist. The first test goes from rejected input to a full run and counts the facility lines
 * against the database; the second covers a table whose data table is gone. form() returns false
 * with one message when input is refused, and otherwise fills lines().
 */
#include "breakdown/ui/presence_window.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"
#include "platform/data/mem_table.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QLineEdit>

#include <numeric>

using namespace breakdown;

namespace {

class PresenceWindowTest : public SampleFixture
{
protected:
    PresenceWindowTest()
    {
        settings().DefYear = 2026;
        masterTrees().UpdateMainTrees();
        window = std::make_unique<TControlDataTables>();
        window->show();
    }

    std::unique_ptr<TControlDataTables> window;
};

} // namespace

TEST_F(PresenceWindowTest, EveryFacilityHasItsLineAndEmptyTablesHaveNoData)
{
    SelectionPanel& panel = window->selection();
    window->yearsEdit().setText("20x5");
    // Nothing is ticked in the network yet either, but the year is complained of first and alone.
    EXPECT_FALSE(window->form());
    EXPECT_EQ(user.takeMessages(), QStringList{"Невірно задано значення звітного року!"});

    window->yearsEdit().setText("2025-2026");
    panel.formsTree().checkTables({"F121000", "F202100"});
    EXPECT_FALSE(window->form());
    EXPECT_EQ(user.takeMessages(), QStringList{"Оберіть необхідні ЛПЗ!"});
    // Each node stands for its own rows: all of them.
    std::vector<int> nodes(panel.networkTree().network().size());
    // check() takes node indices, so 0 to size - 1 ticks the whole network.
    std::iota(nodes.begin(), nodes.end(), 0);
    panel.networkTree().check(nodes);
    std::vector<int> sections;
    for (const int roz : {0, 1, 2})
        sections.push_back(panel.sectionsTree().find("F12", roz));
    panel.sectionsTree().check(sections);
    ASSERT_TRUE(window->form());
    EXPECT_EQ(user.takeMessages(), QStringList());

    const MemTable& lines = window->lines();
    const int facilities = sqlInt("select count(*) from slpu");
    QHash<QString, int> present;
    QHash<QString, int> facilityLines;
    for (int row = 0; row < lines.rowCount(); ++row) {
        const QString table = lines.text(row, "table_code");
        if (table == "F202100") {
            EXPECT_FALSE(lines.value(row, "data_exists").toBool());
        }
        // Leaves out nodes above the facilities and the subdivisions beneath them, so that each
        // facility counts once for a year and section.
        if (lines.value(row, "lpu").toInt() == 0 || lines.value(row, "podr").toInt() != 0)
            continue;
        ++facilityLines[table];
        if (lines.value(row, "data_exists").toBool()) {
            ++present[table];
            EXPECT_FALSE(lines.text(row, "rows").isEmpty());
        }
    }
    // Two years by three sections: 5 facilities would give 2 * 3 * 5 = 30 lines, and for F121000
    // each of them must have data.
    EXPECT_EQ(facilityLines.value("F121000"), 2 * 3 * facilities);
    EXPECT_EQ(present.value("F121000"), 2 * 3 * facilities);
    EXPECT_EQ(present.value("F202100"), 0);
}

TEST_F(PresenceWindowTest, ATableWithoutItsDataTableIsOneLine)
{
    // Dropped after the fixture has opened the window, so the missing table is met during the run.
    // That isn't a failure: form() returns true and the line itself says so.
    sql("drop table F202100");
    SelectionPanel& panel = window->selection();
    panel.formsTree().checkTables({"F202100"});
    panel.networkTree().check({0});
    ASSERT_TRUE(window->form());
    ASSERT_EQ(window->lines().rowCount(), 1);
    EXPECT_EQ(window->lines().text(0, "data_exists_text"), "Відсутня таблиця!");
}
