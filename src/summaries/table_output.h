#pragma once

#include "core/database/current_user.h"
#include "core/report/key_rows_writer.h"
#include "maintenance/replace_question.h"
#include "summaries/summary_output.h"

#include <optional>

namespace summaries {

/// Stores sums as the rows of their key, asking before it replaces any, and notes each key once it is committed. A key
/// of a node that the rights do not open keeps its rows, with a line that says so. Make one for each run.
class TableOutput : public SummaryOutput
{
public:
    TableOutput(Database& database, ProtocolModel& protocol, maintenance::AskToReplace ask, EditRights rights);

    void startTable(const TableCode& table) override;
    RunResult put(const ReportKeys& target, const std::function<FigureRows()>& sum) override;
    void noteCancel(const ReportKeys& target) override;

private:
    Database& m_database;
    ProtocolModel& m_protocol;
    maintenance::ReplaceQuestion m_question;
    EditRights m_rights;
    std::optional<KeyRowsWriter> m_writer;
};

} // namespace summaries
