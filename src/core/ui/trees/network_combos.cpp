/*
 * Shows one node of a network as a path through five combo boxes. Every change goes through
 * showNode(), which finds the node's ancestors and has fill() set each box from them. Only a
 * choice by the user emits chosen(), since QComboBox does not emit activated() when code sets the
 * index, and so the link to a tree in follow() does not run in circles.
 */
#include "core/ui/trees/network_combos.h"

#include "core/ui/trees/network_tree.h"
#include "platform/widgets/narrow_combo_box.h"

#include <QFormLayout>

namespace {

constexpr NetworkLevel Levels[] = {NetworkLevel::Region, NetworkLevel::Group, NetworkLevel::Territory,
                                   NetworkLevel::Facility, NetworkLevel::Subdivision};

} // namespace

NetworkCombos::NetworkCombos(QWidget* parent)
    : QObject(parent)
{
    static constexpr const char* names[] = {"cbObl", "cbNgr", "cbTer", "cbNlpu", "cbNpodrazd"};
    m_listedParents.fill(Outline::None);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new NarrowComboBox(parent);
        m_boxes[i]->setObjectName(names[i]);
        m_boxes[i]->setEnabled(false);
        connect(m_boxes[i], &QComboBox::activated, this, [this, i](int row) {
            // The row counts among the children of the parent that this box lists, so
            // m_listedParents must match what the box shows.
            showNode(m_network->outline().children(m_listedParents[i])[row]);
            // A copy is sent because a slot may replace m_place during the signal: a followed tree
            // answers with currentNodeChanged, which calls showNode() again.
            emit chosen(NetworkKey(m_place.key));
        });
    }
}

QString NetworkCombos::caption(NetworkLevel level)
{
    return QStringList{{}, tr("Область"), tr("Група"), tr("Територія"), tr("ЛПЗ"), tr("Підрозділ")}[depthOf(level)];
}

void NetworkCombos::addTo(QFormLayout& layout) const
{
    for (const NetworkLevel level : Levels)
        layout.addRow(caption(level), box(level));
}

void NetworkCombos::follow(NetworkTree& tree)
{
    const auto takeNetwork = [this, &tree] {
        setNetwork(tree.sharedNetwork());
        showNode(tree.currentNode());
    };
    takeNetwork();
    connect(&tree, &NetworkTree::networkChanged, this, takeNetwork);
    connect(&tree, &CheckTree::currentNodeChanged, this, &NetworkCombos::showNode);
    connect(this, &NetworkCombos::chosen, &tree, &NetworkTree::FocusLPZ_Tree);
}

void NetworkCombos::setNetwork(std::shared_ptr<const Network> network)
{
    const NetworkKey key = m_place.key;
    // Emptying the boxes makes fill() list them afresh. Node 3 may be another place in the new
    // network, and an unchanged parent number would keep the old captions.
    showNode(Outline::None);
    m_network = std::move(network);
    UpdateLPZ_Filters(key);
}

void NetworkCombos::UpdateLPZ_Filters(const NetworkKey& key)
{
    const int node = m_network->GetLPZ_Node(key);
    showNode(node != Outline::None ? node : m_network->GetLPZ_Node({}));
}

void NetworkCombos::showNode(int node)
{
    const Outline& outline = m_network->outline();
    m_place = node == Outline::None ? NetworkPlace() : m_network->place(node);

    std::array<int, NetworkLevelCount> path;
    path.fill(Outline::None);
    for (; node != Outline::None; node = outline.parent(node))
        path[outline.depth(node)] = node;
    // For a territory, the path is known down to depth 3. The facility box then lists its children
    // with none chosen, and the sub-division box has no parent and is empty and disabled.
    for (const NetworkLevel level : Levels) {
        const int own = path[depthOf(level)];
        fill(level, path[depthOf(level) - 1], own == Outline::None ? -1 : outline.row(own));
    }
}

void NetworkCombos::fill(NetworkLevel level, int parent, int row)
{
    QComboBox& combo = *box(level);
    if (std::exchange(m_listedParents[depthOf(level) - 1], parent) != parent) {
        combo.clear();
        if (parent != Outline::None)
            combo.addItems(m_network->outline().childCaptions(parent));
    }
    // Needed after a refill too, as adding items to an empty combo box selects the first one.
    combo.setCurrentIndex(row);
    combo.setEnabled(combo.count() > 0);
}
