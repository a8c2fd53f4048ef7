#pragma once

#include "control/protocol/protocol.h"
#include "platform/files/rich_text.h"

#include <vector>

namespace control {

/// Collects paragraphs and bordered table rows for the document of a text box, which saveRtf() can
/// store. Texts are data, never control words; the message type is ignored.
class TRTFProtocol : public TProtocol
{
public:
    explicit TRTFProtocol(QTextDocument& document, QList<int> widths = {});

    int RowCount() const override { return m_rowCount; }
    /// Opens a paragraph.
    void NewLine(MsgType type) override;
    void Write(MsgType type, const QString& text) override;
    /// One table row.
    void WriteLn(MsgType type, const QStringList& cells) override;
    /// Empties the document; what was collected stays.
    void Clear() override;

    /// The right edges of the cells, in twips, for the rows that follow.
    void SetColumnWidth(QList<int> widths) { m_widths = std::move(widths); }
    void writeParagraph(const QString& text, const RichTextStyle& style = {});
    /// A table row of bold, centred titles.
    void writeHeader(const QStringList& titles);

    /// Replaces the document's contents with all that was written so far.
    void ShowText();

private:
    /// A table, or without edges a paragraph: the one cell of its one row.
    struct Part
    {
        QList<int> edges;
        std::vector<RichTextRow> rows;
    };

    void addRow(RichTextRow row);

    QTextDocument& m_document;
    QList<int> m_widths;
    std::vector<Part> m_parts;
    int m_rowCount = 0;
};

} // namespace control
