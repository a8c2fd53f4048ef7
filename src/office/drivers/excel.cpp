/*
 * Adjusts calls to the general spreadsheet driver before passing them on: it narrows paper sizes
 * and font styles, shifts sheet numbers and strips text marks. Documents are built in memory and
 * reach the user only in show, which saves them as a workbook file.
 */
#include "office/drivers/excel.h"

#include "office/drivers/memory_document.h"
#include "office/show_workbook.h"

namespace office {

TExcel::TExcel()
    : TSpreadSheet({.name = "TExcel", .fallbackFont = "Arial Cyr", .heightUnit = 25})
{
}

bool TExcel::FormatPage(const TOfficePaperFormat& pFormat)
{
    TOfficePaperFormat paper = pFormat;
    // Legal is dropped, which leaves the document's paper as it was.
    if (paper.size == PaperSize::Legal)
        paper.size.reset();
    return TSpreadSheet::FormatPage(paper);
}

bool TExcel::SetDefaultFont(const QString& fName, double fSize, TOfficeFontStyle fStyle)
{
    // Underline and strikeout are masked out: bold with underline is 3, and 3 & 5 leaves 1, bold
    // alone.
    return TSpreadSheet::SetDefaultFont(fName, fSize, fStyle & (ofsBold | ofsItalic));
}

bool TExcel::SetSheetName(int index, const QString& name)
{
    return renameSheet(index - 1, name);
}

bool TExcel::InsertIntoCell(int col, int row, const QVariant& data)
{
    // Only strings are looked at, and one apostrophe is removed: '012 becomes 012.
    const bool marked = data.typeId() == QMetaType::QString && data.toString().startsWith(u'\'');
    return TSpreadSheet::InsertIntoCell(col, row, marked ? QVariant(data.toString().mid(1)) : data);
}

bool TExcel::FillRange(int left, int top, const ValueRows& data)
{
    // The block's width is taken from the first row, which an empty block lacks.
    if (data.empty())
        return true;
    return FormatRange(left, top, left + int(data.front().size()) - 1, top + int(data.size()) - 1,
                       {.NumberFormat = "@"})
           && TSpreadSheet::FillRange(left, top, data);
}

std::unique_ptr<SheetDocument> TExcel::newDocument()
{
    return std::make_unique<MemoryDocument>();
}

bool TExcel::show(SheetDocument& shown)
{
    return showSavedWorkbook([&](const QString& path) { shown.saveAsXlsx(path); }, shown.sheetNames().value(0));
}

} // namespace office
