/*
 * Paints a chart onto a QPainter: background, caption, legend, then either a row of pies or walls
 * with bars or lines. paintChart is the entry and works with one rectangle of free room: margins,
 * caption and legend each cut their part off it, and what is left goes to paintPies or
 * paintAxesAndSeries. Both draw depth by sending points through a ChartProjection, where z 0 is
 * the front plane and z equal to depth the back one. Nothing is hidden by itself, so the order of
 * drawing decides what covers what. Only active series are drawn, and the helpers leave pen, brush
 * and font changed, so a step has to set those it depends on.
 */
#include "entry/ui/chart_picture.h"

#include "core/stored_color.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace entry {
namespace {

constexpr double padding = 6;
const QColor wallColor(0xE8, 0xE8, 0xE8);
const QColor marksColor(0xFF, 0xFF, 0xE1);

struct Legend
{
    std::vector<std::pair<QString, QColor>> entries;
};

// Measuring and drawing both take their fonts from here, so the room planned for a text and the
// text itself share one hinting preference.
QFont fontOf(const ChartFont& font)
{
    QFont shown = font.font();
    shown.setHintingPreference(QFont::PreferNoHinting);
    return shown;
}

// Replaces the pen as well as the font, so a caller that needs another pen must set it afterwards.
void setFont(QPainter& painter, const ChartFont& font)
{
    painter.setFont(fontOf(font));
    // A font's colour may be one of the desktop's scheme, as the settings of windows store it.
    painter.setPen(shownColor(font.color));
}

// Type 1 stretches the picture over the area without keeping its proportions. With a null picture
// it falls through to the plain fill, as unknown types do, so the area is painted in every case.
void paintBackground(QPainter& painter, const QRectF& area, const ChartPicture& chart)
{
    switch (chart.look.BgType) {
    case 1:
        if (!chart.background.isNull()) {
            painter.drawImage(area, chart.background);
            return;
        }
        break;
    case 2: {
        // Both ends lie at the same height, so the colour changes from left to right only.
        QLinearGradient gradient(area.topLeft(), area.topRight());
        gradient.setColorAt(0, chart.gradientStart);
        gradient.setColorAt(1, chart.gradientEnd);
        painter.fillRect(area, gradient);
        return;
    }
    default:
        break;
    }
    painter.fillRect(area, shownColor(chart.look.BgColor));
}

/// Draws the text turned by the angle, counter-clockwise, so that its anchor point is at `at`. `alignment` says
/// which point of the unturned text that is.
void drawTurned(QPainter& painter, QPointF at, int angle, const QString& text, Qt::Alignment alignment)
{
    // The size comes from the painter's current font, which must therefore be set before the call.
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    // The corner is the text's top left relative to the anchor. A text 40 wide and 12 high,
    // aligned right and centred vertically, gets (-40, -6), which puts the middle of its right
    // edge on the origin.
    QPointF corner(0, 0);
    if (alignment & Qt::AlignRight)
        corner.rx() = -size.width();
    else if (alignment & Qt::AlignHCenter)
        corner.rx() = -size.width() / 2;
    if (alignment & Qt::AlignBottom)
        corner.ry() = -size.height();
    else if (alignment & Qt::AlignVCenter)
        corner.ry() = -size.height() / 2;
    painter.save();
    // Moving first and rotating second makes the anchor the centre of the turn. QPainter turns
    // clockwise for positive angles, hence the minus sign.
    painter.translate(at);
    painter.rotate(-angle);
    painter.drawText(QRectF(corner, size), Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
}

/// The box that a text of that width and height takes when turned by the angle.
QSizeF turnedSize(double width, double height, int angle)
{
    // A box of 40 by 12 turned by 90 degrees becomes 12 by 40; turned by 30 it becomes about 40.6
    // by 30.4. The absolute values keep the size positive in every quadrant.
    const double turn = angle * std::numbers::pi / 180;
    return {std::abs(width * std::cos(turn)) + std::abs(height * std::sin(turn)),
            std::abs(width * std::sin(turn)) + std::abs(height * std::cos(turn))};
}

/// The box that the text takes when turned by the angle.
QSizeF turnedSize(const QFont& font, const QString& text, int angle)
{
    const QFontMetricsF metrics(font);
    return turnedSize(metrics.horizontalAdvance(text), metrics.height(), angle);
}

// Draws a value in a box above the point, in the painter's current font. Pen and brush are left
// changed.
void drawMark(QPainter& painter, QPointF at, const QString& text, const ChartPicture& chart)
{
    const QFontMetricsF metrics(painter.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    // Puts the bottom edge 3 above the point: a box 16 high has its centre 8 + 3 = 11 above it.
    box.moveCenter(at - QPointF(0, box.height() / 2 + 3));
    if (chart.look.MarksBg) {
        painter.setPen(Qt::gray);
        painter.setBrush(marksColor);
        painter.drawRect(box);
    }
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

// A pie's entries are the points of the first shown series, coloured by their position just as
// paintPies colours the slices, so with several pies the labels of the first one speak for all.
// Other kinds list one entry for each shown series. No shown series gives an empty legend, which
// paintLegend skips.
Legend legendOf(const ChartPicture& chart, const std::vector<const ChartSeries*>& shown)
{
    Legend legend;
    if (chart.kind == TSeriesType::stPie) {
        if (!shown.empty()) {
            for (size_t point = 0; point < shown.front()->points.size(); ++point)
                legend.entries.emplace_back(shown.front()->points[point].label, paletteColor(int(point)));
        }
    } else {
        for (const ChartSeries* series : shown)
            legend.entries.emplace_back(series->title, series->color);
    }
    return legend;
}

/// Draws the legend at its side of the room and takes that room away.
void paintLegend(QPainter& painter, QRectF& room, const Legend& legend, const ChartSettings& look)
{
    // An early return leaves the room untouched. The check for no entries also guards the
    // dereferenced max_element below, which needs at least one width.
    if (!look.ShowLegend || legend.entries.empty())
        return;
    const QFont font = fontOf(look.LegendFont);
    const QFontMetricsF metrics(font);
    const double line = metrics.height() + 2;
    const double mark = metrics.height();
    const bool across = look.legendAlignment == LegendAlignment::Top || look.legendAlignment == LegendAlignment::Bottom;

    std::vector<double> widths;
    // An entry takes its text, at most half the room wide, plus the colour square and 10 for gaps.
    // A text of 300 in a room of 400 with a square of 14 gets 200 + 14 + 10 = 224 and is elided
    // when drawn.
    for (const auto& [text, color] : legend.entries)
        widths.push_back(std::min(metrics.horizontalAdvance(text), room.width() / 2) + mark + 10);
    const double widest = *std::ranges::max_element(widths);
    const double offset = look.LegendOffset / 100.0;
    QRectF box;
    if (across) {
        double total = 0;
        for (const double width : widths)
            total += width;
        box.setSize({std::min(total, room.width()) + 8, line + 6});
        // Here the offset is a share of the free width: a box of 200 in a room of 400 with offset
        // 50 starts 100 from the left.
        const double left = room.left() + std::clamp(offset, 0.0, 1.0) * (room.width() - box.width());
        box.moveTo(left, look.legendAlignment == LegendAlignment::Top ? room.top() : room.bottom() - box.height());
    } else {
        box.setSize({widest + 8, std::min(line * double(widths.size()), room.height()) + 6});
        // At the sides the offset is a share of the whole height, and the box is then pulled up to
        // end within the room. With a height of 300, a box of 100 and offset 80, the top would be
        // at 240 and becomes 200.
        const double top = room.top() + std::clamp(offset, 0.0, 1.0) * room.height();
        box.moveTo(look.legendAlignment == LegendAlignment::Left ? room.left() : room.right() - box.width(),
                   std::min(top, room.bottom() - box.height()));
    }

    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    setFont(painter, look.LegendFont);
    QPointF at = box.topLeft() + QPointF(4, 3);
    for (size_t entry = 0; entry < legend.entries.size(); ++entry) {
        // Stops at the first entry that no longer fits, so the rest are left out. With lines of 16
        // in a box 46 high, the tested points lie 17, 33 and 49 below its top, and the third entry
        // is dropped.
        if (!box.contains(QPointF(at.x() + 1, at.y() + line - 2)))
            break;
        const auto& [text, color] = legend.entries[entry];
        painter.fillRect(QRectF(at.x(), at.y() + 1, mark, mark - 2), color);
        painter.drawText(QRectF(at.x() + mark + 4, at.y(), widths[entry] - mark - 6, line), Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, widths[entry] - mark - 6));
        if (across)
            at.rx() += widths[entry];
        else
            at.ry() += line;
    }

    // The room is the caller's own rectangle, so moving its edge past the box is what keeps the
    // plot from being drawn under the legend.
    switch (look.legendAlignment) {
    case LegendAlignment::Left:
        room.setLeft(box.right() + padding);
        break;
    case LegendAlignment::Right:
        room.setRight(box.left() - padding);
        break;
    case LegendAlignment::Top:
        room.setTop(box.bottom() + padding);
        break;
    case LegendAlignment::Bottom:
        room.setBottom(box.top() - padding);
        break;
    }
}

// Projects the corners in the order given, so callers must list them around the outline. The
// result is not closed: drawPolygon closes it, while drawPolyline leaves it open for the grid.
QPolygonF face(const ChartProjection& project, std::initializer_list<std::array<double, 3>> corners)
{
    QPolygonF polygon;
    for (const auto& [x, y, z] : corners)
        polygon << project(x, y, z);
    return polygon;
}

// Gives each shown series an equal slot of the width and draws its pie there: title, back and rim,
// front slices, then marks.
void paintPies(QPainter& painter, const QRectF& room, const ChartPicture& chart,
               const std::vector<const ChartSeries*>& shown)
{
    if (shown.empty())
        return;
    const ChartSettings& look = chart.look;
    const double slot = room.width() / double(shown.size());
    const QFont marks = fontOf(look.LeftAxisLabelsFont);
    const QFontMetricsF metrics(marks);
    for (size_t index = 0; index < shown.size(); ++index) {
        const ChartSeries& series = *shown[index];
        QRectF place(room.left() + slot * double(index), room.top(), slot, room.height());
        // A single pie has no title, so no height is kept for one.
        const double titleRoom = shown.size() > 1 ? metrics.height() + 6 : 0;
        place.setTop(place.top() + titleRoom);
        const double labelRoom = look.ShowMarks ? metrics.height() * 2 : 0;
        // A mark beside the pie stands out by its whole width, so the widest one is kept clear of the edges.
        double markWidth = 0;
        // With marks off the loop runs over an empty temporary, and the width stays 0.
        for (const ChartPoint& point : look.ShowMarks ? series.points : std::vector<ChartPoint>())
            markWidth = std::max(markWidth, metrics.horizontalAdvance(valueText(point.value)) + 6);
        const double sideRoom = look.ShowMarks ? markWidth + metrics.height() / 2 + 7 : 0;
        // In a slot of 200 by 160 with text 14 high and marks 40 wide, the sides need 54 and the
        // top and bottom 28 each, so the radius is min(100 - 54, 80 - 28) - 6 = 40. The lower
        // limit of 4 keeps the radius positive when the room is too small for the marks.
        const double radius =
            std::max(4.0, std::min(place.width() / 2 - sideRoom, place.height() / 2 - labelRoom) - padding);
        // Spacing is a percentage of the diameter: a radius of 40 with spacing 25 gives a depth of
        // 20.
        const double depth = 2 * radius * look.Spacing / 100.0;
        const QPointF centre = place.center();
        const QRectF front(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        if (titleRoom > 0) {
            // Each pie is titled with its row, just above it.
            setFont(painter, look.LegendFont);
            // The title goes above the height kept for marks, but not above the top of the room.
            const double top = std::max(room.top(), front.top() - labelRoom - titleRoom);
            painter.drawText(QRectF(place.left(), top, place.width(), titleRoom), Qt::AlignCenter, series.title);
        }
        const ChartProjection project(front, depth, look.Rotation, look.Elevation, look.Zoom);

        std::vector<double> values;
        for (const ChartPoint& point : series.points)
            values.push_back(point.value);
        // The angles are in degrees and are matched to points, colours and marks by index, so
        // their order must stay that of the points.
        const std::vector<double> angles = pieAngles(values);
        // Screen y grows downwards, so the sine is subtracted: 0 degrees is the right end of the
        // pie and 90 its top.
        const auto rim = [&](double degrees, double z) {
            const double turn = degrees * std::numbers::pi / 180;
            return project(centre.x() + radius * std::cos(turn), centre.y() - radius * std::sin(turn), z);
        };
        // The outline is the centre followed by points along the arc, about one every 3 degrees: a
        // span of -90 gives 30 steps and 31 rim points. A negative span runs clockwise. The
        // minimum of two steps keeps a thin slice a real outline.
        const auto slice = [&](double from, double span, double z) {
            QPolygonF polygon;
            polygon << project(centre.x(), centre.y(), z);
            const int steps = std::max(2, int(std::abs(span) / 3));
            for (int step = 0; step <= steps; ++step)
                polygon << rim(from + span * step / steps, z);
            return polygon;
        };

        painter.setRenderHint(QPainter::Antialiasing, true);
        // The back, then the rim from the farthest piece to the nearest, then the front.
        if (depth >= 1) {
            struct Piece
            {
                QPolygonF polygon;
                double distance;
                QColor color;
            };
            std::vector<Piece> pieces;
            double from = 90;
            // The back slices are painted at once, as they do not overlap each other, but the rim
            // pieces are gathered first, because they have to be sorted across all slices.
            for (size_t point = 0; point < angles.size(); ++point) {
                const QColor color = paletteColor(int(point)).darker(130);
                painter.setPen(color.darker(120));
                painter.setBrush(color);
                painter.drawPolygon(slice(from, -angles[point], depth));
                // Pieces cover about 4 degrees each: a slice of 90 gets 22 of them. Short pieces
                // let one distance at the middle stand for the whole piece when sorting.
                const int steps = std::max(1, int(angles[point] / 4));
                for (int step = 0; step < steps; ++step) {
                    // Both ends are computed from the start of the slice, not added up, so a piece
                    // begins exactly where the one before it ended.
                    const double a = from - angles[point] * step / steps;
                    const double b = from - angles[point] * (step + 1) / steps;
                    const double middle = (a + b) / 2 * std::numbers::pi / 180;
                    pieces.push_back({QPolygonF{rim(a, 0), rim(b, 0), rim(b, depth), rim(a, depth)},
                                      project.distance(centre.x() + radius * std::cos(middle),
                                                       centre.y() - radius * std::sin(middle), depth / 2),
                                      color});
                }
                from -= angles[point];
            }
            // Farthest first, so that nearer pieces paint over those behind them. In slice order,
            // parts of the far rim could cover the near one.
            std::ranges::sort(pieces, std::greater<>(), &Piece::distance);
            for (const Piece& piece : pieces) {
                // The outline has the fill's colour, which hides the thin seams that antialiasing
                // would otherwise leave between neighbouring pieces.
                painter.setPen(piece.color);
                painter.setBrush(piece.color);
                painter.drawPolygon(piece.polygon);
            }
        }
        // Starts at the top again, as the back did, so that front slices line up with the back and
        // rim of the same colour.
        double from = 90;
        for (size_t point = 0; point < angles.size(); ++point) {
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(paletteColor(int(point)));
            painter.drawPolygon(slice(from, -angles[point], 0));
            from -= angles[point];
        }
        if (look.ShowMarks) {
            painter.setFont(marks);
            from = 90;
            for (size_t point = 0; point < angles.size(); ++point) {
                const double middle = (from - angles[point] / 2) * std::numbers::pi / 180;
                const QString text = valueText(series.points[point].value);
                // Marks are placed on a circle a little outside the rim. Since drawMark puts its
                // box above the point it is given, the point is also lowered by nothing at the top
                // of the pie and by a full text height at the bottom.
                const double reach = radius + metrics.height() / 2 + 4;
                // A label leans away from the pie on its side, so that it never covers a slice.
                const QPointF at =
                    project(centre.x() + reach * std::cos(middle), centre.y() - reach * std::sin(middle), 0)
                    + QPointF(std::cos(middle) * (metrics.horizontalAdvance(text) / 2 + 3),
                              metrics.height() / 2 - std::sin(middle) * metrics.height() / 2);
                drawMark(painter, at, text, chart);
                from -= angles[point];
            }
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
}

/// A small triangle over the front plane's edge, pointing away from it: up over the top, down under the bottom.
void drawBeyondMark(QPainter& painter, QPointF edge, double size, bool above)
{
    // Uses the caller's pen and brush. Screen y grows downwards, so a negative tip points up.
    const double tip = above ? -size : size;
    painter.drawPolygon(QPolygonF{edge + QPointF(-size / 2, 0), edge + QPointF(size / 2, 0), edge + QPointF(0, tip)});
}

// Measures everything first, since the plot is what titles, labels and the notice leave over, then
// paints from back to front: walls and grid, labels, titles, the series under a clip, and last the
// notice, triangles and marks without it. The room is a copy, so trimming it does not reach the
// caller.
void paintAxesAndSeries(QPainter& painter, QRectF room, const ChartPicture& chart,
                        const std::vector<const ChartSeries*>& shown)
{
    const ChartSettings& look = chart.look;
    const double minimum = chart.axis.minimum();
    // Keeps the span above zero, as yOf divides by it; an axis whose two limits are equal would
    // otherwise divide by zero.
    const double maximum = std::max(chart.axis.maximum(), minimum + 1e-9);

    // Figures cut off by the limits are told over the plot, and marked over and under it.
    const QString beyond = beyondAxisNotice(chart);
    const QFont noticeFont = fontOf(look.LeftAxisLabelsFont);
    const double noticeHeight = beyond.isEmpty() ? 0 : QFontMetricsF(noticeFont).height() + 2;
    const double markSize = std::max(4.0, QFontMetricsF(noticeFont).height() / 2);
    room.setTop(room.top() + noticeHeight);

    // Labels of the categories: the points of the longest series.
    const ChartSeries* longest = nullptr;
    // Of several series of the same length, the first gives the labels.
    for (const ChartSeries* series : shown) {
        if (!longest || series->points.size() > longest->points.size())
            longest = series;
    }
    // With no series this is 0, and the loops over categories do not run, so the null pointer is
    // not followed.
    const int categories = longest ? int(longest->points.size()) : 0;

    const QFont bottomFont = fontOf(look.BottomAxisLabelsFont);
    const QFont leftFont = fontOf(look.LeftAxisLabelsFont);
    // The turned box grows with the width: the widest label takes the most room, measured with one set of metrics
    // for the thousands of labels of a large network.
    const QFontMetricsF bottomMetrics(bottomFont);
    double widest = 0;
    for (int point = 0; point < categories; ++point)
        widest = std::max(widest, bottomMetrics.horizontalAdvance(longest->points[point].label));
    // At least one line and at most a third of the room. Labels up to 100 wide turned by 90
    // degrees want a height of 100, but in a room 240 high they get 80 and are elided to the same
    // third when drawn.
    const double bottomLabels = std::max(
        bottomMetrics.height(),
        std::min(turnedSize(widest, bottomMetrics.height(), look.BottomAxisLabelsAngle).height(), room.height() / 3));
    const double xTitle = chart.xCaption.isEmpty() ? 0 : QFontMetricsF(fontOf(look.XCaptionFont)).height() + 4;
    const double yTitle = chart.yCaption.isEmpty() ? 0 : QFontMetricsF(fontOf(look.YCaptionFont)).height() + 4;

    QRectF plot = room.adjusted(yTitle, padding + (beyond.isEmpty() ? 0 : markSize), -padding,
                                -(xTitle + bottomLabels + padding + (beyond.isEmpty() ? 0 : markSize)));
    const double spacing = QFontMetricsF(leftFont).height() * 1.6;
    // The ticks have to come before the left edge is fixed: they depend on the plot's height only,
    // while the room on the left depends on the width of their labels.
    std::vector<double> ticks = axisTicks(minimum, maximum, look.YDetalization, plot.height(), spacing);
    double leftLabels = 0;
    for (const double tick : ticks)
        leftLabels = std::max(leftLabels, turnedSize(leftFont, valueText(tick), look.LeftAxisLabelsAngle).width());
    plot.setLeft(plot.left() + leftLabels + padding);
    // Nothing has been painted or saved on the painter yet, so leaving here needs no cleanup.
    if (plot.width() < 10 || plot.height() < 10)
        return;

    // Spacing is a percentage of the shorter side: a plot of 300 by 200 with spacing 25 gets a
    // depth of 50.
    const double depth = std::min(plot.width(), plot.height()) * std::clamp(look.Spacing, 0, 100) / 100.0;
    const QRectF front = frontPlane(plot, depth);
    const ChartProjection project(front, depth, look.Rotation, look.Elevation, look.Zoom);
    const double l = front.left();
    const double r = front.right();
    const double t = front.top();
    const double b = front.bottom();
    // Figures beyond the limits run out of the walls, which cut them off.
    const auto yOf = [&](double value) {
        return b
               - (std::clamp(value, minimum - (maximum - minimum), maximum + (maximum - minimum)) - minimum)
                     / (maximum - minimum) * front.height();
    };

    // The walls, and the grid on them.
    painter.setPen(Qt::gray);
    painter.setBrush(wallColor);
    // The left wall and the floor come first, then the white back wall.
    painter.drawPolygon(face(project, {{l, t, 0}, {l, t, depth}, {l, b, depth}, {l, b, 0}}));
    painter.drawPolygon(face(project, {{l, b, 0}, {r, b, 0}, {r, b, depth}, {l, b, depth}}));
    painter.setBrush(Qt::white);
    painter.drawPolygon(face(project, {{l, t, depth}, {r, t, depth}, {r, b, depth}, {l, b, depth}}));
    QPen grid(QColor(0xB4, 0xB4, 0xB4), std::max(look.GridWidth, 1), Qt::DotLine);
    painter.setPen(grid);
    for (const double tick : ticks) {
        const double y = yOf(tick);
        // The line runs back along the left wall and then across the back wall, and stays open.
        painter.drawPolyline(face(project, {{l, y, 0}, {l, y, depth}, {r, y, depth}}));
    }

    // The labels of the value axis, at the front edge of the left wall.
    setFont(painter, look.LeftAxisLabelsFont);
    for (const double tick : ticks)
        drawTurned(painter, project(l, yOf(tick), 0) - QPointF(4, 0), look.LeftAxisLabelsAngle, valueText(tick),
                   Qt::AlignRight | Qt::AlignVCenter);

    const double slot = categories > 0 ? front.width() / categories : 0;
    if (categories > 0) {
        setFont(painter, look.BottomAxisLabelsFont);
        const double labelHeight = QFontMetricsF(bottomFont).height();
        // Far to the left of any label, so that the first one is not skipped.
        double lastEnd = -1e9;
        for (int point = 0; point < categories; ++point) {
            const double x = l + slot * (point + 0.5);
            const QPointF at = project(x, b, 0) + QPointF(0, 4);
            // Labels that would cover each other are left out, as on any crowded axis.
            const double across = look.BottomAxisLabelsAngle % 180 == 0
                                      ? turnedSize(bottomFont, longest->points[point].label, 0).width()
                                      : labelHeight;
            // With labels 30 wide every 20, the first at 10 ends at 25 and sets the limit to 27;
            // the next would start at 15 and is skipped, and the one at 50 starts at 35 and is
            // drawn. Turned labels count with their line height only, so more of them fit.
            if (at.x() - across / 2 < lastEnd)
                continue;
            lastEnd = at.x() + across / 2 + 2;
            const int angle = look.BottomAxisLabelsAngle;
            // An upright label hangs centred below the axis. One turned by 180 degrees is held by
            // its bottom edge, which the turn brings to the top. Others are held by the end of the
            // text, so at 90 degrees a label ends at the axis and hangs below it.
            const Qt::Alignment alignment = angle % 360 == 0 ? Qt::AlignHCenter | Qt::AlignTop
                                                             : (angle % 180 == 0 ? Qt::AlignHCenter | Qt::AlignBottom
                                                                                 : Qt::AlignRight | Qt::AlignVCenter);
            const QString text =
                QFontMetricsF(bottomFont).elidedText(longest->points[point].label, Qt::ElideRight, room.height() / 3);
            drawTurned(painter, at, angle, text, alignment);
        }
    }

    // The axis titles.
    if (!chart.yCaption.isEmpty()) {
        setFont(painter, look.YCaptionFont);
        // Turned by 90 degrees, the text's top edge faces left, so anchoring it at the room's left
        // edge fills just the strip kept for the title.
        drawTurned(painter, QPointF(room.left(), (t + b) / 2), 90, chart.yCaption, Qt::AlignHCenter | Qt::AlignTop);
    }
    if (!chart.xCaption.isEmpty()) {
        setFont(painter, look.XCaptionFont);
        painter.drawText(QRectF(plot.left(), room.bottom() - xTitle, plot.width(), xTitle), Qt::AlignCenter,
                         chart.xCaption);
    }

    painter.save();
    QPolygonF walls = face(project, {{l, t, 0}, {r, t, 0}, {r, b, 0}, {l, b, 0}});
    walls = walls.united(face(project, {{l, t, depth}, {r, t, depth}, {r, b, depth}, {l, b, depth}}));
    // The clip is the rectangle around the front and back planes, one unit wider and kept within
    // the room. It is what cuts off bars and lines that yOf lets run past the limits. The save
    // above lets the restore after the series remove it again.
    painter.setClipRect(walls.boundingRect().adjusted(-1, -1, 1, 1).intersected(room));
    const QFont marks = fontOf(look.LeftAxisLabelsFont);
    if (chart.kind == TSeriesType::stBar) {
        const int count = int(shown.size());
        // The bars of a category share 80 percent of its slot: with a slot of 100 and two series,
        // they cover 10 to 50 and 50 to 90.
        const double width = slot * 0.8 / std::max(count, 1);
        // Bars too narrow or too shallow for visible side faces are drawn as plain front
        // rectangles.
        const bool solid = width >= 2 && depth >= 1;
        for (int index = 0; index < count; ++index) {
            const ChartSeries& series = *shown[index];
            const QColor color = series.color;
            for (size_t point = 0; point < series.points.size(); ++point) {
                const double x0 = l + slot * (double(point) + 0.1) + width * index;
                const double x1 = x0 + width;
                const double y = yOf(series.points[point].value);
                // Bars grow from zero, or from the limit nearest to it when the axis leaves zero
                // out: from 20 on an axis of 20 to 100, and from -10 on one of -50 to -10.
                const double base = yOf(std::max(minimum, std::min(0.0, maximum)));
                if (!solid) {
                    // A bar below the base has its value lower on the screen, so the two heights
                    // are sorted to give the rectangle a top and a bottom.
                    painter.fillRect(QRectF(project(x0, std::min(y, base), 0), project(x1, std::max(y, base), 0)),
                                     color);
                    continue;
                }
                painter.setPen(color.darker(150));
                painter.setBrush(color.darker(125));
                // The side, then the face at the value, then the front, which must come last to
                // lie over the edges of the other two.
                painter.drawPolygon(face(project, {{x1, y, 0}, {x1, y, depth}, {x1, base, depth}, {x1, base, 0}}));
                painter.setBrush(color.lighter(120));
                painter.drawPolygon(face(project, {{x0, y, 0}, {x1, y, 0}, {x1, y, depth}, {x0, y, depth}}));
                painter.setBrush(color);
                painter.drawPolygon(face(project, {{x0, y, 0}, {x1, y, 0}, {x1, base, 0}, {x0, base, 0}}));
            }
        }
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const ChartSeries* series : shown) {
            QPolygonF line;
            for (size_t point = 0; point < series->points.size(); ++point)
                line << project(l + slot * (double(point) + 0.5), yOf(series->points[point].value), 0);
            // The band behind the line is painted before it, so the line stays visible on top.
            if (depth >= 2) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(series->color.lighter(140));
                // Each piece joins a point to the one before it, so the loop starts at 1, and a
                // series with a single point has no band.
                for (size_t point = 1; point < series->points.size(); ++point) {
                    const double x0 = l + slot * (double(point) - 0.5);
                    const double x1 = x0 + slot;
                    const double y0 = yOf(series->points[point - 1].value);
                    const double y1 = yOf(series->points[point].value);
                    painter.drawPolygon(face(project, {{x0, y0, 0}, {x1, y1, 0}, {x1, y1, depth}, {x0, y0, depth}}));
                }
            }
            painter.setPen(
                QPen(series->color, std::max(series->lineWidth, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(line);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    // Ends the clip, so the triangles and marks that follow may reach past the walls.
    painter.restore();

    if (!beyond.isEmpty()) {
        painter.setFont(noticeFont);
        painter.setPen(beyondAxisColor());
        // The room's top was lowered by this height earlier, so the text goes into the strip above
        // it. When too long, it loses its beginning and keeps its end.
        painter.drawText(QRectF(plot.left(), room.top() - noticeHeight, room.right() - plot.left(), noticeHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QFontMetricsF(noticeFont).elidedText(beyond, Qt::ElideLeft, room.right() - plot.left()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(beyondAxisColor());
        const int count = int(shown.size());
        const double width = slot * 0.8 / std::max(count, 1);
        for (int index = 0; index < count; ++index) {
            const ChartSeries& series = *shown[index];
            for (size_t point = 0; point < series.points.size(); ++point) {
                const double value = series.points[point].value;
                if (value <= maximum && value >= minimum)
                    continue;
                // Repeats the placing used for the series: the middle of the point's own bar, or
                // of the slot for a line. With a slot of 100 and two series, the second bar of the
                // first category is centred at 10 + 40 * 1.5 = 70. A change in the bars' layout
                // must be made here and in the marks too.
                const double x = chart.kind == TSeriesType::stBar
                                     ? l + slot * (double(point) + 0.1) + width * (index + 0.5)
                                     : l + slot * (double(point) + 0.5);
                const bool above = value > maximum;
                // Figures over the maximum are marked at the top of the back wall, those under the
                // minimum at the front edge of the floor.
                const QPointF edge = above ? project(x, t, depth) : project(x, b, 0);
                drawBeyondMark(painter, edge - QPointF(0, above ? 1 : -1), markSize, above);
            }
        }
    }

    // Marks stand over their points even where the walls end, but not for figures cut off.
    if (look.ShowMarks) {
        painter.setFont(marks);
        const int count = int(shown.size());
        const double width = slot * 0.8 / std::max(count, 1);
        for (int index = 0; index < count; ++index) {
            const ChartSeries& series = *shown[index];
            for (size_t point = 0; point < series.points.size(); ++point) {
                if (series.points[point].value < minimum || series.points[point].value > maximum)
                    continue;
                const double x = chart.kind == TSeriesType::stBar
                                     ? l + slot * (double(point) + 0.1) + width * (index + 0.5)
                                     : l + slot * (double(point) + 0.5);
                drawMark(painter, project(x, yOf(series.points[point].value), 0), valueText(series.points[point].value),
                         chart);
            }
        }
    }
}

} // namespace

// The colours repeat after ten, so index 12 gives the same as index 2. The legend of a pie and its
// slices both call this with the point's position, which keeps them matched.
QColor paletteColor(int index)
{
    static const std::array<QColor, 10> colors{
        QColor(0x44, 0x72, 0xC4), QColor(0xED, 0x7D, 0x31), QColor(0x70, 0xAD, 0x47), QColor(0xFF, 0xC0, 0x00),
        QColor(0x5B, 0x9B, 0xD5), QColor(0xA5, 0xA5, 0xA5), QColor(0x26, 0x44, 0x78), QColor(0x9E, 0x48, 0x0E),
        QColor(0x63, 0x63, 0x63), QColor(0x99, 0x73, 0x00)};
    return colors[size_t(index) % colors.size()];
}

QString beyondAxisNotice(const ChartPicture& chart)
{
    if (chart.kind == TSeriesType::stPie)
        return {};
    const double minimum = chart.axis.minimum();
    const double maximum = chart.axis.maximum();
    // Empty means that no figure was beyond that limit, which no plain starting number could tell
    // apart from a real value.
    std::optional<double> largest;
    std::optional<double> smallest;
    for (const ChartSeries& series : chart.series) {
        if (!series.active)
            continue;
        for (const ChartPoint& point : series.points) {
            // A value exactly on a limit is not cut off and is not reported. The first one found
            // is compared with itself and so becomes the starting value.
            if (point.value > maximum)
                largest = std::max(largest.value_or(point.value), point.value);
            if (point.value < minimum)
                smallest = std::min(smallest.value_or(point.value), point.value);
        }
    }
    QStringList notices;
    if (largest)
        notices << QCoreApplication::translate("entry::ChartPicture",
                                               "Значення понад максимум осі (%1) обрізано: найбільше %2")
                       .arg(valueText(maximum), valueText(*largest));
    if (smallest)
        notices << QCoreApplication::translate("entry::ChartPicture",
                                               "Значення під мінімумом осі (%1) обрізано: найменше %2")
                       .arg(valueText(minimum), valueText(*smallest));
    return notices.join(QStringLiteral("; "));
}

QColor beyondAxisColor()
{
    return QColor(0xD0, 0x10, 0x10);
}

// Gives 3 as "3", 2.5 as "2.5" and 0.001 as "0".
QString valueText(double value)
{
    // The bound keeps the conversion to a 64-bit integer in range. Larger numbers and infinities
    // take the path below, as does a value that is not a number, since it equals nothing.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'f', 2);
    // Ends at the decimal point at the latest, so zeros of the whole part stay: a whole number of
    // 1e15 or more keeps its digits and then loses only the point.
    while (text.endsWith(u'0'))
        text.chop(1);
    // A fraction too small for two decimals leaves the point alone, and a tiny negative one a bare sign.
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

void paintChart(QPainter& painter, const QRectF& area, const ChartPicture& chart)
{
    // Paired with the restore at the end, so the caller gets the painter back with its own pen,
    // brush, font and hints.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintBackground(painter, area, chart);

    const ChartSettings& look = chart.look;
    // Margins are percentages of the side, limited to 45 each, so two opposite ones leave at least
    // a tenth of it before padding. On a width of 400, a margin of 10 takes 40 + 6 = 46.
    const auto share = [](double length, int percent) { return length * std::clamp(percent, 0, 45) / 100.0; };
    QRectF room =
        area.adjusted(share(area.width(), look.LMargin) + padding, share(area.height(), look.TMargin) + padding,
                      -share(area.width(), look.RMargin) - padding, -share(area.height(), look.BMargin) - padding);

    if (!chart.caption.isEmpty()) {
        setFont(painter, look.ChartCaptionFont);
        // Measured with the same flags as it is drawn with, so the room starts below the last
        // wrapped line of the caption.
        const QRectF title =
            painter.boundingRect(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, chart.caption);
        painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, chart.caption);
        room.setTop(title.bottom() + padding);
    }

    // Pointers into the chart's own series, valid while the chart stays unchanged during this
    // call.
    std::vector<const ChartSeries*> shown;
    for (const ChartSeries& series : chart.series) {
        if (series.active)
            shown.push_back(&series);
    }
    // Must come before the plot, as it reduces the room the plot is laid out in.
    paintLegend(painter, room, legendOf(chart, shown), look);
    if (room.width() > 10 && room.height() > 10) {
        if (chart.kind == TSeriesType::stPie)
            paintPies(painter, room, chart, shown);
        else
            paintAxesAndSeries(painter, room, chart, shown);
    }
    painter.restore();
}

} // namespace entry
