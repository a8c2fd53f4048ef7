#pragma once

#include "core/report/report_key.h"
#include "core/trees/network.h"
#include "platform/firebird/decimal.h"
#include "report_frame/report_levels.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

class MemTable;
class RunControl;
class Transaction;
struct TableFacts;

namespace breakdown {

using report_frame::ReportLevel;

/// An element of the breakdown's levels: a year, a section or a node of the network, with the elements of the next
/// level below it down to the data level.
struct BreakdownNode
{
    ReportLevel level = ReportLevel::rlNone;
    /// The codes of the node and of those above it; 0 below its level.
    ReportKey key;
    QString code;
    QString name;
    std::vector<BreakdownNode> children = {};
};

/// What the window chose, as plain values.
struct BreakdownChoice
{
    ReportLevel high = ReportLevel::rlNone;
    /// The consolidation level itself when there is no data level below it.
    ReportLevel low = ReportLevel::rlNone;
    /// All of them at level rlGod; otherwise the first.
    std::vector<int> years;
    /// The sections with their names: the ticked ones at rlGod and rlRoz, else the one selected; a form without
    /// sections has section 0.
    std::vector<std::pair<int, QString>> sections;
    /// The network down to the data level, in the order of the tree; used from rlObl down.
    std::shared_ptr<const Network> network;
    /// The ticked elements of the consolidation level, when it is a network level.
    std::vector<NetworkKey> elements;
    /// The levels between `high` and `low` that get a subtotal line after their elements.
    std::set<ReportLevel> totals;
};

/// The chosen elements with their subtrees down to the data level, in the order of the trees.
std::vector<BreakdownNode> breakdownElements(const BreakdownChoice& choice);

/// What a line of the breakdown is, as its field "KIND" holds it.
enum class BreakdownLine { Caption = 0, Element = 1, Subtotal = 2, Total = 3 };

/// Lays one table out by element, as the report grid takes it (SHSTR1, NAIM, P1 onwards with the table's decimals,
/// then KIND): for each row of the table a caption line with its code and name, then under each chosen element one
/// line for each element of the data level with its stored values (zeros when it has none), a subtotal after the
/// elements of each node of a level in `totals`, and a total for the chosen element. Sums are exact. Reads the data
/// table once for each chosen element. Throws DatabaseError; null when `control` says cancel.
std::unique_ptr<MemTable> formBreakdown(Transaction& transaction, const TableFacts& table,
                                        const BreakdownChoice& choice, const std::vector<BreakdownNode>& elements,
                                        RunControl& control);

} // namespace breakdown
