/*
 * Paints the cells of a Grid, measures them for wrapped text and shows tips for texts that are cut
 * off. The view enters by paint(), sizeHint() or helpEvent(); each turns away an index that
 * hasCell() rejects and takes the text and font from ownStyle(), so what is measured and shown in
 * a tip is what is painted. paint() then lets applyColors() fill in the colours and draws the
 * background, the button and the content, in that order. Nothing is cached here: the state is read
 * from the grid at each call.
 */
#include "platform/widgets/grid/grid_delegate.h"

#include "platform/widgets/grid/grid.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

namespace {

constexpr QColor currentRowColor(0, 9, 181);
constexpr QColor selectionColor(30, 110, 185);
constexpr QColor idleCurrentRowColor(160, 164, 160);
constexpr QColor idleSelectionColor(238, 238, 238);

/// At blanks, unless a word would not fit and so be cut off unnoticed.
Qt::TextFlag wrapping(const QFontMetrics& metrics, const QRect& room, const QString& text)
{
    // Word wrap leaves an overlong word whole, which shows as a width beyond the room: a word of
    // 60 px in a room of 40 px gives 60 > 40, so the text may break anywhere.
    return metrics.boundingRect(room, Qt::TextWordWrap, text).width() > room.width() ? Qt::TextWrapAnywhere
                                                                                     : Qt::TextWordWrap;
}

} // namespace

GridDelegate::GridDelegate(Grid& grid)
    : QAbstractItemDelegate(&grid)
    , m_grid(grid)
{
}

bool GridDelegate::hasCell(const QModelIndex& index) const
{
    return index.isValid() && index.row() < m_grid.content().rowCount() && index.column() < m_grid.columns().size();
}

// During an edit the focus is in the cell's editor, so hasFocus() alone would turn the row to its
// idle colours.
bool GridDelegate::isFocused() const
{
    return m_grid.hasFocus() || m_grid.isEditing();
}

// Starts from the content's text and alignment and the grid's font, which the owner's hook may
// then change. A colour that is still invalid afterwards counts as unset in applyColors().
GridCellStyle GridDelegate::ownStyle(const QModelIndex& index) const
{
    const GridContent& content = m_grid.content();
    GridCellStyle style{content.text(index.row(), index.column()), content.alignment(index.column()), m_grid.font()};
    if (m_grid.hooks.style)
        m_grid.hooks.style(index.row(), content.columns[index.column()], style);
    return style;
}

// With the focus, a selected cell takes the selection colour even over a background set by the
// hook, while the current row gives way to such a background. Without the focus the hook's
// background beats both.
void GridDelegate::applyColors(GridCellStyle& style, const QModelIndex& index, bool selected) const
{
    const GridLook& look = Grid::commonLook();
    const QPalette& palette = m_grid.palette();
    const bool current = index.row() == m_grid.table()->currentRow();
    const bool flagged = style.background.isValid();

    if (isFocused() && (selected || (current && !flagged))) {
        style.background = selected ? selectionColor : currentRowColor;
        style.foreground = Qt::white;
        return;
    }
    // Done before the return for flagged cells, so that a hook which sets just a background still
    // gets a text colour.
    if (!style.foreground.isValid())
        style.foreground = palette.color(QPalette::Text);
    if (flagged)
        return;

    // The first match wins: selection and current row, then frozen columns, then stripes. Row
    // index 1, the second row on show, is the first to be striped.
    if (selected && m_grid.selectionBehavior() != Grid::SelectRows)
        style.background = idleSelectionColor;
    else if (current || selected)
        style.background = idleCurrentRowColor;
    else if (index.column() < m_grid.frozenCount())
        style.background = palette.color(QPalette::Button);
    else if (index.row() % 2 == 1 && look.evenRowColor.isValid())
        style.background = look.evenRowColor;
    else
        style.background = palette.color(QPalette::Base);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!hasCell(index))
        return;
    const GridColumn& column = m_grid.columns()[index.column()];
    GridCellStyle style = ownStyle(index);
    applyColors(style, index, option.state.testFlag(QStyle::State_Selected));

    painter->save();
    // Intersecting keeps the clip that the view has set and stops the content, a hook's included,
    // at the cell's edge.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->fillRect(option.rect, style.background);
    painter->setPen(style.foreground);
    painter->setFont(style.font);

    QRect cell = option.rect;
    const bool current = index == m_grid.currentIndex();
    // The content ends one pixel left of the button, as the editor does in placeEditor(): in a
    // cell with its right edge at 99 a button 17 px wide starts at 83 and the content ends at 82.
    if (current && m_grid.hasButton(index.row(), index.column())) {
        paintButton(*painter, m_grid.buttonRect(cell), index.column());
        cell.setRight(m_grid.buttonRect(cell).left() - 1);
    }
    // A check box column does not reach the paint hook; elsewhere a hook that returns false leaves
    // the cell to paintText().
    if (column.checkBox)
        paintCheckBox(*painter, cell, index);
    else if (!m_grid.hooks.paint || !m_grid.hooks.paint(*painter, cell, index.row(), column))
        paintText(*painter, cell, style, index.column());

    if (current && isFocused() && m_grid.selectionBehavior() != Grid::SelectRows) {
        painter->setPen(Qt::white);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// Wraps when at least two lines fit, and otherwise draws one line. In a cell of 100 px the margins
// leave 96: a text of 90 px keeps them, one of 98 takes the whole cell, and one of 105 is elided
// to 96.
void GridDelegate::paintText(QPainter& painter, const QRect& cell, const GridCellStyle& style, int column) const
{
    const QRect rect = cell.adjusted(textMargin, 0, -textMargin, 0);
    const QFontMetrics metrics = painter.fontMetrics();
    if (m_grid.columns()[column].wordWrap && rect.height() >= 2 * metrics.height()) {
        const Qt::TextFlag wrap = wrapping(metrics, rect, style.text);
        const bool fits = metrics.boundingRect(rect, wrap, style.text).height() <= rect.height();
        // Text that is too tall starts at the top, since centring would cut off its first line as
        // well.
        painter.drawText(rect, style.alignment | (fits ? Qt::AlignVCenter : Qt::AlignTop) | wrap, style.text);
    } else if (metrics.horizontalAdvance(style.text) <= cell.width()) {
        // A text may take the margins before any of it is lost.
        const bool tight = metrics.horizontalAdvance(style.text) > rect.width();
        painter.drawText(tight ? cell : rect, style.alignment | Qt::AlignVCenter | Qt::TextSingleLine, style.text);
    } else {
        painter.drawText(rect, style.alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(style.text, Qt::ElideRight, rect.width()));
    }
}

void GridDelegate::paintCheckBox(QPainter& painter, const QRect& cell, const QModelIndex& index) const
{
    const int side = m_grid.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const bool checked = cellNumber(m_grid.content().value(index.row(), index.column())) != 0;
    QStyleOptionButton box;
    box.palette = m_grid.palette();
    box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, cell);
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    m_grid.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
}

void GridDelegate::paintButton(QPainter& painter, const QRect& rect, int column) const
{
    QStyleOptionToolButton button;
    button.palette = m_grid.palette();
    button.rect = rect;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.subControls = QStyle::SC_ToolButton;
    button.font = m_grid.font();
    if (m_grid.columns()[column].button == CellButton::Ellipsis) {
        button.text = QStringLiteral("…");
        button.toolButtonStyle = Qt::ToolButtonTextOnly;
    } else {
        button.features = QStyleOptionToolButton::Arrow;
        button.arrowType = Qt::DownArrow;
        button.iconSize = {10, 10};
    }
    painter.save();
    painter.fillRect(rect, button.palette.button());
    m_grid.style()->drawComplexControl(QStyle::CC_ToolButton, &button, &painter);
    painter.restore();
}

/// The size of the cell, grid line included, when its text is wrapped to the column's width.
QSize GridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!hasCell(index))
        return {};
    const int width = m_grid.columns()[index.column()].width;
    const GridCellStyle style = ownStyle(index);
    // Must match the width that paintText() wraps to: a column of 100 px loses 1 to the grid line
    // and 4 to the margins, which leaves 95. The height of 0 does not limit the measured text.
    const QRect room(0, 0, width - 2 * textMargin - 1, 0);
    const QFontMetrics metrics(style.font);
    const int height = metrics.boundingRect(room, wrapping(metrics, room, style.text), style.text).height();
    return {width, height + Grid::commonLook().rowPadding};
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !hasCell(index))
        return false;
    const QString text = ownStyle(index).text;
    // Measured against the whole cell, as a text may take the margins. When nothing is cut, the
    // empty tip hides one that is still on show.
    const bool cut = m_grid.fontMetrics().horizontalAdvance(text) > option.rect.width();
    // As rich text a long tip is wrapped.
    QToolTip::showText(event->globalPos(), cut ? "<p>" + text.toHtmlEscaped() + "</p>" : QString(), view);
    return true;
}
