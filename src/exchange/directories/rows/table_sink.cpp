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
    , m_table(table)
    , m_columns(columns)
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
    if (replaced.empty()) {
        for (int column = 0; column < row.size(); ++column)
            m_insert->bind(column, row[column]);
        m_insert->execute();
        m_places << (*m_insert)[0].value();
        return;
    }

    // One round trip where a savepoint, the deletes and the insert would take one each.
    Statement& block = replacing(replaced.size());
    int parameter = 0;
    for (const int stored : replaced)
        block.bind(parameter++, m_places[stored]);
    for (int column = 0; column < row.size(); ++column)
        block.bind(parameter++, row[column]);
    // A block that returns a value is read as a cursor, and runs to its end at the second step.
    if (!block.execute().next())
        throw DatabaseError("The replacing row gave no place.");
    m_places << block[0].value();
    while (block.next()) {
    }
}

Statement& TableSink::replacing(size_t rows)
{
    auto found = m_replacing.find(rows);
    if (found != m_replacing.end())
        return found->second;

    const QString table = quotedName(m_table);
    QStringList parameters;
    QStringList statements;
    for (size_t row = 0; row < rows; ++row) {
        parameters << QString("d%1 char(8) character set octets = ?").arg(row);
        statements << QString("delete from %1 where rdb$db_key = :d%2;").arg(table).arg(row);
    }
    QStringList names;
    QStringList values;
    for (int column = 0; column < m_columns.size(); ++column) {
        parameters << QString("c%1 type of column %2.%3 = ?").arg(column).arg(table, quotedName(m_columns[column]));
        names << quotedName(m_columns[column]);
        values << QString(":c%1").arg(column);
    }
    statements << QString("insert into %1 (%2) values (%3) returning rdb$db_key into :place; suspend;")
                      .arg(table, names.join(u','), values.join(u','));
    const QString sql = QString("execute block (%1) returns (place char(8) character set octets) as begin %2 end")
                            .arg(parameters.join(u','), statements.join(u' '));
    return m_replacing.emplace(rows, Statement(m_transaction, sql)).first->second;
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
