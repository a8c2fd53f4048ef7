/*
 * Carries out the SheetDocument operations on our own workbook. Cell operations go to the sheet
 * that m_sheet points to, and activateSheet moves that pointer. A format request is split up:
 * sizes and merging go to the range, while the remaining fields are merged into each cell's style
 * by applyFormat.
 */
#include "office/drivers/memory_document.h"

#include "core/stored_color.h"
#include "platform/workbook/page_fit.h"

namespace office {
namespace {

// Sets all three flags, so a style of bold alone also switches italic and underline off. Strikeout
// has no counterpart here and is ignored.
void applyFontStyle(CellStyle& style, TOfficeFontStyle flags)
{
    style.bold = flags.testFlag(ofsBold);
    style.italic = flags.testFlag(ofsItalic);
    style.underline = flags.testFlag(ofsUnderline);
}

void applyFormat(CellStyle& style, const TOfficeFormat& format)
{
    if (format.FontStyle)
        applyFontStyle(style, *format.FontStyle);
    if (format.FontColor)
        style.color = colorFromStored(*format.FontColor).rgb();
    style.fontSize = format.FontSize.value_or(style.fontSize);
    // Keeps the angle between -90 and 90 degrees: 120 becomes 90.
    style.rotation = std::clamp(format.RotateAngle.value_or(style.rotation), -90, 90);
    style.horizontal = format.HorAlignment.value_or(style.horizontal);
    style.vertical = format.VerAlignment.value_or(style.vertical);
    style.wrap = format.WrapText.value_or(style.wrap);
    style.numberFormat = format.NumberFormat.value_or(style.numberFormat);
}

// Lets a request for sizes or merging alone leave the cell styles untouched. It has to list the
// same fields as applyFormat, or a change to a field left out here would be lost when given alone.
bool changesCells(const TOfficeFormat& format)
{
    return format.FontStyle || format.FontColor || format.FontSize || format.RotateAngle || format.HorAlignment
           || format.VerAlignment || format.WrapText || format.NumberFormat;
}

} // namespace

MemoryDocument::MemoryDocument()
    : m_ownBook(std::make_unique<Workbook>())
    , m_sheet(&m_ownBook->sheet(0))
{
}

// The sheet is only borrowed, so the caller's workbook has to outlive this object.
MemoryDocument::MemoryDocument(Sheet& sheet)
    : m_sheet(&sheet)
{
}

QStringList MemoryDocument::sheetNames() const
{
    QStringList names;
    for (int index = 0; index < book().sheetCount(); ++index)
        names << book().sheet(index).name();
    return names;
}

int MemoryDocument::activeSheet() const
{
    return int(sheetNames().indexOf(m_sheet->name()));
}

// Adds one sheet at most: with two sheets, index 5 makes a third, not a sixth. m_sheet is then
// read back from the active sheet, so this relies on addSheet making the new sheet active.
void MemoryDocument::activateSheet(int index)
{
    if (index >= book().sheetCount())
        book().addSheet();
    else
        book().setActiveIndex(index);
    m_sheet = &book().activeSheet();
}

void MemoryDocument::write(int top, int left, const ValueRows& rows)
{
    for (const QVariantList& values : rows) {
        m_sheet->writeRow(top, left, values);
        // Rewrites the texts that begin with an apostrophe, with one more in front. The text 'abc
        // is passed on as ''abc, so that it keeps its own apostrophe once the mark is taken off.
        for (int i = 0; i < values.size(); ++i) {
            // A sheet takes the first apostrophe for a mark.
            if (values[i].typeId() == QMetaType::QString && values[i].toString().startsWith(u'\''))
                m_sheet->write(top, left + i, QString(u'\'' + values[i].toString()));
        }
        ++top;
    }
}

void MemoryDocument::addPicture(const SheetPicture& picture)
{
    m_sheet->addPicture(picture.row, picture.column, picture.image, picture.offset);
}

void MemoryDocument::format(const CellBlock& block, const TOfficeFormat& format)
{
    const SheetRange range = m_sheet->range(block);
    if (format.Width)
        *format.Width >= 0 ? range.setColumnWidth(*format.Width) : range.autoFitColumns();
    if (changesCells(format))
        range.changeStyle([&](CellStyle& style) { applyFormat(style, format); });
    if (format.MergeCells)
        *format.MergeCells ? range.merge() : range.unmerge();
    // Comes last, after the widths, fonts, wrapping and merging on which a fitted height can
    // depend.
    if (format.Height)
        *format.Height >= 0 ? range.setRowHeight(*format.Height) : range.autoFitRows();
}

void MemoryDocument::setFont(const QString& name, double size, std::optional<TOfficeFontStyle> style)
{
    m_sheet->setFont(name, size);
    if (style)
        m_sheet->changeAllStyles([&](CellStyle& each) { applyFontStyle(each, *style); });
}

void MemoryDocument::setPaper(const TOfficePaperFormat& paper)
{
    PageSetup& page = m_sheet->page();
    page.orientation = paper.orientation;
    page.paper = paper.size.value_or(page.paper);
    page.margins = paper.margins;
}

double MemoryDocument::paperWidthCm() const
{
    return GetPaperWidthCm(*m_sheet);
}

} // namespace office
