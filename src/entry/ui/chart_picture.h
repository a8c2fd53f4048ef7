#pragma once

#include "entry/chart/chart_geometry.h"
#include "entry/chart/chart_series.h"
#include "entry/chart/chart_settings.h"

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;

namespace entry {

/// One row of the table on the chart.
struct ChartSeries
{
    QString title;
    /// Shown, with the points of the last reading.
    bool active = false;
    QColor color;
    /// Of a line series.
    int lineWidth = 2;
    std::vector<ChartPoint> points;
};

/// Everything that the chart shows, for the screen, a picture and paper alike.
struct ChartPicture
{
    TSeriesType kind = TSeriesType::stLine;
    ChartSettings look;
    QString caption;
    QString xCaption;
    QString yCaption;
    ChartAxis axis;
    /// The two ends of the gradient as the chart has them; editing a colour gives it to the other end.
    QColor gradientStart = Qt::white;
    QColor gradientEnd = QColor(0xFF, 0xFF, 0x80);
    /// The loaded background picture; null unless the background is one.
    QImage background;
    std::vector<ChartSeries> series;
};

/// The colour of the n-th series, or of the n-th slice of a pie.
QColor paletteColor(int index);

/// Draws the chart to fill the area.
void paintChart(QPainter& painter, const QRectF& area, const ChartPicture& chart);

/// What the chart says of the shown figures that lie beyond the limits of its value axis, which cut them off: empty
/// when all lie within, and for a pie, which has no axis.
QString beyondAxisNotice(const ChartPicture& chart);

/// The colour of that notice and of the marks over the figures cut off.
QColor beyondAxisColor();

/// The value as a label shows it: no decimals for a whole number, else at most two.
QString valueText(double value);

} // namespace entry
