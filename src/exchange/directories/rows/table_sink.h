#pragma once

#include "exchange/directories/rows/row_sink.h"
#include "platform/firebird/row_sending.h"
#include "platform/firebird/transaction.h"

#include <map>
#include <optional>

namespace exchange {

/// The columns of a table, in their order. Throws DatabaseError.
Columns GetTableColumns(Transaction& transaction, const QString& table);

/// A name as it stands in SQL, whatever characters it has.
QString quotedName(QString name);

/// Some columns of a database table; the others take their defaults. The stored rows are addressed by their place in
/// the table, so the transaction must be a Snapshot, in which a place never passes to another row. Offered rows are
/// sent many in one statement when `sending` says so; put() and remove() send theirs at once. Failures throw
/// DatabaseError.
class TableSink : public RowSink
{
public:
    TableSink(Transaction& transaction, const QString& table, const QStringList& columns,
              RowSending sending = RowSending::ByConnection);

    void put(const Row& row, const std::vector<int>& replaced) override;
    void offer(const std::vector<Row>& candidates, const std::vector<int>& replaced, const Outcome& outcome) override;
    void flush() override;
    /// Checks the right to add rows at once, so that a table which refuses them fails once and not at every row.
    void prepareInsert();
    /// Deletes stored rows, known by their numbers; many in one statement when rows are sent so.
    void remove(const std::vector<int>& rows);
    void commit() override;

private:
    struct Offer
    {
        std::vector<Row> candidates;
        std::vector<int> replaced;
        Outcome outcome;
    };

    /// The block that deletes so many rows and inserts one in a single statement, which fails whole.
    Statement& replacing(size_t rows);
    /// The block that stores so many offers' first candidates, each after deleting up to `deletes` rows.
    Statement& block(int offers, int deletes);
    /// The block that deletes so many rows.
    Statement& deleting(int rows);
    /// How many offers one block may carry with up to so many deletes each.
    int blockOffers(int deletes);
    /// Sends the offers one by one, each trying its candidates in turn.
    void offerSingly(const Offer& offer);

    Transaction& m_transaction;
    QString m_insertSql;
    QString m_deleteSql;
    QString m_table;
    QStringList m_columns;
    bool m_inBlocks;
    /// Prepared at their first use, which is when the right to write is checked.
    std::optional<Statement> m_insert;
    std::optional<Statement> m_delete;
    std::map<size_t, Statement> m_replacing;
    std::map<std::pair<int, int>, Statement> m_blocks;
    std::map<int, int> m_blockOffers;
    std::map<int, Statement> m_deleting;
    QVariantList m_places;
    std::vector<Offer> m_waiting;
    /// The most deletes of one waiting offer.
    int m_waitingDeletes = 0;
};

} // namespace exchange
