#pragma once

#include <QColor>

/// Files and the database keep a colour as the number 0x00BBGGRR.
inline QColor colorFromStored(int stored)
{
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

inline int storedColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}
