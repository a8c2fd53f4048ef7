#include "platform/widgets/check_tree.h"

#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// One node for each digit, which is its depth.
Outline outlineOf(const std::string& depths)
{
    Outline outline;
    std::vector<int> path{Outline::None};
    for (const char digit : depths) {
        path.resize(digit - '0' + 1);
        path.push_back(outline.add(path.back(), QStringLiteral("node %1").arg(outline.size())));
    }
    return outline;
}

std::string statesOf(const CheckTree& tree)
{
    std::string states;
    for (int node = 0; node < tree.outline().size(); ++node)
        states += std::to_string(tree.state(node));
    return states;
}

TEST(CheckTree, ThreeStateTicksGoDownAndUp)
{
    CheckTree tree;
    tree.setPolicy(std::make_unique<ThreeStatePolicy>());
    tree.setOutline(outlineOf("012212"));

    const std::pair<int, const char*> clicks[] = {
        {2, "113222"}, {4, "113233"}, {3, "333333"}, {2, "112333"}, {1, "122233"}, {0, "222222"}, {0, "333333"},
    };
    for (const auto& [node, states] : clicks) {
        tree.click(node);
        EXPECT_EQ(statesOf(tree), states) << "after a click on " << node;
    }
}

TEST(CheckTree, IndependentTicksFollowTheModifierKeys)
{
    CheckTree tree;
    tree.setPolicy(std::make_unique<IndependentPolicy>());
    tree.setOutline(outlineOf("0122122"));

    const auto both = Qt::ControlModifier | Qt::ShiftModifier;
    const std::tuple<int, Qt::KeyboardModifiers, const char*> clicks[] = {
        {1, Qt::NoModifier, "2311111"},      {2, Qt::ShiftModifier, "2433111"},
        {1, Qt::NoModifier, "2233111"},      {5, both, "2233233"},
        {2, Qt::ShiftModifier, "2111233"},   {1, Qt::ControlModifier, "2433233"},
        {0, Qt::ShiftModifier, "2433233"},   {6, both, "2311111"},
        {0, Qt::ControlModifier, "4433433"},
    };
    for (const auto& [node, modifiers, states] : clicks) {
        tree.click(node, modifiers);
        EXPECT_EQ(statesOf(tree), states) << "after a click on " << node;
    }

    tree.checkOnly({2, 3, 5});
    tree.changeChecks([](CheckStates& states) { IndependentPolicy().toggleLevelBelow(states, 2, Outline::Root); });
    EXPECT_EQ(statesOf(tree), "2111233") << "each run of siblings decides for itself";
}

TEST(CheckTree, OnlyTheBoxAndSpaceTick)
{
    CheckTree tree;
    tree.setPolicy(std::make_unique<IndependentPolicy>());
    tree.setOutline(outlineOf("0122"));
    tree.ExpandFirstNode();
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QPoint box = tree.checkRect(1).center();

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box + QPoint(30, 0));
    EXPECT_EQ(tree.currentNode(), 1);
    EXPECT_EQ(statesOf(tree), "1111");

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, box);
    EXPECT_EQ(statesOf(tree), "2433");
    EXPECT_TRUE(tree.selectionModel()->isSelected(tree.indexOf(1)));

    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(tree.isExpanded(tree.indexOf(1)));

    tree.checkOnly({});
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(statesOf(tree), "2311");

    tree.setChecksVisible(false);
    QTest::keyClick(&tree, Qt::Key_Space);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(statesOf(tree), "2311");
}

TEST(CheckTree, ANewOutlineKeepsTicksExpansionSelectionAndScrollPosition)
{
    const std::string leaves(60, '2');
    CheckTree tree;
    tree.setPolicy(std::make_unique<ThreeStatePolicy>());
    tree.setOutline(outlineOf("01" + leaves + "12"));
    tree.resize(200, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.click(1);
    tree.setCurrentNode(5);
    tree.scrollTo(tree.indexOf(30), QAbstractItemView::PositionAtTop);
    const QSignalSpy moves(&tree, &CheckTree::currentNodeChanged);

    // A new leaf comes first under node 1.
    std::vector<int> counterparts;
    for (int old = 0; old < tree.outline().size(); ++old)
        counterparts.push_back(old < 2 ? old : old + 1);
    tree.setOutline(outlineOf("012" + leaves + "12"), counterparts);

    EXPECT_EQ(statesOf(tree), "112" + std::string(60, '3') + "22");
    EXPECT_EQ(tree.currentNode(), 6);
    EXPECT_EQ(tree.indexAt(QPoint(0, 0)), tree.indexOf(31));
    EXPECT_TRUE(tree.isExpanded(tree.indexOf(1)));
    EXPECT_FALSE(tree.isExpanded(tree.indexOf(63)));
    EXPECT_TRUE(moves.isEmpty());
}

TEST(CheckTree, TheHoverFollowsAScrollUnderThePointer)
{
    CheckTree tree;
    tree.setOutline(outlineOf("0" + std::string(60, '1')));
    tree.expandAll();
    tree.resize(200, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QCursor::setPos(tree.viewport()->mapToGlobal(QPoint(40, 30)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.viewport()->underMouse(); }, 30000));

    const QSignalSpy entered(&tree, &QAbstractItemView::entered);
    tree.verticalScrollBar()->setValue(10);
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered[0][0].toModelIndex(), tree.indexAt(QPoint(40, 30)));
}

} // namespace
