/*
 * Passes lines on to a TextProtocolModel and has it announce the changes. Outside an update each
 * written piece is announced at once; inside nested updates m_updateDepth holds this back until
 * the outermost one ends.
 */
#include "control/protocol/text_protocol.h"

#include "core/protocol/text_protocol_model.h"

#include <QObject>

namespace control {

TMemProtocol::TMemProtocol(TextProtocolModel& memo)
    : m_memo(memo)
{
}

int TMemProtocol::RowCount() const
{
    return m_memo.lineCount();
}

void TMemProtocol::NewLine(MsgType type)
{
    m_memo.appendLine(type == MsgType::Warning ? QObject::tr("[Попередження] ")
                      : type == MsgType::Error ? QObject::tr("[Помилка] ")
                                               : QString());
    announce();
}

void TMemProtocol::Write(MsgType type, const QString& text)
{
    if (m_memo.lineCount() == 0)
        NewLine(type);
    m_memo.appendToLast(text);
    announce();
}

void TMemProtocol::WriteLn(MsgType, const QStringList& cells)
{
    m_memo.appendLine(cells.join(QString()));
    announce();
}

void TMemProtocol::Clear()
{
    m_memo.clear();
}

void TMemProtocol::BeginUpdate()
{
    ++m_updateDepth;
}

void TMemProtocol::EndUpdate()
{
    // Calls must be paired, since the depth has to return to exactly 0. The announcement comes
    // even if nothing was written in between.
    if (--m_updateDepth == 0)
        announce();
}

void TMemProtocol::announce()
{
    if (m_updateDepth == 0)
        m_memo.announce();
}

} // namespace control
