#pragma once

#include <QFlags>
#include <QRgb>
#include <QString>

#include <optional>

enum class HorAlign { General, Left, Center, Right };
enum class VerAlign { Bottom, Center, Top };

/// The lines of a block of cells. A single cell has only the first four.
enum class Edge {
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
    InsideHorizontal = 16,
    InsideVertical = 32,
    Outline = 15,
    All = 63
};
Q_DECLARE_FLAGS(Edges, Edge)
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)

/// The standard font of a workbook. Column widths count its digits.
inline QString GetExcelStandardFontName()
{
    return QStringLiteral("Arial");
}

constexpr int GetExcelStandardFontSize()
{
    return 10;
}

/// How a cell looks.
struct CellStyle
{
    QString fontName = GetExcelStandardFontName();
    double fontSize = GetExcelStandardFontSize();
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> color;
    std::optional<QRgb> background;
    HorAlign horizontal = HorAlign::General;
    VerAlign vertical = VerAlign::Bottom;
    bool wrap = false;
    /// Degrees counter-clockwise, from -90 to 90.
    int rotation = 0;
    /// A format code with a decimal point; both "# ##0" and "#,##0" group digits. Empty is the general format.
    QString numberFormat;
    Edges borders;

    bool operator==(const CellStyle&) const = default;
};
