/*
 * Stores the sums of a run as table rows and notes the outcome in the protocol. startTable() makes
 * the writer that put() needs. put() checks the rights, looks for existing rows and asks about
 * them, and only then has the sums computed, so a refused or skipped key costs no summing.
 */
#include "summaries/table_output.h"

namespace summaries {

using maintenance::ReplaceAnswer;

TableOutput::TableOutput(Database& database, ProtocolModel& protocol, maintenance::AskToReplace ask, EditRights rights)
    : m_database(database)
    , m_protocol(protocol)
    , m_question(std::move(ask))
    , m_rights(std::move(rights))
{
}

void TableOutput::startTable(const TableCode& table)
{
    m_writer.emplace(m_database, table);
}

RunResult TableOutput::put(const ReportKeys& target, const std::function<FigureRows()>& sum)
{
    const ReportKey key = target.key();
    if (!m_rights.allows(key)) {
        addSummaryLine(m_protocol, LineKind::Error, target,
                       EditRights::refusal() + u' ' + QObject::tr("Не сформовано, дані не змінено"));
        // Done, because any other result would end the run, and only this key is refused.
        return RunResult::Done;
    }
    const bool replaces = m_writer->hasRows(key);
    if (replaces) {
        const ReplaceAnswer answer =
            m_question.ask(QObject::tr("Звідна таблиця %1 вже містить дані!").arg(target.KeyTabl));
        if (answer == ReplaceAnswer::Cancel)
            return RunResult::Cancelled;
        if (answer == ReplaceAnswer::Skip)
            return RunResult::Done;
    }

    // An exception here passes over the lines below, so a key is not noted as formed when its rows
    // could not be written.
    replaceRows(*m_writer, key, sum());
    if (replaces)
        addSummaryLine(m_protocol, LineKind::Warning, target, QObject::tr("Попередні дані видалено. Сформовано"));
    else
        addSummaryLine(m_protocol, LineKind::Done, target, QObject::tr("Сформовано"));
    return RunResult::Done;
}

void TableOutput::noteCancel(const ReportKeys& target)
{
    addSummaryLine(m_protocol, LineKind::Warning, target,
                   QObject::tr("Скасовано користувачем. Цей та наступні зводи не змінено"));
}

} // namespace summaries
