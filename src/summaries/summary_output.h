#pragma once

#include "core/database/table_code.h"
#include "core/protocol/protocol_model.h"
#include "core/report/shared_keys.h"
#include "core/run_control.h"
#include "summaries/figure_rows.h"

#include <functional>

namespace summaries {

/// Where a summary run puts its sums. Failures throw, and leave the key set in question as it was.
class SummaryOutput
{
public:
    virtual ~SummaryOutput() = default;

    virtual void startTable(const TableCode& table) = 0;
    /// `sum` computes the rows, and need not be called. Any result but Done ends the run.
    virtual RunResult put(const ReportKeys& target, const std::function<FigureRows()>& sum) = 0;
    /// The user has stopped the run before this key set.
    virtual void noteCancel(const ReportKeys&) {}
};

/// A line of the summary protocol.
void addSummaryLine(ProtocolModel& protocol, LineKind kind, const ReportKeys& target, const QString& note);

} // namespace summaries
