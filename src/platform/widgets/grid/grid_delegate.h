/*
 * Declares the delegate through which a view paints, measures and explains the cells of one Grid,
 * with private helpers that work out style and colours from that grid.
 */
#pragma once

#include <QAbstractItemDelegate>

class Grid;
struct GridCellStyle;

/// Paints a grid's cells: stripes, frozen columns, the current row, the selection and what the owner flags.
class GridDelegate : public QAbstractItemDelegate
{
public:
    // Taken off at the left and at the right of a text; paintText() and sizeHint() must use the
    // same value, or rows would be measured for other line breaks than are drawn.
    static constexpr int textMargin = 2;

    explicit GridDelegate(Grid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    bool hasCell(const QModelIndex& index) const;
    bool isFocused() const;
    GridCellStyle ownStyle(const QModelIndex& index) const;
    void applyColors(GridCellStyle& style, const QModelIndex& index, bool selected) const;
    void paintText(QPainter& painter, const QRect& cell, const GridCellStyle& style, int column) const;
    void paintCheckBox(QPainter& painter, const QRect& cell, const QModelIndex& index) const;
    void paintButton(QPainter& painter, const QRect& rect, int column) const;

    // Not owned: the grid is the delegate's QObject parent.
    Grid& m_grid;
};
