/*
 * Builds the menu that ticks nodes in bulk and passes the work to the tree. The actions for a
 * level toggle ticks through the tree's changeChecks(), those by type first ask for the types and
 * then tick the matching nodes, and clearing passes an empty list to checkOnly(). Where an action
 * works from the current node, it reads that node when triggered, not when the menu is built.
 */
#include "core/ui/trees/network_actions.h"

#include "core/messages.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/type_chooser.h"

NetworkActions::NetworkActions(NetworkTree& tree)
    : QObject(&tree)
    , m_tree(tree)
{
    ClearSelectionsAct = makeAction(&tree, {"ClearSelectionsAct", tr("Відмінити вибір усіх"), "edit-select-none"},
                                    [this] { m_tree.checkOnly({}); });
    SelectLPUByTypeAct = makeAction(&tree, {"SelectLPUByTypeAct", tr("Вибрати ЛПЗ за типом"), "view-filter"},
                                    [this] { SelectLPUByType(); });
    SelectPodrByTypeAct =
        makeAction(&tree, {"SelectPodrByTypeAct", tr("Вибрати Підрозділи за типом"), "view-list-tree"},
                   [this] { SelectPodrByType(); });
    ShowCheckedLPUNodsInfoAct =
        makeAction(&tree, {"ShowCheckedLPUNodsInfoAct", tr("Відмічено вузлів ЛПЗ"), "dialog-information", "Alt+L"},
                   [this] { showCheckedNodsCount(); });

    // A null entry is a separator. The four public actions must exist by now, because the list
    // copies their pointers. The spaces line the level names up under the first text of each
    // group, and the key names in these texts are only part of the caption: no shortcut is passed
    // for them, unlike Alt+L above.
    m_list = {
        makeLevelAction("SelectAllOblAct", tr("Вибрати всі: області                        Ctrl+Shift+Spase"),
                        NetworkLevel::Region),
        makeLevelAction("SelectAllGrpAct", tr("                      групи"), NetworkLevel::Group),
        makeLevelAction("SelectAllTerAct", tr("                      території"), NetworkLevel::Territory),
        makeLevelAction("SelectAllLPZAct", tr("                      ЛПЗ"), NetworkLevel::Facility),
        makeLevelAction("SelectAllPodrAct", tr("                      підрозділи"), NetworkLevel::Subdivision),
        nullptr,
        makeBelowAction("SelectAllChildGrpAct", tr("Вибрати всі підлеглі: групи             Shift+Spase"),
                        NetworkLevel::Group),
        makeBelowAction("SelectAllChildTerAct", tr("                                   території"),
                        NetworkLevel::Territory),
        makeBelowAction("SelectAllChildLPZAct", tr("                                   ЛПЗ"), NetworkLevel::Facility),
        makeBelowAction("SelectAllChildPodrAct", tr("                                   підрозділи"),
                        NetworkLevel::Subdivision),
        nullptr,
        makeAction(&tree, {"SelectWithChildAct", tr("Вибрати включно з підлеглими      Ctrl+Spase"), "edit-select-all"},
                   [this] { selectWithChildren(); }),
        nullptr,
        ClearSelectionsAct,
        nullptr,
        SelectLPUByTypeAct,
        SelectPodrByTypeAct,
        nullptr,
        ShowCheckedLPUNodsInfoAct,
    };
}

void NetworkActions::setActive(bool active)
{
    // Qt does not let the user trigger a hidden action, so Alt+L is out of use as well while the
    // actions are inactive.
    for (QAction* action : m_list) {
        if (action)
            action->setVisible(active);
    }
}

QAction* NetworkActions::makeLevelAction(const char* name, const QString& text, NetworkLevel level)
{
    // The level is captured by value because the lambda outlives this call. The policy is made on
    // the spot, not taken from the tree, so the toggling follows IndependentPolicy whatever the
    // tree itself has been given.
    return makeAction(&m_tree, {name, text}, [this, level] {
        m_tree.changeChecks([&](CheckStates& states) { IndependentPolicy().toggleLevel(states, depthOf(level)); });
    });
}

QAction* NetworkActions::makeBelowAction(const char* name, const QString& text, NetworkLevel level)
{
    return makeAction(&m_tree, {name, text}, [this, level] {
        m_tree.changeChecks([&](CheckStates& states) {
            IndependentPolicy().toggleLevelBelow(states, depthOf(level), m_tree.currentNode());
        });
    });
}

void NetworkActions::selectWithChildren()
{
    // Like a click with Ctrl: a ticked node is unticked with everything below it.
    m_tree.click(m_tree.currentNode(), Qt::ControlModifier);
}

void NetworkActions::SelectLPUByType()
{
    const QList<int> types = TSelectLPUType::show_for_select(&m_tree);
    // The current node is read once the choice of types has returned, and it is where the search
    // for facilities starts.
    m_tree.check(m_tree.network().facilitiesOfTypes(m_tree.currentNode(), types));
}

void NetworkActions::SelectPodrByType()
{
    const QList<int> types = TSelectPodrType::show_for_select(&m_tree);
    m_tree.check(m_tree.network().subdivisionsOfTypes(m_tree.currentNode(), types));
}

void NetworkActions::showCheckedNodsCount() const
{
    const std::vector<int> checked = m_tree.checkedNodes();
    std::array<int, NetworkLevelCount> counts{};
    // The depth is the index: 0 for the root, 1 for a region, up to 5 for a sub-division. The root
    // has no line of its own below but is in the total, so a ticked root, one region and three
    // facilities show 1, 0, 0, 3, 0 and a total of 5.
    for (const int node : checked)
        ++counts[m_tree.outline().depth(node)];

    const QString indent(20, u' ');
    const QStringList lines = {
        tr("Відмічено вузлів в дереві ЛПЗ:"),
        {},
        indent + tr("Область:   %1").arg(counts[1]),
        indent + tr("Група:   %1").arg(counts[2]),
        indent + tr("Територія:   %1").arg(counts[3]),
        indent + tr("ЛПЗ:   %1").arg(counts[4]),
        indent + tr("Підрозділ:   %1").arg(counts[5]),
        {},
        indent + tr("Всього:   %1").arg(checked.size()),
    };
    ShowInf(lines.join(u'\n'));
}
