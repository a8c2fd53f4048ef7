#pragma once

#include <QString>

namespace directories {

/// Keeps the data table of a report table in step with its description, on the main connection. Nothing is shown: an
/// operation that fails gives false, writes the reason to the log and hands it to the caller in `failure`.
class TDataTableUtils
{
public:
    /// Creates the table with its index and grants, under `tableName` when that is not empty.
    static bool createDataTable(const QString& tableCode, const QString& tableName, QString& failure);
    static bool dropDataTable(const QString& tableCode, QString& failure);

    /// Compares the number and the scale of the value columns, not their precision; rows that still wait in the work
    /// table are a fault too. A table that does not exist is consistent and leaves the message alone. Throws
    /// DatabaseError.
    static bool isDataTableConsistent(const QString& tableCode, QString& tableWrongConsistensyMessage);

    /// Brings the data table to its described shape and keeps its rows: new columns get 0, surplus ones go.
    ///
    /// No failure loses a row. They wait in a work table while the data table is replaced, and if they cannot be put
    /// back, `failure` names that table and the next re-creation restores them.
    static bool recreateDataTable(const QString& tableCode, QString& failure);
};

} // namespace directories
