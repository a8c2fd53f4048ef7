/*
 * Works the window that sums sections for many facilities at once, from the choice of form and
 * table to the saved rows and the protocol. The fixture prepares a run over one territory's
 * facilities into section 0, and a helper ticks the sections, answers the dialogs and saves. The
 * tests compare the stored rows with sums read beforehand and look into the protocol for what was
 * saved or refused.
 */
#include "core/trees/master_trees.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/sections_tree.h"
#include "exchange/common/ui/conflict_dialog.h"
#include "summaries/ui/summary_roz_tables_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

using namespace summaries;
using exchange::TConfirmExpIpmTablesWarningDlg;
using report_frame::ReportLevel;

namespace {

class SummaryRozTablesWindowTest : public SampleFixture
{
protected:
    SummaryRozTablesWindowTest()
    {
        // The settings and trees are in place before the window is built, so that it opens with
        // them.
        settings().DefYear = 2026;
        settings().CurSysDataLevel = dlGrp;
        masterTrees().UpdateMainTrees();
        window = std::make_unique<TSummaryRozTables>();
        window->show();
        // The order matters: choosing the form starts a scan of its tables, and the scan has to
        // finish before a table can be ticked.
        window->chooseForm("F12");
        window->finishTableScan();
        window->tablesTree().checkTables({"F121000"});
        // One territory's facilities, through the filter.
        window->setConsolidationLevel(ReportLevel::rlLpu);
        // The filter is filled with territory 1, 1, 1 before it is switched on. The click below
        // then marks that territory in the tree.
        window->filters().UpdateLPZ_Filters({1, 1, 1});
        child<QAction>(*window, "ActionLpuFilter").setChecked(true);
        NetworkTree& tree = window->networkTree();
        tree.click(tree.network().GetLPZ_Node({1, 1, 1}));
        QComboBox& destination = child<QComboBox>(*window, "CBSvodRoz");
        // The destination is found by its section number, not by its place in the list.
        destination.setCurrentIndex(destination.findData(0));
    }

    void sumSections(const std::vector<int>& sections)
    {
        SectionsTree& tree = window->sectionsTree();
        std::vector<int> nodes;
        for (const int section : sections)
            nodes.push_back(tree.find("F12", section));
        // Leaves just the given sections ticked, so a second call in the same test does not
        // inherit those of the first.
        tree.checkOnly(nodes);
        // Ticks the box for all and confirms, so one answer covers the facilities that follow. The
        // object must live until the form call returns.
        OnDialog<TConfirmExpIpmTablesWarningDlg> replaceAll([](QDialog& dialog) {
            child<QCheckBox>(dialog, "CheckBoxToAll").setChecked(true);
            trigger(dialog, "BtnYes");
        });
        user.willAnswer(Answer::Yes);
        // A failed assertion leaves this helper alone; the calling test goes on after it.
        ASSERT_TRUE(window->form(TSummaryRozTables::Forming::Save));
        EXPECT_EQ(user.takeMessages(), QStringList{"Ви дійсно бажаєте сформувати звід із збереженням?"});
    }

    static QStringList territory(const QString& sections)
    {
        // Keeps the facilities apart by nlpu, so a sum stored under the wrong facility is noticed
        // even when the totals agree.
        return sqlRows("select nlpu, shstr, sum(p1), sum(p5) from F121000 where ogod = 2026 and obl = 1 and ngr = 1 "
                       "and ter = 1 and nlpu <> 0 and roz in ("
                       + sections + ") group by nlpu, shstr order by nlpu, shstr");
    }

    std::unique_ptr<TSummaryRozTables> window;
};

} // namespace

TEST_F(SummaryRozTablesWindowTest, SectionsOfTheTerritorysFacilitiesGoIntoTheDestination)
{
    const QStringList oneAndTwo = territory("1, 2");
    sumSections({1, 2});
    EXPECT_EQ(territory("0"), oneAndTwo);

    // Read after the first save, so section 0 already holds 1 and 2, and the second run must add
    // section 1 to that.
    const QStringList zeroAndOne = territory("0, 1");
    sumSections({0, 1});
    EXPECT_EQ(territory("0"), zeroAndOne);
    EXPECT_EQ(window->protocol().count(LineKind::Error), 0);
    EXPECT_TRUE(std::ranges::any_of(window->protocol().lines(), [](const ProtocolLine& line) {
        return line.cells.value(0) == "Розріз: 0 = сумі розрізів 0, 1";
    }));
}

TEST_F(SummaryRozTablesWindowTest, PreviewNeedsAnElementOfTheLevel)
{
    window->sectionsTree().checkOnly({window->sectionsTree().find("F12", 1)});
    window->selectTable("F121000");
    NetworkTree& tree = window->networkTree();
    // The summary is at facility level but a territory is selected, so the preview is refused with
    // a message.
    tree.setCurrentNode(tree.network().GetLPZ_Node({1, 1, 1}));
    EXPECT_FALSE(window->form(TSummaryRozTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList{"Виділіть необхідний елемент ЛПЗ рівня зводу!"});

    // Facility 10101 is of the right level: the preview succeeds without a message and leaves a
    // result in the window.
    tree.setCurrentNode(tree.network().GetLPZ_Node({1, 1, 1, 10101}));
    EXPECT_TRUE(window->form(TSummaryRozTables::Forming::Screen));
    EXPECT_EQ(user.takeMessages(), QStringList());
    EXPECT_TRUE(window->hasResult());
}

TEST_F(SummaryRozTablesWindowTest, ASaveOfOneTableShowsItsProtocol)
{
    // Switches to the mode of a single table before the table is chosen.
    child<QAction>(*window, "ActionTableMode").trigger();
    window->selectTable("F121000");
    sumSections({1, 2});
    auto& pages = child<QTabWidget>(*window, "PageControlView");
    // Page 1 holds the protocol. The save must make it visible, bring it to the front and keep the
    // action's check mark in step.
    EXPECT_TRUE(pages.isTabVisible(1));
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_TRUE(child<QAction>(*window, "ActionProtocolView").isChecked());
    EXPECT_TRUE(std::ranges::any_of(window->protocol().lines(), [](const ProtocolLine& line) {
        return line.cells.value(0) == "Збереження зводу...";
    }));
}

TEST_F(SummaryRozTablesWindowTest, ARestrictedUserSavesOnlyTheFacilityOnHisList)
{
    // Set after the fixture has built the window, so the rights have to be taken when the save
    // runs.
    currentUser().is_UserEditLPZList = true;
    currentUser().UserEditLPZList = {"1|1|1|10101|0"};
    // Covers the territory's other facilities in the destination section; code 0 is excluded
    // because it stands for the territory's own rows.
    const QString others = "select nlpu, shstr, p1 from F121000 where ogod = 2026 and roz = 0 and obl = 1 and ngr = 1 "
                           "and ter = 1 and nlpu not in (0, 10101) order by nlpu, shstr";
    const QStringList before = sqlRows(others);
    ASSERT_FALSE(before.isEmpty());

    sumSections({1, 2});
    EXPECT_EQ(sqlRows(others), before);
    QStringList refused;
    QStringList saved;
    for (const ProtocolLine& line : window->protocol().lines()) {
        // The facility code is the first word after " ЛПЗ: " in the key text, so the refusals and
        // the saves can be told apart by facility.
        if (line.cells.value(0) == "Даний заклад заборонено редагувати.")
            refused << line.cells.value(1).section(" ЛПЗ: ", 1).section(' ', 0, 0);
        if (line.cells.value(0) == "Збереження зводу...")
            saved << line.cells.value(1).section(" ЛПЗ: ", 1).section(' ', 0, 0);
    }
    EXPECT_EQ(saved, QStringList{"10101"});
    // An empty list would satisfy the check after it, so at least one refusal is required first.
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_FALSE(refused.contains("10101"));
}
