/*
 * Writes the sums of each key set into an open spreadsheet, laid out like the table itself.
 * startTable() has to come first, as it reads the table's facts and prepares the layout statement
 * that each put() executes with its own key. put() fills m_block and passes it to the export,
 * while m_row carries the position in the sheet from block to block.
 */
#include "summaries/sheet_output.h"

#include "core/grid/report_columns.h"
#include "core/report/key_sql.h"
#include "core/report/report_sql.h"
#include "office/grid_output.h"
#include "platform/data/sql_table.h"

namespace summaries {

SheetOutput::SheetOutput(Transaction& transaction, office::TSpreadSheet& sheet, bool withZeroRows)
    : m_transaction(transaction)
    , m_sheet(sheet)
    , m_withZeroRows(withZeroRows)
{
}

void SheetOutput::startTable(const TableCode& table)
{
    m_table = TableFacts::read(m_transaction, table.text());
    const ReportQuery query = GenerateSelectSQL(m_table, {}, ReportRows::WholeLayout, RowOrder::FlaggedFirst);
    m_layout.emplace(m_transaction, query.sql).bind(query.parameters);
}

RunResult SheetOutput::put(const ReportKeys& target, const std::function<FigureRows()>& sum)
{
    const ReportKey key = target.key();
    fillBlock(key, sum());
    if (m_block.isEmpty())
        return RunResult::Done;

    GridContent grid{&m_block, reportColumns(m_table, m_block, key.ogod)};
    AddNPP(grid.columns, true);
    // A first block starts at row 1. Later ones leave a step: with m_row at 20, the next starts at
    // 21.
    const office::GridOutput output = office::ToSpreadSheetEh(&m_sheet, grid,
                                                              {.TableLayout = &m_table,
                                                               .Row = m_row == 1 ? m_row : m_row + 1,
                                                               .requisites = office::Requisites::all(),
                                                               .keys = target});
    m_row = output.Row;
    return output.ok ? RunResult::Done : RunResult::Failed;
}

/// The table's rows as a window would show them, with the sums in place of what is stored.
void SheetOutput::fillBlock(const ReportKey& key, const FigureRows& sums)
{
    fillTable(m_block, m_layout->execute(keyParameters(key)));

    const std::vector<Decimal> zeros(m_table.valueColumns.size());
    // From the last row up, because remove() shifts only rows that are already done.
    for (int row = m_block.rowCount() - 1; row >= 0; --row) {
        const auto found = sums.find(storedCode(m_table, m_block, row));
        // A row without a sum gets zeros, so that no stored figure shows through.
        const std::vector<Decimal>& figures = found == sums.end() ? zeros : found->second;
        for (int column = 0; column < m_table.valueColumns.size(); ++column)
            m_block.setValue(row, m_table.valueColumns[column], QVariant::fromValue(figures.at(column)));
        if (!m_withZeroRows && isZeroRow(figures))
            m_block.remove(row);
    }
}

} // namespace summaries
