/*
 * Does the arithmetic of the chart apart from any painting: rounding, axis limits and labels, the
 * aslant 3D projection and pie angles. The projection computes its sines and cosines once, in the
 * constructor, and then maps each point with them. frontPlane() and the projection share the same
 * slant, so the room left free matches the depth drawn.
 */
#include "entry/chart/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace entry {
namespace {

/// How much of the depth shows to the right and upwards.
constexpr double slant = 0.5;

double radians(int degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    // Exactly a half: 2000.5 has the even floor 2000 and keeps it, 2001.5 has the odd floor 2001
    // and goes up to 2002.
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

bool ChartAxis::setMaximum(double value)
{
    if (value < m_minimum)
        return false;
    m_maximum = value;
    return true;
}

bool ChartAxis::setMinimum(double value)
{
    if (value > m_maximum)
        return false;
    m_minimum = value;
    return true;
}

std::vector<double> axisTicks(double minimum, double maximum, double step, double length, double spacing)
{
    // The negated comparison also catches NaN limits, which would break the logarithm and the
    // loops below.
    if (!(maximum > minimum) || length <= 0)
        return {minimum};
    const double fitting = std::max(1.0, length / std::max(spacing, 1.0));
    if (step <= 0) {
        const double raw = (maximum - minimum) / fitting;
        // From 0 to 2000 with room for 10 labels, raw is 200 and power 100; factor 1 is too small,
        // so factor 2 gives the step 200.
        const double power = std::pow(10, std::floor(std::log10(raw)));
        step = power;
        for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
            step = factor * power;
            if (step >= raw)
                break;
        }
    }
    // With the same room a given step of 50 doubles to 100 and then 200.
    while ((maximum - minimum) / step > fitting)
        step *= 2;

    std::vector<double> ticks;
    // The tolerance keeps the last label when repeated addition drifts just past the maximum; a
    // tick that drifts near zero becomes 0.
    for (double tick = std::ceil(minimum / step) * step; tick <= maximum + step * 1e-9; tick += step)
        ticks.push_back(std::abs(tick) < step * 1e-9 ? 0 : tick);
    return ticks;
}

ChartProjection::ChartProjection(const QRectF& front, double depth, int rotation, int elevation, int zoom)
    : m_centre(front.center())
    , m_middle(depth / 2)
    , m_cosRotation(std::cos(radians(rotation)))
    , m_sinRotation(std::sin(radians(rotation)))
    , m_cosElevation(std::cos(radians(elevation)))
    , m_sinElevation(std::sin(radians(elevation)))
    , m_scale(std::max(zoom, 1) / 100.0)
{
}

QPointF ChartProjection::operator()(double x, double y, double z) const
{
    const double dx = x - m_centre.x();
    const double dy = y - m_centre.y();
    const double dz = z - m_middle;
    const double turnedX = dx * m_cosRotation + dz * m_sinRotation;
    const double turnedZ = -dx * m_sinRotation + dz * m_cosRotation;
    const double raisedY = dy * m_cosElevation - turnedZ * m_sinElevation;
    const double raisedZ = dy * m_sinElevation + turnedZ * m_cosElevation;
    return m_centre + QPointF(turnedX + slant * raisedZ, raisedY - slant * raisedZ) * m_scale;
}

double ChartProjection::distance(double x, double y, double z) const
{
    const double dx = x - m_centre.x();
    const double dy = y - m_centre.y();
    const double dz = z - m_middle;
    // The same depth as raisedZ in operator(): a change to the turning there must be made here
    // too.
    const double turnedZ = -dx * m_sinRotation + dz * m_cosRotation;
    return dy * m_sinElevation + turnedZ * m_cosElevation;
}

QRectF frontPlane(const QRectF& room, double depth)
{
    // The cap leaves the front plane at least half of the room's width and height, however great
    // the depth.
    const double shift = std::min(slant * depth, std::min(room.width(), room.height()) / 2);
    return room.adjusted(0, shift, -shift, 0);
}

std::vector<double> pieAngles(const std::vector<double>& values)
{
    double total = 0;
    for (const double value : values)
        total += std::max(value, 0.0);
    std::vector<double> angles;
    // Each value keeps its place, so 1, -5 and 3 give 90, 0 and 270 degrees; without a positive
    // value every angle is 0.
    for (const double value : values)
        angles.push_back(total > 0 ? 360 * std::max(value, 0.0) / total : 0);
    return angles;
}

} // namespace entry
