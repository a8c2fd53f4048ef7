/*
 * Turns keys and mouse presses into moves, edits, button presses and copying. event() takes Esc
 * and Tab ahead of shortcuts and focus changes. Other keys come to keyPressEvent(), which serves
 * an open editor first, then the key hook, then handleKey(), and last starts an edit with a typed
 * character. handleKey() tries commands before moves: keyTarget() works out a cell without
 * changing anything, and moveTo() commits what is pending before it goes there. m_selectionAnchor
 * and m_selectingByMouse carry a selection from one event to the next.
 */
#include "platform/widgets/grid/grid.h"

#include "platform/widgets/grid/grid_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

bool isTyping(const QKeyEvent& event)
{
    // AltGr is reported as Ctrl and Alt together on Windows, so a character counts as typed with
    // both held or with neither. Ctrl or Alt alone makes it a command.
    return !event.text().isEmpty() && event.text().front().isPrint()
           && event.modifiers().testFlag(Qt::ControlModifier) == event.modifiers().testFlag(Qt::AltModifier);
}

} // namespace

bool Grid::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Esc undoes before it may close the window, and Tab walks the cells of a grid that is being filled in.
        const bool undoes = key.key() == Qt::Key_Escape && (m_editing || m_changedRow);
        // In the last entry cell of the last row keyTarget() has no value, so Tab goes on to the
        // base class and can leave the grid. Backtab does the same in the first one.
        const bool walks = (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && m_editable
                           && !key.modifiers().testFlag(Qt::ControlModifier) && keyTarget(key);
        if (undoes || walks) {
            // Qt first offers the key as a ShortcutOverride. Accepting that brings it back as a
            // KeyPress instead of firing a shortcut, so the key must act on the KeyPress alone or
            // it would act twice.
            if (event->type() == QEvent::KeyPress)
                handleKey(key);
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (m_editing) {
        // Straight to the editor: a key that it ignores must not come back here.
        if (!editorKey(*event))
            passToEditor(*event);
    } else if ((hooks.key && hooks.key(*event)) || handleKey(*event)) {
        event->accept();
    } else if (isTyping(*event) && canEditCurrent()) {
        beginEdit(event->text());
        m_editorKeepsArrows = false;
    } else {
        event->ignore();
    }
}

/// A character goes in as the editor's own handling would put it, without that handling's search of the key bindings,
/// which no plain character has.
void Grid::passToEditor(QKeyEvent& event)
{
    // A character typed with Ctrl and Alt passes isTyping() but not this mask, so it takes the
    // longer way through the editor's event().
    if (isTyping(event) && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        m_editor->insert(event.text());
        event.accept();
    } else {
        giveEditorItsHistory();
        m_editor->event(&event);
    }
}

bool Grid::handleKey(const QKeyEvent& event)
{
    // The command and move code below uses the current row and indexes the columns by
    // m_currentColumn without checking again.
    if (!m_table || m_table->isEmpty() || m_currentColumn < 0)
        return false;
    if (handleCommandKey(event))
        return true;
    // Where whole rows are selected there is no cell to step to, so Left and Right scroll
    // sideways. This has to come before keyTarget(), which would answer with a neighbouring
    // column.
    if (selectionBehavior() == SelectRows && (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right)) {
        m_sideBar->setValue(m_sideBar->value() + (event.key() == Qt::Key_Left ? -1 : 1));
        return true;
    }
    const auto target = keyTarget(event);
    // Backtab usually arrives with Shift held, so both Tab keys are excluded here; otherwise
    // walking backwards would stretch the selection.
    if (target)
        moveTo(*target, event.modifiers().testFlag(Qt::ShiftModifier) && event.key() != Qt::Key_Backtab
                            && event.key() != Qt::Key_Tab && selectionMode() != SingleSelection);
    return target.has_value();
}

bool Grid::handleCommandKey(const QKeyEvent& event)
{
    const int key = event.key();
    // In an open editor a space is text and must neither press a button nor toggle a check box.
    const bool space = key == Qt::Key_Space && !m_editing;
    const bool dropDown = key == Qt::Key_Down && event.modifiers().testFlag(Qt::AltModifier);

    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        pressEnter();
    else if (key == Qt::Key_Escape)
        return restoreRow();
    else if ((space || dropDown) && hasButton(m_table->currentRow(), m_currentColumn))
        pressButton();
    else if (space && columns()[m_currentColumn].checkBox)
        toggleCheck();
    else if (key == Qt::Key_F2 && canEditCurrent())
        beginEdit();
    else if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && !(event.modifiers() & ~Qt::KeypadModifier)
             && canEditCurrent()) {
        // The deletion is made in the editor just opened, so the edit stays pending like one begun
        // by typing.
        beginEdit();
        m_editor->del();
    } else if (isTyping(event)) {
        // A character is no key binding, and looking them up costs more than the rest of the keystroke.
        return false;
    } else if (event.matches(QKeySequence::Copy))
        copySelection();
    else if (event.matches(QKeySequence::SelectAll))
        selectAll();
    else
        return false;
    return true;
}

std::optional<Grid::Cell> Grid::keyTarget(const QKeyEvent& event) const
{
    if (!m_table || m_table->isEmpty() || m_currentColumn < 0)
        return {};
    const int row = m_table->currentRow();
    const int lastRow = m_table->rowCount() - 1;
    // One row less than fits, so that a line of the old page stays in sight: 300 pixels with rows
    // of 20 give 15 - 1 = 14. A very low view still moves by one row.
    const int page = std::max(1, viewport()->height() / rowHeight(row) - 1);
    const bool far = event.modifiers().testFlag(Qt::ControlModifier) || selectionBehavior() == SelectRows;
    const QList<int> entry = entryColumns();

    switch (event.key()) {
    case Qt::Key_Up:
        // Up and Down and the page keys may name a row outside the table, such as -1 above the
        // first; moveTo() clamps it. The key counts as handled even at the edge.
        return Cell{row - 1, m_currentColumn};
    case Qt::Key_Down:
        return Cell{row + 1, m_currentColumn};
    case Qt::Key_PageUp:
        return Cell{row - page, m_currentColumn};
    case Qt::Key_PageDown:
        return Cell{row + page, m_currentColumn};
    case Qt::Key_Left:
        return Cell{row, neighbourColumn(-1)};
    case Qt::Key_Right:
        return Cell{row, neighbourColumn(1)};
    case Qt::Key_Home:
        return Cell{far ? 0 : row, entry.first()};
    case Qt::Key_End:
        return Cell{far ? lastRow : row, entry.last()};
    case Qt::Key_Tab:
        // neighbourColumn() returns the current column when there is nothing further on that side,
        // which is the sign to go on to the next row.
        if (neighbourColumn(1) != m_currentColumn)
            return Cell{row, neighbourColumn(1)};
        return row < lastRow ? std::optional(Cell{row + 1, entry.first()}) : std::nullopt;
    case Qt::Key_Backtab:
        if (neighbourColumn(-1) != m_currentColumn)
            return Cell{row, neighbourColumn(-1)};
        return row > 0 ? std::optional(Cell{row - 1, entry.last()}) : std::nullopt;
    default:
        return {};
    }
}

QList<int> Grid::entryColumns() const
{
    const QList<int> visible = m_content.visibleColumns();
    QList<int> entry = visible;
    entry.removeIf([this](int column) { return !columns()[column].entry; });
    // With no visible column marked for entry, all visible ones serve. The list is empty just when
    // no column is visible, and callers take its first() and last() unchecked.
    return entry.isEmpty() ? visible : entry;
}

int Grid::neighbourColumn(int step) const
{
    return neighbourColumn(step, entryColumns());
}

/// The next visible column to either side; the current one at the edge of the grid or of the entry columns.
int Grid::neighbourColumn(int step, const QList<int>& entry) const
{
    const QList<int> path = entry.contains(m_currentColumn) ? entry : m_content.visibleColumns();
    // With a path of 1, 3, 4, a step right from 3 looks up index 2 and gives 4. From 4 it looks up
    // index 3, which is out of range, so value() falls back to the current column; index -1 on the
    // left does the same.
    return path.value(path.indexOf(m_currentColumn) + step, m_currentColumn);
}

void Grid::pressEnter()
{
    if (m_enterMove == EnterMove::Right || m_enterMove == EnterMove::Down) {
        // The table is checked after the commit, since moveAfterEnter() needs at least one row at
        // that moment.
        if (commitEdit() && m_table && !m_table->isEmpty())
            moveAfterEnter();
    } else if (m_editing) {
        commitEdit();
    } else if (canEditCurrent()) {
        // With EnterMove::Activate an editable cell is still edited first; rowActivated is emitted
        // where the current cell cannot be edited.
        beginEdit();
    } else if (m_enterMove == EnterMove::Activate) {
        emit rowActivated(m_table->currentRow());
    }
}

void Grid::moveAfterEnter()
{
    const QList<int> entry = entryColumns();
    const int row = m_table->currentRow();
    const bool inLastRow = row == m_table->rowCount() - 1;
    // A current column to the right of the last entry column counts as the last one too.
    const bool inLastColumn = m_currentColumn >= entry.last();
    if (inLastRow && inLastColumn && hooks.endOfTable && hooks.endOfTable())
        return;

    // Right fills row by row, Down column by column. With five rows and entry columns 1, 2, 4,
    // Down from row 4, column 2 goes to row 0, column 4. Right from row 4, column 4 asks for row
    // 5, which moveTo() clamps, so it lands in row 4, column 1.
    if (m_enterMove == EnterMove::Right)
        moveTo(inLastColumn ? Cell{row + 1, entry.first()} : Cell{row, neighbourColumn(1, entry)});
    else if (inLastRow)
        moveTo({0, inLastColumn ? entry.last() : neighbourColumn(1, entry)});
    else
        moveTo({row + 1, m_currentColumn});
}

void Grid::moveTo(Cell cell, bool extendSelection)
{
    cell.row = std::clamp(cell.row, 0, std::max(0, m_table->rowCount() - 1));
    // The fixed end of a Shift selection. Shift+Down twice from row 3 keeps 3 as the anchor, so
    // the range grows to 3 to 5; without it the second step would select 4 to 5.
    const Cell anchor = m_selectionAnchor.value_or(Cell{m_table->currentRow(), m_currentColumn});
    // Within the row the open cell is enough to commit, but leaving the row commits all of it. A
    // refusal leaves the current cell and the selection as they were.
    if (!(cell.row == m_table->currentRow() ? commitEdit() : commitRow()))
        return;

    const QModelIndex index = m_model->index(cell.row, cell.column);
    const QItemSelection range(extendSelection ? m_model->index(anchor.row, anchor.column) : index, index);
    const auto rows = selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
    selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | rows);
    // The selection is already set, so the current index moves with NoUpdate; a selecting command
    // here would replace the range.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_selectionAnchor = extendSelection ? std::optional(anchor) : std::nullopt;
    scrollTo(currentIndex());
}

void Grid::copySelection() const
{
    QStringList lines;
    const QList<int> visible = m_content.visibleColumns();
    for (const int row : selectedRows()) {
        QStringList cells;
        for (const int column : visible)
            if (selectionModel()->isSelected(m_model->index(row, column)))
                cells.append(m_content.text(row, column).simplified());
        lines.append(cells.join('\t'));
    }
    QGuiApplication::clipboard()->setText(lines.join('\n'));
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Taken before the press can move the current cell: a first click on a cell makes it current,
    // and a click on its button works from then on.
    const bool wasCurrent = indexAt(point).isValid() && indexAt(point) == currentIndex();
    m_selectingByMouse = false;
    // A press on the empty area commits as well, because the validity of the index is tested last.
    // After a refusal m_selectingByMouse stays false, so dragging on does not select either.
    if (!(rowAt(point.y()) == currentIndex().row() ? commitEdit() : commitRow()) || !indexAt(point).isValid())
        return;

    const QModelIndex index = indexAt(point);
    const QRect cell = visualRect(index);
    const bool plainClick = event->button() == Qt::LeftButton && !event->modifiers();
    if (plainClick && wasCurrent && hasButton(index.row(), index.column()) && buttonRect(cell).contains(point))
        return pressButton();

    m_selectingByMouse = true;
    QTableView::mousePressEvent(event);
    // Just the horizontal distance from the middle counts: with an indicator of 13 pixels, a click
    // up to 14 to either side toggles the box at any height in the cell.
    const bool onCheckBox = qAbs(point.x() - cell.center().x()) <= style()->pixelMetric(QStyle::PM_IndicatorWidth) + 1;
    if (plainClick && index == currentIndex() && columns()[index.column()].checkBox && onCheckBox)
        toggleCheck();
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging moves the current row, which a changed row does not allow unasked.
    if (m_selectingByMouse && !m_changedRow && !m_editing)
        QTableView::mouseMoveEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    // A double click on another cell has to make it current first, with the same commits as a
    // press. If it is still not current after that, nothing is opened.
    if (index != currentIndex())
        mousePressEvent(event);
    if (index != currentIndex())
        return;

    // The press may have switched dragging on; moving the mouse with the button still down must
    // not select now.
    m_selectingByMouse = false;
    if (canEditCurrent())
        beginEdit();
    else
        emit rowActivated(index.row());
}
