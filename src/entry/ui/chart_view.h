#pragma once

#include <QWidget>

namespace entry {

struct ChartPicture;

/// Draws a chart that another object keeps, and tells of a double click.
class ChartView : public QWidget
{
    Q_OBJECT

public:
    ChartView(const ChartPicture& chart, QWidget* parent = nullptr);

    /// The chart drawn into a picture of that size.
    QImage image(QSize size) const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const ChartPicture& m_chart;
};

} // namespace entry
