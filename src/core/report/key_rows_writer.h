#pragma once

#include "core/database/table_code.h"
#include "core/report/data_rows.h"
#include "core/report/report_key.h"
#include "platform/firebird/row_sending.h"
#include "platform/firebird/transaction.h"

#include <QStringList>
#include <QVariant>
#include <map>
#include <tuple>
#include <vector>

/// The database refused one row, as it does when a value is too large for its column.
class RowWriteError : public DatabaseError
{
public:
    RowWriteError(const DatabaseError& cause, RowCode row);

    RowCode row() const { return m_row; }

private:
    RowCode m_row;
};

/// Replaces the rows of one key after another in a data table, each key in one transaction of the writer's own: a key
/// gets all its new rows or keeps its old ones. Make one for a table and use it for all keys; its statements are
/// prepared once. Failures throw DatabaseError.
class KeyRowsWriter
{
public:
    class Change;

    using Sending = RowSending;

    KeyRowsWriter(Database& database, const TableCode& table, Sending sending = Sending::ByConnection);

    const TableCode& table() const { return m_table; }
    const QStringList& valueColumns() const { return m_valueColumns; }

    bool hasRows(const ReportKey& key);

    /// Stores the rows as they are, zero rows too, and commits. No rows leave the key empty.
    void replace(const ReportKey& key, const DataRows& rows);

private:
    /// The EXECUTE BLOCK that inserts so many rows of one key, after deleting the key's old rows if `deleting`, and
    /// then if `checking` returns whether the table is being re-created; prepared at its first use.
    Statement& block(int rows, bool deleting, bool checking);

    TableCode m_table;
    Transaction m_transaction;
    QStringList m_valueColumns;
    Statement m_probe;
    Statement m_delete;
    Statement m_insert;
    Statement m_recreation;
    /// The most rows that one block may insert within the engine's limits for a statement.
    int m_blockRows;
    std::map<std::tuple<int, bool, bool>, Statement> m_blocks;
};

/// The old rows of the key could not be deleted, as when another workstation is changing them.
class KeyDeleteError : public DatabaseError
{
public:
    explicit KeyDeleteError(const DatabaseError& cause)
        : DatabaseError(cause)
    {
    }
};

/// The replacement of one key's rows step by step, for a caller that looks at each row's outcome or runs statements of
/// its own. The old rows are deleted with the first rows that are stored, or by store() when there are none, and are
/// back unless it is committed; a failure to delete them throws KeyDeleteError. One at a time for a writer.
///
/// Rows are gathered and sent many in one statement, so a refused row throws RowWriteError from a later insert(),
/// store() or commit(), with its own code. The rows before it are stored then, and those after it wait for the next
/// store(): calling store() until it returns tries every row and names each refused one.
class KeyRowsWriter::Change
{
public:
    Change(KeyRowsWriter& writer, const ReportKey& key);
    ~Change();
    Q_DISABLE_COPY_MOVE(Change)

    /// Values missing at the end are 0; a row with more values than the table has columns throws at once.
    void insert(const DataRow& row);
    /// The same for values that a double would not hold exactly, such as Decimals.
    void insert(RowCode code, const QVariantList& values);
    /// Stores the gathered rows, as is needed before statements of the caller's own that read them.
    void store();

    Transaction& transaction() { return m_writer.m_transaction; }
    /// Deletes the key's old rows now, if no block has done so yet, and tells how many there were.
    int replacedRows();
    /// Stores the rows that wait and makes the test of commit(), in the same round trip as the last of them, and tells
    /// how many old rows there were; a caller that would rather keep them then lets the change go uncommitted.
    int storeAll();
    /// Stores the rows that wait, then commits. Refused while the table is being re-created; the old rows then stay.
    void commit();

private:
    struct Row
    {
        RowCode code;
        QVariantList values;
    };

    template <typename Values>
    void insertValues(RowCode code, const Values& values);
    /// Inserts the first rows one by one, to find the one that the engine refused among them.
    void insertSingly(int rows);
    void deleteOldRows();
    /// store(), with the test for a re-creation in the last block if `checking`. True when the test was made.
    bool storeWaiting(bool checking);

    KeyRowsWriter& m_writer;
    ReportKey m_key;
    bool m_oldRowsStay = true;
    int m_replaced = 0;
    /// Nothing was inserted since storeAll() made its test.
    bool m_tested = false;
    std::vector<Row> m_waiting;
};
