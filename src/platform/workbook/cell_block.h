/*
 * A plain value for a block of cells, with tests and a union. A default block is empty, since its
 * ends lie before its starts.
 */
#pragma once

#include <algorithm>

/// A rectangle of cells, both ends included. Rows and columns count from 1.
struct CellBlock
{
    int top = 1;
    int left = 1;
    int bottom = 0;
    int right = 0;

    int rowCount() const { return std::max(0, bottom - top + 1); }
    int columnCount() const { return std::max(0, right - left + 1); }
    bool isEmpty() const { return bottom < top || right < left; }

    bool contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }

    // Two opposite corners are enough for a rectangle.
    bool contains(const CellBlock& other) const
    {
        return contains(other.top, other.left) && contains(other.bottom, other.right);
    }

    // Ends are included, so rows 1 to 3 meet rows 3 to 5 but not 4 to 6.
    bool intersects(const CellBlock& other) const
    {
        return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
    }

    /// The smallest block that holds both.
    CellBlock united(const CellBlock& other) const
    {
        // The corners of an empty block must not count: a default one would stretch the result to
        // row 1 and column 1.
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        return {std::min(top, other.top), std::min(left, other.left), std::max(bottom, other.bottom),
                std::max(right, other.right)};
    }

    bool operator==(const CellBlock&) const = default;
};
