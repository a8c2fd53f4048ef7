#include "entry/ui/chart_view.h"

#include "entry/ui/chart_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace entry {

ChartView::ChartView(const ChartPicture& chart, QWidget* parent)
    : QWidget(parent)
    , m_chart(chart)
{
    setObjectName("Chart");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage ChartView::image(QSize size) const
{
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Fonts keep their size against the picture as against the window, as if the window were that large.
    const double scale = std::max(1.0, double(size.width()) / std::max(width(), 1));
    painter.scale(scale, scale);
    paintChart(painter, QRectF(0, 0, size.width() / scale, size.height() / scale), m_chart);
    return picture;
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, rect(), m_chart);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace entry
