#pragma once

#include "summaries/previous_summary.h"

#include <memory>

class MemTable;

namespace summaries {

/// The rows of a summary as the report grid takes them: SHSTR1, NAIM, then P1 onwards with the table's decimals.
std::unique_ptr<MemTable> summaryGridRows(const TableFacts& table, const std::vector<SummaryRow>& rows);

} // namespace summaries
