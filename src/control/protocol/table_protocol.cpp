/*
 * Stores each line as a record of a MemTable and makes it the current one, which is where Write()
 * puts its text. Moving the current row through table() therefore redirects Write().
 */
#include "control/protocol/table_protocol.h"

namespace control {

TMemTableProtocol::TMemTableProtocol(QList<Field> fields)
    : m_table(std::move(fields))
{
}

void TMemTableProtocol::NewLine(MsgType)
{
    m_table.setCurrentRow(m_table.append());
}

void TMemTableProtocol::Write(MsgType type, const QString& text)
{
    if (m_table.isEmpty())
        NewLine(type);

    const int row = m_table.currentRow();
    for (int field = 0; field < m_table.fieldCount(); ++field) {
        if (m_table.isNull(row, field))
            return m_table.setValue(row, field, text);
    }
}

void TMemTableProtocol::WriteLn(MsgType, const QStringList& cells)
{
    // With two fields, a third cell is dropped.
    const QStringList kept = cells.mid(0, m_table.fieldCount());
    m_table.setCurrentRow(m_table.append({kept.begin(), kept.end()}));
}

} // namespace control
