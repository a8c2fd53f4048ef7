#pragma once

#include "core/database/table_code.h"
#include "core/report/data_rows.h"
#include "core/report/report_key.h"
#include "platform/firebird/transaction.h"

#include <QStringList>
#include <QVariant>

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

    KeyRowsWriter(Database& database, const TableCode& table);

    const TableCode& table() const { return m_table; }
    const QStringList& valueColumns() const { return m_valueColumns; }

    bool hasRows(const ReportKey& key);

    /// Stores the rows as they are, zero rows too, and commits. No rows leave the key empty.
    void replace(const ReportKey& key, const DataRows& rows);

private:
    TableCode m_table;
    Transaction m_transaction;
    QStringList m_valueColumns;
    Statement m_probe;
    Statement m_delete;
    Statement m_insert;
};

/// The replacement of one key's rows step by step, for a caller that looks at each row's outcome or runs statements of
/// its own. The old rows are deleted at its start and are back unless it is committed. One at a time for a writer.
class KeyRowsWriter::Change
{
public:
    Change(KeyRowsWriter& writer, const ReportKey& key);
    ~Change();
    Q_DISABLE_COPY_MOVE(Change)

    /// Values missing at the end are 0. A refused row throws RowWriteError and leaves the earlier ones in place.
    void insert(const DataRow& row);
    /// The same for values that a double would not hold exactly, such as Decimals.
    void insert(RowCode code, const QVariantList& values);

    Transaction& transaction() { return m_writer.m_transaction; }
    /// Refused while the table is being re-created; the old rows then stay.
    void commit();

private:
    template <typename Values>
    void insertValues(RowCode code, const Values& values);

    KeyRowsWriter& m_writer;
};
