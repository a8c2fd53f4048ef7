#pragma once

#include <QRect>
#include <QSize>

/// The ratio of width to height of a printed page when no printer can be asked: that of the saved pictures.
constexpr double defaultPageRatio = 1.4258474576271187;

/// The place of a page of that ratio of width to height inside a frame: as large as fits, 4 pixels narrower and
/// lower than that, and centred.
QRect pageOutline(QSize frame, double ratio);
