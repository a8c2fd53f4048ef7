#pragma once

#include "core/run_control.h"
#include "summaries/previous_summary.h"

#include <set>

namespace summaries {

/// The order in which the components of an element are taken.
enum class TSummaryRozTableSortType { rstNone = 0, rstId = 1, rstNum = 2, rstAlpha = 3 };

/// A network element with the names of its own level and of those above it.
struct RozElement
{
    NetworkKey key;
    /// Region, group, territory and facility; empty below the element.
    std::array<QString, 4> names = {};
};

/// A summary of several sections of one table into a destination section, for elements of one level.
struct RozSummaryRequest
{
    /// From rlRoz, the whole network, to rlLpu.
    TSummaryTableLevel level = TSummaryTableLevel::rlRoz;
    int year = 0;
    int destination = 0;
    /// The summed sections.
    std::vector<int> sections;
    /// The "F" code under which SPRAZ keeps the form's sections: at level rlRoz only those take part.
    QString sectionForm;
    /// The chosen elements of the level; unused at rlRoz.
    std::vector<RozElement> elements;
    /// Component levels saved below each element, depth first, each element before its own components.
    std::set<TSummaryTableLevel> components;
    TSummaryRozTableSortType sort = TSummaryRozTableSortType::rstId;
};

/// Sums the sections of each element and stores them under the destination, one write transaction an element.
/// Every failure is a line of the report and ends the work on that element only; a cancelled run or the cancel
/// answer stops before the next element.
class RozSummary
{
public:
    RozSummary(Transaction& reading, const TableFacts& table, SummarySaving& saving, RunControl& control);

    /// The sums of one element, for showing. Throws DatabaseError.
    std::vector<SummaryRow> formElement(TSummaryTableLevel level, const RozElement& element,
                                        const RozSummaryRequest& request);

    RunResult run(const RozSummaryRequest& request);

private:
    void saveElement(TSummaryTableLevel level, const RozElement& element, const RozSummaryRequest& request);
    void descend(TSummaryTableLevel parentLevel, const RozElement& parent, const RozSummaryRequest& request);
    bool stopped();

    Transaction& m_reading;
    const TableFacts& m_table;
    SummarySaving& m_saving;
    RunControl& m_control;
    bool m_cancelled = false;
};

} // namespace summaries
