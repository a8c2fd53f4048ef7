#pragma once

#include "core/trees/selection.h"

class MemTable;
class RunControl;
class Transaction;

namespace exchange {

/// Gives the list a row for each chosen table, section and node, saying whether figures are stored for it. The fields
/// are table_code, table_name, year, raz_code, raz_name, the codes obl, grp, ter, lpu and podr, each followed by its
/// …_name, then data_exists and data_exists_text. A cancelled run leaves the list as it was. Throws DatabaseError.
void fillDataExistence(MemTable& list, Transaction& transaction, const Selection& selection, RunControl& control);

/// The key of one of its rows.
ReportKey existenceKey(const MemTable& list, int row);

} // namespace exchange
