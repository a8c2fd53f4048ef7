/*
 * Collects paragraphs and table rows in m_parts and fills the document from them when ShowText()
 * is called. Consecutive rows with equal edges share a part and so form one table; a paragraph or
 * other widths between them start a new one.
 */
#include "control/protocol/rtf_protocol.h"

#include <QTextDocument>

namespace control {

TRTFProtocol::TRTFProtocol(QTextDocument& document, QList<int> widths)
    : m_document(document)
    , m_widths(std::move(widths))
{
}

void TRTFProtocol::NewLine(MsgType)
{
    writeParagraph({});
}

void TRTFProtocol::Write(MsgType type, const QString& text)
{
    // Text can only join a paragraph, so after a table row a new one is opened.
    if (m_parts.empty() || !m_parts.back().edges.isEmpty())
        NewLine(type);
    m_parts.back().rows.front().cells.front() += text;
}

void TRTFProtocol::WriteLn(MsgType, const QStringList& cells)
{
    addRow({cells});
}

void TRTFProtocol::Clear()
{
    m_document.clear();
}

void TRTFProtocol::writeParagraph(const QString& text, const RichTextStyle& style)
{
    m_parts.push_back({{}, {{{text}, style}}});
    ++m_rowCount;
}

void TRTFProtocol::writeHeader(const QStringList& titles)
{
    addRow({titles, {.bold = true, .centred = true}});
}

void TRTFProtocol::ShowText()
{
    // Starting from an empty document keeps repeated calls from doubling the contents.
    m_document.clear();
    for (const Part& part : m_parts) {
        if (part.edges.isEmpty())
            appendParagraph(m_document, part.rows.front().cells.front(), part.rows.front().style);
        else
            appendTable(m_document, part.edges, part.rows);
    }
}

void TRTFProtocol::addRow(RichTextRow row)
{
    // Without widths the cells run together: {"a", "b"} becomes the paragraph "ab".
    if (m_widths.isEmpty())
        return writeParagraph(row.cells.join(QString()), row.style);

    if (m_parts.empty() || m_parts.back().edges != m_widths)
        m_parts.push_back({m_widths, {}});
    m_parts.back().rows.push_back(std::move(row));
    ++m_rowCount;
}

} // namespace control
