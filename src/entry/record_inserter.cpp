/*
 * Collects computed rows in memory and hands them to a KeyRowsWriter as one replacement. SetKeys
 * must come first, since SetPField and store throw std::bad_optional_access without a writer.
 */
#include "entry/record_inserter.h"

#include <QObject>

namespace entry {

TRecordInserter::TRecordInserter(Database& database)
    : m_database(database)
{
}

void TRecordInserter::SetKeys(const TableCode& table, const ReportKey& key)
{
    m_rows.clear();
    if (!m_writer || m_writer->table() != table)
        m_writer.emplace(m_database, table);
    m_key = key;
    // Sized after the writer is chosen, because SetPField uses positions in valueColumns() as
    // indexes here.
    m_row = {RowCode(), std::vector<double>(m_writer->valueColumns().size())};
}

void TRecordInserter::SetPField(const QString& fieldName, double value)
{
    const qsizetype column = m_writer.value().valueColumns().indexOf(fieldName);
    if (column < 0)
        throw DatabaseError(QObject::tr("Графа %1 відсутня в таблиці.").arg(fieldName));
    m_row.values[column] = value;
}

void TRecordInserter::Exec()
{
    if (!m_row.isZero())
        m_rows.push_back(m_row);
}

void TRecordInserter::store()
{
    m_writer.value().replace(m_key, m_rows);
}

} // namespace entry
