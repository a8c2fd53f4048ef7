/*
 * Turns flat rows, one list for each level, into a single tree. The constructor groups the rows
 * under their parents' keys, and add() then walks down from the root, sorting siblings and filling
 * the outline, the node data and the index by key together. A node number is valid in both the
 * outline and m_nodes, and the lookups rely on that.
 */
#include "core/trees/network.h"

#include <algorithm>

namespace {

void sortSiblings(std::vector<LPZ_Tree_Node*>& rows, TreeOrder order)
{
    // Equal numbers or names fall back to the key, as does any other order, so the result does not
    // depend on the order of the rows.
    std::ranges::sort(rows, [order](const LPZ_Tree_Node* a, const LPZ_Tree_Node* b) {
        if (order == TreeOrder::ByNumber && a->num != b->num)
            return a->num < b->num;
        if (order == TreeOrder::ByName) {
            if (const int difference = captionCollator().compare(a->name, b->name))
                return difference < 0;
        }
        return a->key < b->key;
    });
}

} // namespace

Network::Network(Rows rows, const NetworkOptions& options)
{
    ChildRows childRows;
    // Starts at 1 for the root, which has no row.
    size_t count = 1;
    for (int depth = 1; depth <= depthOf(options.deepest); ++depth) {
        const auto level = NetworkLevel(depth);
        const int only = options.only.code(level);
        for (LPZ_Tree_Node& row : rows[depth]) {
            // Only the code of the row's own level is compared, and 0 sets no limit. Group 2 of
            // another region passes here, but add() never reaches it when its region was left out.
            if (only != 0 && row.key.code(level) != only)
                continue;
            row.level = level;
            // The pointers lead into rows, which must not grow or shrink until add() has copied
            // what it needs.
            childRows[depth - 1][row.key.upTo(NetworkLevel(depth - 1))].push_back(&row);
            ++count;
        }
    }

    m_nodes.reserve(count);
    m_nodeByKey.reserve(count);
    add(Outline::None, {.key = {}, .name = options.rootCaption}, childRows, options);
}

void Network::add(int parent, LPZ_Tree_Node row, ChildRows& childRows, const NetworkOptions& options)
{
    const int depth = depthOf(row.level);
    const NetworkKey key = row.key;
    const CodePlace codePlace = parent == Outline::None ? CodePlace::Hidden : options.codePlace[depth];
    const QString code = codePlace == CodePlace::Hidden ? QString() : QString::number(key.code(row.level));

    const int node = m_outline.add(parent, GetNodeCaption(row.name, code, codePlace));
    // A row whose own code is 0 has its parent's key, and the key goes on meaning the parent.
    if (parent == Outline::None || key.code(row.level) != 0)
        m_nodeByKey.insert(key, node);
    // Must come before the children are added, or the numbers given by m_outline would no longer
    // match the positions here. The row is moved away, so only the copies of its key and depth are
    // used below.
    m_nodes.push_back(std::move(row));

    const auto children = childRows[depth].find(key);
    if (children == childRows[depth].end())
        return;
    sortSiblings(*children, options.order[depth + 1]);
    for (const LPZ_Tree_Node* child : *children)
        add(node, *child, childRows, options);
}

int Network::GetLPZ_Node(const NetworkKey& key) const
{
    // A key that is not in the tree gives Outline::None.
    return m_nodeByKey.value(key.upTo(key.level()), Outline::None);
}

NetworkPlace Network::place(int node) const
{
    // The node must exist, as it is used as an index at once. The loop climbs to the root and
    // files each caption under its depth.
    NetworkPlace place{m_nodes[node]};
    for (; node != Outline::None; node = m_outline.parent(node))
        place.captions[m_outline.depth(node)] = m_outline.caption(node);
    return place;
}

std::vector<int> Network::nodesAt(NetworkLevel level, int top) const
{
    return m_outline.nodesAtDepth(depthOf(level), top);
}

std::vector<int> Network::facilitiesOfTypes(int top, const QList<int>& types) const
{
    QStringList texts;
    for (const int type : types)
        texts << QString::number(type);
    // The bar keeps digits of neighbouring types from forming a false match: 110 and 120 run
    // together would contain 101.
    const QString chosen = texts.join(u'|');

    std::vector<int> nodes = nodesAt(NetworkLevel::Facility, top);
    std::erase_if(nodes, [&](int node) {
        // The type is the first three digits of the facility code: 1012345 belongs to type 101.
        // Shorter codes are dropped, since "10" would be found inside "101".
        const QString digits = QString::number(m_nodes[node].key.nlpu).left(3);
        return digits.size() < 3 || !chosen.contains(digits);
    });
    return nodes;
}

std::vector<int> Network::subdivisionsOfTypes(int top, const QList<int>& types) const
{
    std::vector<int> nodes = nodesAt(NetworkLevel::Subdivision, top);
    // Here the type comes from the row's own field and is compared as a whole number.
    std::erase_if(nodes, [&](int node) { return !types.contains(m_nodes[node].lpu_type); });
    return nodes;
}
