#pragma once

#include "office/spreadsheet.h"

namespace office {

/// The driver whose documents reach the user as .xlsx files. A new one is our own workbook; one that is made from an
/// existing file lives in LibreOffice until it is saved. Widths are digits, and a unit of height is 25 points.
class TExcel : public TSpreadSheet
{
public:
    TExcel();

    bool FormatPage(const TOfficePaperFormat& pFormat) override;
    bool SetDefaultFont(const QString& fName, double fSize, TOfficeFontStyle fStyle = {}) override;
    /// Here sheets count from 1.
    bool SetSheetName(int index, const QString& name) override;
    /// A leading apostrophe only marks a text.
    bool InsertIntoCell(int col, int row, const QVariant& data) override;
    /// Gives the block the text format first.
    bool FillRange(int left, int top, const ValueRows& data) override;

private:
    std::unique_ptr<SheetDocument> newDocument() override;
    bool show(SheetDocument& shown) override;
};

} // namespace office
