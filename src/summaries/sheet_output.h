/*
 * Keeps what an output to a sheet carries from one put() to the next: the current table's facts
 * and layout statement, the reused block and the row reached.
 */
#pragma once

#include "core/report/table_facts.h"
#include "platform/data/mem_table.h"
#include "platform/firebird/statement.h"
#include "summaries/summary_output.h"

#include <optional>

namespace office {
class TSpreadSheet;
}

namespace summaries {

/// Writes sums into an open spreadsheet document, one block under another, and stores nothing.
class SheetOutput : public SummaryOutput
{
public:
    SheetOutput(Transaction& transaction, office::TSpreadSheet& sheet, bool withZeroRows);

    void startTable(const TableCode& table) override;
    RunResult put(const ReportKeys& target, const std::function<FigureRows()>& sum) override;

private:
    void fillBlock(const ReportKey& key, const FigureRows& sums);

    Transaction& m_transaction;
    office::TSpreadSheet& m_sheet;
    bool m_withZeroRows;
    TableFacts m_table;
    // Empty until startTable(), which has to run before put().
    std::optional<Statement> m_layout;
    MemTable m_block;
    // Not reset by startTable(), so a new table continues below the last.
    int m_row = 1;
};

} // namespace summaries
