/*
 * Prepares a chart once in the constructor, from the map file to the captions and the tilt, and
 * then times only the drawing and the JPEG encoding. The floor encodes an empty picture of the
 * same size at the same default quality, so what the work takes beyond it is mainly the drawing.
 */
#include "entry/map/map_chart.h"
#include "entry/ui/map_view.h"
#include "map_case.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {

/// The picture of the country, raised and coloured, with the values in the captions, saved as JPEG.
class MapPictureCase : public BenchCase
{
public:
    MapPictureCase()
    {
        require(m_chart.Init(writeNationalMap(), {1, 1, 1, 1}).isEmpty(), "the map file read");
        auto& shapes = m_chart.FRegions.items();
        for (int i = 0; i < int(shapes.size()); ++i) {
            // Group 0 marks a region; the 500 territories are hidden, and 25 shapes are left to
            // draw.
            shapes[i].FHidden = shapes[i].FGroup != "0";
            // 37 and 1,000 have no common factor, so the 525 values all differ: index 27 gets 999
            // and index 28 gets 36. All stay below the maximum of 1,000 set next.
            shapes[i].FValue = i * 37 % 1000;
        }
        m_chart.FGradations.setMax(1000);
        m_chart.FGradations.DoAutoGradation();
        m_chart.FRegions.applyValues();
        for (auto& shape : shapes)
            shape.FCaptionText = shape.FName + " (" + QString::number(shape.FValue) + ")";
        m_chart.FRegions.GetCenter();
        m_chart.FXAngle = 30;
        m_chart.FMapCaption = {"Захворювання дітей віком 0-17 років", "Усього", "100 - Усі хвороби"};
    }

    double budget() const override { return 3; }

    // A blank picture of 24 bits, all that a JPEG keeps, encoded.
    void floor() override
    {
        QImage blank(size, QImage::Format_RGB888);
        blank.fill(Qt::white);
        blank.save(m_folder.filePath("floor.jpg"), "jpg");
    }

    void work() override { entry::mapPicture(m_chart, size, m_target).save(m_folder.filePath("map.jpg"), "jpg"); }

    void check() override
    {
        const QImage picture(m_folder.filePath("map.jpg"));
        require(picture.size() == size, "a picture of 3365 by 2360");
        // The regions fill a square around the origin and the thirteenth covers its centre, so a
        // white pixel there means that the map is missing.
        require(picture.pixel(size.width() / 2, size.height() / 2) != qRgb(255, 255, 255), "the map in the middle");
    }

private:
    const QSize size{3365, 2360};
    entry::map::TMapChart m_chart;
    entry::MapPictureTarget m_target;
    QTemporaryDir m_folder;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<MapPictureCase>();
}
