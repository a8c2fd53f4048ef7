#pragma once

#include "office/spreadsheet.h"

namespace office {

/// The driver whose documents are made in LibreOffice Calc and stay open there. The unit of widths and of heights
/// is 2 mm.
class TCalc : public TSpreadSheet
{
public:
    TCalc();

    static bool IsInstalled();

    /// The paper stays as it is: A4 in a new document.
    bool FormatPage(const TOfficePaperFormat& pFormat) override;
    /// False for a count below 1.
    bool DeleteRow(int row, int count) override;

private:
    std::unique_ptr<SheetDocument> newDocument() override;
    bool show(SheetDocument& shown) override;
};

} // namespace office
