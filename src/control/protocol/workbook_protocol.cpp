/*
 * Writes lines at a cursor of m_row and m_column and gathers borders, merges and narrowing for
 * each sheet in m_formats. workbook() applies what was gathered and empties it, so a later call
 * formats only what has come since. Until AddSheet() picks a sheet, the first one of the book is
 * used.
 */
#include "control/protocol/workbook_protocol.h"

#include "control/formula/value.h"
#include "office/print_settings.h"
#include "office/show_workbook.h"

#include <QObject>

#include <algorithm>
#include <cmath>

namespace control {

namespace {

/// A sheet takes one leading apostrophe for the mark of a text.
QVariant textCell(const QString& text)
{
    // The sheet takes one apostrophe away, so "'a" is written as "''a" to keep its own.
    return text.startsWith(u'\'') ? u'\'' + text : text;
}

QVariant typedCell(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && std::isfinite(number) && numberText(number) == text)
        return number;
    return text.isEmpty() ? QVariant() : textCell(text);
}

} // namespace

void TXlProtocol::NewLine(MsgType type)
{
    ++m_row;
    m_column = 1;
    if (type == MsgType::Warning || type == MsgType::Error)
        sheet().cell(m_row, 1).setColor(type == MsgType::Warning ? Qt::blue : Qt::red);
}

void TXlProtocol::Write(MsgType, const QString& text)
{
    // Unlike WriteLn(), this leaves digits as text.
    sheet().write(m_row, m_column++, textCell(text));
}

void TXlProtocol::WriteLn(MsgType, const QStringList& cells)
{
    QVariantList values;
    for (const QString& cell : cells)
        values << typedCell(cell);

    const SheetRange line = sheet().writeRow(m_row, 1, values);
    if (ApplyBold)
        line.setBold();
    if (ApplyBorder)
        m_formats[&sheet()].bordered.push_back(line.block());
    if (ApplyMerge)
        m_formats[&sheet()].mergedRows.push_back(m_row);
    ++m_row;
    m_column = 1;
}

void TXlProtocol::AddSheet(const QString& name)
{
    if (Sheet* existing = m_book.findSheet(name)) {
        m_sheet = existing;
    } else {
        // The first new name goes to the sheet that the book starts with, so no unnamed one is
        // left in front.
        m_sheet = m_sheet ? &m_book.addSheet() : &m_book.sheet(0);
        m_sheet->setName(name);
    }
    m_row = m_sheet->rowCount() + 1;
    m_column = 1;
}

void TXlProtocol::SetOrientation(PageOrientation orientation)
{
    sheet().page().orientation = orientation;
    sheet().page().fit = PageSetup::Fit();
}

void TXlProtocol::FixColWidth(std::vector<PageFit::Step> steps)
{
    m_formats[&sheet()].narrowing = std::move(steps);
}

const Workbook& TXlProtocol::workbook()
{
    for (const auto& [sheet, formats] : m_formats) {
        // The order matters: bordered cells set the widths, narrowing then reduces them, and
        // merged rows fit their heights last, because wrapping depends on the final widths.
        Border(*sheet, formats.bordered);
        office::printSettings().pageFit().narrow(*sheet, formats.narrowing);

        const int lastColumn = sheet->columnCount();
        for (const int row : formats.mergedRows) {
            if (lastColumn > 1)
                sheet->range(row, 1, row, lastColumn).merge().setWrap().autoFitRows();
        }
    }
    m_formats.clear();
    m_book.setActiveIndex(0);
    return m_book;
}

void TXlProtocol::ShowXL()
{
    office::showWorkbook(workbook(), QObject::tr("Протокол контролю"));
}

void TXlProtocol::Border(Sheet& sheet, const std::vector<CellBlock>& blocks)
{
    // Only bordered cells decide the widths: the headings between them run over their neighbours.
    std::map<int, double> widest;
    for (const CellBlock& block : blocks) {
        sheet.range(block).setBorders().autoFitColumns().setWrap();
        // Each block is fitted on its own, so the widest result is kept for each column: 8, 12 and
        // 10 leave 12.
        for (int column = block.left; column <= block.right; ++column)
            widest[column] = std::max(widest[column], sheet.columnWidth(column));
    }
    for (const auto& [column, width] : widest)
        sheet.setColumnWidth(column, width);
}

} // namespace control
