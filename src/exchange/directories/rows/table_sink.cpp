#include "exchange/directories/rows/table_sink.h"

namespace exchange {

Columns GetTableColumns(Transaction& transaction, const QString& table)
{
    return Statement(transaction, "select * from " + quotedName(table)).columns();
}

QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', "\"\"") + u'"';
}

TableSink::TableSink(Transaction& transaction, const QString& table, const QStringList& columns)
    : m_transaction(transaction)
    , m_deleteSql(QString("delete from %1 where rdb$db_key = ?").arg(quotedName(table)))
    , m_savepoint(transaction, "savepoint BEFORE_ROW")
{
    QStringList names;
    for (const QString& column : columns)
        names << quotedName(column);
    m_insertSql = QString("insert into %1 (%2) values (%3) returning rdb$db_key")
                      .arg(quotedName(table), names.join(u','), QStringList(names.size(), "?").join(u','));

    m_stored =
        readRows(transaction.query(QString("select %1, rdb$db_key from %2").arg(names.join(u','), quotedName(table))));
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
    prepareInsert();
    for (int column = 0; column < row.size(); ++column)
        m_insert->bind(column, row[column]);

    if (!replaced.empty())
        m_savepoint.execute();
    try {
        remove(replaced);
        m_insert->execute();
    } catch (const DatabaseError&) {
        if (!replaced.empty())
            m_transaction.execute("rollback to savepoint BEFORE_ROW");
        throw;
    }
    m_places << (*m_insert)[0].value();
}

void TableSink::remove(const std::vector<int>& rows)
{
    for (const int row : rows) {
        if (!m_delete)
            m_delete.emplace(m_transaction, m_deleteSql);
        m_delete->bind(0, m_places[row]).execute();
    }
}

} // namespace exchange
