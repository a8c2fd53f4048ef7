/*
 * Reads chosen columns of a table along with each row's rdb$db_key, then deletes and inserts rows
 * through prepared statements kept for reuse. An offer either goes straight to the base class or
 * waits until enough offers fill one "execute block" statement. flush() sends what waits and, if
 * the block fails, hands the offers to the base class one at a time. put(), remove() and commit()
 * flush first, so that changes reach the database in the order they were asked for. Stored rows
 * are known by their index, which is shared by m_stored.rows and m_places.
 */
#include "exchange/directories/rows/table_sink.h"

#include <algorithm>
#include <utility>

namespace exchange {

// The select serves for its description alone: nothing here fetches a row from it.
Columns GetTableColumns(Transaction& transaction, const QString& table)
{
    return Statement(transaction, "select * from " + quotedName(table)).columns();
}

// Takes its own copy because replace() changes the string in place. A quote inside the name is
// doubled, so A"B becomes "A""B".
QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', "\"\"") + u'"';
}

TableSink::TableSink(Transaction& transaction, const QString& table, const QStringList& columns, RowSending sending)
    : m_transaction(transaction)
    , m_deleteSql(QString("delete from %1 where rdb$db_key = ?").arg(quotedName(table)))
    , m_table(table)
    , m_columns(columns)
    , m_inBlocks(sendsInBlocks(sending, transaction.database()))
{
    QStringList names;
    for (const QString& column : columns)
        names << quotedName(column);
    // The three parts go in by one arg() call, so a column name that holds a percent sign and a
    // digit is not itself taken for a placeholder.
    m_insertSql = QString("insert into %1 (%2) values (%3)")
                      .arg(quotedName(table), names.join(u','), QStringList(names.size(), "?").join(u','));

    m_stored =
        readRows(transaction.query(QString("select %1, rdb$db_key from %2").arg(names.join(u','), quotedName(table))));
    // The key is selected last, so dropping the last column and the last value of each row leaves
    // exactly the requested columns, and m_places[i] is the key of m_stored.rows[i].
    m_stored.columns.pop_back();
    for (Row& row : m_stored.rows)
        m_places << row.takeLast();
}

void TableSink::prepareInsert()
{
    if (!m_insert)
        m_insert.emplace(m_transaction, m_insertSql);
}

void TableSink::put(const Row& row, const std::vector<int>& replaced)
{
    // Offers that wait were made earlier and must be written before this row.
    flush();
    prepareInsert();
    if (replaced.empty()) {
        for (int column = 0; column < row.size(); ++column)
            m_insert->bind(column, row[column]);
        m_insert->execute();
        return;
    }

    // One round trip where a savepoint, the deletes and the insert would take one each.
    Statement& block = replacing(replaced.size());
    // Parameters are bound by position: first the keys to delete, then the column values, in the
    // order in which replacing() declares them.
    int parameter = 0;
    for (const int stored : replaced)
        block.bind(parameter++, m_places[stored]);
    for (int column = 0; column < row.size(); ++column)
        block.bind(parameter++, row[column]);
    block.execute();
}

void TableSink::offer(const std::vector<Row>& candidates, const std::vector<int>& replaced, const Outcome& outcome)
{
    if (!m_inBlocks || candidates.empty())
        return RowSink::offer(candidates, replaced, outcome);
    // The block is shaped by its widest offer, so this one may lower the limit. If 7 offers wait
    // and the limit with 2 deletes is 6, a newcomer with 2 deletes sends the 7 first and starts a
    // new block.
    const int deletes = std::max(m_waitingDeletes, int(replaced.size()));
    if (std::ssize(m_waiting) >= blockOffers(deletes))
        flush();
    // The vectors are copied, for the offer may be sent long after this call has returned.
    m_waiting.push_back({candidates, replaced, outcome});
    m_waitingDeletes = std::max(m_waitingDeletes, int(replaced.size()));
    if (std::ssize(m_waiting) >= blockOffers(m_waitingDeletes))
        flush();
}

void TableSink::flush()
{
    if (m_waiting.empty())
        return;
    // Emptied before anything is sent: a put() reached from the loop below calls flush() again,
    // which then finds nothing waiting and returns.
    const std::vector<Offer> waiting = std::exchange(m_waiting, {});
    const int deletes = std::exchange(m_waitingDeletes, 0);
    if (waiting.size() > 1) {
        Statement& statement = block(int(waiting.size()), deletes);
        int parameter = 0;
        for (const Offer& offer : waiting) {
            // All offers of a block have the same number of delete parameters. With 2 deletes, an
            // offer that replaces one row binds its key and then a null, which the block's text
            // skips.
            for (int row = 0; row < deletes; ++row)
                statement.bind(parameter++,
                               row < std::ssize(offer.replaced) ? m_places[offer.replaced[row]] : QVariant());
            // A block tries the first candidate alone; the others get their turn when the offers
            // are sent singly.
            const Row& row = offer.candidates.front();
            for (int column = 0; column < row.size(); ++column)
                statement.bind(parameter++, row[column]);
        }
        try {
            statement.execute();
            for (const Offer& offer : waiting)
                offer.outcome.written();
            return;
        } catch (const DatabaseError&) {
            // A statement that fails leaves nothing behind, so the offers are tried again one by one, which finds
            // and names each row that the engine refuses.
        }
    }
    for (const Offer& offer : waiting)
        RowSink::offer(offer.candidates, offer.replaced, offer.outcome);
}

void TableSink::commit()
{
    // Otherwise the offers still waiting would miss this transaction.
    flush();
    m_transaction.commit();
}

Statement& TableSink::replacing(size_t rows)
{
    // A map keeps its elements in place when others are added, so references given out earlier
    // stay valid.
    auto found = m_replacing.find(rows);
    if (found != m_replacing.end())
        return found->second;

    const QString table = quotedName(m_table);
    QStringList parameters;
    QStringList statements;
    for (size_t row = 0; row < rows; ++row) {
        // The key of a table row is 8 raw bytes, hence octets, which are not converted between
        // character sets.
        parameters << QString("d%1 char(8) character set octets = ?").arg(row);
        statements << QString("delete from %1 where rdb$db_key = :d%2;").arg(table).arg(row);
    }
    QStringList names;
    QStringList values;
    for (int column = 0; column < m_columns.size(); ++column) {
        // The parameter borrows the type of its column, so no SQL type has to be spelled out here.
        // The number is filled in before the names, which may contain percent signs.
        parameters << QString("c%1 type of column %2.%3 = ?").arg(column).arg(table, quotedName(m_columns[column]));
        names << quotedName(m_columns[column]);
        values << QString(":c%1").arg(column);
    }
    statements << QString("insert into %1 (%2) values (%3);").arg(table, names.join(u','), values.join(u','));
    const QString sql = QString("execute block (%1) as begin %2 end").arg(parameters.join(u','), statements.join(u' '));
    return m_replacing.emplace(rows, Statement(m_transaction, sql)).first->second;
}

namespace {

/// The parameters and the statements of one offer in a block.
std::pair<QString, QString> offerText(const QString& table, const QStringList& columns, int offer, int deletes)
{
    // Names carry the offer's number, since all offers share one block: column 1 of offer 2 is
    // c2_1. The order of parameters, deletes before columns, is what flush() binds by.
    QStringList parameters;
    QStringList statements;
    for (int row = 0; row < deletes; ++row) {
        parameters << QString("d%1_%2 char(8) character set octets = ?").arg(offer).arg(row);
        statements << QString("if (d%1_%2 is not null) then delete from %3 where rdb$db_key = :d%1_%2;")
                          .arg(offer)
                          .arg(row)
                          .arg(table);
    }
    QStringList names;
    QStringList values;
    for (int column = 0; column < columns.size(); ++column) {
        parameters << QString("c%1_%2 type of column %3.%4 = ?")
                          .arg(offer)
                          .arg(column)
                          .arg(table, quotedName(columns[column]));
        names << quotedName(columns[column]);
        values << QString(":c%1_%2").arg(offer).arg(column);
    }
    statements << QString("insert into %1 (%2) values (%3);").arg(table, names.join(u','), values.join(u','));
    return {parameters.join(u','), statements.join(u' ')};
}

} // namespace

int TableSink::blockOffers(int deletes)
{
    auto found = m_blockOffers.find(deletes);
    if (found == m_blockOffers.end()) {
        // The longest text of an offer is that with the largest number.
        const auto [parameters, statements] = offerText(quotedName(m_table), m_columns, 999, deletes);
        // The 2 stands for the comma and the space that join this offer to the next. With 5
        // columns and 2 deletes an offer counts 7 parameters and 3 statements.
        const int offers = blockRowsWithin(64, 0, parameters.size() + statements.size() + 2,
                                           deletes + int(m_columns.size()), deletes + 1);
        found = m_blockOffers.emplace(deletes, offers).first;
    }
    return found->second;
}

Statement& TableSink::block(int offers, int deletes)
{
    // The text depends on both numbers, so both form the key.
    auto found = m_blocks.find({offers, deletes});
    if (found != m_blocks.end())
        return found->second;

    const QString table = quotedName(m_table);
    QStringList parameters;
    QStringList statements;
    for (int offer = 0; offer < offers; ++offer) {
        auto [offerParameters, offerStatements] = offerText(table, m_columns, offer, deletes);
        parameters << offerParameters;
        statements << offerStatements;
    }
    const QString sql = QString("execute block (%1) as begin %2 end").arg(parameters.join(u','), statements.join(u' '));
    return m_blocks.emplace(std::pair(offers, deletes), Statement(m_transaction, sql)).first->second;
}

void TableSink::remove(const std::vector<int>& rows)
{
    flush();
    // The limit for offers with one delete serves here too: a bare delete has a shorter text than
    // such an offer, which also inserts.
    const int perBlock = m_inBlocks ? blockOffers(1) : 1;
    for (qsizetype first = 0; first < std::ssize(rows); first += perBlock) {
        const int count = int(std::min<qsizetype>(perBlock, std::ssize(rows) - first));
        // A remainder of one goes through the plain delete. With 4 to a block, 9 rows are sent as
        // 4, 4 and 1.
        if (count == 1) {
            if (!m_delete)
                m_delete.emplace(m_transaction, m_deleteSql);
            m_delete->bind(0, m_places[rows[first]]).execute();
            continue;
        }
        Statement& block = deleting(count);
        for (int row = 0; row < count; ++row)
            block.bind(row, m_places[rows[first + row]]);
        block.execute();
    }
}

Statement& TableSink::deleting(int rows)
{
    // One statement is kept for each count, usually the full block and the shorter last one.
    auto found = m_deleting.find(rows);
    if (found != m_deleting.end())
        return found->second;
    QStringList parameters;
    QStringList statements;
    for (int row = 0; row < rows; ++row) {
        parameters << QString("d%1 char(8) character set octets = ?").arg(row);
        statements << QString("delete from %1 where rdb$db_key = :d%2;").arg(quotedName(m_table)).arg(row);
    }
    const QString sql = QString("execute block (%1) as begin %2 end").arg(parameters.join(u','), statements.join(u' '));
    return m_deleting.emplace(rows, Statement(m_transaction, sql)).first->second;
}

} // namespace exchange
