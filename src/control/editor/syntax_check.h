#pragma once

#include "control/protocol/rtf_protocol.h"
#include "control/rules/rule_kind.h"

class RunControl;
class Transaction;

namespace control {

/// Checks the syntax of stored rules into a protocol: for each kind a heading, a table with a row for each distinct
/// fault of each rule, and a summary. Database errors are thrown; the kinds that were finished stay in the document.
class TSyntaxCheck
{
public:
    /// The document is emptied. All three must outlive the check.
    TSyntaxCheck(Transaction& transaction, QTextDocument& document, RunControl& control);

    /// A cancelled check ends the section in hand, and never as one without errors.
    void Check(const std::vector<RuleKind>& kinds, const QStringList& tables);

private:
    void checkKind(RuleKind kind, const QStringList& tables);
    void writeHeading(const RuleKindInfo& info);
    void writeSummary(int errorCount, bool complete);

    Transaction& m_transaction;
    TRTFProtocol m_protocol;
    RunControl& m_control;
};

} // namespace control
