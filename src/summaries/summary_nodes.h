#pragma once

#include "core/trees/network.h"
#include "summaries/row_summer.h"

#include <functional>

namespace summaries {

/// What a node's tick says of its part in a summary, in the facility tree and in the sections tree.
enum NodeRole {
    PartlySummary = 1,
    Unused = 2,
    /// Receives the sums.
    Summary = 3,
    /// Its rows are summed.
    Data = 4,
    /// A node of another level, with everything below it ticked.
    Passage = 6,
    PartlyPassage = 7,
};

constexpr bool isSummaryRole(int role)
{
    return role == Summary || role == PartlySummary;
}

/// A node that is to receive sums.
struct SummaryNode
{
    NetworkPlace place;
    /// False when neither it nor any of its siblings has a ticked data node; it is then left as it is.
    bool hasDataNodes = true;
    std::vector<Branch> sources = {};
};

/// The summary nodes of a ticked network, in tree order. One that stands on the data level sums all the data nodes,
/// any other what is ticked below it.
std::vector<SummaryNode> summaryNodes(const Network& network, const std::function<int(int node)>& roleOf,
                                      NetworkLevel dataLevel);

} // namespace summaries
