#include "platform/workbook/page_fit.h"

#include "platform/workbook/sheet.h"
#include "platform/workbook/text_measure.h"

double GetPaperWidthCm(const Sheet& sheet)
{
    const bool landscape = sheet.page().orientation == PageOrientation::Landscape;
    switch (sheet.page().paper) {
    case PaperSize::Letter:
        return landscape ? 27.94 : 21.59;
    case PaperSize::Legal:
        return landscape ? 35.56 : 21.59;
    case PaperSize::Executive:
        return landscape ? 26.67 : 18.41;
    case PaperSize::A3:
        return landscape ? 42 : 29.7;
    case PaperSize::A4:
        return landscape ? 29.7 : 21;
    case PaperSize::A5:
        return landscape ? 21 : 14.8;
    default:
        return 0;
    }
}

double GetTableWidthXLPt(const Sheet& sheet, int columnCount)
{
    double width = 0;
    for (int column = 1; column <= columnCount; ++column)
        width += sheet.columnWidth(column);
    return width;
}

double PageFit::coefficient() const
{
    return GetFontCoef(fontName, GetExcelStandardFontName(), fontSize, GetExcelStandardFontSize());
}

double PageFit::capacity(const Sheet& sheet) const
{
    return capacity(GetPaperWidthCm(sheet));
}

double PageFit::capacity(double paperWidthCm) const
{
    return CmToPt(fontName, fontSize, paperWidthCm - leftMargin - rightMargin) * coefficient();
}

void PageFit::narrow(Sheet& sheet, const std::vector<Step>& steps, int columnCount) const
{
    const int measured = columnCount > 0 ? columnCount : sheet.columnCount();
    const bool portrait = sheet.page().orientation == PageOrientation::Portrait;
    const double room = capacity(sheet);
    const double floor = 10 * coefficient();

    for (bool narrowed = true; narrowed && GetTableWidthXLPt(sheet, measured) > room;) {
        narrowed = false;
        for (const Step& step : steps) {
            const double width = sheet.columnWidth(step.column);
            const double loss = portrait ? step.portrait : step.landscape.value_or(step.portrait);
            if (width > floor && loss > 0) {
                // A large step must not make the column vanish.
                sheet.setColumnWidth(step.column, width - loss > floor / 2 ? width - loss : floor);
                narrowed = true;
            }
        }
    }
}
