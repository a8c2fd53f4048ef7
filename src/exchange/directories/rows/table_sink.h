#pragma once

#include "exchange/directories/rows/row_sink.h"
#include "platform/firebird/transaction.h"

#include <map>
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
    /// The block that deletes so many rows and inserts one in a single statement, which fails whole.
    Statement& replacing(size_t rows);

    QString m_table;
    QStringList m_columns;
    /// Prepared at their first use, which is when the right to write is checked.
    std::optional<Statement> m_insert;
    std::optional<Statement> m_delete;
    std::map<size_t, Statement> m_replacing;
    QVariantList m_places;
};

} // namespace exchange
