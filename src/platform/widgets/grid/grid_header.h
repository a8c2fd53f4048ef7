#pragma once

#include "platform/data/title_layout.h"

#include <QFont>
#include <QHash>
#include <QHeaderView>

class Grid;
class QLineEdit;

/// A grid's multi-level titles, numbering line, sort marks and filter row.
class GridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeader(Grid& grid);

    /// Lays the titles out for the grid's present columns and widths.
    void arrange();
    /// Repaints after the columns have shifted sideways.
    void followColumns();
    /// The width at which no word of the column's title is broken, leaving aside the top group, which spans others.
    int leastWidth(const GridColumn& column) const;
    /// The titles that their cells show only in part: ending in an ellipsis, or with a word broken across lines.
    QStringList cutTitles() const;
    bool isBeingDragged() const { return m_dragging; }

    void setTitlesVisible(bool visible);
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const { return m_filterRowVisible; }
    void closeFilterEditor();
    /// Shows in the open filter editor a filter that the program has set for its column while it was being typed.
    void followFilterText(const QString& field, const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    /// The titles do not show the selection.
    void selectionChanged(const QItemSelection&, const QItemSelection&) override {}
    void currentChanged(const QModelIndex&, const QModelIndex&) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int neededHeight(const TitleCell& cell) const;
    int titleHeight() const { return m_levelTops.last(); }
    int filterHeight() const;
    QRect columnSpan(int first, int last, int top, int height) const;
    QRect cellRect(const TitleCell& cell) const;
    QRect filterRect(int column) const;
    void paintBox(QPainter& painter, const QRect& rect, const QColor& color) const;
    /// The caption is wrapped to the whole cell; of a cell that runs off the view it is moved into sight as far as the
    /// cell reaches, so that it is never cut short where the whole of it has room.
    void paintTitle(QPainter& painter, const TitleCell& cell, const QRect& rect, const QRect& seen) const;
    void paintSortMark(QPainter& painter, int column, const QRect& rect) const;
    void paintFilter(QPainter& painter, int column) const;
    void pressFilter(const QPoint& point);
    void openFilterEditor(int column);
    void showFilterValues(int column);

    Grid& m_grid;
    QLineEdit* m_filterEditor;
    TitleLayout m_layout;
    QList<int> m_levelTops = {0};
    /// The lines of each wrapped caption by its width, in the font that they were measured in: the rows of a grid are
    /// read again far more often than its captions change.
    mutable QHash<std::pair<QString, int>, int> m_wrappedLines;
    mutable QFont m_wrappedFont;
    int m_filterColumn = -1;
    bool m_titlesVisible = true;
    bool m_filterRowVisible = false;
    bool m_dragging = false;
    bool m_layoutEdited = false;
};
