#pragma once

#include "exchange/directories/rows/row_sink.h"
#include "platform/firebird/transaction.h"

#include <optional>

namespace exchange {

/// The columns of a table, in their order. Throws DatabaseError.
Columns GetTableColumns(Transaction& transaction, const QString& table);

/// A name as it stands in SQL, whatever characters it has.
QString quotedName(QString name);

/// Some columns of a database table; the others take their defaults. Rows are addressed by their place in the
/// table, so the transaction must be a Snapshot, in which a place never passes to another row. Failures throw
/// DatabaseError.
class TableSink : public RowSink
{
public:
    TableSink(Transaction& transaction, const QString& table, const QStringList& columns);

    void put(const Row& row, const std::vector<int>& replaced) override;
    /// Checks the right to add rows at once, so that a table which refuses them fails once and not at every row.
    void prepareInsert();
    void remove(const std::vector<int>& rows);
    void commit() override { m_transaction.commit(); }

private:
    Transaction& m_transaction;
    QString m_insertSql;
    QString m_deleteSql;
    /// Prepared at their first use, which is when the right to write is checked.
    std::optional<Statement> m_insert;
    std::optional<Statement> m_delete;
    /// Prepared once, where a Savepoint would be prepared twice for every row.
    Statement m_savepoint;
    QVariantList m_places;
};

} // namespace exchange
