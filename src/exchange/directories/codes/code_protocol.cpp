#include "exchange/directories/codes/code_protocol.h"

#include "core/log.h"
#include "core/text.h"
#include "platform/files/rich_text.h"

#include <QObject>

namespace exchange {

void CodeProtocol::line(const QString& text) const
{
    appendParagraph(m_document, text);
}

void CodeProtocol::stampedLine(const QString& text) const
{
    line(text + u' ' + dateTimeText());
    blankLine();
}

void CodeProtocol::error(const QString& text, const QString& reason) const
{
    LogStr(text + u' ' + reason);
    appendParagraph(m_document, text, {.color = Qt::red});
}

} // namespace exchange
