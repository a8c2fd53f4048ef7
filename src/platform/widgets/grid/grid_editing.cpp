#include "platform/widgets/grid/grid.h"

#include "platform/widgets/grid/value_list.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolTip>

#include <utility>

namespace {

constexpr int buttonWidth = 17;

/// Whether the key is one for a window's action, such as Ctrl+S, and nothing that a line edit uses.
bool isActionKey(const QKeyEvent& event)
{
    const int key = event.key();
    const bool control =
        event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    return (key >= Qt::Key_F3 && key <= Qt::Key_F12) || (control && key != Qt::Key_Control && key != Qt::Key_Shift);
}

/// A fraction typed into a column without decimals is a slip, which rounding would hide.
bool isStrayFraction(const Field& field, const QString& text)
{
    return field.type == FieldType::Decimal && field.scale == 0 && (text.contains(u'.') || text.contains(u','));
}

} // namespace

void Grid::setEditable(bool editable)
{
    if (!editable && !commitEdit())
        cancelEdit();
    m_editable = editable;
    viewport()->update();
}

bool Grid::canEdit(int row, int column) const
{
    if (!m_editable || row < 0 || row >= m_content.rowCount() || column < 0 || !m_content.field(column))
        return false;
    return !(hooks.isReadOnly ? hooks.isReadOnly(row, columns()[column]) : columns()[column].readOnly);
}

bool Grid::canEditCurrent() const
{
    return m_table && canEdit(m_table->currentRow(), m_currentColumn);
}

void Grid::beginEdit(const QString& typed)
{
    if (m_editing || !canEditCurrent() || columns()[m_currentColumn].checkBox)
        return;
    scrollTo(currentIndex());
    const Field& field = *m_content.field(m_currentColumn);
    m_editing = true;
    m_editorKeepsArrows = true;
    m_editor->setMaxLength(field.type == FieldType::Text && field.size > 0 ? field.size : 32767);
    m_editor->setAlignment(m_content.alignment(m_currentColumn) | Qt::AlignVCenter);
    // Set anew, the font would lay the editor out again at every cell. It skips shaping, which a figure or a name in a
    // script such as ours does not need and which was most of laying the text out at every key.
    QFont editorFont = font();
    editorFont.setStyleStrategy(QFont::StyleStrategy(editorFont.styleStrategy() | QFont::PreferNoShaping));
    if (m_editor->font() != editorFont)
        m_editor->setFont(editorFont);
    // Before the editor is on show and has the focus, so that the change does not repaint it and tell the input method.
    const QString text = cellText(m_table->current(field.name));
    if (typed.isEmpty()) {
        m_editor->setText(text);
        m_editor->selectAll();
        m_typedOver.reset();
    } else {
        // What is typed over the cell is most often stored at once; the editor learns the cell's text for its undo
        // only when something else than typing comes, which spares laying the text out twice more at every cell.
        m_editor->setText(typed);
        m_typedOver = text;
    }
    placeEditor();
    m_editor->show();
    m_editor->setFocus();
}

/// Puts the editor where it would be had the first character been typed over the selected text of the cell, so that
/// Ctrl+Z brings the cell's text back.
void Grid::giveEditorItsHistory()
{
    if (m_composing)
        return;
    const auto typedOver = std::exchange(m_typedOver, std::nullopt);
    if (!typedOver)
        return;
    const QString typed = m_editor->text();
    m_editor->setText(*typedOver);
    m_editor->selectAll();
    m_editor->insert(typed);
}

void Grid::placeEditor()
{
    if (!m_editing)
        return;
    QRect cell = visualRect(currentIndex());
    if (hasButton(currentIndex().row(), m_currentColumn))
        cell.setRight(buttonRect(cell).left() - 1);
    m_editor->setGeometry(cell);
}

void Grid::cancelEdit()
{
    m_typedOver.reset();
    m_composing = false;
    if (!std::exchange(m_editing, false))
        return;
    if (window()->focusWidget() == m_editor)
        setFocus();
    m_editor->hide();
}

bool Grid::commitEdit()
{
    if (!m_editing)
        return true;
    const QString text = m_editor->text();
    const Field& field = *m_content.field(m_currentColumn);
    const bool untouched = text == cellText(m_table->current(field.name));
    const QVariant typed = text.trimmed().isEmpty() ? columns()[m_currentColumn].emptyValue : text;
    const auto value = isStrayFraction(field, text) ? std::nullopt : field.convert(typed);
    if (!value && !untouched && !hooks.invalidInput) {
        QToolTip::showText(currentCellScreenRect().bottomLeft(), tr("Неприпустиме значення: %1").arg(text), this);
        giveEditorItsHistory();
        m_editor->selectAll();
        return false;
    }

    // Closed first: a hook may show a message, which takes the focus and would commit again.
    cancelEdit();
    if (untouched)
        return true;
    if (!value)
        hooks.invalidInput(text);
    return value && editCurrentCell(*value);
}

bool Grid::editCurrentCell(const QVariant& value)
{
    cancelEdit();
    if (!canEditCurrent())
        return false;
    const auto after = m_content.field(m_currentColumn)->convert(value);
    if (!after)
        return false;
    const CellEdit edit{m_table->currentRow(), currentField(), m_table->current(currentField()), *after};
    if (compareCells(edit.before, edit.after) == 0)
        return true;

    const auto changedBefore = m_changedRow;
    if (hooks.acceptRow && !m_changedRow)
        m_changedRow = ChangedRow{edit.row, m_table->record(edit.row)};
    m_table->setValue(edit.row, edit.field, edit.after);

    auto putBack = qScopeGuard([&, resetCount = m_resetCount] {
        if (resetCount != m_resetCount || edit.row >= m_table->rowCount())
            return;
        m_changedRow = changedBefore;
        m_table->setValue(edit.row, edit.field, edit.before);
    });
    if (hooks.acceptEdit && !hooks.acceptEdit(edit))
        return false;
    putBack.dismiss();
    return true;
}

void Grid::insertRow(MemTable::Record record)
{
    const int row = m_table->insert(std::max(m_table->currentRow(), 0), std::move(record));
    m_table->setCurrentRow(row);
    m_changedRow = ChangedRow{row, {}};
}

bool Grid::commitRow()
{
    if (!commitEdit())
        return false;
    const auto changed = std::exchange(m_changedRow, std::nullopt);
    if (!changed)
        return true;

    auto keepChanged = qScopeGuard([&, resetCount = m_resetCount] {
        if (resetCount == m_resetCount)
            m_changedRow = changed;
    });
    if (!hooks.acceptRow(changed->row, changed->before))
        return false;
    keepChanged.dismiss();
    return true;
}

/// Esc: drops what is being typed, or else the changes of the row. False when there is nothing to undo.
bool Grid::restoreRow()
{
    if (m_editing) {
        cancelEdit();
        return true;
    }
    const auto changed = std::exchange(m_changedRow, std::nullopt);
    if (changed && changed->before.isEmpty())
        m_table->remove(changed->row);
    else if (changed)
        m_table->setRecord(changed->row, changed->before);
    return changed.has_value();
}

bool Grid::hasButton(int row, int column) const
{
    return canEdit(row, column)
           && (columns()[column].button != CellButton::None || !columns()[column].pickList.isEmpty());
}

QRect Grid::buttonRect(const QRect& cell) const
{
    return {cell.right() - buttonWidth + 1, cell.top(), buttonWidth, cell.height()};
}

void Grid::pressButton()
{
    const GridColumn column = columns()[m_currentColumn];
    cancelEdit();
    if (column.pickList.isEmpty()) {
        emit buttonClicked(column.field);
        return;
    }
    const int current = int(column.pickList.indexOf(cellText(m_table->current(column.field))));
    showValueList(this, currentCellScreenRect(), column.pickList, current,
                  [this, column](int chosen) { editCurrentCell(column.pickList[chosen]); });
}

void Grid::toggleCheck()
{
    if (canEditCurrent())
        editCurrentCell(cellNumber(m_table->current(currentField())) == 0 ? 1 : 0);
}

/// Takes the keys that end the typing; the rest are the editor's.
bool Grid::editorKey(const QKeyEvent& event)
{
    if (hooks.key && hooks.key(event))
        return true;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !m_editorKeepsArrows && handleKey(event);
    case Qt::Key_F2:
        m_editorKeepsArrows = true;
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return handleKey(event) || !commitEdit();
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return handleKey(event);
    default:
        return false;
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || !m_editing)
        return QTableView::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        // Delivered here, so that a key which the editor ignores does not travel on to the grid.
        if (!editorKey(*static_cast<QKeyEvent*>(event)))
            passToEditor(*static_cast<QKeyEvent*>(event));
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
        // An action must find the figure that is being typed already in the table.
        m_editor->event(event);
        if (const auto& key = *static_cast<QKeyEvent*>(event);
            !event->isAccepted() && (key.key() == Qt::Key_Escape || (isActionKey(key) && !commitEdit())))
            event->accept();
        return true;
    case QEvent::InputMethod: {
        // What an input method puts in counts as typing: setting the text would cancel its composition.
        m_composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
        giveEditorItsHistory();
        return false;
    case QEvent::FocusOut:
        if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !hasFocus())
            commitEdit();
        return false;
    default:
        return false;
    }
}
