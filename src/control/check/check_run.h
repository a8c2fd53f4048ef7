#pragma once

#include "control/check/check_options.h"
#include "control/rules/rule.h"
#include "core/trees/selection.h"

#include <vector>

class Transaction;

namespace control {

struct CheckResult
{
    int errorCount = 0;
    bool canceled = false;
};

/// Runs the given kinds of checks, in their order, for one node of the selection after the other.
/// With `reportFormulaErrors` the faults of formulas go into the protocols too. Only one node's
/// figures are in memory at a time. Database errors are thrown.
CheckResult runChecks(Transaction& transaction, const Selection& selection, const std::vector<RuleKind>& kinds,
                      const CheckOptions& options, bool reportFormulaErrors = true);

struct SyntaxError
{
    Rule rule;
    /// The calculator's message, with the expression and the position.
    QString text;

    /// The message up to the expression that it quotes, such as "Невірний оператор."
    QString summary() const;
};

/// The faults of a rule's formulas for the given table, each kind of fault once. No figures are read.
/// A table whose data table is not created yet is taken as it is described.
std::vector<SyntaxError> checkSyntax(Transaction& transaction, const QString& table, const Rule& rule);

/// The same for every stored rule of one kind that the check of the table goes through. While the table has
/// no rows its rules cannot be checked, and each is reported for that.
std::vector<SyntaxError> checkSyntax(Transaction& transaction, const QString& table, RuleKind kind);

} // namespace control
