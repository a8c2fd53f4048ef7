/*
 * Applies formats, merges, fitted sizes and block moves to the cells of one block, working
 * directly on the grid of its Sheet. The methods are const because they change the sheet and not
 * the range. The format setters all end in changeStyle(), which gives cells another style index
 * and never edits a shared style. merge() and unmerge() keep the sheet's list of merges in step
 * with the marks on the cells, and copying and fitting rely on both.
 */
#include "platform/workbook/sheet_range.h"

#include "platform/workbook/sheet.h"
#include "platform/workbook/text_measure.h"
#include "platform/workbook/width_meter.h"

#include <array>

ValueRows SheetRange::values() const
{
    ValueRows rows(m_block.rowCount());
    for (int row = m_block.top; row <= m_block.bottom; ++row) {
        for (int column = m_block.left; column <= m_block.right; ++column)
            rows[row - m_block.top].append(m_sheet->value(row, column));
    }
    return rows;
}

// Maps each old style index to its new one, so `change` runs once per style found: a thousand
// cells in two styles need two calls. Cells go from right to left so that each row grows at most
// once.
SheetRange SheetRange::changeStyle(const StyleChange& change) const
{
    std::map<int, int> changed;
    for (int row = m_block.top; row <= m_block.bottom; ++row) {
        for (int column = m_block.right; column >= m_block.left; --column) {
            int& index = m_sheet->makeCell(row, column).style;
            const auto [known, isNew] = changed.try_emplace(index);
            if (isNew) {
                // A copy, because cells outside the range may share this style.
                CellStyle style = m_sheet->m_styles[index];
                change(style);
                known->second = m_sheet->internStyle(style);
            }
            index = known->second;
        }
    }
    return *this;
}

template <typename Value>
SheetRange SheetRange::set(Value CellStyle::*property, const Value& value) const
{
    return changeStyle([&](CellStyle& style) { style.*property = value; });
}

SheetRange SheetRange::setBold(bool bold) const
{
    return set(&CellStyle::bold, bold);
}

SheetRange SheetRange::setItalic(bool italic) const
{
    return set(&CellStyle::italic, italic);
}

SheetRange SheetRange::setFontSize(double points) const
{
    return set(&CellStyle::fontSize, points);
}

SheetRange SheetRange::setColor(const QColor& color) const
{
    return set(&CellStyle::color, std::optional(color.rgb()));
}

SheetRange SheetRange::setBackground(const QColor& color) const
{
    return set(&CellStyle::background, std::optional(color.rgb()));
}

SheetRange SheetRange::align(HorAlign horizontal) const
{
    return set(&CellStyle::horizontal, horizontal);
}

SheetRange SheetRange::align(VerAlign vertical) const
{
    return set(&CellStyle::vertical, vertical);
}

SheetRange SheetRange::setWrap(bool wrap) const
{
    return set(&CellStyle::wrap, wrap);
}

SheetRange SheetRange::setRotation(int degrees) const
{
    return set(&CellStyle::rotation, std::clamp(degrees, -90, 90));
}

SheetRange SheetRange::setNumberFormat(const QString& code) const
{
    return set(&CellStyle::numberFormat, code);
}

SheetRange SheetRange::setBorders(Edges edges) const
{
    if (m_block.isEmpty())
        return *this;

    // The first line, the inner ones and the last: the cells of each such band have the same borders.
    const auto bands = [](int first, int last) {
        // Rows 2 to 5 give 2–2, 3–4 and 5–5; rows 2 to 3 give 2–2, 3–2 and 3–3. A band that ends
        // before it starts, like 3–2, holds no cells, so nothing is written for it.
        return std::array<std::pair<int, int>, 3>{
            {{first, first}, {first + 1, last - 1}, {std::max(first + 1, last), last}}};
    };
    for (const auto& [top, bottom] : bands(m_block.top, m_block.bottom)) {
        for (const auto& [left, right] : bands(m_block.left, m_block.right)) {
            Edges lines;
            const auto take = [&](Edge side, bool outer, Edge inner) {
                // A side on the rim of the block follows its own flag, any other the inside flag:
                // with Bottom alone, just the last row gets a line.
                lines.setFlag(side, edges.testFlag(outer ? side : inner));
            };
            take(Edge::Top, top == m_block.top, Edge::InsideHorizontal);
            take(Edge::Bottom, bottom == m_block.bottom, Edge::InsideHorizontal);
            take(Edge::Left, left == m_block.left, Edge::InsideVertical);
            take(Edge::Right, right == m_block.right, Edge::InsideVertical);
            m_sheet->range(top, left, bottom, right).set(&CellStyle::borders, lines);
        }
    }
    return *this;
}

SheetRange SheetRange::merge() const
{
    if (m_block.rowCount() * m_block.columnCount() <= 1)
        return *this;

    // Going through all merges of the sheet for each new one would take minutes in a long report.
    bool overlaps = false;
    for (int row = m_block.top; row <= m_block.bottom; ++row) {
        for (int column = m_block.left; column <= m_block.right; ++column) {
            const auto* cell = m_sheet->findCell(row, column);
            overlaps |= cell && cell->merged;
        }
    }
    // The old blocks go first: clearing their marks after markMerged() would also wipe those of
    // the new block where they overlap.
    if (overlaps)
        unmerge();
    m_sheet->markMerged(m_block, true);
    m_sheet->m_merges.push_back(m_block);
    return *this;
}

SheetRange SheetRange::unmerge() const
{
    if (m_block.isEmpty())
        return *this;

    // A merge that the block touches only in part is dropped entirely, so its marks are cleared
    // outside the block as well.
    std::erase_if(m_sheet->m_merges, [this](const CellBlock& merged) {
        if (!merged.intersects(m_block))
            return false;
        m_sheet->markMerged(merged, false);
        return true;
    });
    return *this;
}

SheetRange SheetRange::setColumnWidth(double width) const
{
    for (int column = m_block.left; column <= m_block.right; ++column)
        m_sheet->setColumnWidth(column, width);
    return *this;
}

SheetRange SheetRange::setRowHeight(double height) const
{
    for (int row = m_block.top; row <= m_block.bottom; ++row)
        m_sheet->setRowHeight(row, height);
    return *this;
}

SheetRange SheetRange::autoFitColumns() const
{
    for (int column = m_block.left; column <= m_block.right; ++column) {
        // One meter serves all cells of a style, and merged cells do not count. A column in which
        // nothing gives a width keeps the one it has.
        std::map<int, WidthMeter> metersByStyle;
        for (int row = m_block.top; row <= std::min(m_block.bottom, m_sheet->rowCount()); ++row) {
            const Sheet::Cell* cell = m_sheet->findCell(row, column);
            if (cell && !cell->merged)
                metersByStyle.try_emplace(cell->style, m_sheet->m_styles[cell->style]).first->second.add(cell->value);
        }
        double width = 0;
        for (const auto& [style, meter] : metersByStyle)
            width = std::max(width, meter.width());
        if (width > 0)
            m_sheet->setColumnWidth(column, width);
    }
    return *this;
}

// Heights are freed first, since rowHeight() would otherwise return the old fixed ones and no row
// could get lower. Only rows that a merge or a picture touches are fixed again; a picture 72
// points high with an offset of 1 asks for 74.
SheetRange SheetRange::autoFitRows() const
{
    if (m_block.isEmpty())
        return *this;

    for (int row = std::max(1, m_block.top); row <= std::min(m_block.bottom, m_sheet->rowCount()); ++row)
        m_sheet->m_rows[row - 1].height.reset();
    growRowsForMerges();
    for (const SheetPicture& picture : m_sheet->pictures()) {
        if (picture.row >= m_block.top && picture.row <= m_block.bottom)
            growRows(picture.row, picture.row, picture.sizeInPoints().height() + 2 * picture.offset.y());
    }
    return *this;
}

void SheetRange::growRowsForMerges() const
{
    std::vector<CellBlock> merges;
    // A merge that reaches into these rows counts whatever its columns, and growRows() then fixes
    // its rows outside the range too.
    std::ranges::copy_if(m_sheet->merges(), std::back_inserter(merges), [this](const CellBlock& merged) {
        return merged.top <= m_block.bottom && merged.bottom >= m_block.top;
    });
    // Flat blocks first: what they add also serves the taller ones beside them.
    std::ranges::stable_sort(merges, {}, &CellBlock::rowCount);

    for (const CellBlock& merged : merges) {
        // Starting below zero leaves only the paddings between columns: three columns of 10 give
        // 30 and two paddings, one column just its own width.
        double width = -ColumnPadding;
        for (int column = merged.left; column <= merged.right; ++column)
            width += m_sheet->columnWidth(column) + ColumnPadding;
        growRows(merged.top, merged.bottom,
                 textHeight(m_sheet->text(merged.top, merged.left), m_sheet->style(merged.top, merged.left), width));
    }
}

/// Fixes the heights, because a row that follows its contents heeds neither merged cells nor pictures.
void SheetRange::growRows(int top, int bottom, double needed) const
{
    // The lower rows keep their heights and the top row takes what is left: for 50 points over
    // three rows of 15, 50 − 15 − 15 leaves 20 for the top. When less is left than the top row
    // already has, it keeps its height.
    for (int row = bottom; row >= top; --row) {
        const double height = m_sheet->rowHeight(row);
        m_sheet->setRowHeight(row, row == top ? std::max(height, needed) : height);
        needed -= height;
    }
}

SheetRange SheetRange::copyTo(int top, int left) const
{
    const int down = top - m_block.top;
    const int across = left - m_block.left;
    const auto moved = [&](const CellBlock& block) {
        return m_sheet->range(block.top + down, block.left + across, block.bottom + down, block.right + across);
    };

    // Taken before anything is written, since the two blocks may overlap.
    std::vector<Sheet::Cell> cells;
    // The merge mark stays false here and comes back with merge() below. Cells that do not exist
    // are read as null in the first style, so they clear their targets.
    for (int row = m_block.top; row <= m_block.bottom; ++row) {
        for (int column = m_block.left; column <= m_block.right; ++column)
            cells.push_back({m_sheet->value(row, column), m_sheet->styleIndex(row, column)});
    }
    const std::vector<CellBlock> merges = m_sheet->merges();

    // Merges at the target go before the cells are overwritten, which would otherwise lose their
    // marks while m_merges still listed them. The list above is a copy, so the merges of an
    // overlapping source are still known.
    const SheetRange copy = moved(m_block).unmerge();
    auto next = cells.begin();
    for (int row = top; row <= copy.m_block.bottom; ++row) {
        for (int column = left; column <= copy.m_block.right; ++column)
            m_sheet->makeCell(row, column) = *next++;
    }
    for (const CellBlock& merged : merges) {
        if (m_block.contains(merged.top, merged.left))
            moved({merged.top, merged.left, std::min(merged.bottom, m_block.bottom),
                   std::min(merged.right, m_block.right)})
                .merge();
    }
    return copy;
}

void SheetRange::removeShiftingLeft() const
{
    if (m_block.isEmpty())
        return;

    // A merged block that is only partly in these rows cannot move.
    for (const CellBlock& merged : std::vector(m_sheet->merges())) {
        const bool touched = merged.intersects({m_block.top, m_block.left, m_block.bottom, Sheet::MaxColumns});
        if (touched && (merged.top < m_block.top || merged.bottom > m_block.bottom))
            m_sheet->range(merged).unmerge();
    }
    for (int row = m_block.top; row <= std::min(m_block.bottom, m_sheet->rowCount()); ++row) {
        std::vector<Sheet::Cell>& cells = m_sheet->makeRow(row).cells;
        const int size = int(cells.size());
        // Rows may be shorter than the block: removing columns 2 and 3 from a row of two cells
        // erases only the second, and from a row of one nothing.
        cells.erase(cells.begin() + std::clamp(m_block.left - 1, 0, size),
                    cells.begin() + std::clamp(m_block.right, 0, size));
    }
    m_sheet->moveMerges([this](CellBlock& merged) {
        // Other rows lost no cells, so their merges stay.
        if (merged.top < m_block.top || merged.bottom > m_block.bottom)
            return;
        // Removing columns 2 and 3 turns a merge over columns 3 to 5 into 2 to 3: its left edge
        // moves by the one removed column before it, its right edge by both.
        merged.left -= std::clamp(merged.left - m_block.left, 0, m_block.columnCount());
        merged.right -= std::clamp(merged.right - m_block.left + 1, 0, m_block.columnCount());
    });
}
