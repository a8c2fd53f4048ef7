#pragma once

#include <QString>

#include <optional>
#include <vector>

class Sheet;

/// The width of the sheet's paper as it lies; 0 for a paper of unknown size.
double GetPaperWidthCm(const Sheet& sheet);

/// The sum of the widths of the first columns.
double GetTableWidthXLPt(const Sheet& sheet, int columnCount);

/// The print font and the side margins (centimetres) by which a table is measured against its page.
struct PageFit
{
    /// A column that may be narrowed, and the width that it loses in one pass.
    struct Step
    {
        int column = 1;
        double portrait = 2;
        /// The same as in portrait when not given.
        std::optional<double> landscape;
    };

    QString fontName;
    double fontSize = 8;
    double leftMargin = 0;
    double rightMargin = 0;

    /// The column width of one digit of the print font.
    double coefficient() const;

    /// The sum of column widths that fits across the sheet's page.
    double capacity(const Sheet& sheet) const;
    double capacity(double paperWidthCm) const;

    /// Narrows the columns in turn, each while it is wider than ten digits of the print font, until the first
    /// `columnCount` columns (0: all that are used) fit the page or nothing can be narrowed any more.
    void narrow(Sheet& sheet, const std::vector<Step>& steps, int columnCount = 0) const;
};
