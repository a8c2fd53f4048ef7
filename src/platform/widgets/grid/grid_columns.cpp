/*
 * Decides how wide the columns are, which of them are shown, and how high rows with wrapped text
 * become. A change goes into m_content.columns and then through applyColumns(), which sizes the
 * header, fits the rows, works out the sideways scrolling and moves the cursor off a hidden
 * column. Scrolling counts columns, not pixels: the bar's value says how many of
 * scrollingColumns() are hidden on the left, and updateSideScrolling() turns it into hidden header
 * sections. m_arranging keeps that method from running again through the signals and layouts it
 * sets off.
 */
#include "platform/widgets/grid/grid.h"

#include "platform/widgets/grid/grid_delegate.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>

namespace {

/// Frozen columns thaw, from the right, rather than leave less than this for the others.
constexpr int leastScrollingWidth = 80;
constexpr int mostFittedWidth = 900;

int usualCharacterCount(const Field* field)
{
    if (!field)
        return 8;
    switch (field->type) {
    case FieldType::Text:
        // One character is added, within limits: size 10 gives 11, size 1 gives 4, size 200 gives
        // 45. Without a size it is 20.
        return field->size > 0 ? std::clamp(field->size + 1, 4, 45) : 20;
    case FieldType::Date:
        return 10;
    case FieldType::DateTime:
        return 18;
    default:
        return 8;
    }
}

} // namespace

void Grid::setColumns(QList<GridColumn> columns)
{
    const QString current = currentField();
    // With the same fields in the same order only their properties differ, so the model, the open
    // editor and the filter editor can stay.
    const bool sameFields = std::ranges::equal(columns, m_content.columns, {}, &GridColumn::field, &GridColumn::field);
    m_ownColumns = true;
    m_content.columns = std::move(columns);
    if (!sameFields) {
        cancelEdit();
        m_header->closeFilterEditor();
        m_currentColumn = columnIndex(current);
        const QScopedValueRollback following(m_following, true);
        m_model->reload();
    }
    applyColumns();
}

void Grid::changeColumn(const QString& field, const std::function<void(GridColumn&)>& change)
{
    const int column = columnIndex(field);
    if (column < 0)
        return;
    change(m_content.columns[column]);
    applyColumns();
}

void Grid::setColumnVisible(const QString& field, bool visible)
{
    changeColumn(field, [visible](GridColumn& column) { column.visible = visible; });
}

void Grid::setFrozenCount(int count)
{
    m_frozenCount = count;
    updateSideScrolling();
    viewport()->update();
}

void Grid::applyColumns()
{
    {
        // Holds back updateSideScrolling() until all widths are set. The block has to end before
        // the call below, which would otherwise do nothing.
        const QScopedValueRollback arranging(m_arranging, true);
        for (int column = 0; column < columns().size(); ++column) {
            // A column waits for its field's type before it takes a width for good.
            const int width = columns()[column].width > 0 ? columns()[column].width : defaultWidth(column);
            if (m_content.field(column))
                m_content.columns[column].width = width;
            m_header->resizeSection(column, width);
        }
    }
    m_header->arrange();
    fitWrappedRows();
    updateSideScrolling();
    viewport()->update();

    if (m_currentColumn < 0 || m_currentColumn >= columns().size() || !columns()[m_currentColumn].visible) {
        cancelEdit();
        m_currentColumn = entryColumns().value(0, -1);
    }
    // A mere change of width leaves the cell where it is; without the test it would reset the
    // selection and emit currentCellChanged.
    if (currentIndex() != m_model->index(m_table ? m_table->currentRow() : -1, m_currentColumn))
        showCurrentCell();
}

int Grid::defaultWidth(int column) const
{
    const int data = usualCharacterCount(m_content.field(column)) * fontMetrics().horizontalAdvance('0');
    return std::max(data + 2 * GridDelegate::textMargin, m_header->leastWidth(columns()[column]));
}

int Grid::contentWidth(int column) const
{
    const QFontMetrics metrics = fontMetrics();
    QSet<QString> measured;
    int widest = 0;
    for (int row = 0; row < m_content.rowCount(); ++row) {
        QString text = m_content.text(row, column);
        // A cell that the owner styles is painted with its own text and font, a bold one perhaps, and measured so.
        if (hooks.style) {
            GridCellStyle style{text, {}, font()};
            hooks.style(row, m_content.columns[column], style);
            if (style.font != font()) {
                const QFontMetrics styled(style.font);
                const QString key = style.font.key() + u'\n' + style.text;
                if (!measured.contains(key)) {
                    measured.insert(key);
                    widest = std::max(widest, styled.horizontalAdvance(style.text));
                }
                continue;
            }
            text = style.text;
        }
        // The length times the widest character is a cheap upper bound: once 60 is reached, 5
        // characters of at most 12 pixels need no measuring.
        if (text.size() * metrics.maxWidth() > widest && !measured.contains(text)) {
            measured.insert(text);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest > 0 ? widest + 2 * GridDelegate::textMargin + 2 : 0;
}

int Grid::fittedWidth(int column) const
{
    return std::min(std::max(contentWidth(column), m_header->leastWidth(columns()[column])), mostFittedWidth);
}

void Grid::fitColumns(const std::function<bool(const GridColumn&)>& only)
{
    if (m_content.rowCount() == 0)
        return;
    for (int column = 0; column < columns().size(); ++column)
        if (!only || only(columns()[column]))
            m_content.columns[column].width = fittedWidth(column);
    applyColumns();
}

/// The view's own fitting sees only the columns that are scrolled into sight.
void Grid::fitWrappedRows()
{
    QList<int> wrapped = m_content.visibleColumns();
    wrapped.removeIf([this](int column) { return !columns()[column].wordWrap; });
    // Without a wrapped column no row is visited. Otherwise a row gets the greatest of the default
    // height and its cells' hints: 20, 18 and 52 give 52.
    for (int row = 0; !wrapped.isEmpty() && row < m_model->rowCount({}); ++row) {
        int height = verticalHeader()->defaultSectionSize();
        for (const int column : std::as_const(wrapped))
            height = std::max(height, itemDelegate()->sizeHint({}, m_model->index(row, column)).height());
        setRowHeight(row, height);
    }
}

void Grid::takeColumnWidth(int column, int width)
{
    m_content.columns[column].width = width;
    m_header->arrange();
    fitWrappedRows();
    placeEditor();
}

void Grid::moveColumn(int from, int to)
{
    // setColumns() drops an open edit when the order changes, so it is stored first; if it is
    // refused, the column stays.
    if (!commitEdit())
        return;
    QList<GridColumn> moved = columns();
    moved.move(from, to);
    // setColumns() marks the columns as set by the owner. A move restores the former mark, so
    // generated columns are still replaced with the next table.
    const QScopedValueRollback ownColumns(m_ownColumns);
    setColumns(std::move(moved));
}

QList<int> Grid::scrollingColumns() const
{
    QList<int> visible = m_content.visibleColumns();
    int room = viewport()->width() - leastScrollingWidth;
    // A viewport of 300 leaves 220 for frozen columns: widths 100 and 90 both fit, with 30 left.
    // At 250 there are 170, the second column would lead to -20, and it scrolls with the rest.
    while (!visible.isEmpty() && visible.first() < m_frozenCount && (room -= columns()[visible.first()].width) >= 0)
        visible.removeFirst();
    return visible;
}

int Grid::scrollingWidth(const QList<int>& scrolling) const
{
    int width = viewport()->width();
    for (int column = 0; column < scrolling.value(0); ++column)
        width -= columns()[column].visible ? columns()[column].width : 0;
    return width;
}

/// The earliest place in the list from which the column at place `last` is still seen whole.
int Grid::firstColumnToShow(const QList<int>& scrolling, int last) const
{
    int room = scrollingWidth(scrolling) - columns()[scrolling[last]].width;
    int first = last;
    // With 200 pixels and widths 80, 90, 100, the last leaves 100, the one before it 10, and the
    // first no longer fits: the result is 1. A last column wider than the room still gives its own
    // place.
    while (first > 0 && (room -= columns()[scrolling[first - 1]].width) >= 0)
        --first;
    return first;
}

void Grid::updateSideScrolling()
{
    // After fieldsChanged the columns can be newer than the model until it reloads, and the
    // header's sections do not match them yet.
    if (m_arranging || m_model->columnCount() != columns().size())
        return;
    const QScopedValueRollback arranging(m_arranging, true);

    const QList<int> scrolling = scrollingColumns();
    const int limit = scrolling.isEmpty() ? 0 : firstColumnToShow(scrolling, int(scrolling.size()) - 1);
    // A column that is being dragged narrower must not run away from the mouse.
    m_sideBar->setMaximum(m_header->isBeingDragged() ? std::max(limit, m_sideBar->value()) : limit);
    // A page is what the last position shows: 10 scrolling columns with a limit of 6 make a page
    // of 4.
    m_sideBar->setPageStep(std::max(1, int(scrolling.size()) - limit));
    // Set again, the same policy would lay the scroll area out anew at each step sideways.
    if (const auto policy = m_sideBar->maximum() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);

    const int first = scrolling.value(0);
    const int firstShown = scrolling.value(m_sideBar->value());
    // With scrolling columns 2, 4, 5 and a bar value of 2, first is 2 and firstShown is 5, so
    // columns 2 to 4 are hidden.
    for (int column = 0; column < columns().size(); ++column)
        m_header->setSectionHidden(column, !columns()[column].visible || (column >= first && column < firstShown));
    m_header->followColumns();
    placeEditor();
}

void Grid::revealColumn(int column)
{
    const QList<int> scrolling = scrollingColumns();
    const int place = int(scrolling.indexOf(column));
    // The shortest move that shows the column: for place 5, seen whole from 3 on, a value of 0
    // becomes 3, 7 becomes 5, and 4 stays. Frozen and hidden columns have no place here.
    if (place >= 0)
        m_sideBar->setValue(std::clamp(m_sideBar->value(), firstColumnToShow(scrolling, place), place));
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.column() >= columns().size())
        return;
    // A keystroke asks for the same cell several times over: one that is seen whole needs nothing.
    if (hint == EnsureVisible && !isColumnHidden(index.column()) && viewport()->rect().contains(visualRect(index)))
        return;
    // Sorting, filtering and the owner's moves of the row leave the columns where the user has scrolled them.
    if (!m_following && isVisible() && selectionBehavior() != SelectRows)
        revealColumn(index.column());
    // The view does not scroll to a hidden cell.
    QTableView::scrollTo(isColumnHidden(index.column()) ? index.siblingAtColumn(columnAt(0)) : index, hint);
}

void Grid::scrollContentsBy(int, int dy)
{
    // A sideways move is swallowed, since columns scroll by being hidden; the editor is placed
    // anew in either case.
    if (dy != 0)
        QTableView::scrollContentsBy(0, dy);
    placeEditor();
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    // A new viewport width changes what is frozen and how far the bar reaches. A change of the
    // bar's policy can lead back here, and m_arranging ends that round.
    updateSideScrolling();
}

void Grid::wheelEvent(QWheelEvent* event)
{
    // Shift counts only as the sole modifier; a wheel move that is equal both ways goes up or
    // down.
    if (qAbs(event->angleDelta().x()) > qAbs(event->angleDelta().y()) || event->modifiers() == Qt::ShiftModifier)
        QCoreApplication::sendEvent(m_sideBar, event);
    else
        QTableView::wheelEvent(event);
}
