#pragma once

#include "control/rules/rule_kind.h"
#include "core/trees/selection.h"
#include "entry/protocol_settings.h"

class TextProtocolModel;

namespace entry {

/// What the control page asks to be checked.
struct ControlRequest
{
    Selection selection;
    /// In the order of running.
    std::vector<control::RuleKind> kinds;
    bool SelectedTablesOnly = false;
    /// The key of the only rule to run; empty for all.
    QString SelectedContr = {};
    ProtocolSettings settings = {};
};

/// Warns of the first thing that the request lacks, and then gives false.
bool ValidateControlRun(const ControlRequest& request);

/// Checks the saved figures into the text, which ends with the duration, and opens the workbook of the findings if the
/// settings ask for one. A failure is noted in the text and thrown.
void runControlRequest(const ControlRequest& request, TextProtocolModel& text, RunControl& control);

} // namespace entry
