/*
 * Writes differences down a sheet, with m_row as the next free row. For each table the caller
 * begins the table, then begins a group, writes its rows and ends it; groups cannot nest, as only
 * one group row is remembered.
 */
#include "exchange/data/difference_sheet.h"

#include "platform/workbook/sheet.h"

#include <QObject>

namespace exchange {

namespace {

/// Enough for "NPODRAZD" and for a figure of ten digits.
constexpr double columnWidth = 12;

} // namespace

DifferenceSheet::DifferenceSheet(Sheet& sheet)
    : m_sheet(sheet)
{
    sheet.page().orientation = PageOrientation::Landscape;
    sheet.page().fit = PageSetup::Fit();
}

void DifferenceSheet::writeLine(const QString& text, bool red)
{
    const SheetRange cell = m_sheet.write(m_row++, 1, text);
    if (red)
        cell.setColor(Qt::red);
}

void DifferenceSheet::beginTable(const QString& table)
{
    // Makes the next writeRow put titles above its values again.
    m_hasTitles = false;
    writeLine(QObject::tr("Таблиця: %1").arg(table));
}

void DifferenceSheet::beginGroup(const QString& line)
{
    m_groupRow = m_row;
    writeLine(line);
}

void DifferenceSheet::endGroup(int differences)
{
    // The count is known only after the group's rows are written, so the line is read back from
    // its remembered row and extended.
    m_sheet
        .write(m_groupRow, 1, m_sheet.text(m_groupRow, 1) + QObject::tr(" - Знайдено розходжень - %1").arg(differences))
        .setColor(Qt::red);
}

void DifferenceSheet::writeRow(const QStringList& titles, const QVariantList& values)
{
    if (!std::exchange(m_hasTitles, true)) {
        m_sheet.writeTexts(m_row++, 1, titles).setBorders();
        for (int column = 1; column <= titles.size(); ++column)
            m_sheet.setColumnWidth(column, columnWidth);
    }
    m_sheet.writeRow(m_row++, 1, values).setBorders();
}

void DifferenceSheet::writePair(const QStringList& titles, const QVariantList& inFile, const QVariantList& stored)
{
    const QStringList allTitles = QStringList(QObject::tr("Джерело")) + titles;
    writeRow(allTitles, QVariantList{QObject::tr("1. dbf файл")} + inFile);
    writeRow(allTitles, QVariantList{QObject::tr("2. База")} + stored);
    for (int i = 0; i < inFile.size(); ++i) {
        // m_row is already past the pair: rows 5 and 6 leave it at 7. Value 0 stands in column 2,
        // after the source. The stored values must be at least as many as inFile.
        if (inFile[i] != stored[i])
            m_sheet.range(m_row - 2, i + 2, m_row - 1, i + 2).setColor(Qt::red);
    }
}

} // namespace exchange
