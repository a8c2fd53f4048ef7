#pragma once

#include <QColor>
#include <QFont>

/// The fonts and colours that all grids share. An invalid colour means the palette's, or no stripes.
struct GridLook
{
    QFont titleFont{"Arial", 8};
    QFont dataFont{"Arial", 9};
    QColor titleColor = {};
    QColor dataColor = {};
    QColor evenRowColor{215, 224, 244};
    int rowPadding = 7; ///< Pixels that a row has beyond its text.
};
