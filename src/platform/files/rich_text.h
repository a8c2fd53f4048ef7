#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

#include <span>

class QTextDocument;

// Rich text is kept in a QTextDocument, which a text box shows and a printer lays out. These functions add to its
// end, in its default font; saveRtf() of rtf_writer.h stores it.

struct RichTextStyle
{
    bool bold = false;
    bool centred = false;
    /// Invalid for the usual colour of text.
    QColor color = {};
};

struct RichTextRow
{
    QStringList cells;
    RichTextStyle style = {};
};

void appendParagraph(QTextDocument& document, const QString& text, const RichTextStyle& style = {});

/// Adds a bordered table. `edges` are the right edges of its columns, in twips from the left margin; cells beyond
/// them are dropped.
void appendTable(QTextDocument& document, const QList<int>& edges, std::span<const RichTextRow> rows);

constexpr int twipsPerPixel = 15;
