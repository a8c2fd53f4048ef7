/*
 * Adapts the general spreadsheet driver to documents that live in LibreOffice: a new one is opened
 * through openInSuite with an empty path, and showing it means handing it over to the user.
 */
#include "office/drivers/calc.h"

#include "office/drivers/calc_link.h"

namespace office {

// Heights are kept in points, so 2 mm become 2 * 72 / 25.4, about 5.67.
TCalc::TCalc()
    : TSpreadSheet(
        {.name = "TCalc", .fallbackFont = "Arial", .widthUnit = 2, .heightUnit = 2 * 72 / 25.4, .exactTags = true})
{
}

bool TCalc::IsInstalled()
{
    return isSuiteInstalled();
}

bool TCalc::FormatPage(const TOfficePaperFormat& pFormat)
{
    return TSpreadSheet::FormatPage({pFormat.orientation, std::nullopt, pFormat.margins});
}

bool TCalc::DeleteRow(int row, int count)
{
    return count > 0 && TSpreadSheet::DeleteRow(row, count);
}

std::unique_ptr<SheetDocument> TCalc::newDocument()
{
    return openInSuite({});
}

bool TCalc::show(SheetDocument& shown)
{
    // The reference cast throws std::bad_cast for a document that is not a CalcDocument.
    dynamic_cast<CalcDocument&>(shown).handOver();
    return true;
}

} // namespace office
