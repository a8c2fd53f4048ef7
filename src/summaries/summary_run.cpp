/*
 * Sums report tables key set by key set and hands the results to an output. For each table
 * startTable() makes a new summer and readies the output; then goesOn() checks for a cancel before
 * each key set, and put() offers the output a function that computes the rows. A false from
 * goesOn() or put() ends the whole run with m_result telling why. A caught exception sets m_result
 * to Failed and adds a protocol line, and the loops go on.
 */
#include "summaries/summary_run.h"

#include "core/log.h"
#include "core/messages.h"
#include "core/trees/selection.h"
#include "summaries/protocol_lines.h"

namespace summaries {
namespace {

QStringList formLine(const ReportForm& form, const QString& table, const QString& note)
{
    return SummaryLine{.level = QObject::tr("Форма: ") + form.shifr, .keys = {table}, .note = note}.cells();
}

} // namespace

SummaryRun::SummaryRun(Transaction& reading, SummaryOutput& output, ProtocolModel& protocol, RunControl& control)
    : m_reading(reading)
    , m_output(output)
    , m_protocol(protocol)
    , m_control(control)
{
}

RunResult SummaryRun::SummarizeByFacilities(const FacilitySummaryRequest& request)
{
    size_t tableCount = 0;
    for (const SelectedForm& form : request.forms)
        tableCount += form.tables.size();
    m_control.startProgress({}, int(tableCount));

    for (const SelectedForm& form : request.forms) {
        for (const ReportTable& table : form.tables) {
            if (!sumNodes(request, form, table))
                return m_result;
            m_control.advance();
        }
    }
    return m_result;
}

RunResult SummaryRun::SummarizeBySections(const SectionSummaryRequest& request)
{
    size_t tableCount = 0;
    for (const FormSectionSum& form : request.forms)
        tableCount += form.sources.empty() ? 0 : form.form.tables.size();
    // One step for each table at each place, so 3 tables and 5 places give 15. Forms without
    // sources are left out here, as the loop below advances nothing for them.
    m_control.startProgress({}, int(tableCount * request.places.size()));

    for (const FormSectionSum& form : request.forms) {
        if (form.sources.empty()) {
            warnOfNoSources(form.form);
            continue;
        }
        for (const ReportTable& table : form.form.tables) {
            if (!sumSections(request, form, table))
                return m_result;
        }
    }
    return m_result;
}

bool SummaryRun::sumNodes(const FacilitySummaryRequest& request, const SelectedForm& form, const ReportTable& table)
{
    const std::vector<Section> sections = form.sectionsToRun();
    // True lets the run go on to the next table, whether this one had no sections or failed to
    // start.
    if (sections.empty() || !startTable(form, table))
        return true;

    m_control.startSubProgress({}, int(sections.size() * request.nodes.size()));
    for (const Section& section : sections) {
        for (const SummaryNode& node : request.nodes) {
            const ReportKeys target = targetKeys(form, table, request.year, section, node.place);
            // A node without data nodes still passes goesOn(), so a cancel is noticed there too,
            // but put() is not called for it.
            if (!goesOn(target) || (node.hasDataNodes && !put(target, {section.roz}, node.sources)))
                return false;
            if (!node.hasDataNodes && request.reportsMissingData)
                addSummaryLine(m_protocol, LineKind::Warning, target, QObject::tr("Відсутні вузли на рівні даних!"));
            m_control.advanceSub();
        }
    }
    return true;
}

bool SummaryRun::sumSections(const SectionSummaryRequest& request, const FormSectionSum& form, const ReportTable& table)
{
    if (!startTable(form.form, table)) {
        // Takes the steps of all places at once, so that the progress still reaches its total.
        m_control.advance(int(request.places.size()));
        return true;
    }
    for (const NetworkPlace& place : request.places) {
        const ReportKeys target = targetKeys(form.form, table, request.year, form.destination, place);
        // The place's level serves as both top and data level, which makes the branch its own
        // rows.
        if (!goesOn(target) || !put(target, form.sources, {{place.key, place.level, place.level}}))
            return false;
        m_control.advance();
    }
    return true;
}

bool SummaryRun::goesOn(const ReportKeys& target)
{
    if (m_control.cancelled()) {
        m_result = RunResult::Cancelled;
        m_output.noteCancel(target);
        return false;
    }
    // Set after the check, so a key set stopped by a cancel does not count as the last target.
    m_lastTarget = target;
    return true;
}

bool SummaryRun::put(const ReportKeys& target, const std::vector<int>& sections, const std::vector<Branch>& branches)
{
    try {
        // The function refers to locals of this call, so an output must use it before put()
        // returns.
        const RunResult result =
            m_output.put(target, [&] { return m_summer->sum(target.key().ogod, sections, branches); });
        if (result == RunResult::Done)
            return true;
        if (result == RunResult::Cancelled)
            m_output.noteCancel(target);
        // A Failed result from the output ends the run, unlike an exception, after which the next
        // key set follows.
        m_result = result;
        return false;
    } catch (const std::exception& error) {
        addSummaryLine(m_protocol, LineKind::Error, target, reportFailure(target.KeyTabl, error));
        return true;
    }
}

bool SummaryRun::startTable(const ReportForm& form, const ReportTable& table)
{
    m_control.setProgressText(QObject::tr("Обробка таблиці ") + table.tabl);
    try {
        const TableCode code(table.tabl);
        // Replaces the summer of the previous table together with its prepared statements.
        m_summer.emplace(m_reading, code);
        m_output.startTable(code);
        return true;
    } catch (const std::exception& error) {
        m_protocol.addLine(LineKind::Error, formLine(form, table.tabl, reportFailure(table.tabl, error)));
        return false;
    }
}

void SummaryRun::warnOfNoSources(const ReportForm& form)
{
    const QStringList line = formLine(form, {}, QObject::tr("Не вибрано жодного розрізу рівня даних!"));
    ShowWarn(line.first() + "\r\n" + line.last());
    // Only a warning: m_result is left as it is.
    m_protocol.addLine(LineKind::Warning, line);
}

/// Returns the note for the protocol.
QString SummaryRun::reportFailure(const QString& table, const std::exception& error)
{
    // Later successes do not change this back, though a cancel replaces it.
    m_result = RunResult::Failed;
    const QString reason = QString::fromUtf8(error.what());
    if (const auto* failedQuery = dynamic_cast<const DatabaseError*>(&error)) {
        m_failures.report(table, *failedQuery);
    } else {
        LogStr(reason);
        ShowErr(reason);
    }
    // simplified() turns line breaks into spaces, so the reason fits one cell.
    return QObject::tr("Не сформовано, дані не змінено: ") + reason.simplified();
}

} // namespace summaries
