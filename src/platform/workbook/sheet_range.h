#pragma once

#include "platform/workbook/cell_block.h"
#include "platform/workbook/cell_style.h"

#include <QColor>
#include <QVariant>

#include <functional>
#include <vector>

class Sheet;

using ValueRows = std::vector<QVariantList>;
using StyleChange = std::function<void(CellStyle&)>;

/// A handle on a block of a sheet, whose calls can be chained. On an empty block they do nothing.
class SheetRange
{
public:
    SheetRange(Sheet& sheet, const CellBlock& block)
        : m_sheet(&sheet)
        , m_block(block)
    {
    }

    const CellBlock& block() const { return m_block; }
    ValueRows values() const;

    SheetRange changeStyle(const StyleChange& change) const;
    SheetRange setBold(bool bold = true) const;
    SheetRange setItalic(bool italic = true) const;
    SheetRange setFontSize(double points) const;
    SheetRange setColor(const QColor& color) const;
    SheetRange setBackground(const QColor& color) const;
    SheetRange align(HorAlign horizontal) const;
    SheetRange align(VerAlign vertical) const;
    SheetRange setWrap(bool wrap = true) const;
    SheetRange setRotation(int degrees) const;
    SheetRange setNumberFormat(const QString& code) const;
    /// Draws these thin lines and clears the block's other lines.
    SheetRange setBorders(Edges edges = Edge::All) const;

    /// Merged blocks that it touches are taken apart first.
    SheetRange merge() const;
    SheetRange unmerge() const;

    SheetRange setColumnWidth(double width) const;
    SheetRange setRowHeight(double height) const;
    /// Gives each column the width of its widest cell in the block. Merged cells do not count, and a column without
    /// text stays as it is.
    SheetRange autoFitColumns() const;
    /// Lets the rows follow their contents, and makes them tall enough for merged cells and pictures at the present
    /// column widths.
    SheetRange autoFitRows() const;

    /// Copies values, formats and merges within the sheet and returns the copy.
    SheetRange copyTo(int top, int left) const;
    /// Deletes the cells; those on their right move left.
    void removeShiftingLeft() const;

private:
    template <typename Value>
    SheetRange set(Value CellStyle::*property, const Value& value) const;
    void growRowsForMerges() const;
    void growRows(int top, int bottom, double needed) const;

    Sheet* m_sheet;
    CellBlock m_block;
};
