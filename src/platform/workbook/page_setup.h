#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

/// The values are the numbers that the print settings store.
enum class PageOrientation { Portrait = 1, Landscape = 2 };

/// The values are the paper codes of the file format.
enum class PaperSize {
    Letter = 1,
    Tabloid = 3,
    Legal = 5,
    Executive = 7,
    A3 = 8,
    A4 = 9,
    A5 = 11,
    B4 = 12,
    B5 = 13,
    User = 256
};

/// The short and the long side; both 0 for a paper whose size is not known here.
constexpr QSizeF paperSizeCm(PaperSize paper)
{
    switch (paper) {
    case PaperSize::Letter:
        return {21.59, 27.94};
    case PaperSize::Legal:
        return {21.59, 35.56};
    case PaperSize::Executive:
        return {18.41, 26.67};
    case PaperSize::A3:
        return {29.7, 42};
    case PaperSize::A4:
        return {21, 29.7};
    case PaperSize::A5:
        return {14.8, 21};
    default:
        return {0, 0};
    }
}

/// In inches.
struct PageMargins
{
    double left = 0.75;
    double top = 1;
    double right = 0.75;
    double bottom = 1;
    double header = 0.5;
    double footer = 0.5;
};

/// How a sheet is printed.
struct PageSetup
{
    /// A count of 0 leaves that direction free.
    struct Fit
    {
        int pagesWide = 1;
        int pagesTall = 0;
    };

    /// Row or column numbers, both included.
    struct Span
    {
        int first = 1;
        int last = 1;
        bool operator==(const Span&) const = default;
    };

    PageOrientation orientation = PageOrientation::Portrait;
    PaperSize paper = PaperSize::A4;
    PageMargins margins;
    std::optional<Fit> fit;
    /// Repeated on every page.
    std::optional<Span> titleRows;
    std::optional<Span> titleColumns;
    /// Pages go over, then down.
    bool acrossFirst = false;
    /// With the usual codes: "&L", "&C" and "&R" start a section, "&8" is a font size, "&P" the page number.
    QString header;
    QString footer;
};
