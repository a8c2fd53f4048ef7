/*
 * Checks the arithmetic of the chart against figures worked out by hand: axis limits and ticks,
 * pie angles, projection and page outline. The settings test writes a ChartSettings through an
 * IniFile, looks at the raw text on the disk and reads it back, also across languages. The series
 * test compares the points of readSeries with the stored rows inside the fixture's transaction,
 * then rolls its own change back.
 */
#include "core/database/connection.h"
#include "core/page_outline.h"
#include "core/translations.h"
#include "entry/chart/chart_geometry.h"
#include "entry/chart/chart_series.h"
#include "entry/chart/chart_settings.h"
#include "entry/ui/chart_picture.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "support/database_fixture.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

using namespace entry;

TEST(ChartAxis, RoundsHalvesToEvenAndRefusesCrossedLimits)
{
    // A half goes to the even neighbour, so 2000.5 falls to 2000 while 2001.5 rises to 2002.
    for (const auto& [value, rounded] : std::vector<std::pair<double, double>>{
             {2000.5, 2000}, {2001.5, 2002}, {-2.5, -2}, {-3.5, -4}, {7.49, 7}, {7.51, 8}})
        EXPECT_EQ(roundHalfEven(value), rounded) << value;

    ChartAxis axis;
    EXPECT_TRUE(axis.setMinimum(0));
    EXPECT_TRUE(axis.setMaximum(2000));
    EXPECT_FALSE(axis.setMaximum(-9999999999));
    EXPECT_FALSE(axis.setMinimum(2001));
    EXPECT_EQ(std::pair(axis.minimum(), axis.maximum()), std::pair(0.0, 2000.0));
    // Equal limits do not count as crossed: 0 is taken while the minimum is 0 too.
    EXPECT_TRUE(axis.setMaximum(0));
}

TEST(ChartGeometry, TicksKeepTheirStepWhileTheyFitAndPiesShareTheCircle)
{
    // A label needs 20 pixels here. Steps of 500 get 100 pixels each and stay; steps of 50 would
    // get 10, so the step grows to 100, which gives 21 ticks.
    EXPECT_EQ(axisTicks(0, 2000, 500, 400, 20), (std::vector<double>{0, 500, 1000, 1500, 2000}));
    // Forty labels of 50 would need 800 pixels.
    EXPECT_EQ(axisTicks(0, 2000, 50, 400, 20).size(), 21U);
    EXPECT_EQ(axisTicks(-10, 10, 0, 100, 20), (std::vector<double>{-10, -5, 0, 5, 10}));
    // Only positive values share the circle: 1 and 3 make 4, hence 90 and 270 degrees. The others
    // keep their place with an angle of 0.
    EXPECT_EQ(pieAngles({1, 3, -2, 0}), (std::vector<double>{90, 270, 0, 0}));
    for (const auto& [value, text] : std::vector<std::pair<double, QString>>{
             {2000, "2000"}, {-3, "-3"}, {1.5, "1.5"}, {2.25, "2.25"}, {1.001, "1"}, {-0.001, "0"}, {-7.1, "-7.1"}})
        EXPECT_EQ(valueText(value), text) << value;

    // Looked at straight on, the depth only shifts the back aslant, and the zoom grows the box round its centre.
    const QRectF front(0, 0, 100, 100);
    // With a depth of 20 the plane at 10 stays put, and a point 10 further back moves by 5 to the
    // right and up. A zoom of 200 doubles the distance from the centre at 50, so 100 becomes 150.
    const ChartProjection straight(front, 20, 0, 0, 100);
    EXPECT_EQ(straight(0, 100, 10), QPointF(0, 100));
    EXPECT_EQ(straight(0, 100, 20), QPointF(5, 95));
    EXPECT_EQ(ChartProjection(front, 0, 0, 0, 200)(100, 100, 0), QPointF(150, 150));
}

TEST(PageOutline, FitsThePageByTheLongerSideAndCentresIt)
{
    // Two pixels stay free at the limiting sides: a height of 500 leaves 496, which the ratio
    // makes 709 wide, and half of the other 291 pixels, cut to 145, is the left edge.
    EXPECT_EQ(pageOutline({1000, 500}, defaultPageRatio), QRect(145, 2, 709, 496));
    EXPECT_EQ(pageOutline({1000, 900}, defaultPageRatio), QRect(2, 101, 996, 697));
    EXPECT_EQ(pageOutline({400, 800}, 1 / defaultPageRatio), QRect(2, 117, 396, 566));
    EXPECT_EQ(pageOutline({300, 800}, defaultPageRatio), QRect(2, 297, 296, 206));
}

class ChartSettingsFile : public ProgramFixture
{
};

TEST_F(ChartSettingsFile, AMissingFileGivesTheDefaultsAndTheKeysAreSpelledAsStored)
{
    const ChartSettings defaults = readChartSettings(IniFile(chartSettingsPath()));
    EXPECT_EQ(defaults.Zoom, 100);
    EXPECT_EQ(defaults.Spacing, 1);
    EXPECT_EQ(defaults.Orientation, QPageLayout::Landscape);
    EXPECT_EQ(defaults.legendAlignment, LegendAlignment::Right);
    EXPECT_EQ(defaults.LegendOffset, 10);
    EXPECT_EQ(defaults.BgColor, -16777201);
    EXPECT_EQ(defaults.BottomAxisLabelsAngle, 90);
    EXPECT_EQ(std::pair(defaults.Min, defaults.Max), std::pair(0.0, 2000.0));
    EXPECT_EQ(defaults.ChartCaptionFont.size, 12);
    EXPECT_EQ(defaults.XCaptionFont.size, 10);

    ChartSettings changed = defaults;
    changed.LegendOffset = 33;
    changed.BgType = 1;
    changed.BgImageFileName = "Фон.jpg";
    changed.LegendFont.underline = true;
    changed.legendAlignment = LegendAlignment::Bottom;
    changed.Orientation = QPageLayout::Portrait;
    changed.Max = 2500;
    IniFile file(chartSettingsPath());
    writeChartSettings(file, changed);
    file.save();

    // The raw text is compared because a key misspelled alike in the writer and the reader would
    // still survive a round trip. BgColor was not changed above, so its line shows that defaults
    // are written too.
    const QString text = decodeText(readFile(chartSettingsPath()), TextEncoding::Ansi);
    for (const char* line : {"[Chart]", "FLegendOffset=33", "FBgType=1", "FBgImageFileName=Фон.jpg",
                             "LegendFontUnderlin=1", "LegendAlignment=Знизу", "Orientation=0", "BgColor=-16777201"})
        EXPECT_THAT(text, HasText(line));
    const ChartSettings read = readChartSettings(IniFile(chartSettingsPath()));
    EXPECT_EQ(read.LegendOffset, 33);
    EXPECT_EQ(read.BgImageFileName, "Фон.jpg");
    EXPECT_TRUE(read.LegendFont.underline);
    EXPECT_EQ(read.legendAlignment, LegendAlignment::Bottom);
    EXPECT_EQ(read.Max, 2500);

    // Any number but 1 is portrait, and a caption the file does not know leaves the legend where it was.
    IniFile edited(chartSettingsPath());
    edited.writeInteger("Chart", "Orientation", 7);
    edited.writeString("Chart", "LegendAlignment", "Посередині");
    edited.save();
    EXPECT_EQ(readChartSettings(IniFile(chartSettingsPath())).Orientation, QPageLayout::Portrait);
    // The file named the bottom before this edit, so Right is the default, not the side stored
    // last.
    EXPECT_EQ(readChartSettings(IniFile(chartSettingsPath())).legendAlignment, LegendAlignment::Right);

    // The name stays Ukrainian in a translated run, and a name that a translated run stored is read in any language.
    QTranslator russian;
    ASSERT_TRUE(russian.load(translationsFolder() + "zentrav_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    // Proves that the translation is in force; otherwise the Ukrainian name found in the file
    // below would prove nothing.
    EXPECT_EQ(legendAlignmentNames().front(), "Слева");
    changed.legendAlignment = LegendAlignment::Left;
    writeChartSettings(file, changed);
    file.save();
    QCoreApplication::removeTranslator(&russian);
    EXPECT_THAT(decodeText(readFile(chartSettingsPath()), TextEncoding::Ansi), HasText("LegendAlignment=Зліва"));
    // A run in Azerbaijani writes the file in UTF-8.
    for (const auto& [stored, alignment] :
         {std::pair{"Снизу", LegendAlignment::Bottom}, std::pair{"Yuxarıda", LegendAlignment::Top}}) {
        writeLines(chartSettingsPath(), {"[Chart]", QString("LegendAlignment=") + stored}, TextEncoding::Utf8);
        EXPECT_EQ(readChartSettings(IniFile(chartSettingsPath())).legendAlignment, alignment) << stored;
    }
}

using ChartSeriesRead = SampleFixture;

TEST_F(ChartSeriesRead, AFacilityGetsAPointForEachStoredSubdivisionRowAndOnlyTheTickedOnesShow)
{
    SeriesRequest request{.table = "F201100",
                          .column = 1,
                          .row = RowCode(1),
                          .year = 2026,
                          .section = 0,
                          .level = TDataLevel::dlClinic,
                          .places = {{1, 1, 1, 10101, 0}, {1, 1, 1, 10301, 0}}};
    const std::vector<ChartPoint> points = readSeries(GetTransaction(), request);
    // Ordered by facility and then subdivision, as the points must come: four rows of 10101, then
    // the one of 10301.
    const QStringList stored = sqlRows("select p1 from F201100 where ogod = 2026 and roz = 0 and nlpu in (10101, "
                                       "10301) and shstr = 1 order by nlpu, npodrazd");
    ASSERT_EQ(points.size(), 5U);
    for (size_t point = 0; point < points.size(); ++point)
        EXPECT_EQ(points[point].value, stored[qsizetype(point)].toDouble());
    EXPECT_EQ(points[0].label, "Наддніпрянська обласна лікарня");
    EXPECT_EQ(points[4].label, "Вербицька міська лікарня №1");

    // Figures typed and not yet saved show, and an element without a stored row shows 0.
    Statement(GetTransaction(), "update F201100 set p1 = 12345 where ogod = 2026 and nlpu = 10301 and shstr = 1")
        .execute();
    // The 12345 belongs to a facility, and a region's point is not summed from its facilities: it
    // needs a row of its own, so both regions show 0.
    request.level = TDataLevel::dlRegion;
    request.places = {{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    EXPECT_EQ(readSeries(GetTransaction(), request),
              (std::vector<ChartPoint>{{"Наддніпрянська область", 0}, {"Подільська область", 0}}));
    request.level = TDataLevel::dlClinic;
    request.places = {{1, 1, 1, 10301, 0}};
    EXPECT_EQ(readSeries(GetTransaction(), request), (std::vector<ChartPoint>{{"Вербицька міська лікарня №1", 12345}}));
    GetTransaction().rollback();
}

} // namespace
