#pragma once

#include "control/rules/rule_kind.h"
#include "platform/data/grid_content.h"

namespace control {

/// A list of rules for each kind, in the order of RuleKind.
using RuleLists = std::array<GridContent, allRuleKinds.size()>;

/// Shows the lists as one spreadsheet of the chosen office package, a sheet for each kind. Nothing happens when all of
/// them are empty. A failure is shown.
void printByTable(const RuleLists& lists);

} // namespace control
