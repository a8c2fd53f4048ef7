#pragma once

#include "platform/data/grid_content.h"
#include "platform/widgets/grid/grid_look.h"

#include <QPointer>
#include <QTableView>

#include <functional>
#include <optional>

class GridHeader;
class GridModel;
class QLineEdit;

/// How one cell differs from the common look. An invalid colour leaves the usual one.
struct GridCellStyle
{
    QString text;
    Qt::Alignment alignment;
    QFont font;
    QColor background = {}; ///< Shows even in the current row, since it flags something.
    QColor foreground = {};
};

/// A change of one cell by the user. The table already holds the new value.
struct CellEdit
{
    int row = 0;
    QString field;
    QVariant before;
    QVariant after;
};

/// Where a grid asks its owner. Each is optional; rows are the table's.
struct GridHooks
{
    std::function<void(int row, const GridColumn&, GridCellStyle&)> style;
    /// Draws a cell's content over its background and answers true, or leaves it to the grid.
    std::function<bool(QPainter&, const QRect&, int row, const GridColumn&)> paint;
    /// Decides for each cell in place of the column's own flag.
    std::function<bool(int row, const GridColumn&)> isReadOnly;
    /// Stores a changed cell. False, or an exception, puts the old value back.
    std::function<bool(const CellEdit&)> acceptEdit;
    /// Stores a row with changed cells before the user leaves it. False keeps the user there; Esc restores the row.
    std::function<bool(int row, const MemTable::Record& before)> acceptRow;
    /// Tells of a text that does not suit the field; the edit is abandoned. Without it the editor stays open.
    std::function<void(const QString& text)> invalidInput;
    /// Sees each key first, in the cell editor too; true swallows it.
    std::function<bool(const QKeyEvent&)> key;
    /// Enter in the last entry cell of the last row; true stops the usual move.
    std::function<bool()> endOfTable;
};

/// The data grid of every window. It shows a MemTable, which it does not own, and shares its current row; sorting and
/// the filter row act on that table. Columns are addressed by their index in columns(), which is their order on screen.
/// It is read-only until setEditable().
class Grid : public QTableView
{
    Q_OBJECT

public:
    enum class EnterMove { Activate, Right, Down, Stay };

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    /// Gives all grids, open and future, their fonts and colours.
    static void setCommonLook(const GridLook& look);
    static const GridLook& commonLook();

    /// Until setColumns() is called, the grid has a column for each field.
    void setTable(MemTable* table);
    MemTable* table() const { return m_table; }
    const GridContent& content() const { return m_content; }
    GridHooks hooks;

    void setColumns(QList<GridColumn> columns);
    const QList<GridColumn>& columns() const { return m_content.columns; }
    /// -1 when no column shows the field.
    int columnIndex(const QString& field) const { return findColumn(columns(), field); }
    /// Changes the field's column, if there is one.
    void changeColumn(const QString& field, const std::function<void(GridColumn&)>& change);
    void setColumnVisible(const QString& field, bool visible);
    /// The first so many columns, hidden ones counted, do not scroll sideways.
    void setFrozenCount(int count);
    int frozenCount() const { return m_frozenCount; }
    void setTitlesVisible(bool visible);

    /// The pixels that the column's widest text and the longest word of its caption need.
    int fittedWidth(int column) const;
    /// Gives that width to the columns, or to those that `only` picks; nothing happens without rows.
    void fitColumns(const std::function<bool(const GridColumn&)>& only = {});
    /// Makes rows at least so many lines of text high.
    void setRowLines(int lines);

    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    /// See parseCellFilter() for what the text may be.
    void setFilterText(const QString& field, const QString& text);
    QString filterText(const QString& field) const { return m_filterTexts.value(field.toUpper()); }
    void clearFilters();
    /// What a click on a title does: ascending, descending, unsorted in turn. `add` keeps the other sort columns.
    void toggleSort(int column, bool add = false);

    /// -1 when no column is visible.
    int currentColumn() const { return m_currentColumn; }
    QString currentField() const;
    void setCurrentField(const QString& field);
    /// The current cell on the screen, for placing a drop-down under it.
    QRect currentCellScreenRect();
    /// The rows that hold a selected cell, ascending.
    QList<int> selectedRows() const;

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    bool canEdit(int row, int column) const;
    void setEnterMove(EnterMove move) { m_enterMove = move; }
    bool isEditing() const { return m_editing; }
    QLineEdit* editor() const { return m_editor; }
    /// Opens the editor on the text of the current cell, which the typed text then replaces.
    void beginEdit(const QString& typed = {});
    /// Stores what is being typed; false when it was refused. A shortcut and the loss of the focus do so by
    /// themselves; a tool button, a menu and the closing of the window do not.
    bool commitEdit();
    void cancelEdit();
    /// Changes the current cell as if the user had typed the value.
    bool editCurrentCell(const QVariant& value);
    /// Puts a new row before the current one and stands on it. It counts as changed, so GridHooks::acceptRow gets it,
    /// with an empty record for what it was before; Esc takes it away. Call commitRow() first.
    void insertRow(MemTable::Record record);
    /// commitEdit(), then GridHooks::acceptRow for a changed row.
    bool commitRow();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    /// A double click, or Enter with EnterMove::Activate, where nothing can be edited.
    void rowActivated(int row);
    void currentCellChanged(int row, int column);
    /// The button of the current cell was pressed, by the mouse, Space or Alt+Down. Answer with editCurrentCell().
    void buttonClicked(const QString& field);
    void aboutToSort();
    void sorted();
    void filtered();
    /// The user has moved or resized a column.
    void layoutEdited();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    /// Never: the grid edits through its own editor, and the view would only ask the delegate at every move.
    bool edit(const QModelIndex&, EditTrigger, QEvent*) override { return false; }
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    friend class GridDelegate;
    friend class GridHeader;

    struct Cell
    {
        int row;
        int column;
    };
    struct ChangedRow
    {
        int row;
        MemTable::Record before;
    };

    void applyLook();
    void followTable();
    void followReset();
    void showCurrentCell();
    void applyFilters();

    // grid_columns.cpp
    void applyColumns();
    int defaultWidth(int column) const;
    int contentWidth(int column) const;
    void fitWrappedRows();
    void takeColumnWidth(int column, int width);
    void moveColumn(int from, int to);
    QList<int> scrollingColumns() const;
    int scrollingWidth(const QList<int>& scrolling) const;
    int firstColumnToShow(const QList<int>& scrolling, int last) const;
    void updateSideScrolling();
    void revealColumn(int column);

    // grid_navigation.cpp
    bool handleKey(const QKeyEvent& event);
    bool handleCommandKey(const QKeyEvent& event);
    std::optional<Cell> keyTarget(const QKeyEvent& event) const;
    QList<int> entryColumns() const;
    int neighbourColumn(int step) const;
    int neighbourColumn(int step, const QList<int>& entry) const;
    void pressEnter();
    void moveAfterEnter();
    void moveTo(Cell cell, bool extendSelection = false);
    void copySelection() const;

    // grid_editing.cpp
    bool canEditCurrent() const;
    bool hasButton(int row, int column) const;
    QRect buttonRect(const QRect& cell) const;
    void pressButton();
    void toggleCheck();
    void placeEditor();
    bool restoreRow();
    bool editorKey(const QKeyEvent& event);
    void passToEditor(QKeyEvent& event);
    void giveEditorItsHistory();

    QPointer<MemTable> m_table;
    GridContent m_content;
    GridModel* m_model;
    GridHeader* m_header;
    QScrollBar* m_sideBar;
    QLineEdit* m_editor;
    QHash<QString, QString> m_filterTexts;
    /// The cell's text that the first typed character replaced, while the editor's undo does not know it yet.
    std::optional<QString> m_typedOver;
    /// An input method is composing in the editor, whose text must then stay as it is.
    bool m_composing = false;
    std::optional<ChangedRow> m_changedRow;
    std::optional<Cell> m_selectionAnchor;
    EnterMove m_enterMove = EnterMove::Activate;
    int m_currentColumn = -1;
    int m_frozenCount = 0;
    int m_rowLines = 1;
    int m_resetCount = 0;
    bool m_ownColumns = false;
    bool m_editable = false;
    bool m_editing = false;
    bool m_editorKeepsArrows = false;
    bool m_arranging = false;
    bool m_following = false;
    bool m_selectingByMouse = false;
};
