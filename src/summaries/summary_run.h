#pragma once

#include "core/trees/selection.h"
#include "summaries/query_failures.h"
#include "summaries/summary_nodes.h"
#include "summaries/summary_output.h"

#include <optional>

namespace summaries {

struct FacilitySummaryRequest
{
    int year = 0;
    std::vector<SelectedForm> forms = {};
    std::vector<SummaryNode> nodes = {};
    /// A node without data nodes gets a line in the protocol.
    bool reportsMissingData = true;
};

/// A form with its chosen tables, and the sections that are summed into one of its others.
struct FormSectionSum
{
    ReportForm form;
    Section destination = {};
    std::vector<int> sources = {};
};

struct SectionSummaryRequest
{
    int year = 0;
    std::vector<FormSectionSum> forms = {};
    /// Each stands for its own rows.
    std::vector<NetworkPlace> places = {};
};

/// One run that sums report tables and hands the sums to an output, key set by key set. A failure is reported and noted
/// in the protocol, and the run goes on with the next key set; its result is then Failed.
class SummaryRun
{
public:
    SummaryRun(Transaction& reading, SummaryOutput& output, ProtocolModel& protocol, RunControl& control);

    /// Gives each node the sums of its data nodes, in every chosen section.
    RunResult SummarizeByFacilities(const FacilitySummaryRequest& request);
    /// Gives each place the sums of its own rows in the source sections.
    RunResult SummarizeBySections(const SectionSummaryRequest& request);

    /// The key set that the run came to last, if any.
    const std::optional<ReportKeys>& lastTarget() const { return m_lastTarget; }

private:
    /// These are false when the run is to end.
    bool sumNodes(const FacilitySummaryRequest& request, const SelectedForm& form, const ReportTable& table);
    bool sumSections(const SectionSummaryRequest& request, const FormSectionSum& form, const ReportTable& table);
    bool goesOn(const ReportKeys& target);
    bool put(const ReportKeys& target, const std::vector<int>& sections, const std::vector<Branch>& branches);

    bool startTable(const ReportForm& form, const ReportTable& table);
    void warnOfNoSources(const ReportForm& form);
    QString reportFailure(const QString& table, const std::exception& error);

    Transaction& m_reading;
    SummaryOutput& m_output;
    ProtocolModel& m_protocol;
    RunControl& m_control;
    std::optional<RowSummer> m_summer;
    std::optional<ReportKeys> m_lastTarget;
    QueryFailures m_failures;
    RunResult m_result = RunResult::Done;
};

} // namespace summaries
