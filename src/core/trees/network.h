#pragma once

#include "core/trees/network_key.h"
#include "core/trees/node_style.h"
#include "platform/data/outline.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

/// One row of a network directory, or the root.
struct LPZ_Tree_Node
{
    NetworkKey key;
    NetworkLevel level = NetworkLevel::Root;
    QString name = {};
    /// The directory's running number.
    int num = 0;
    /// The type of a facility or of a sub-division; -1 on the levels above.
    int lpu_type = -1;
    bool primary_level = false;
    bool secondary_level = false;
    bool tertiary_level = false;
};

/// A node taken out of its network, with all that a protocol or a heading says of it.
struct NetworkPlace : LPZ_Tree_Node
{
    /// The captions of the root, of the node's ancestors and of the node, by depth; empty below it.
    std::array<QString, NetworkLevelCount> captions = {};

    const QString& caption() const { return captionAt(level); }
    const QString& captionAt(NetworkLevel at) const { return captions[depthOf(at)]; }
};

/// Which part of the network a tree holds and how it reads.
struct NetworkOptions
{
    QString rootCaption = {};
    NetworkLevel deepest = NetworkLevel::Subdivision;
    /// A code other than 0 hides all other codes of its level, under every parent.
    NetworkKey only = {};
    /// By depth.
    std::array<TreeOrder, NetworkLevelCount> order = {};
    std::array<CodePlace, NetworkLevelCount> codePlace = {};
};

/// The facility network as a tree: root, regions, groups, territories, facilities, sub-divisions.
/// A node is its number in outline(). Use readNetwork() to get one from the database.
class Network
{
public:
    /// The rows of the five directories by depth, in any order; the first list is not used.
    using Rows = std::array<std::vector<LPZ_Tree_Node>, NetworkLevelCount>;

    /// Has no node, not even a root.
    Network() = default;
    /// Rows whose parent is missing or hidden are left out.
    Network(Rows rows, const NetworkOptions& options);

    const Outline& outline() const { return m_outline; }
    int size() const { return m_outline.size(); }
    const LPZ_Tree_Node& operator[](int node) const { return m_nodes[node]; }

    /// The node of the path up to its first zero code, or Outline::None.
    int GetLPZ_Node(const NetworkKey& key) const;
    NetworkPlace place(int node) const;

    /// The nodes of the level in the subtree of `top`, itself included, in tree order.
    std::vector<int> nodesAt(NetworkLevel level, int top = Outline::Root) const;
    /// The facilities in the subtree whose code begins with the three digits of one of the types.
    std::vector<int> facilitiesOfTypes(int top, const QList<int>& types) const;
    std::vector<int> subdivisionsOfTypes(int top, const QList<int>& types) const;

private:
    using ChildRows = std::array<QHash<NetworkKey, std::vector<LPZ_Tree_Node*>>, NetworkLevelCount>;

    void add(int parent, LPZ_Tree_Node row, ChildRows& childRows, const NetworkOptions& options);

    Outline m_outline;
    std::vector<LPZ_Tree_Node> m_nodes;
    QHash<NetworkKey, int> m_nodeByKey;
};
