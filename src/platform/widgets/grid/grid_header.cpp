/*
 * Draws and runs the header of a Grid: captions on one or more levels, sort marks and an optional
 * row of filter cells beneath them. arrange() turns the column titles into boxes and stacks the
 * heights of the levels; painting and the placing of the filter editor then take their rectangles
 * from that layout. Widths, order, sorting and filter texts belong to the grid, so a drag, a click
 * or typing ends in a call to it. A single line edit serves the filter cells in turn and sits on
 * the column m_filterColumn, which is -1 while it is closed.
 */
#include "platform/widgets/grid/grid_header.h"

#include "platform/widgets/grid/grid.h"
#include "platform/widgets/grid/value_list.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

constexpr int titleMargin = 2;
constexpr int sideMargin = 1;
constexpr int mostTitleLines = 7;
// A strip at the right of a filter cell, painted and not a widget: the text and the editor are
// kept off it, and pressFilter() takes a click there as one on the list.
constexpr int listButtonWidth = 13;

/// Breaks a caption into lines; when there are more than fit, the last one ends in an ellipsis.
QStringList wrap(QString text, const QFont& font, int width, int mostLines)
{
    text.remove('\r').replace('\n', QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        // With two lines at most, the second is reached with lines.size() at 1; if text is left
        // after it, all from its start on is joined into one line and elided.
        if (lines.size() + 1 >= mostLines && line.textStart() + line.textLength() < text.size()) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// The y axis runs down, so pointing up means a tip of -2: the base lies 2 px below the centre and
// the point 2 px above it.
void paintTriangle(QPainter& painter, const QPointF& centre, bool up, const QColor& color)
{
    const double tip = up ? -2 : 2;
    const QPointF corners[] = {centre + QPointF(-3.5, -tip), centre + QPointF(3.5, -tip), centre + QPointF(0, tip)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners, 3);
    painter.restore();
}

} // namespace

GridHeader::GridHeader(Grid& grid)
    : QHeaderView(Qt::Horizontal, &grid)
    , m_grid(grid)
    , m_filterEditor(new QLineEdit(viewport()))
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(8);

    connect(this, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // While m_arranging is set, sizes are not taken back into the columns. Hiding a section is
        // also reported as a resize, to 0, which must not replace the column's width.
        if (m_grid.m_arranging || width == 0 || column >= m_grid.columns().size())
            return;
        // The steps of a drag just set this flag; mouseReleaseEvent() announces them once, at the
        // end.
        m_layoutEdited = m_dragging;
        m_grid.takeColumnWidth(column, width);
    });
    connect(this, &QHeaderView::sectionHandleDoubleClicked, this, [this](int column) {
        resizeSection(column, m_grid.fittedWidth(column));
        // Emitted here because a double click on a divider does not set m_dragging, so the release
        // that follows announces nothing.
        emit m_grid.layoutEdited();
    });
    // The order lives in the grid's list of columns, so the header's own sections go back where they were.
    connect(this, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        {
            // Moving the section back would emit sectionMoved again and lead here once more. As
            // sections return to their places, visual positions equal column numbers, and from and
            // to can be handed to the grid.
            const QSignalBlocker quiet(this);
            moveSection(to, from);
        }
        m_grid.moveColumn(from, to);
        m_layoutEdited = m_dragging;
    });

    m_filterEditor->setObjectName("filterEditor");
    m_filterEditor->setFrame(false);
    m_filterEditor->hide();
    m_filterEditor->installEventFilter(this);
    connect(m_filterEditor, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_grid.setFilterText(m_grid.columns()[m_filterColumn].field, text); });
}

void GridHeader::arrange()
{
    const int oldHeight = titleHeight();
    m_layout = m_titlesVisible ? TitleLayout(m_grid.columns()) : TitleLayout();
    // Running tops, one more than there are levels: heights of 20 and 30 give 0, 20 and 50, so
    // cellRect() finds the bottom of a level at the next entry.
    m_levelTops = {0};
    for (const int height : m_layout.levelHeights([this](const TitleCell& cell) { return neededHeight(cell); }))
        m_levelTops.append(m_levelTops.last() + height);
    if (titleHeight() != oldHeight)
        emit geometriesChanged();
    followColumns();
}

// Needed after a change to the columns' number, places or widths: the editor closes when its
// column is gone or hidden, and otherwise moves back over its cell.
void GridHeader::followColumns()
{
    if (m_filterColumn >= m_grid.columns().size() || (m_filterColumn >= 0 && isSectionHidden(m_filterColumn)))
        closeFilterEditor();
    if (m_filterColumn >= 0)
        m_filterEditor->setGeometry(filterRect(m_filterColumn).adjusted(0, 0, -listButtonWidth, -1));
    viewport()->update();
}

// Adds up the visible columns under the caption, with the section's size for a column that has no
// width of its own, and counts the lines at the width that paintTitle() will use, so that what is
// counted is what is drawn.
int GridHeader::neededHeight(const TitleCell& cell) const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * titleMargin + 1;

    int width = 0;
    for (int column = cell.firstColumn; column <= cell.lastColumn; ++column)
        if (const GridColumn& spanned = m_grid.columns()[column]; spanned.visible)
            width += spanned.width > 0 ? spanned.width : sectionSize(column);
    // The counts hold for one font. The limit stops the cache from growing with each new width in
    // a long drag.
    if (m_wrappedFont != font() || m_wrappedLines.size() > 1000) {
        m_wrappedLines.clear();
        m_wrappedFont = font();
    }
    const int room = width - 2 * sideMargin - 1;
    int lines = 1;
    if (!cell.number) {
        const auto known = m_wrappedLines.constFind({cell.text, room});
        lines =
            known != m_wrappedLines.cend()
                ? *known
                : *m_wrappedLines.insert({cell.text, room}, int(wrap(cell.text, font(), room, mostTitleLines).size()));
    }
    // With a font 14 px high two lines need 28 + 5 = 33 px, or 37 when there is one level;
    // paintTitle() takes the same 5 px off again and finds room for both lines.
    return std::max(lines, 1) * metrics.height() + frame + (m_layout.levelCount == 1 ? 4 : 0);
}

// The width at which no word of the title has to break. The part before the first '|' does not
// count: "Weight|Net mass" is measured by "Net" and "mass". Without a '|' indexOf() gives -1, and
// mid(0) takes the whole title.
int GridHeader::leastWidth(const GridColumn& column) const
{
    int widest = fontMetrics().height();
    for (const QString& word :
         column.title.mid(column.title.indexOf('|') + 1).replace('|', ' ').simplified().split(' '))
        widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    return widest + 2 * titleMargin + 3;
}

QStringList GridHeader::cutTitles() const
{
    const auto letters = [](QString text) { return text.remove(QRegularExpression(R"(\s)")); };
    const int lineHeight = fontMetrics().height();
    QStringList cut;
    for (const TitleCell& cell : std::as_const(m_layout.cells)) {
        // Wrapped to the whole box, as paintTitle() does; a caption moved into sight is not cut.
        const QRect rect = cellRect(cell);
        if (cell.number || rect.isEmpty())
            continue;
        const QRect room = rect.adjusted(sideMargin, titleMargin, -sideMargin - 1, -titleMargin - 1);
        const QStringList lines = wrap(cell.text, font(), room.width(), std::max(1, room.height() / lineHeight));
        // A word broken between two lines loses no letter, so comparing letters would miss it:
        // "Quanti" and "ty" still make "Quantity". The comparison finds the elided captions, and
        // leaves out blanks because wrapping trims them.
        const bool wordBroken = std::ranges::any_of(cell.text.simplified().split(' '), [&](const QString& word) {
            return fontMetrics().horizontalAdvance(word) > room.width();
        });
        if (wordBroken || letters(lines.join("")) != letters(cell.text))
            cut << cell.text;
    }
    return cut;
}

void GridHeader::setTitlesVisible(bool visible)
{
    m_titlesVisible = visible;
    arrange();
}

void GridHeader::setFilterRowVisible(bool visible)
{
    closeFilterEditor();
    m_filterRowVisible = visible;
    emit geometriesChanged();
    viewport()->update();
}

int GridHeader::filterHeight() const
{
    return m_filterRowVisible ? fontMetrics().height() + 7 : 0;
}

QSize GridHeader::sizeHint() const
{
    return {length(), titleHeight() + filterHeight()};
}

/// Empty when all these columns are hidden or scrolled away.
QRect GridHeader::columnSpan(int first, int last, int top, int height) const
{
    // A null rectangle takes on the first one united with it: sections of 40 and 60 px at 100 and
    // 140 give a box from 100 that is 100 px wide. Hidden ones add nothing.
    QRect span;
    for (int column = first; column <= last && column < count(); ++column)
        if (!isSectionHidden(column))
            span |= QRect(sectionViewportPosition(column), top, sectionSize(column), height);
    return span;
}

QRect GridHeader::cellRect(const TitleCell& cell) const
{
    const int top = m_levelTops[cell.firstLevel];
    return columnSpan(cell.firstColumn, cell.lastColumn, top, m_levelTops[cell.lastLevel + 1] - top);
}

QRect GridHeader::filterRect(int column) const
{
    return columnSpan(column, column, titleHeight(), filterHeight());
}

void GridHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(font());
    painter.fillRect(viewport()->rect(), palette().window());
    // When sections and columns differ in number, column numbers cannot serve as indexes, so the
    // background is all that is painted.
    if (count() != m_grid.columns().size())
        return;

    for (const TitleCell& cell : std::as_const(m_layout.cells)) {
        const QRect rect = cellRect(cell);
        if (!rect.intersects(viewport()->rect()))
            continue;
        const QColor face = palette().color(QPalette::Button);
        paintBox(painter, rect, cell.number ? face.darker(106) : face);
        paintTitle(painter, cell, rect, viewport()->rect());
        if (cell.lastLevel == m_layout.levelCount - 1)
            paintSortMark(painter, cell.firstColumn, rect);
    }
    for (int column = 0; m_filterRowVisible && column < count(); ++column)
        if (filterRect(column).intersects(viewport()->rect()))
            paintFilter(painter, column);
}

/// Only the picture of a column that is being dragged comes from here.
void GridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    painter->setFont(font());
    paintBox(*painter, rect, palette().color(QPalette::Button));
    paintTitle(*painter, {m_grid.columns()[column].title.section('|', -1), column, column, 0, 0, true}, rect, rect);
}

void GridHeader::paintBox(QPainter& painter, const QRect& rect, const QColor& color) const
{
    painter.fillRect(rect, color);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void GridHeader::paintTitle(QPainter& painter, const TitleCell& cell, const QRect& rect, const QRect& seen) const
{
    const QRect room = rect.adjusted(sideMargin, titleMargin, -sideMargin - 1, -titleMargin - 1);
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(palette().color(QPalette::ButtonText));
    const int lineHeight = fontMetrics().height();
    const QStringList lines = wrap(cell.text, font(), room.width(), std::max(1, room.height() / lineHeight));

    int left = room.left();
    int width = room.width();
    // With part of the box out of sight, the lines are centred in the rest. If the room runs from
    // 10 to 209, of which 110 to 209 is seen, a widest line of 40 px starts at 110 + (100 - 40) /
    // 2 = 140. The clamp keeps the caption inside its own box.
    if (const QRect shown = room & seen; shown.width() < room.width()) {
        width = 0;
        for (const QString& line : lines)
            width = std::max(width, fontMetrics().horizontalAdvance(line));
        width = std::min(width, room.width());
        left = std::clamp(shown.left() + (shown.width() - width) / 2, room.left(), room.right() + 1 - width);
    }
    int top = room.top() + (room.height() - int(lines.size()) * lineHeight) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRect(left, top, width, lineHeight), Qt::AlignCenter | Qt::TextDontClip, line);
        top += lineHeight;
    }
    painter.restore();
}

void GridHeader::paintSortMark(QPainter& painter, int column, const QRect& rect) const
{
    const MemTable* table = m_grid.table();
    if (!table)
        return;
    const QList<SortKey>& keys = table->sortKeys();
    const auto key = std::ranges::find(keys, table->fieldIndex(m_grid.columns()[column].field), &SortKey::field);
    if (key == keys.end())
        return;

    const QColor color = palette().color(QPalette::Link);
    paintTriangle(painter, QPointF(rect.right() - 5.5, rect.bottom() - 6), key->ascending, color);
    // With several keys each mark shows its rank, 1 for the key that sorts first. The 10 px at the
    // right stay free for the triangle, which spans right() - 9 to right() - 2.
    if (keys.size() > 1) {
        QFont small = font();
        small.setPixelSize(8);
        painter.save();
        painter.setFont(small);
        painter.setPen(color);
        painter.drawText(rect.adjusted(0, 0, -10, -2), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(key - keys.begin() + 1));
        painter.restore();
    }
}

void GridHeader::paintFilter(QPainter& painter, int column) const
{
    const QRect rect = filterRect(column);
    if (!m_grid.columns()[column].hasFilterCell)
        return paintBox(painter, rect, palette().color(QPalette::Window));
    const QString text = m_grid.filterText(m_grid.columns()[column].field);
    paintBox(painter, rect, text.isEmpty() ? palette().color(QPalette::Base) : QColor(255, 250, 205));
    paintTriangle(painter, QPointF(rect.right() - listButtonWidth / 2.0, rect.center().y() + 1), false,
                  palette().color(QPalette::Dark));

    const QRect room = rect.adjusted(titleMargin, 0, -listButtonWidth, -1);
    painter.setPen(text.isEmpty() ? palette().color(QPalette::Text) : QColor(Qt::black));
    painter.drawText(room, Qt::AlignVCenter, fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // QHeaderView sets a cursor of its own over a divider, so this attribute tells dividers from
    // the rest. They can be dragged in the filter row too, while other presses there never reach
    // sorting or moving.
    if (point.y() >= titleHeight() && !testAttribute(Qt::WA_SetCursor)) {
        if (event->button() == Qt::LeftButton)
            pressFilter(point);
        return;
    }
    m_dragging = true;
    m_layoutEdited = false;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Sorting waits until the header has finished with the click, because it resets the model.
    int clicked = -1;
    // The base class emits the click during its release handling. The slot refers to a local
    // variable, so it must be disconnected before the method returns.
    const auto watch = connect(this, &QHeaderView::sectionClicked, this, [&](int column) { clicked = column; });
    QHeaderView::mouseReleaseEvent(event);
    disconnect(watch);
    m_dragging = false;
    m_grid.updateSideScrolling();

    if (std::exchange(m_layoutEdited, false))
        emit m_grid.layoutEdited();
    else if (clicked >= 0 && event->button() == Qt::LeftButton)
        m_grid.toggleSort(clicked, event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    // On a divider, where the cursor has its own shape, it fits the column; elsewhere it is one more click.
    if (testAttribute(Qt::WA_SetCursor))
        QHeaderView::mouseDoubleClickEvent(event);
    else
        mousePressEvent(event);
}

bool GridHeader::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(event);

    const auto& help = static_cast<const QHelpEvent&>(*event);
    const int column = logicalIndexAt(help.pos());
    QString tip;
    if (column >= 0 && help.y() >= titleHeight())
        tip = tr("Фільтр: частина тексту, число або умова з =, <>, <, >, <=, >=");
    else if (column >= 0)
        tip = m_grid.columns()[column].title;
    // Escaping comes before '|' turns into a line break, or the break would be shown as text. An
    // empty tip hides the one on show.
    QToolTip::showText(help.globalPos(),
                       tip.isEmpty() ? tip : "<p>" + tip.toHtmlEscaped().replace('|', "<br>") + "</p>", this);
    return true;
}

void GridHeader::pressFilter(const QPoint& point)
{
    const int column = logicalIndexAt(point);
    // commitRow() stands last because it acts: it stores the cell being typed and offers a changed
    // row to the owner. If either is refused, the filter stays shut.
    if (column < 0 || !m_grid.columns()[column].hasFilterCell || !m_grid.content().field(column) || !m_grid.commitRow())
        return;
    if (point.x() > filterRect(column).right() - listButtonWidth)
        showFilterValues(column);
    else
        openFilterEditor(column);
}

void GridHeader::openFilterEditor(int column)
{
    m_grid.revealColumn(column);
    m_filterColumn = column;
    m_filterEditor->setText(m_grid.filterText(m_grid.columns()[column].field));
    m_filterEditor->selectAll();
    followColumns();
    m_filterEditor->show();
    m_filterEditor->setFocus();
}

// The column is reset first, since moving the focus sends the editor a FocusOut, which
// eventFilter() then ignores. The grid gets the focus before the editor is hidden, or Qt would
// pick the next widget itself.
void GridHeader::closeFilterEditor()
{
    if (std::exchange(m_filterColumn, -1) < 0)
        return;
    if (window()->focusWidget() == m_filterEditor)
        m_grid.setFocus();
    m_filterEditor->hide();
}

void GridHeader::followFilterText(const QString& field, const QString& text)
{
    if (m_filterColumn >= 0 && m_grid.columns()[m_filterColumn].field.compare(field, Qt::CaseInsensitive) == 0
        && m_filterEditor->text() != text)
        m_filterEditor->setText(text);
}

// The index must stay a copy: eventFilter() passes m_filterColumn, which closeFilterEditor() sets
// to -1.
void GridHeader::showFilterValues(int index)
{
    closeFilterEditor();
    const GridColumn& column = m_grid.columns()[index];
    QStringList values;
    if (column.filterValues)
        values = column.filterValues();
    else
        for (const QVariant& value : m_grid.table()->distinctValues(column.field))
            values.append(cellText(value));
    values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });

    // Matches the shown list place by place: with the values Kyiv and Lviv the filters are "",
    // "=", "=Kyiv" and "=Lviv", so choice 3 sets "=Lviv". A typed filter that is not among them
    // gives -1 as the current entry.
    QStringList filters = {QString(), "="};
    for (const QString& value : std::as_const(values))
        filters.append('=' + value);
    const QRect cell = filterRect(index);
    // The choice arrives through a callback, which therefore holds copies of the filters and the
    // field name, not the reference to the column.
    showValueList(&m_grid, {viewport()->mapToGlobal(cell.topLeft()), cell.size()},
                  QStringList{tr("(Всі)"), tr("(Пусті)")} + values,
                  int(filters.indexOf(m_grid.filterText(column.field))),
                  [this, filters, field = column.field](int chosen) { m_grid.setFilterText(field, filters[chosen]); });
}

bool GridHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_filterEditor || m_filterColumn < 0)
        return QHeaderView::eventFilter(watched, event);

    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a popup, such as the editor's own menu, takes the focus just for a
        // while, so the editor stays open.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            closeFilterEditor();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Accepting the ShortcutOverride makes Qt deliver these keys as presses instead of running
        // a window's shortcut, such as Esc in a dialog. The press then does the work: with Alt it
        // opens the list of values, without it the editor closes, and the filter stays as typed.
        if (!QList<int>{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}.contains(key.key()))
            return false;
        if (event->type() == QEvent::KeyPress && key.modifiers().testFlag(Qt::AltModifier))
            showFilterValues(m_filterColumn);
        else if (event->type() == QEvent::KeyPress)
            closeFilterEditor();
        event->accept();
        return true;
    }
    return false;
}
