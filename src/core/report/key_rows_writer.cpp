#include "core/report/key_rows_writer.h"

#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_sql.h"

#include <QObject>

namespace {

constexpr int rowCodeParameter = 7;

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
{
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
{
    bindKey(writer.m_insert, key);
    bindKey(writer.m_delete, key).execute();
}

KeyRowsWriter::Change::~Change()
{
    transaction().rollback();
}

void KeyRowsWriter::Change::commit()
{
    refuseWhileRecreated(transaction(), m_writer.m_table);
    transaction().commit();
}

template <typename Values>
void KeyRowsWriter::Change::insertValues(RowCode code, const Values& values)
{
    const int given = int(values.size());
    const int columnCount = int(m_writer.m_valueColumns.size());
    try {
        if (given > columnCount)
            throw DatabaseError(QObject::tr("Графа P%1 відсутня в таблиці.").arg(columnCount + 1));

        Statement& insert = m_writer.m_insert.bind(rowCodeParameter, code.value());
        for (int column = 0; column < columnCount; ++column)
            insert.bind(rowCodeParameter + 1 + column, column < given ? QVariant(values[column]) : QVariant(0.0));
        insert.execute();
    } catch (const DatabaseError& error) {
        throw RowWriteError(error, code);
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
