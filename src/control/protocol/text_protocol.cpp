#include "control/protocol/text_protocol.h"

#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace control {

TMemProtocol::TMemProtocol(QTextDocument& memo)
    : m_memo(memo)
{
    m_memo.setUndoRedoEnabled(false);
}

int TMemProtocol::RowCount() const
{
    return hasLines() ? m_memo.blockCount() + static_cast<int>(m_pending.count(u'\n')) : 0;
}

void TMemProtocol::NewLine(MsgType type)
{
    addLine(type == MsgType::Warning ? QObject::tr("[Попередження] ")
            : type == MsgType::Error ? QObject::tr("[Помилка] ")
                                     : QString());
}

void TMemProtocol::Write(MsgType type, const QString& text)
{
    if (!hasLines())
        NewLine(type);
    append(text);
}

void TMemProtocol::WriteLn(MsgType, const QStringList& cells)
{
    addLine(cells.join(QString()));
}

void TMemProtocol::Clear()
{
    m_pending.clear();
    m_holdsEmptyLine = false;
    m_memo.clear();
}

void TMemProtocol::BeginUpdate()
{
    ++m_updateDepth;
}

void TMemProtocol::EndUpdate()
{
    if (--m_updateDepth == 0)
        flush();
}

bool TMemProtocol::hasLines() const
{
    return m_holdsEmptyLine || !m_pending.isEmpty() || !m_memo.isEmpty();
}

void TMemProtocol::addLine(const QString& text)
{
    if (hasLines())
        m_pending += u'\n';
    else
        m_holdsEmptyLine = text.isEmpty();
    append(text);
}

void TMemProtocol::append(const QString& text)
{
    m_pending += text;
    if (m_updateDepth == 0)
        flush();
}

void TMemProtocol::flush()
{
    if (m_pending.isEmpty())
        return;

    QTextCursor cursor(&m_memo);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(std::exchange(m_pending, {}));
    m_holdsEmptyLine = false;
}

} // namespace control
