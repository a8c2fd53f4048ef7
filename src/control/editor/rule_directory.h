#pragma once

#include "control/rules/rule.h"
#include "directories/frame/directory.h"

namespace control {

/// All rules of a kind, for editing. The table has no unique key, so a rule is found by all of its fields.
directories::Directory ruleDirectory(RuleKind kind);

/// The same rules as they are listed table by table: read-only, each with its form, without type lists and comment.
directories::Directory perTableDirectory(RuleKind kind);

Rule ruleOf(RuleKind kind, const directories::DirectoryRecord& record);

} // namespace control
