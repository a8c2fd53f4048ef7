/*
 * Keeps the tree as one flat vector in tree order, so that a subtree is an unbroken run of numbers
 * which nodesAtDepth() walks in a plain loop.
 */
#include "platform/data/outline.h"

int Outline::add(int parent, QString caption)
{
    const int node = size();
    if (parent == None) {
        Q_ASSERT(node == Root);
        m_nodes.push_back({std::move(caption), None, 0, 0, node + 1, {}});
        return node;
    }

    // Only the last node and its ancestors end here, so only they can take a child.
    Q_ASSERT(subtreeEnd(parent) == node);
    const int row = static_cast<int>(children(parent).size());
    m_nodes.push_back({std::move(caption), parent, row, depth(parent) + 1, node + 1, {}});
    m_nodes[parent].children.push_back(node);
    // After the chain 0, 1, 2, adding 3 under 0 moves the end of 0 to 4, while 1 and 2 still end
    // at 3.
    for (int above = parent; above != None; above = m_nodes[above].parent)
        m_nodes[above].end = node + 1;
    return node;
}

QStringList Outline::childCaptions(int node) const
{
    QStringList captions;
    for (const int child : children(node))
        captions << caption(child);
    return captions;
}

std::vector<int> Outline::nodesAtDepth(int depth, int top) const
{
    std::vector<int> nodes;
    const int end = isEmpty() ? 0 : subtreeEnd(top);
    for (int node = top; node < end; ++node) {
        if (m_nodes[node].depth == depth)
            nodes.push_back(node);
    }
    return nodes;
}
