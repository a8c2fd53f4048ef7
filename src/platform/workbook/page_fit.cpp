/*
 * Brings a table's column widths and the printable width of its page to the same unit, so that
 * narrow() can compare them and shrink the given columns pass by pass until the table fits.
 */
#include "platform/workbook/page_fit.h"

#include "platform/workbook/sheet.h"
#include "platform/workbook/text_measure.h"

double GetPaperWidthCm(const Sheet& sheet)
{
    const QSizeF size = paperSizeCm(sheet.page().paper);
    return sheet.page().orientation == PageOrientation::Landscape ? size.height() : size.width();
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
    return digitWidth(fontName, fontSize);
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
            // A landscape loss of 0 leaves the column alone in landscape; an absent one takes the
            // portrait loss.
            const double loss = portrait ? step.portrait : step.landscape.value_or(step.portrait);
            // With a floor of 10 and a width of 11, a loss of 4 gives 7, which ends the column's
            // narrowing. A loss of 8 would leave 3, under half the floor, so the width becomes 10.
            if (width > floor && loss > 0) {
                // A large step must not make the column vanish.
                sheet.setColumnWidth(step.column, width - loss > floor / 2 ? width - loss : floor);
                narrowed = true;
            }
        }
    }
}
