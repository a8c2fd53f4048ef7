#pragma once

#include "exchange/data/data_file.h"
#include "exchange/data/stored_table.h"

struct DataTableShape;

// Whether a file suits a table. The functions that return a text give the protocol's words for the mismatch, or an
// empty text when there is none.

namespace exchange {

/// Throws TableFailure.
TableStructure ReadTableStructure(Transaction& transaction, const TableCode& table);
/// Opens a file for reading, or indexes it. They throw a TableFailure that names it. An index is false when the run
/// was cancelled meanwhile.
DataFile openDataFile(const QString& path);
bool indexDataFile(DataFile& file, RunControl& control);

/// The number of columns and the width of P1 against the table's description.
QString CheckDbfColumns(const DataFile& file, const DataTableShape& described);
QString CheckSameColumns(const DataFile& file, const QStringList& columns);
QString CheckColumnWidth(const DataFile& file, int len);

} // namespace exchange
