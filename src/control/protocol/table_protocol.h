#pragma once

#include "control/protocol/protocol.h"
#include "platform/data/mem_table.h"

namespace control {

/// Writes into an in-memory table of its own, a line to a record, to be sorted, filtered or shown in
/// a grid. A text that does not suit its field throws std::invalid_argument.
class TMemTableProtocol : public TProtocol
{
public:
    explicit TMemTableProtocol(QList<Field> fields);

    MemTable& table() { return m_table; }

    int RowCount() const override { return m_table.rowCount(); }
    void NewLine(MsgType type) override;
    /// Fills the first null field of the current record, if there is one.
    void Write(MsgType type, const QString& text) override;
    void WriteLn(MsgType type, const QStringList& cells) override;

private:
    MemTable m_table;
};

} // namespace control
