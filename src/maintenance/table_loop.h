#pragma once

#include "core/protocol/protocol_model.h"
#include "core/run_control.h"

#include <QStringList>

#include <functional>

namespace maintenance {

/// Works on one table after another under the control's progress, and ends the protocol's block with its final line.
/// A cancelled control ends the run before the next table with a protocol line, and Cancelled from the work ends it
/// after this one. Failed when any table failed.
RunResult forEachTable(const QStringList& tables, ProtocolModel& protocol, RunControl& control,
                       const std::function<RunResult(const QString& table)>& work);

} // namespace maintenance
