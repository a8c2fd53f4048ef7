/*
 * Keeps a table view and a MemTable in step, and turns sorting, filtering and a change of the
 * common look into work for the table, the model and the header. The table's signals go through
 * followTable() to the model and the view's cursor; the user's moves go through currentChanged()
 * back to the table. m_following is set while one side follows the other, so that neither answers
 * its own echo. Sorting and filtering first need commitRow() to succeed.
 */
#include "platform/widgets/grid/grid.h"

#include "platform/data/cell_filter.h"
#include "platform/widgets/grid/grid_delegate.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <set>
#include <utility>

namespace {

GridLook& sharedLook()
{
    static GridLook look;
    return look;
}

} // namespace

Grid::Grid(QWidget* parent)
    : QTableView(parent)
    , m_model(new GridModel(m_content, this))
    , m_header(new GridHeader(*this))
    , m_sideBar(new QScrollBar(Qt::Horizontal, this))
    , m_editor(new QLineEdit(viewport()))
{
    m_editor->setObjectName("cellEditor");
    m_editor->setStyleSheet("QLineEdit#cellEditor { border: 1px solid #1e6eb9; }");
    m_editor->hide();
    m_editor->installEventFilter(this);

    // Sideways the grid scrolls by hiding columns after the frozen ones, so the view's own bar gives way to ours.
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setFixedWidth(0);
    m_sideBar->setObjectName("sideBar");
    m_sideBar->setRange(0, 0);
    addScrollBarWidget(m_sideBar, Qt::AlignLeft);
    m_sideBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_sideBar, &QScrollBar::valueChanged, this, &Grid::updateSideScrolling);

    // Here the view connects itself to the header's signals, so the disconnects below have to come
    // later.
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new GridDelegate(*this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // A click on a title sorts; the view would select the column.
    disconnect(m_header, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(m_header, SIGNAL(sectionEntered(int)), this, nullptr);
    disconnect(m_header, SIGNAL(sectionHandleDoubleClicked(int)), this, nullptr);
    applyLook();
}

Grid::~Grid()
{
    // The editor's loss of focus must not reach an owner that is being destroyed.
    m_editor->removeEventFilter(this);
    if (m_table)
        m_table->disconnect(this);
}

void Grid::setCommonLook(const GridLook& look)
{
    if (std::exchange(sharedLook(), look) == look)
        return;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* grid = qobject_cast<Grid*>(widget))
            grid->applyLook();
}

const GridLook& Grid::commonLook()
{
    return sharedLook();
}

void Grid::applyLook()
{
    // The font goes first, because setRowLines() works out the row height from its metrics.
    setFont(commonLook().dataFont);
    m_header->setFont(commonLook().titleFont);
    setRowLines(m_rowLines);
    m_header->arrange();
    viewport()->update();
}

void Grid::setRowLines(int lines)
{
    m_rowLines = lines;
    // With 2 lines, a font height of 16 and a padding of 4, rows are 36 pixels high.
    // fitWrappedRows() takes this as the least height, so it comes after.
    verticalHeader()->setDefaultSectionSize(lines * fontMetrics().height() + commonLook().rowPadding);
    fitWrappedRows();
}

void Grid::setTable(MemTable* table)
{
    if (m_table)
        m_table->disconnect(this);
    m_table = table;
    m_content.table = table;
    m_filterTexts.clear();
    if (table)
        followTable();
    if (!m_ownColumns)
        m_content.columns = table ? columnsOf(*table) : QList<GridColumn>();
    followReset();
}

void Grid::followTable()
{
    connect(m_table, &QObject::destroyed, this, [this] {
        // The owner usually dies with its table, and its slots must not run any more.
        const QSignalBlocker quiet(this);
        // The guarded pointer is already null when destroyed() is emitted, so there is nothing to
        // disconnect; this lets go of the content and of generated columns.
        setTable(nullptr);
    });
    connect(m_table, &MemTable::fieldsChanged, this, [this] {
        m_filterTexts.clear();
        if (!m_ownColumns)
            m_content.columns = columnsOf(*m_table);
    });
    connect(m_table, &MemTable::wasReset, this, &Grid::followReset);
    connect(m_table, &MemTable::rowInserted, this, [this](int row) {
        // Inserting and removing rows can move the view's cursor; m_following keeps
        // currentChanged() from passing that on to the table.
        const QScopedValueRollback following(m_following, true);
        // An insertion at or above the changed row pushes it down: with row 5 changed, a new row 3
        // or 5 makes it 6, a new row 6 leaves it.
        if (m_changedRow && m_changedRow->row >= row)
            ++m_changedRow->row;
        m_model->addRow(row);
    });
    connect(m_table, &MemTable::rowRemoved, this, [this](int row) {
        const QScopedValueRollback following(m_following, true);
        // The changed row is forgotten when it goes itself; with row 5 changed, the removal of row
        // 3 makes it 4.
        if (m_changedRow && m_changedRow->row == row)
            m_changedRow.reset();
        else if (m_changedRow && m_changedRow->row > row)
            --m_changedRow->row;
        m_model->dropRow(row);
    });
    connect(m_table, &MemTable::rowChanged, this, [this] { viewport()->update(); });
    connect(m_table, &MemTable::currentRowChanged, this, [this] {
        // Here the grid itself is moving the row, or rows are coming or going. Otherwise the move
        // came from elsewhere, and an open edit belongs to the row that was left.
        if (m_following)
            return;
        cancelEdit();
        showCurrentCell();
    });
}

void Grid::followReset()
{
    cancelEdit();
    // Row numbers mean nothing after a reset, so the change is forgotten without asking acceptRow.
    m_changedRow.reset();
    ++m_resetCount;
    {
        const QScopedValueRollback following(m_following, true);
        m_model->reload();
    }
    // This follows the reload, as it sizes the header's sections by the new columns. It also calls
    // showCurrentCell() if the cursor is not on the table's current row.
    applyColumns();
}

/// Brings the view's cursor and selection to the table's current row and the current column.
void Grid::showCurrentCell()
{
    const QModelIndex index = m_model->index(m_table ? m_table->currentRow() : -1, m_currentColumn);
    m_selectionAnchor.reset();
    {
        const QScopedValueRollback following(m_following, true);
        const auto rows = selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | rows);
    }
    viewport()->update();
    if (index.isValid())
        emit currentCellChanged(index.row(), index.column());
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !current.isValid() || !m_table)
        return;

    // The cursor has already moved, so an edit can no longer be refused. Whoever wants it stored
    // calls commitEdit() before the move.
    cancelEdit();
    m_currentColumn = current.column();
    m_selectionAnchor.reset();
    {
        // Without this, the table's currentRowChanged would lead to showCurrentCell(), which
        // reduces a selected range to one cell.
        const QScopedValueRollback following(m_following, true);
        m_table->setCurrentRow(current.row());
    }
    viewport()->update();
    emit currentCellChanged(current.row(), current.column());
}

/// The grid is painted whole at every move; the regions of the cells would only be worked out to be painted as well.
void Grid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive())
        QTableView::selectionChanged(selected, deselected);
    else
        viewport()->update();
}

QString Grid::currentField() const
{
    return m_currentColumn < 0 ? QString() : columns()[m_currentColumn].field;
}

void Grid::setCurrentField(const QString& field)
{
    const int column = columnIndex(field);
    if (column < 0 || !columns()[column].visible || !commitEdit())
        return;
    m_currentColumn = column;
    showCurrentCell();
    // showCurrentCell() works under m_following, where scrollTo() leaves the columns alone; this
    // call brings the column into sight.
    scrollTo(currentIndex());
}

QRect Grid::currentCellScreenRect()
{
    scrollTo(currentIndex());
    const QRect cell = visualRect(currentIndex());
    return {viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

QList<int> Grid::selectedRows() const
{
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
    return {rows.begin(), rows.end()};
}

void Grid::setTitlesVisible(bool visible)
{
    m_header->setTitlesVisible(visible);
}

void Grid::setFilterRowVisible(bool visible)
{
    m_header->setFilterRowVisible(visible);
}

bool Grid::isFilterRowVisible() const
{
    return m_header->isFilterRowVisible();
}

void Grid::setFilterText(const QString& field, const QString& text)
{
    // The row is stored first, since the filter may take it out of sight. If that is refused, the
    // old text stays.
    if (text == filterText(field) || !commitRow())
        return;
    // Keys are in upper case, as in filterText(), so the case of a field name does not matter.
    if (text.isEmpty())
        m_filterTexts.remove(field.toUpper());
    else
        m_filterTexts.insert(field.toUpper(), text);
    // Before the filters apply: a handler of filtered() may refuse the text and set another one.
    m_header->followFilterText(field, text);
    applyFilters();
}

void Grid::clearFilters()
{
    m_header->closeFilterEditor();
    if (m_filterTexts.isEmpty() || !commitRow())
        return;
    m_filterTexts.clear();
    applyFilters();
}

void Grid::applyFilters()
{
    if (!m_table)
        return;
    std::map<int, MemTable::CellFilter> filters;
    for (auto text = m_filterTexts.cbegin(); text != m_filterTexts.cend(); ++text) {
        const int field = m_table->fieldIndex(text.key());
        // A text without a matching field, or one for which parseCellFilter() gives nothing, sets
        // no filter but stays in m_filterTexts.
        if (auto filter = field < 0 ? nullptr : parseCellFilter(text.value(), m_table->field(field)))
            filters[field] = std::move(filter);
    }
    m_table->setCellFilters(std::move(filters));
    emit filtered();
}

void Grid::toggleSort(int column, bool add)
{
    if (!columns()[column].sortable || !m_content.field(column) || !commitRow())
        return;
    // A handler of aboutToSort() may change the columns or the table, so the name is kept and the
    // field is looked up again after the signal.
    const QString name = columns()[column].field;
    emit aboutToSort();
    const int field = m_table ? m_table->fieldIndex(name) : -1;
    if (field < 0)
        return;

    QList<SortKey> keys = m_table->sortKeys();
    // The clicked field's own key stays, so its turn goes on: a first click sorts ascending, a
    // second descending, a third leaves no key. When adding, a new field goes behind the present
    // keys.
    if (!add)
        keys.removeIf([field](const SortKey& key) { return key.field != field; });
    const auto key = std::ranges::find(keys, field, &SortKey::field);
    if (key == keys.end())
        keys.append({field, true});
    else if (key->ascending)
        key->ascending = false;
    else
        keys.erase(key);
    m_table->sort(keys);
    emit sorted();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // While a cell is edited, focus that comes to the grid goes on to the editor.
    if (m_editing)
        m_editor->setFocus();
    viewport()->update();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
