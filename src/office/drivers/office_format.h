#pragma once

#include "platform/workbook/cell_style.h"
#include "platform/workbook/page_setup.h"

#include <QFlags>
#include <QString>

#include <optional>

namespace office {

enum OfficeFontStyleFlag { ofsBold = 1, ofsUnderline = 2, ofsItalic = 4, ofsStrikeOut = 8 };
Q_DECLARE_FLAGS(TOfficeFontStyle, OfficeFontStyleFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOfficeFontStyle)

/// A width or a height that is fitted to the contents.
constexpr double AutoFitted = -1;

/// What to change in a block of cells; whatever is not given stays as it is.
struct TOfficeFormat
{
    std::optional<double> Width;
    std::optional<double> Height;
    std::optional<TOfficeFontStyle> FontStyle;
    /// 0x00BBGGRR
    std::optional<int> FontColor;
    std::optional<double> FontSize;
    std::optional<int> RotateAngle;
    std::optional<HorAlign> HorAlignment;
    std::optional<VerAlign> VerAlignment;
    std::optional<bool> WrapText;
    std::optional<bool> MergeCells;
    std::optional<QString> NumberFormat;
};

struct TOfficePaperFormat
{
    PageOrientation orientation = PageOrientation::Portrait;
    /// The paper stays as it is when none is given.
    std::optional<PaperSize> size = PaperSize::A4;
    PageMargins margins = {0, 0, 0, 0, 0.2, 0.2};
};

} // namespace office
