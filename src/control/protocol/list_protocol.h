#pragma once

#include "control/protocol/protocol.h"

class ProtocolModel;

namespace control {

/// Writes into the list of a protocol view: a line to an item, a text to its next free column.
class TLvProtocol : public TProtocol
{
public:
    explicit TLvProtocol(ProtocolModel& list);

    int RowCount() const override;
    void NewLine(MsgType type) override;
    /// Gives the line this type. A text that finds the line full is dropped, and the type with it.
    void Write(MsgType type, const QString& text) override;
    void WriteLn(MsgType type, const QStringList& cells) override;
    void Clear() override;

private:
    ProtocolModel& m_list;
};

} // namespace control
