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
    /// Drops the table, its index first.
    static bool dropDataTable(const QString& tableCode, QString& failure);

    /// Compares the number and the scale of the value columns, not their precision; an unfinished re-creation is a
    /// fault too, also of a table that does not exist. Throws DatabaseError.
    static bool isDataTableConsistent(const QString& tableCode, QString& tableWrongConsistensyMessage);

    /// Brings the data table to its described shape and keeps its rows: new columns get 0, surplus ones go. No failure
    /// loses a row; core/report/data_table_recreation.h tells how.
    static bool recreateDataTable(const QString& tableCode, QString& failure);
};

} // namespace directories
