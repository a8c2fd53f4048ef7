/*
 * Walks one sorted select in step with ascending key requests: read() skips the rows below the
 * wanted key, hands over those equal to it and stops at the first greater one, which stays in hand
 * for a later key.
 */
#include "core/report/section_stream.h"

#include "core/report/key_sql.h"
#include "platform/firebird/transaction.h"

SectionStream::SectionStream(Transaction& transaction, const TableCode& table, const QString& columns, int ogod,
                             int roz)
    // Ordered as the index is, so that the engine can walk it instead of sorting the section.
    : m_select(transaction, QString("select %1, %2 from %3 where ogod = :ogod and roz = :roz order by %2")
                                .arg(columns, keyColumns, table.text()))
    , m_keyColumn(m_select.columnCount() - 7)
{
    m_select.bind(0, ogod).bind(1, roz);
}

bool SectionStream::read(const ReportKey& key, const std::function<void(const Statement&)>& row)
{
    if (m_failed || (m_passed && key <= *m_passed))
        return false;

    try {
        if (!m_started) {
            m_started = true;
            m_select.execute();
            advance();
        }
        while (m_onRow && m_rowKey < key)
            advance();
        // Set even when the key has no rows, so a second request for it returns false.
        m_passed = key;
        while (m_onRow && m_rowKey == key) {
            row(m_select);
            advance();
        }
    } catch (...) {
        // An exception from `row` ends the stream too, since the key may be half delivered.
        m_failed = true;
        throw;
    }
    return true;
}

void SectionStream::advance()
{
    m_onRow = m_select.next();
    if (m_onRow)
        m_rowKey = readKey(m_select, m_keyColumn);
}
