#pragma once

#include "core/report/key_rows_writer.h"
#include "maintenance/replace_question.h"
#include "summaries/summary_output.h"

#include <optional>

namespace summaries {

/// Stores sums as the rows of their key, asking before it replaces any, and notes each key once it is committed.
/// Make one for each run.
class TableOutput : public SummaryOutput
{
public:
    TableOutput(Database& database, ProtocolModel& protocol, maintenance::AskToReplace ask);

    void startTable(const TableCode& table) override;
    RunResult put(const ReportKeys& target, const std::function<FigureRows()>& sum) override;
    void noteCancel(const ReportKeys& target) override;

private:
    Database& m_database;
    ProtocolModel& m_protocol;
    maintenance::ReplaceQuestion m_question;
    std::optional<KeyRowsWriter> m_writer;
};

} // namespace summaries
