#pragma once

#include "control/rules/rule_kind.h"
#include "platform/data/mem_table.h"

#include <map>

namespace control {

/// Which rules are those of a table: the ones stored under it, the ones whose right side names it, or both.
enum class RuleScope { Table, TableOrRightSide, RightSide };

/// The user's choice, kept in the main ini file; always Table for a kind without a right side.
RuleScope readScope(RuleKind kind);
/// Throws FileError.
void writeScopes(const std::map<RuleKind, RuleScope>& scopes);

/// Lets only the rules of these tables pass.
void keepRulesOf(MemTable& rules, const QStringList& tables, RuleScope scope);

} // namespace control
