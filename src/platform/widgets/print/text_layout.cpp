/*
 * Prints a text document by laying out a private copy and painting it slice by slice. paginate()
 * sets the page size and scale that paintPage() relies on, so it must come first.
 */
#include "platform/widgets/print/text_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

TextPrintLayout::TextPrintLayout(const QTextDocument& text)
    : m_text(text.clone())
{
    QTextOption option = m_text->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_text->setDefaultTextOption(option);
    m_text->setDefaultFont(scalableFont(text.defaultFont()));
    m_text->setDocumentMargin(1);
}

// Defined here because the header only declares QTextDocument, and unique_ptr needs the whole type
// to delete it.
TextPrintLayout::~TextPrintLayout() = default;

int TextPrintLayout::paginate(QSizeF room)
{
    m_text->setPageSize(room);
    // Something that cannot wrap makes the document wider than the room. At 800 in a room of 600
    // by 900 the scale is 0.75, and the text is laid out again on 800 by 1200, which shrinks to
    // exactly the room.
    m_scale = std::min(1.0, room.width() / m_text->size().width());
    if (m_scale < 1)
        m_text->setPageSize(room / m_scale);
    return std::max(1, m_text->pageCount());
}

void TextPrintLayout::paintPage(QPainter& painter, int page) const
{
    const QSizeF size = m_text->pageSize();
    QAbstractTextDocumentLayout::PaintContext context;
    // The pages lie below one another in the document: with a height of 1200, page 2 starts at
    // 2400 and is moved up by that much.
    context.clip = QRectF({0, page * size.height()}, size);
    context.palette.setColor(QPalette::Text, Qt::black);

    painter.scale(m_scale, m_scale);
    painter.translate(0, -context.clip.top());
    painter.setClipRect(context.clip, Qt::IntersectClip);
    m_text->documentLayout()->draw(&painter, context);
}
