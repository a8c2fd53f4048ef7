#pragma once

#include "core/report/report_key.h"
#include "core/report/row_code.h"
#include "platform/firebird/decimal.h"

#include <map>
#include <vector>

class KeyRowsWriter;
class MemTable;
struct TableFacts;

namespace summaries {

/// The exact figures of one key by their stored row code, P1 first.
using FigureRows = std::map<RowCode, std::vector<Decimal>>;

bool isZeroRow(const std::vector<Decimal>& figures);

/// Makes these the rows of the key, or throws DatabaseError and leaves the old ones.
void replaceRows(KeyRowsWriter& writer, const ReportKey& key, const FigureRows& rows);

/// The code under which the data table stores a row of a report query.
RowCode storedCode(const TableFacts& table, const MemTable& shown, int row);

} // namespace summaries
