#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace entry {

/// Rounds to the nearest whole number; a half goes to the even neighbour, so 2000.5 is 2000 and 2001.5 is 2002.
double roundHalfEven(double value);

/// The limits of the value axis. A maximum below the minimum, or a minimum above the maximum, is refused and
/// changes nothing.
class ChartAxis
{
public:
    static constexpr double widest = 999999999999999;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    /// False when the value is below the minimum.
    bool setMaximum(double value);
    /// False when the value is above the maximum.
    bool setMinimum(double value);

private:
    double m_minimum = -widest;
    double m_maximum = widest;
};

/// The values that the value axis labels, from the minimum to the maximum. A step of 0 is chosen so that labels
/// `spacing` pixels apart fit into `length`; a given step grows only where its labels would not fit.
std::vector<double> axisTicks(double minimum, double maximum, double step, double length, double spacing);

/// Turns the chart's space into the picture. x and y are the picture's coordinates in the front plane and z the
/// depth behind it; the view turns around the centre of that box, by `rotation` degrees around the upright axis
/// and `elevation` degrees around the level one, with the depth drawn aslant, and `zoom` percent scales it.
class ChartProjection
{
public:
    ChartProjection(const QRectF& front, double depth, int rotation, int elevation, int zoom);

    QPointF operator()(double x, double y, double z) const;
    /// How far behind the screen the point is, for drawing the farther faces first.
    double distance(double x, double y, double z) const;

private:
    QPointF m_centre;
    double m_middle;
    double m_cosRotation;
    double m_sinRotation;
    double m_cosElevation;
    double m_sinElevation;
    double m_scale;
};

/// The front plane of a chart inside its room when the depth is drawn aslant: it leaves the depth's shift free at
/// the right and the top.
QRectF frontPlane(const QRectF& room, double depth);

/// The share of each slice of a pie as its angle in degrees; negative values count as nothing.
std::vector<double> pieAngles(const std::vector<double>& values);

} // namespace entry
