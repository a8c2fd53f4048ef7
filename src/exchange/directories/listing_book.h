#pragma once

#include "platform/workbook/workbook.h"

namespace exchange {

/// A workbook of listed directory rows, written from the top down, one sheet after another.
class ListingBook
{
public:
    /// The first call takes the sheet that a workbook starts with.
    void startSheet(const QString& name);

    /// A line of text in the first column.
    SheetRange writeText(const QString& text);
    /// A framed row of cells that hold texts, so that a code keeps its leading zeros.
    SheetRange writeRecord(const QStringList& texts);
    void skipRow() { ++m_row; }

    /// A cell, counted from 0, of a row that was written.
    SheetRange cellOf(const SheetRange& row, int column) { return m_sheet->cell(row.block().top, column + 1); }

    const Workbook& workbook() const { return m_book; }

private:
    Workbook m_book;
    Sheet* m_sheet = nullptr;
    int m_row = 1;
};

} // namespace exchange
