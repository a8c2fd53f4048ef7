/*
 * Runs a horizontal and a vertical check over one shared calculator. checkTable() starts the
 * chosen ones; after that cellEdited() brings the calculator's figures up to date and recheck()
 * renews the reports, until stop() switches both off.
 */
#include "entry/live_checks.h"

namespace entry {

LiveChecks::LiveChecks(Transaction& transaction)
    : m_calculator(transaction)
    , m_horizontal(m_calculator)
    , m_vertical(m_calculator)
{
}

void LiveChecks::choose(bool horizontal, bool vertical)
{
    m_horizontal.chosen = horizontal;
    m_vertical.chosen = vertical;
}

void LiveChecks::checkTable(const QString& table, const ReportKey& key, int nodeType, const Cell& cursor)
{
    // Each `running` flag is set only after its InteractiveCheck() has returned, so a check that
    // throws stays off.
    stop();
    m_table = table;
    m_key = key;
    // Read once for both checks.
    if (m_horizontal.chosen || m_vertical.chosen)
        m_calculator.forgetRows();
    if (m_horizontal.chosen) {
        use(m_horizontal).InteractiveCheck(key, table, nodeType, cursor.row);
        m_horizontal.running = true;
        m_reportedRow = cursor.row;
    }
    if (m_vertical.chosen) {
        use(m_vertical).InteractiveCheck(key, table, nodeType, cursor.row, cursor.field);
        m_vertical.running = true;
    }
}

void LiveChecks::stop()
{
    m_horizontal.running = false;
    m_vertical.running = false;
    m_reportedRow.reset();
}

void LiveChecks::ClearCache()
{
    stop();
    m_horizontal.checker.ClearCache();
    m_vertical.checker.ClearCache();
}

void LiveChecks::cellEdited(const Cell& cell, const std::optional<std::vector<double>>& storedFigures)
{
    if ((m_horizontal.running || m_vertical.running) && storedFigures)
        m_calculator.putRow(m_table, m_key, {cell.row, *storedFigures});
    else if (m_horizontal.running || m_vertical.running)
        m_calculator.refreshRow(m_table, m_key, cell.row);
    // Forces a new horizontal report: if row 5 was reported and is then edited, recheck() would
    // otherwise take its old report for current.
    m_reportedRow.reset();
    recheck(cell);
}

void LiveChecks::recheck(const Cell& cell)
{
    // An empty m_reportedRow differs from every row, so the report is then made.
    if (m_horizontal.running && m_reportedRow != cell.row) {
        use(m_horizontal).RowFilter(cell.row);
        m_reportedRow = cell.row;
    }
    if (m_vertical.running && !cell.field.isEmpty())
        use(m_vertical).SetCellFilter(cell.row, cell.field);
}

const LiveChecks::RowError* LiveChecks::rowError(RowCode row) const
{
    // stop() does not clear the checker's errors, hence the test of `running` below. The pointer
    // returned leads into the checker's own collection.
    const auto& errors = m_horizontal.checker.errors();
    const auto found = errors.find(row);
    return m_horizontal.running && found != errors.end() ? &found->second : nullptr;
}

bool LiveChecks::hasCellError(const Cell& cell) const
{
    return m_vertical.running && m_vertical.checker.hasError(cell.row, cell.field);
}

} // namespace entry
