#pragma once

#include <QtGlobal>

class Database;

/// How rows are sent to the engine. Through a server each statement is a round trip, so many rows travel in one
/// EXECUTE BLOCK; the embedded engine runs a single prepared statement faster than a block's share of it.
enum class RowSending {
    /// In blocks through a server, row by row to the embedded engine.
    ByConnection,
    InBlocks,
    RowByRow,
};

/// Whether rows go many in one block to this database.
bool sendsInBlocks(RowSending sending, const Database& database);

/// As many rows as one EXECUTE BLOCK may carry within the engine's limits for a statement: its text, the parameters
/// of its one message, and the tables that one request may name. `fixedLength` and `fixedParameters` are the block's
/// own, `rowLength` the longest text of a row, `rowParameters` and `rowTables` the parameters and the statements that
/// name a table in one row. At least 1.
int blockRowsWithin(qsizetype fixedLength, int fixedParameters, qsizetype rowLength, int rowParameters, int rowTables);
