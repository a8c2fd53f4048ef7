#pragma once

#include <QColor>
#include <QFont>

/// The fonts and colours that all grids share.
struct GridLook
{
    QFont titleFont{"Arial", 8};
    QFont dataFont{"Arial", 9};
    QColor evenRowColor{215, 224, 244}; ///< Invalid for no stripes.
    int rowPadding = 7;                 ///< Pixels that a row has beyond its text.

    bool operator==(const GridLook&) const = default;
};
