/*
 * Works out from the ticks in a network which nodes receive sums and which branches feed each of
 * them. summaryNodes() goes through the nodes by number and has TickedNetwork describe those with
 * a summary role. The search for data nodes relies on a subtree being a run of consecutive
 * numbers.
 */
#include "summaries/summary_nodes.h"

#include <algorithm>

namespace summaries {
namespace {

class TickedNetwork
{
public:
    TickedNetwork(const Network& network, const std::function<int(int)>& roleOf, NetworkLevel dataLevel)
        : m_network(network)
        , m_roleOf(roleOf)
        , m_dataLevel(dataLevel)
        , m_dataNodes(network.nodesAt(dataLevel))
    {
        // Erasing keeps the order, which must be ascending for the binary search in
        // IsSrcNodePresent().
        std::erase_if(m_dataNodes, [&](int node) { return roleOf(node) != Data; });
    }

    SummaryNode summaryNode(int node) const
    {
        SummaryNode summary{m_network.place(node), IsSrcNodePresent(node)};
        if (m_network[node].level == m_dataLevel) {
            for (const int source : m_dataNodes)
                summary.sources.push_back(branch(source));
        } else {
            addTickedBranches(node, summary.sources);
        }
        return summary;
    }

private:
    Branch branch(int node) const { return {m_network[node].key, m_network[node].level, m_dataLevel}; }

    bool IsSrcNodePresent(int node) const
    {
        const int top = node == Outline::Root ? node : m_network.outline().parent(node);
        // With top 10, a subtree end of 25 and data nodes 7, 18 and 30, the first above 10 is 18,
        // which lies below 25, so one is present.
        const auto first = std::ranges::upper_bound(m_dataNodes, top);
        return first != m_dataNodes.end() && *first < m_network.outline().subtreeEnd(top);
    }

    void addTickedBranches(int node, std::vector<Branch>& branches) const
    {
        const int role = m_roleOf(node);
        // Only partly ticked nodes are opened up; a fully ticked one enters as a single branch.
        if (role == PartlySummary || role == PartlyPassage) {
            for (const int child : m_network.outline().children(node))
                addTickedBranches(child, branches);
            return;
        }
        // The key of a data node with the code 0 is its parent's, whose rows are sums already.
        const bool standsForParent = role == Data && m_network[node].key.code(m_dataLevel) == 0;
        if (role != Unused && !standsForParent)
            branches.push_back(branch(node));
    }

    const Network& m_network;
    // A reference, so the object must not outlive the caller's function.
    const std::function<int(int)>& m_roleOf;
    NetworkLevel m_dataLevel;
    std::vector<int> m_dataNodes;
};

} // namespace

std::vector<SummaryNode> summaryNodes(const Network& network, const std::function<int(int node)>& roleOf,
                                      NetworkLevel dataLevel)
{
    const TickedNetwork ticked(network, roleOf, dataLevel);
    std::vector<SummaryNode> nodes;
    for (int node = 0; node < network.size(); ++node) {
        if (isSummaryRole(roleOf(node)))
            nodes.push_back(ticked.summaryNode(node));
    }
    return nodes;
}

} // namespace summaries
