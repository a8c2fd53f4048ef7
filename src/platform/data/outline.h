#pragma once

#include <QStringList>

#include <vector>

/// A tree of captions under one root. A node is its number in tree order, so the root is 0 and a node's
/// descendants are the numbers from it up to subtreeEnd(). Whoever needs more than a caption keeps a vector beside it.
class Outline
{
public:
    static constexpr int None = -1;
    static constexpr int Root = 0;

    /// Adds the next node in tree order and returns it. The parent of the root is None.
    int add(int parent, QString caption);

    int size() const { return static_cast<int>(m_nodes.size()); }
    bool isEmpty() const { return m_nodes.empty(); }

    const QString& caption(int node) const { return m_nodes[node].caption; }
    int parent(int node) const { return m_nodes[node].parent; }
    const std::vector<int>& children(int node) const { return m_nodes[node].children; }
    /// The place of the node among its siblings.
    int row(int node) const { return m_nodes[node].row; }
    /// 0 for the root.
    int depth(int node) const { return m_nodes[node].depth; }
    /// The first node that follows the node and all its descendants.
    int subtreeEnd(int node) const { return m_nodes[node].end; }

    QStringList childCaptions(int node) const;
    /// The nodes of that depth in the subtree of `top`, itself included, in tree order.
    std::vector<int> nodesAtDepth(int depth, int top = Root) const;

private:
    struct Node
    {
        QString caption;
        int parent;
        int row;
        int depth;
        int end;
        std::vector<int> children;
    };

    std::vector<Node> m_nodes;
};
