#pragma once

#include "core/report/key_rows_writer.h"

#include <optional>

namespace entry {

/// Gathers the computed rows of one key and then stores them in place of the key's old rows, all in one transaction.
/// Nothing is written before store(). Failures throw DatabaseError.
class TRecordInserter
{
public:
    explicit TRecordInserter(Database& database);

    /// Begins a key, dropping rows that were gathered and not stored. Statements are prepared when the table changes.
    void SetKeys(const TableCode& table, const ReportKey& key);

    void SetShStr(RowCode code) { m_row.code = code; }
    /// A value stays until it is set again or the next key begins. Throws for a column that the table lacks.
    void SetPField(const QString& fieldName, double value);
    /// Takes the row as it now stands, unless all its values are 0.
    void Exec();

    /// Replaces the key's stored rows by the gathered ones. A refused row throws RowWriteError, and the old rows stay.
    void store();

private:
    Database& m_database;
    std::optional<KeyRowsWriter> m_writer;
    ReportKey m_key;
    DataRow m_row;
    DataRows m_rows;
};

} // namespace entry
