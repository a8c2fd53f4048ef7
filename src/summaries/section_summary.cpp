/*
 * Sums several sections of one table into a destination section, for network elements and for the
 * components below them. run() saves the requested elements first and their components in a second
 * pass, where descend() reads children from the directories and calls itself level by level. Each
 * element goes through saveElement(), which forms its rows and passes them to saveSummary(). The
 * flag m_cancelled joins both ways to stop, the run control and a Cancelled outcome of a save, and
 * stopped() looks at it before each element.
 */
#include "summaries/section_summary.h"

#include "core/log.h"
#include "core/report/table_facts.h"
#include "platform/firebird/statement.h"
#include "platform/firebird/transaction.h"

#include <QObject>

namespace summaries {
namespace {

using enum TSummaryTableLevel;
using report_frame::levelNumber;

/// The children of an element of the level, as the directory of the level below lists them.
QString childrenSql(TSummaryTableLevel parent, TSummaryRozTableSortType sort)
{
    // Each row gives a full key, with zeros for the codes below its level, and then the name. The
    // code 0 is left out of the lower directories, as such a key would equal that of its parent.
    static const char* selects[] = {
        "select obl, 0, 0, 0, nazv from sobl",
        "select obl, ngr, 0, 0, nazv from sgrup where obl = :obl and ngr <> 0",
        "select obl, ngr, ter, 0, nazv from ster where obl = :obl and ngr = :ngr and ter <> 0",
        "select obl, ngr, ter, nlpu, nazv from slpu where obl = :obl and ngr = :ngr and ter = :ter and nlpu <> 0",
    };
    static const char* codes[] = {"obl", "ngr", "ter", "nlpu"};
    // A parent rlRoz gives 0, the regions. rlLpu would point past both arrays, so run() and
    // descend() check for it before they go deeper.
    const int index = levelNumber(parent) - levelNumber(rlRoz);
    const QString order = sort == TSummaryRozTableSortType::rstNum     ? "num"
                          : sort == TSummaryRozTableSortType::rstAlpha ? "nazv"
                                                                       : codes[index];
    return QString("%1 order by %2").arg(selects[index], order);
}

} // namespace

RozSummary::RozSummary(Transaction& reading, const TableFacts& table, SummarySaving& saving, RunControl& control)
    : m_reading(reading)
    , m_table(table)
    , m_saving(saving)
    , m_control(control)
{
}

std::vector<SummaryRow> RozSummary::formElement(TSummaryTableLevel level, const RozElement& element,
                                                const RozSummaryRequest& request)
{
    // The whole network is limited by the form's code, any lower level by the key of its element.
    SummaryScope scope{.high = rlRoz, .low = level, .years = {request.year}, .sections = request.sections};
    if (level == rlRoz)
        scope.sectionForm = request.sectionForm;
    else
        scope.place = element.key;
    return formSummary(m_reading, m_table, scope);
}

bool RozSummary::stopped()
{
    // Once set, the flag stays set, so every level of the recursion unwinds without another save.
    m_cancelled = m_cancelled || m_control.cancelled();
    return m_cancelled;
}

void RozSummary::saveElement(TSummaryTableLevel level, const RozElement& element, const RozSummaryRequest& request)
{
    SummaryTarget target{request.year, request.destination, level == rlRoz ? NetworkKey() : element.key};
    target.names = level == rlRoz ? std::array<QString, 4>() : element.names;
    std::vector<SummaryRow> rows;
    try {
        rows = formElement(level, element, request);
    } catch (const DatabaseError& error) {
        LogStr(m_table.table + ": " + error.message());
        m_saving.report(LineKind::Error, QObject::tr("Не вдається сформувати звід!"), m_table.table, true);
        // Returning before saveSummary() leaves the stored rows of this element alone, and the
        // caller goes on with the next one.
        return;
    }
    if (saveSummary(m_saving, m_table, target, rows) == SaveOutcome::Cancelled)
        m_cancelled = true;
}

void RozSummary::descend(TSummaryTableLevel parentLevel, const RozElement& parent, const RozSummaryRequest& request)
{
    const auto child = TSummaryTableLevel(levelNumber(parentLevel) + 1);
    // The list is read to its end before the first child is saved, so no result set stays open
    // during the recursion.
    std::vector<RozElement> children;
    try {
        Statement select(m_reading, childrenSql(parentLevel, request.sort));
        for (const Statement& row :
             select.execute({{"obl", parent.key.obl}, {"ngr", parent.key.ngr}, {"ter", parent.key.ter}})) {
            RozElement element = parent;
            element.key = {row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()};
            // The index into names, 0 for a region and 3 for a facility. A territory has 2: it
            // keeps its parent's region and group, sets its own name and clears the facility.
            const int depth = levelNumber(child) - levelNumber(rlObl);
            element.names[depth] = row[4].toString().trimmed();
            for (int below = depth + 1; below < 4; ++below)
                element.names[below].clear();
            children.push_back(std::move(element));
        }
    } catch (const DatabaseError& error) {
        // Said, so that a run without the components it was asked for never reads as done.
        LogStr(m_table.table + ": " + error.message());
        m_saving.report(LineKind::Error, QObject::tr("Не вдається отримати складові рівня зводу!"), m_table.table,
                        true);
        return;
    }
    // With only rlLpu asked for below rlRoz, the levels between are walked through but not saved.
    const bool deeper = std::ranges::any_of(
        request.components, [&](TSummaryTableLevel level) { return levelNumber(level) > levelNumber(child); });
    for (const RozElement& element : children) {
        if (stopped())
            return;
        if (request.components.contains(child))
            saveElement(child, element, request);
        if (deeper && levelNumber(child) < levelNumber(rlLpu))
            descend(child, element, request);
    }
}

RunResult RozSummary::run(const RozSummaryRequest& request)
{
    const std::vector<RozElement> elements =
        request.level == rlRoz ? std::vector<RozElement>{RozElement{}} : request.elements;
    for (const RozElement& element : elements) {
        if (stopped())
            return RunResult::Cancelled;
        saveElement(request.level, element, request);
    }
    if (!request.components.empty() && request.level != rlLpu) {
        for (const RozElement& element : elements) {
            if (stopped())
                return RunResult::Cancelled;
            descend(request.level, element, request);
        }
    }
    // A cancel during the last save is seen only here.
    return stopped() ? RunResult::Cancelled : RunResult::Done;
}

} // namespace summaries
