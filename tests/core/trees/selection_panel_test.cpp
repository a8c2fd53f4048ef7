/*
 * Drives a panel of form, section and network trees over the sample database and checks what comes
 * out of it: the selection to run, the shared report keys and the combo boxes tied to the trees.
 * Tests click nodes, fire actions or change tables through SQL, then mostly compare a one-line
 * text of the selection, so that order counts as well as content. The keys and settings live
 * outside the fixture, which therefore resets them before a panel is opened. Refreshes travel as
 * posted messages, so some tests run the event loop before they look at the result.
 */
#include "core/ui/trees/selection_panel.h"

#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/table_combos.h"
#include "core/ui/trees/tree_keys.h"
#include "core/ui/trees/type_chooser.h"
#include "platform/widgets/grid/grid.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

class SelectionPanelTest : public SampleFixture
{
protected:
    SelectionPanelTest()
    {
        // Both sets of keys are reached through free functions, so a choice made by an earlier
        // test in the same process would otherwise become the starting position here.
        sharedKeys() = previousKeys() = {};
        // This year ends up in the keys when nothing else is chosen: a panel opened without
        // SameKeys yields ReportKey{2026}.
        settings().DefYear = 2026;
        masterTrees().UpdateMainTrees();
    }

    // Call this once per test: the layout is installed on the fixture's window, and Qt refuses a
    // second one on the same widget. The window owns the panel, so the returned reference holds as
    // long as the fixture.
    SelectionPanel& open(const SelectionOptions& options = {})
    {
        auto* panel = new SelectionPanel(&window, options);
        (new QHBoxLayout(&window))->addWidget(panel);
        window.show();
        return *panel;
    }

    // Without a table the click lands on the form's own node. A click toggles, so a second call
    // can take ticks away again.
    static void tick(SelectionPanel& panel, const QString& form, const QString& table = {})
    {
        panel.formsTree().click(panel.formsTree().find(form, table));
    }

    static void choose(QComboBox& box, int row)
    {
        // Setting the index from code does not emit activated(), which Qt keeps for choices by the
        // user, so the signal is sent by hand.
        box.setCurrentIndex(row);
        emit box.activated(row);
    }

    /// Each table with the sections to run, then each node's facility or region code.
    static QString summary(const Selection& selection)
    {
        // A form's tables come first, then its sections, then the network nodes after all forms.
        // Table F122000 with sections 0 and 2 and facility 10302 gives "F122000 /0 /2 @10302".
        QStringList parts;
        for (const SelectedForm& form : selection.forms) {
            for (const ReportTable& table : form.tables)
                parts << table.tabl;
            for (const Section& section : form.sectionsToRun())
                parts << u'/' + QString::number(section.roz);
        }
        for (const NetworkPlace& node : selection.nodes)
            parts << u'@' + QString::number(node.key.code(node.level));
        return parts.join(u' ');
    }

    QWidget window;
};

TEST_F(SelectionPanelTest, SectionsFollowTheTickedForms)
{
    SelectionPanel& panel = open();
    SectionsTree& sections = panel.sectionsTree();
    tick(panel, "F12", "F122000");
    // Section 0 is ticked along with the table, so this click adds 2 and the form runs /0 and /2.
    sections.click(sections.find("F12", 2));
    tick(panel, "F20", "F202100");
    // The result follows the tree and not this list: 10302 comes before region 3, and {9} leaves
    // no trace.
    panel.networkTree().checkKeys({{3}, {1, 1, 2, 10302}, {9}});
    EXPECT_EQ(summary(panel.selection()), "F122000 /0 /2 F202100 /0 @10302 @3");

    // With the checks off, the selection is the current position alone. The ticks are kept, so
    // switching the table checks back on brings the earlier tables and sections back, while the
    // network part stays at @0.
    panel.setTableChecks(false);
    panel.setNetworkChecks(false);
    panel.positionOn("F12", "F121000");
    EXPECT_EQ(summary(panel.selection()), "F121000 /0 @0");
    panel.setTableChecks(true);
    EXPECT_EQ(summary(panel.selection()), "F122000 /0 /2 F202100 /0 @0");

    // F12 has sections, so unticking them leaves it with none to run, while F20 still runs section
    // 0.
    sections.checkOnly({});
    EXPECT_EQ(summary(panel.selection()), "F122000 F202100 /0 @0") << "no section is ticked in the user's place";
    trigger(panel, "SelZeroRozAct");
    EXPECT_EQ(summary(panel.selection()), "F122000 /0 F202100 /0 @0");

    tick(panel, "F12");
    EXPECT_TRUE(sections.outline().isEmpty());
}

TEST_F(SelectionPanelTest, TreesCombosAndSharedKeysStayInStep)
{
    SelectionPanel& panel = open({.tableChecks = false, .networkChecks = false});
    TableCombos tables(panel, &window);
    NetworkCombos places(&window);
    places.follow(panel.networkTree());
    const QSignalSpy changes(&panel, &SelectionPanel::currentChanged);
    const ReportKeys& keys = sharedKeys();

    choose(*tables.cbForms, tables.cbForms->findData("F12"));
    choose(*tables.cbTables, 1);
    choose(*tables.cbRoz, 2);
    // One signal per choice: a combo box that moves its tree must not cause a second round of
    // changes.
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(QStringList({keys.KeyFormName, keys.KeyTabl, keys.KeyRozForm, keys.KeyRoz, keys.KeyRozName}).join(u'|'),
              "Звіт про захворювання населення|F122000|F12|2|Сільські жителі");

    panel.sectionsTree().setCurrentIndex({});
    GetKeys(nullptr, &panel.sectionsTree(), nullptr, nullptr);
    EXPECT_EQ(keys.KeyRozForm + u'|' + keys.KeyRoz, "|") << "a tree with sections but none chosen";
    // A form without sections gets section 0 under its own name, unlike the empty pair above, and
    // its section box is disabled.
    panel.positionOn("F20", "F201100");
    EXPECT_EQ(keys.KeyRozForm + u'|' + keys.KeyRoz, "F20|0");
    EXPECT_FALSE(tables.cbRoz->isEnabled());

    panel.networkTree().FocusLPZ_Tree({1, 2, 1, 20502, 2});
    EXPECT_EQ(places.box(NetworkLevel::Subdivision)->currentText(), "Амбулаторія с. Дібрівка");
    // Choosing a group drops the territory, facility and subdivision focused before. The territory
    // list is filled for the new group but has no current row, so the facility box below it stays
    // disabled.
    choose(*places.box(NetworkLevel::Group), 0);
    EXPECT_EQ(keys.key(), (ReportKey{2026, 0, 1, 1}));
    EXPECT_EQ(keys.KeyNgrName + u'|' + keys.KeyNlpuName, "Міста|");
    EXPECT_TRUE(KeysChanged());
    EXPECT_EQ(places.box(NetworkLevel::Territory)->itemText(0), "м. Вербичі");
    EXPECT_EQ(places.box(NetworkLevel::Territory)->currentIndex(), -1);
    EXPECT_FALSE(places.box(NetworkLevel::Facility)->isEnabled());
    // The year comes from the argument and the place from the boxes, so the shared year 2026 does
    // not get in.
    EXPECT_EQ(GetCbKeys(2025, *tables.cbRoz, places).key(), (ReportKey{2025, 0, 1, 1}));
}

TEST_F(SelectionPanelTest, OpensOnTheSharedKeysOnlyWithSameKeys)
{
    const ReportKey key{2025, 1, 2, 2, 1, 10503};
    for (const bool sameKeys : {true, false}) {
        settings().SameKeys = sameKeys;
        sharedKeys().setKey(key);
        sharedKeys().KeyForm = sharedKeys().KeyRozForm = "F12";
        sharedKeys().KeyTabl = "F122000";

        QWidget other;
        new SelectionPanel(&other, {.tableChecks = false});
        // The refresh is delivered while the window is still hidden, so it must not disturb the
        // starting position taken when the window is shown.
        postRefresh(WM_UPDATE_FORM_TREE);
        QCoreApplication::processEvents();
        other.show();

        EXPECT_EQ(sharedKeys().key(), sameKeys ? key : ReportKey{2026});
        EXPECT_EQ(sharedKeys().KeyTabl, sameKeys ? "F122000" : "");
    }
}

TEST_F(SelectionPanelTest, RefreshesKeepTheChoiceAndWaitWhileHiddenOrLocked)
{
    SelectionPanel& panel = open();
    tick(panel, "F12");
    panel.networkTree().checkKeys({{2}});
    // The new table belongs to a form whose tables are all ticked. It must appear in the tree
    // without being ticked, so the selection further down still lists two tables.
    sql("insert into stables (shifr, tabl, nazv, kgraf, len) values ('F12', 'F120100', 'Нова', 2, 9)");
    sql("insert into sobl values (4, 'Азовська', 4)");
    sql("delete from spraz");
    settings().SortOblLPUTree = TreeOrder::ByName;

    window.hide();
    TUpdateMessages messages;
    messages.Add(WM_UPDATE_FORM_TREE);
    messages.Add(WM_UPDATE_LPZ_TREE);
    messages.PostMessages();
    EXPECT_EQ(panel.formsTree().find("F12", "F120100"), Outline::None);

    // Showing the window is enough to carry out the refreshes held back while it was hidden; no
    // event loop runs in between.
    window.show();
    EXPECT_NE(panel.formsTree().find("F12", "F120100"), Outline::None);
    EXPECT_EQ(panel.networkTree().outline().caption(1), "Азовська");
    EXPECT_EQ(summary(panel.selection()), "F121000 F122000 /0 @2");
    EXPECT_TRUE(panel.sectionsTree().outline().isEmpty()) << "the last section is gone";

    // Reads the selection anew at each call; it relies on F121000 being the first ticked table.
    const auto status = [&] { return panel.selection().forms[0].tables[0].status; };
    sql("delete from f121000");
    refreshTableStatus("F121000", &window);
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), TableStatus::HasData) << "a window does not hear its own message";

    // A disabled panel holds the refresh back as a hidden one does, so the status changes only
    // after it is enabled and events are processed.
    panel.setEnabled(false);
    postRefresh(WM_TABLES_CHANGED);
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), TableStatus::HasData);
    panel.setEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), TableStatus::Empty);
}

TEST_F(SelectionPanelTest, TheTableFilterAndTheEmptyOptionNarrowTheTree)
{
    SelectionPanel& panel = open({.tableFilter = true});
    const FormsTree& tree = panel.formsTree();
    panel.ShowEmptyAct->setChecked(false);
    EXPECT_EQ(tree.find("F20", "F202100"), Outline::None);

    auto& filter = child<QLineEdit>(panel, "TableFilterEdit");
    filter.setText("Штати");
    // The filter is submitted with Return, as a user would do it, after the text is set.
    QTest::keyClick(&filter, Qt::Key_Return);
    EXPECT_EQ(tree.outline().size(), 3);
    EXPECT_TRUE(tree.isExpanded(tree.indexOf(tree.find("F20"))));

    trigger(panel, "RemoveTableFilter");
    EXPECT_NE(tree.find("F12"), Outline::None);
}

TEST_F(SelectionPanelTest, NetworkActionsTickByLevelAndByType)
{
    SelectionPanel& panel = open();
    panel.networkTree().FocusLPZ_Tree({3});
    trigger(panel, "SelectAllChildGrpAct");
    {
        // The script has to be in place before the action opens the dialog, and the block ends its
        // life before the next step.
        OnDialog<TSelectLPUType> pick([](TSelectLPUType& dialog) {
            Grid& grid = *dialog.findChild<Grid*>();
            grid.table()->locate("ID", 205);
            grid.setCurrentField("NAME");
            QTest::keyClick(&grid, Qt::Key_Space);
            dialog.accept();
        });
        trigger(panel, "SelectLPUByTypeAct");
    }
    // The groups ticked by the first action stay ticked: 1 and 2 are group codes, and 20505 was
    // added by type 205.
    EXPECT_EQ(summary(panel.selection()), "@1 @2 @20505");

    trigger(panel, "ShowCheckedLPUNodsInfoAct");
    // simplified() folds line breaks and padding into single spaces, so the layout of the message
    // is free. The counts match the line above: two groups and one facility make three.
    EXPECT_TRUE(user.takeMessages().value(0).simplified().endsWith(
        "Область: 0 Група: 2 Територія: 0 ЛПЗ: 1 Підрозділ: 0 Всього: 3"));

    // Ticking with the subtree works like a click with Ctrl, so the second time it unticks all again.
    trigger(panel, "SelectWithChildAct");
    EXPECT_TRUE(summary(panel.selection()).startsWith("@3 "));
    trigger(panel, "SelectWithChildAct");
    // The groups and the facility ticked earlier lie under region 3, so unticking its subtree
    // clears them too.
    EXPECT_EQ(summary(panel.selection()), "");
}

TEST_F(SelectionPanelTest, ATypeListKeepsItsNegationAndSurvivesCancel)
{
    {
        OnDialog<TSelectPodrType> untick([](TSelectPodrType& dialog) {
            Grid& grid = *dialog.findChild<Grid*>();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(2, 0)).center());
            dialog.accept();
        });
        // The list starts with 3 and 1 ticked, and the click on row 2 takes 3 away. The leading
        // "#" survives, blanks are accepted, and the unknown 77 is dropped on accepting.
        EXPECT_EQ(TSelectPodrType::selectTypes("#3, 1,77", &window), "#1");
    }
    for (const bool accept : {true, false}) {
        OnDialog<TSelectPodrType> all([accept](TSelectPodrType& dialog) {
            child<QCheckBox>(dialog, "CheckAllPodrTypeChB").click();
            // The bool becomes the dialog's result, 1 for accepted and 0 for rejected; a rejected
            // dialog hands back "77" untouched.
            dialog.done(accept);
        });
        EXPECT_EQ(TSelectPodrType::selectTypes("77", &window), accept ? "1,2,3" : "77");
    }
}

} // namespace
