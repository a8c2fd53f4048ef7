#pragma once

#include "control/protocol/protocol.h"

class TextProtocolModel;

namespace control {

/// Appends plain text to the lines of a text protocol, which a text box shows.
class TMemProtocol : public TProtocol
{
public:
    explicit TMemProtocol(TextProtocolModel& memo);

    int RowCount() const override;
    void NewLine(MsgType type) override;
    void Write(MsgType type, const QString& text) override;
    /// The cells are joined as they are, without the mark of the type.
    void WriteLn(MsgType type, const QStringList& cells) override;
    void Clear() override;
    void BeginUpdate() override;
    void EndUpdate() override;

private:
    void announce();

    TextProtocolModel& m_memo;
    int m_updateDepth = 0;
};

} // namespace control
