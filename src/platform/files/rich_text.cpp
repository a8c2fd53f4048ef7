/*
 * Adds paragraphs and bordered tables to the end of a QTextDocument. Both public functions find
 * the end with a cursor, bracket their changes in an edit block and leave the text and its formats
 * to writeStyled. Nothing is kept between calls, so the order of the calls is the order of the
 * content.
 */
#include "platform/files/rich_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

void writeStyled(QTextCursor& cursor, const QString& text, const RichTextStyle& style)
{
    QTextBlockFormat block;
    block.setAlignment(style.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    QTextCharFormat characters;
    if (style.bold)
        characters.setFontWeight(QFont::Bold);
    if (style.color.isValid())
        characters.setForeground(style.color);

    // Replaces the format that a new block takes over from the one before, so that centring does
    // not carry on.
    cursor.setBlockFormat(block);
    cursor.insertText(text, characters);
}

QTextTableFormat tableFormat(const QList<int>& edges)
{
    QList<QTextLength> widths;
    int left = 0;
    for (const int right : edges) {
        // A column is as wide as the distance from the edge before it: edges 1500 and 4500 give
        // 100 and 200 pixels.
        widths << QTextLength(QTextLength::FixedLength, double(right - left) / twipsPerPixel);
        left = right;
    }

    QTextTableFormat format;
    format.setColumnWidthConstraints(widths);
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    return format;
}

} // namespace

void appendParagraph(QTextDocument& document, const QString& text, const RichTextStyle& style)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // A new document has an empty paragraph, and so has the end of a table.
    if (!cursor.atBlockStart())
        cursor.insertBlock();
    // A blank stands for an empty text, since the next call would find an empty paragraph at its
    // start and write into it.
    writeStyled(cursor, text.isEmpty() ? QStringLiteral(" ") : text, style);
    cursor.endEditBlock();
}

void appendTable(QTextDocument& document, const QList<int>& edges, std::span<const RichTextRow> rows)
{
    if (edges.isEmpty() || rows.empty())
        return;

    QTextCursor end(&document);
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    const QTextTable* table = end.insertTable(int(rows.size()), int(edges.size()), tableFormat(edges));
    // Every cell keeps its position while those after it are filled, so going backwards spares the look-ups.
    const int firstCell = table->firstPosition();
    QTextCursor cursor(&document);
    for (auto row = std::ssize(rows) - 1; row >= 0; --row) {
        const RichTextRow& source = rows[row];
        // A row with fewer cells than there are columns leaves the rest empty.
        for (auto column = std::min(edges.size(), source.cells.size()) - 1; column >= 0; --column) {
            // An empty cell takes up one position, so the cells follow one another from firstCell:
            // with three columns, row 1, column 2 lies 5 further on.
            cursor.setPosition(firstCell + int(row * edges.size() + column));
            writeStyled(cursor, source.cells[column], source.style);
        }
    }
    end.endEditBlock();
}
