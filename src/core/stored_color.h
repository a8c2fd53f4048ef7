#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

/// Files and the database keep a colour as the number 0x00BBGGRR.
inline QColor colorFromStored(int stored)
{
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

inline int storedColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

/// The stored number of the button face, a colour of the desktop's scheme.
constexpr int storedButtonFace = -16777201;

/// Like colorFromStored(), but a negative number names a colour of the desktop's scheme by its index in the low
/// byte, as the settings of windows store it.
inline QColor shownColor(int stored)
{
    if (stored >= 0)
        return colorFromStored(stored);
    const QPalette palette = QGuiApplication::palette();
    switch (stored & 0xFF) {
    case 5: // window
        return palette.color(QPalette::Base);
    case 8:  // window text
    case 18: // button text
        return palette.color(QPalette::Text);
    case 13:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 16:
        return palette.color(QPalette::Dark);
    case 20:
        return palette.color(QPalette::Light);
    case 24: // info background
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Button);
    }
}
