#include "core/report/key_rows_writer.h"

#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_sql.h"

#include <QObject>
#include <algorithm>

namespace {

constexpr int rowCodeParameter = 7;
constexpr int keyColumnCount = 7;

/// The engine's limits for one statement: its text, and the tables that one request may name (each INSERT in a block
/// names its table once more). Kept a little under them.
constexpr qsizetype maxStatementLength = 60'000;
constexpr int maxBlockRows = 250;
/// The parameters of one block all travel in one message, whose size the engine bounds; this keeps it modest.
constexpr int maxBlockParameters = 2'000;

QStringList insertedColumns(const QStringList& valueColumns)
{
    return QString(keyColumns).split(", ") + QStringList("shstr") + valueColumns;
}

/// The parameters of one row of a block take the types of their columns, so that the engine converts and refuses a
/// value as the single-row INSERT would.
QString blockParameters(const TableCode& table, const QStringList& columns, int row)
{
    QStringList parameters;
    for (int column = keyColumnCount; column < columns.size(); ++column)
        parameters
            << QString("r%1_%2 type of column %3.%4 = ?").arg(row).arg(column).arg(table.text(), columns[column]);
    return parameters.join(", ");
}

QString blockInsert(const TableCode& table, const QStringList& columns, int row)
{
    QStringList values;
    for (int column = 0; column < columns.size(); ++column)
        values << (column < keyColumnCount ? QString(":k%1").arg(column) : QString(":r%1_%2").arg(row).arg(column));
    return QString("insert into %1 (%2) values (%3);").arg(table.text(), columns.join(", "), values.join(", "));
}

QString keyParameters(const TableCode& table, const QStringList& columns)
{
    QStringList parameters;
    for (int column = 0; column < keyColumnCount; ++column)
        parameters << QString("k%1 type of column %2.%3 = ?").arg(column).arg(table.text(), columns[column]);
    return parameters.join(", ");
}

/// As many rows as fit in one block, judged by the longest row, which has the largest number.
int blockRowsOf(const TableCode& table, const QStringList& valueColumns)
{
    const QStringList columns = insertedColumns(valueColumns);
    const qsizetype fixed = keyParameters(table, columns).size() + 64;
    const qsizetype perRow =
        blockParameters(table, columns, maxBlockRows).size() + blockInsert(table, columns, maxBlockRows).size() + 4;
    const qsizetype byLength = (maxStatementLength - fixed) / perRow;
    const qsizetype byParameters = (maxBlockParameters - keyColumnCount) / (columns.size() - keyColumnCount);
    return int(std::clamp<qsizetype>(std::min(byLength, byParameters), 1, maxBlockRows));
}

} // namespace

RowWriteError::RowWriteError(const DatabaseError& cause, RowCode row)
    : DatabaseError(cause)
    , m_row(row)
{
}

KeyRowsWriter::KeyRowsWriter(Database& database, const TableCode& table)
    : m_table(table)
    , m_transaction(database)
    , m_valueColumns(readValueColumns(m_transaction, table.text()).value_or(QStringList()))
    , m_probe(m_transaction, QString("select first 1 1 from %1 where %2").arg(table.text(), keyCondition()))
    , m_delete(m_transaction, QString("delete from %1 where %2").arg(table.text(), keyCondition()))
    , m_insert(m_transaction, insertRowSql(table, m_valueColumns))
    , m_blockRows(blockRowsOf(table, m_valueColumns))
{
}

Statement& KeyRowsWriter::block(int rows)
{
    auto found = m_blocks.find(rows);
    if (found != m_blocks.end())
        return found->second;

    const QStringList columns = insertedColumns(m_valueColumns);
    QStringList parameters(keyParameters(m_table, columns));
    QStringList inserts;
    for (int row = 0; row < rows; ++row) {
        parameters << blockParameters(m_table, columns, row);
        inserts << blockInsert(m_table, columns, row);
    }
    const QString sql = QString("execute block (%1) as begin %2 end").arg(parameters.join(", "), inserts.join(" "));
    return m_blocks.emplace(rows, Statement(m_transaction, sql)).first->second;
}

bool KeyRowsWriter::hasRows(const ReportKey& key)
{
    return bindKey(m_probe, key).execute().next();
}

void KeyRowsWriter::replace(const ReportKey& key, const DataRows& rows)
{
    Change change(*this, key);
    for (const DataRow& row : rows)
        change.insert(row);
    change.commit();
}

KeyRowsWriter::Change::Change(KeyRowsWriter& writer, const ReportKey& key)
    : m_writer(writer)
    , m_key(key)
{
    bindKey(writer.m_insert, key);
    m_replaced = bindKey(writer.m_delete, key).execute().rowsAffected();
}

KeyRowsWriter::Change::~Change()
{
    transaction().rollback();
}

void KeyRowsWriter::Change::commit()
{
    store();
    refuseWhileRecreated(transaction(), m_writer.m_table);
    transaction().commit();
}

template <typename Values>
void KeyRowsWriter::Change::insertValues(RowCode code, const Values& values)
{
    const int given = int(values.size());
    const int columnCount = int(m_writer.m_valueColumns.size());
    if (given > columnCount)
        throw RowWriteError(DatabaseError(QObject::tr("Графа P%1 відсутня в таблиці.").arg(columnCount + 1)), code);

    Row& row = m_waiting.emplace_back(Row{code, {}});
    row.values.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        row.values << (column < given ? QVariant(values[column]) : QVariant(0.0));
    if (std::ssize(m_waiting) >= m_writer.m_blockRows)
        store();
}

void KeyRowsWriter::Change::store()
{
    const int perRow = 1 + int(m_writer.m_valueColumns.size());
    while (!m_waiting.empty()) {
        const int rows = std::min(int(m_waiting.size()), m_writer.m_blockRows);
        if (rows == 1) {
            insertSingly(1);
            continue;
        }
        Statement& block = bindKey(m_writer.block(rows), m_key);
        for (int row = 0; row < rows; ++row) {
            const int first = keyColumnCount + row * perRow;
            block.bind(first, m_waiting[row].code.value());
            for (int column = 0; column + 1 < perRow; ++column)
                block.bind(first + 1 + column, m_waiting[row].values[column]);
        }
        try {
            // A statement that fails leaves nothing behind, so the rows can be tried again one by one.
            block.execute();
        } catch (const DatabaseError&) {
            insertSingly(rows);
            continue;
        }
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + rows);
    }
}

void KeyRowsWriter::Change::insertSingly(int rows)
{
    Statement& insert = m_writer.m_insert;
    for (int row = 0; row < rows; ++row) {
        const Row waiting = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        try {
            insert.bind(rowCodeParameter, waiting.code.value());
            for (int column = 0; column < waiting.values.size(); ++column)
                insert.bind(rowCodeParameter + 1 + column, waiting.values[column]);
            insert.execute();
        } catch (const DatabaseError& error) {
            throw RowWriteError(error, waiting.code);
        }
    }
}

void KeyRowsWriter::Change::insert(const DataRow& row)
{
    insertValues(row.code, row.values);
}

void KeyRowsWriter::Change::insert(RowCode code, const QVariantList& values)
{
    insertValues(code, values);
}
