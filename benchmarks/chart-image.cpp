/*
 * Measures drawing the prepared chart as bars into an image and saving it as a JPEG. The floor
 * paints as many plain rectangles on a picture of the same size and saves it in the same format.
 * Both files go to a temporary folder that is deleted with the case.
 */
#include "chart_case.h"
#include "entry/ui/chart_view.h"

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace {

/// That chart as bars, saved as the picture of a machine without a printer.
class ChartImageCase : public ChartCase
{
public:
    ChartImageCase()
    {
        auto* kind = m_window->findChild<QComboBox*>("cbSeriesType");
        kind->setCurrentIndex(int(entry::TSeriesType::stBar));
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so it is emitted by hand.
        emit kind->activated(kind->currentIndex());
    }

    double budget() const override { return 3; }

    void floor() override
    {
        QImage picture(size, QImage::Format_RGB888);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        const int bars = rowCount * facilityCount();
        // The width is a fraction of pixels: 1,000 bars would be 3.365 pixels wide each.
        const double width = double(size.width()) / bars;
        for (int bar = 0; bar < bars; ++bar)
            painter.fillRect(QRectF(bar * width, size.height() / 3.0, width, size.height() / 2.0),
                             QColor::fromRgb(0x4472C4 + bar % 10));
        // The painter has to let go of the picture before it is saved.
        painter.end();
        picture.save(m_folder.filePath("floor.jpg"), "jpg");
    }

    void work() override { tuner().view().image(size).save(m_folder.filePath("chart.jpg"), "jpg"); }

    void check() override
    {
        size_t points = 0;
        for (const int series : tuner().GetSeriesList())
            points += tuner().series(series).points.size();
        require(points == size_t(rowCount) * size_t(facilityCount()), "a bar for each facility and ticked row");
        require(QImageReader(m_folder.filePath("chart.jpg")).size() == size, "a picture of 3365 by 2360");
    }

private:
    const QSize size{3365, 2360};
    QTemporaryDir m_folder;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<ChartImageCase>();
}
