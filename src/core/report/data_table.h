#pragma once

#include "core/database/table_code.h"
#include "core/report/report_key.h"
#include "platform/firebird/statement.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
class EditRights;
class Transaction;

// A report data table is named by its table code. It has the seven key columns, SHSTR and the value columns P1…Pn, and
// an index on the first eight.

/// The number, precision and scale of a data table's value columns.
struct DataTableShape
{
    int kgraf = 0;
    int len = 0;
    int kzpt = 0;
};

/// The shape that STABLES describes; all 0, which no table can have, when it has no such code. Throws DatabaseError.
DataTableShape readDataTableShape(Transaction& transaction, const QString& table);

/// The names of a table's value columns in their order; nothing when the database has no such table. Throws
/// DatabaseError.
std::optional<QStringList> readValueColumns(Transaction& transaction, const QString& table);
/// The same of several tables at once, by their names; a table that the database lacks has no entry. Throws
/// DatabaseError.
QHash<QString, QStringList> readValueColumns(Transaction& transaction, const QStringList& tables);
/// How many tables a statement that reads several at once names, well within the engine's limits of 1,500 items in
/// a list and 255 tables in a statement.
constexpr int maxListedTables = 50;
/// An IN list of the codes as the parameters t0, t1, … that it adds to `parameters`, such as "(:t0, :t1)"; give it at
/// most maxListedTables codes.
QString listedTables(const QStringList& codes, Parameters& parameters);

/// Whether a table has the key columns of report data: the seven codes and SHSTR. A table code comes from a directory
/// that a file may fill and may name any table; only such a table is cleared, dropped or re-created as a data table.
/// Throws DatabaseError.
bool hasDataTableKeys(Transaction& transaction, const TableCode& table);

/// Defines a data table with its grants but no index; it is there once the transaction commits. Throws DatabaseError.
void defineDataTable(Transaction& transaction, const TableCode& table, const DataTableShape& shape);
/// The same for its index.
void defineDataIndex(Transaction& transaction, const TableCode& table);

/// Creates a data table with its index and grants, all or nothing. Throws DatabaseError.
void createDataTable(Database& database, const TableCode& table, const DataTableShape& shape);

/// Creates a described table on the main connection, with its grants and then its index. False, with a line in the log,
/// when the table cannot be created; a failure of the index is shown and does not count.
bool CreateDataTable(const QString& tableCode);

/// Gives a table on the main connection the index that GetUKeys() names. A failure is shown.
void CreateIndex(const TableCode& table);

/// Whether the rights allow every node that holds rows in the table, as a run that changes a table whole needs. Only
/// the rights of a restricted user read the table. Throws DatabaseError.
bool allowsWholeTable(Transaction& transaction, const TableCode& table, const EditRights& rights);

/// Whether a table on the main connection has no rows under the key. When that cannot be found out, the error is shown
/// and there is no answer: the caller must not go on as if there were none.
std::optional<bool> IsEmptyByKeys(const TableCode& table, const ReportKey& key);
