/*
 * Supplies the default WriteLn(), built from NewLine() and Write(), the guard that pairs
 * BeginUpdate() with EndUpdate(), and an output into a string list that the caller owns and must
 * keep alive.
 */
#include "control/protocol/protocol.h"

#include <QObject>

namespace control {

void TProtocol::WriteLn(MsgType type, const QStringList& cells)
{
    NewLine(type);
    for (const QString& cell : cells)
        Write(type, cell);
}

ProtocolUpdate::ProtocolUpdate(TProtocol* protocol)
    : m_protocol(protocol)
{
    if (m_protocol)
        m_protocol->BeginUpdate();
}

ProtocolUpdate::~ProtocolUpdate()
{
    if (m_protocol)
        m_protocol->EndUpdate();
}

TSlProtocol::TSlProtocol(QStringList& lines)
    : m_lines(lines)
{
}

int TSlProtocol::RowCount() const
{
    return static_cast<int>(m_lines.size());
}

void TSlProtocol::NewLine(MsgType type)
{
    // The mark is part of the line's text: an Error line with cells "a" and "b" reads "***** ab".
    m_lines << (type == MsgType::Warning ? QObject::tr("[Попередження] ")
                : type == MsgType::Error ? QStringLiteral("***** ")
                                         : QString());
}

void TSlProtocol::Write(MsgType type, const QString& text)
{
    if (m_lines.isEmpty())
        NewLine(type);
    m_lines.last() += text;
}

void TSlProtocol::Clear()
{
    m_lines.clear();
}

} // namespace control
