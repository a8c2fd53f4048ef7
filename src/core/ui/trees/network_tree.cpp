/*
 * Shows a network whose indexes serve as the tree's node numbers, so setNetwork() replaces network
 * and outline together. Places are carried over by key, because a node number means nothing in
 * another network.
 */
#include "core/ui/trees/network_tree.h"

#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"

NetworkTree::NetworkTree(QWidget* parent)
    : CheckTree(parent)
{
    setObjectName("tvLPZ");
}

void NetworkTree::setNetwork(std::shared_ptr<const Network> network)
{
    std::vector<int> counterparts;
    for (int old = 0; old < m_network->size(); ++old) {
        const LPZ_Tree_Node& row = (*m_network)[old];
        const int node = network->GetLPZ_Node(row.key);
        // A key that is now found at another level does not count as the same node, and its tick
        // is not carried over.
        counterparts.push_back(node != Outline::None && (*network)[node].level == row.level ? node : Outline::None);
    }
    m_network = std::move(network);
    setOutline(m_network->outline(), counterparts);
    ExpandFirstNode();
    // Sent last, since listeners such as NetworkCombos read both the network and the current node.
    emit networkChanged();
}

void NetworkTree::FillLPZ_Tree(Extent extent)
{
    const bool limited = extent == Extent::Limited;
    setNetwork(std::make_shared<Network>(readNetwork(limited ? limitedNetworkOptions() : wholeNetworkOptions())));
    if (limited)
        focusOwnNode();
}

void NetworkTree::focusOwnNode()
{
    const NetworkKey own = ownNetworkKey();
    // The first call focuses, as nothing is remembered yet. A later fill with the same own key
    // leaves the user's current node alone.
    if (std::exchange(m_focusedOwnKey, own) != own)
        FocusLPZ_Tree(own);
}

void NetworkTree::FocusLPZ_Tree(const NetworkKey& key)
{
    setCurrentNode(m_network->GetLPZ_Node(key));
}

NetworkKey NetworkTree::currentKey() const
{
    const int node = currentNode();
    return node == Outline::None ? NetworkKey() : network()[node].key;
}

std::vector<NetworkPlace> NetworkTree::chosenPlaces() const
{
    std::vector<NetworkPlace> places;
    for (const int node : chosenNodes())
        places.push_back(m_network->place(node));
    return places;
}

void NetworkTree::checkKeys(const std::vector<NetworkKey>& keys)
{
    std::vector<int> nodes;
    for (const NetworkKey& key : keys) {
        if (const int node = m_network->GetLPZ_Node(key); node != Outline::None)
            nodes.push_back(node);
    }
    // When no key is found, this unticks everything.
    checkOnly(nodes);
}
