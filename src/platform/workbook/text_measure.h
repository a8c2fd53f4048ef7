#pragma once

#include "platform/workbook/cell_style.h"

#include <algorithm>

/// The room, in digits, that a column has on top of its stated width.
constexpr double ColumnPadding = 5.0 / 7;

/// The column width at which the text is shown whole, without wrapping.
double textWidth(const QString& text, const CellStyle& style);

/// The row height, in points, that the text needs in a column of this width.
double textHeight(const QString& text, const CellStyle& style, double columnWidth);

/// A digit of the standard font on paper.
constexpr double DigitMillimetres = 1.962;

/// The column width that is printed as so many millimetres, and back.
constexpr double millimetresToColumnWidth(double millimetres)
{
    return std::max(millimetres / DigitMillimetres - ColumnPadding, 0.0);
}

constexpr double columnWidthToMillimetres(double width)
{
    return (width + ColumnPadding) * DigitMillimetres;
}

/// The width of a digit of the first font, divided by that of the second.
double GetFontCoef(const QString& font1, const QString& font2, double size1, double size2);

/// The column width that one digit of the font takes.
double digitWidth(const QString& fontName, double fontSize);

/// How many letters "X" of the font fit into the length.
double CmToPt(const QString& fontName, double fontSize, double centimetres);
