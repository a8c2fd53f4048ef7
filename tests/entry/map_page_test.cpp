/*
 * Checks the cartogram of the data-entry window, from the drawn pixels to what is written to the
 * ini files. The first tests call the drawing and colour functions directly on a chart loaded from
 * a sample map. The MapPageTest cases drive a real window: the fixture puts rows in the database,
 * builds the window, selects the country and switches the chart to the map, and a test then
 * changes the selection or opens dialogs and reads the chart back. Dialog handlers are set up
 * before the action that opens the dialog, because control comes back from that action after the
 * dialog has closed. Settings, shared keys and ini files outlive a single window, so the order of
 * set-up, closing and reading matters.
 */
#include "core/folders.h"
#include "core/report/shared_keys.h"
#include "core/stored_color.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/map/map_chart.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/edit_form.h"
#include "entry/ui/map_props.h"
#include "entry/ui/map_view.h"
#include "platform/files/ini_file.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/paths.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace entry;
using namespace entry::map;

// Compares blue with red and ignores green. White has 255 in both, so it does not count as bluish;
// a pixel with red 100 needs a blue of at least 141.
bool bluish(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 40;
}

TEST_F(ProgramFixture, MapPictureIsTheRaisedColouredMapOnWhiteTheRightWayUp)
{
    // QFile::copy does not create directories, so the folder has to exist first.
    QDir().mkpath(path("Map"));
    ASSERT_TRUE(QFile::copy(paths::sampleMap(), path("Map/Map.txt")));
    TMapChart chart;
    // An empty result from Init means that the map was loaded.
    ASSERT_TRUE(chart.Init(path("Map/Map.txt"), ColorToGL(0x404040)).isEmpty());
    // The territories of the first region: the north-west one highest, the south-west one lowest.
    auto& shapes = chart.FRegions.items();
    // What stays visible must match the keys of the table below exactly: values.at throws for a
    // visible shape whose key is not there.
    for (TRegion& shape : shapes)
        shape.FHidden = shape.FRegion != "1" || shape.FGroup == "0";
    const std::map<QString, double> values{{"1110", 100}, {"1120", 50}, {"1210", 0}, {"1220", 50}};
    for (TRegion& shape : shapes)
        if (!shape.FHidden)
            shape.FValue = values.at(shape.offsetKey());
    // The maximum is set first, then the classes are made from it, and the values are applied to
    // the shapes once the classes exist.
    chart.FGradations.setMax(100);
    chart.FGradations.DoAutoGradation();
    chart.FRegions.applyValues();
    chart.FRegions.GetCenter();
    chart.FMapCaption = {"Захворювання дітей"};

    const QSize size(800, 560);
    const QImage picture = mapPicture(chart, size);
    ASSERT_EQ(picture.size(), size);
    // White behind the map whatever the screen's background; the highest territory blue on its raised top, the
    // lowest in the minimum colour, white.
    EXPECT_EQ(picture.pixel(size.width() - 2, size.height() / 2), qRgb(255, 255, 255));
    // Samples 15 pixels left of and 15 below the shape's pivot. WorldToWin counts y from the
    // bottom and QImage from the top, hence the subtraction: in a picture 560 high, a y of 400 is
    // read at row 560 - 400 + 15 = 175.
    const auto at = [&](int shape) {
        const QPointF point = chart.WorldToWin(shapes[shape].FPivot, size);
        return picture.pixel(int(point.x()) - 15, size.height() - int(point.y()) + 15);
    };
    EXPECT_TRUE(bluish(at(3))) << std::hex << at(3);
    EXPECT_FALSE(bluish(at(5))) << std::hex << at(5);

    // Buffers kept from one picture to the next draw each anew, at each size, nothing left of the one before.
    MapPictureTarget kept;
    // The call without buffers serves as the reference. The size and then the angle change between
    // calls, so a leftover of the previous picture would show up as a difference.
    EXPECT_EQ(mapPicture(chart, size, kept), picture);
    EXPECT_EQ(mapPicture(chart, size / 2, kept), mapPicture(chart, size / 2));
    chart.FXAngle = 40;
    EXPECT_EQ(mapPicture(chart, size, kept), mapPicture(chart, size));
}

// Boxes a twentieth of a small map wide left the numbers of a large network's sums written over each other.
TEST(MapLegend, ABoxIsATwentiethOfTheMapAndWiderThanEachBoundUnderIt)
{
    const QFontMetricsF metrics(QFont("Liberation Sans", 8));
    // These bounds are short, so the twentieth decides: 800 / 20 = 40.
    EXPECT_DOUBLE_EQ(legendBoxWidth({"0", "25", "50"}, metrics, 800), 40);
    const QStringList large{"104327", "254365", "462403", "870441", "978479"};
    // A twentieth of 400 is 20, too narrow for six digits at 8 points, so here the width has to
    // come from the numbers.
    const double box = legendBoxWidth(large, metrics, 400);
    for (const QString& bound : large)
        EXPECT_GT(box, metrics.horizontalAdvance(bound)) << bound.toStdString();
}

// Black captions on the darkest class could not be read.
TEST(MapCaptions, KeepTheFontsColourWhereItReadsElseTakeWhiteOnDarkAndBlackOnLight)
{
    // captionColor takes the font's colour as a stored number and answers with a QColor, so the
    // expected colour is converted too.
    const QColor darkBlue = colorFromStored(0x800000);
    const struct
    {
        int font;
        // Red, green, blue and alpha of the class under the caption, from 0 to 1. Black on blue
        // 0.55 turns white, while black on pale yellow stays black; dark blue on white is readable
        // and is kept as it is.
        TVec4f under;
        QColor shown;
    } cases[] = {
        {0x000000, {0.0f, 0.0f, 0.55f, 1}, Qt::white},
        {0x000000, {1, 1, 0.7f, 1}, Qt::black},
        {0x800000, {1, 1, 1, 1}, darkBlue},
        {0xFFFFFF, {0.1f, 0.1f, 0.3f, 1}, Qt::white},
        {0xFFFFFF, {0.9f, 0.95f, 1, 1}, Qt::black},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionColor(c.font, c.under), c.shown)
            << std::hex << c.font << " on " << c.under.x << ' ' << c.under.y << ' ' << c.under.z;
}

/// The data-entry window on "Графік", with the cartogram of F121000 of 2026.
class MapPageTest : public SampleFixture
{
protected:
    MapPageTest()
    {
        // Settings, trees and rows are ready before the window is built, so that it finds them
        // when it first fills itself.
        settings().CurSysDataLevel = dlGrp;
        settings().DefYear = 2026;
        settings().SameKeys = true;
        // The keys are shared state: emptying them keeps a place chosen earlier from being taken
        // over while SameKeys is on.
        sharedKeys() = {};
        masterTrees().UpdateMainTrees();
        // A row belongs to the level where its lower codes are 0. This one gives region 1 the
        // value 40, the next gives region 2 the value 10, and region 3, without a row, shows 0.
        sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
            "(2026, 0, 1, 0, 0, 0, 0, 100, 40)");
        sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
            "(2026, 0, 2, 0, 0, 0, 0, 100, 10)");
        // A territory's own row, shown as 1210=7 from obl 1, ngr 2, ter 1. It is not added to its
        // region, which still shows 40.
        sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
            "(2026, 0, 1, 2, 1, 0, 0, 100, 7)");
        window = std::make_unique<TEditForm>();
        showAndActivate(*window);
        select({2026, 0, 0, 0, 0, 0, 0});
        child<QTabWidget>(*window, "pcTablesGraph").setCurrentWidget(&page());
        auto& kind = child<QComboBox>(*window, "cbSeriesType");
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand. Index 3 is the map.
        kind.setCurrentIndex(3);
        emit kind.activated(3);
    }

    // Moves the selection trees as a user's choice would. The key lists year, roz, obl, ngr, ter,
    // nlpu and npodrazd, the order of the columns in the inserts above; zeros after the year mean
    // the whole country.
    void select(const ReportKey& key)
    {
        ReportKeys keys;
        keys.KeyForm = keys.KeyRozForm = "F12";
        keys.KeyTabl = "F121000";
        keys.setKey(key);
        panel().PosTrees(keys);
    }

    // Visible shapes as "key=value", in the order the chart holds them, so comparisons depend on
    // that order too. The page must already have a map chart, as the pointer is not checked.
    QStringList shown() const
    {
        QStringList codes;
        for (const TRegion& shape : page().mapChart()->FRegions.items())
            if (!shape.FHidden)
                codes << shape.offsetKey() + "=" + QString::number(shape.FValue);
        return codes;
    }

    // Looked up anew at every call, so these accessors follow the window when a test replaces it.
    // References taken from an earlier window must not be used afterwards.
    SelectionPanel& panel() const { return child<SelectionPanel>(*window, "AttributPanel"); }
    ChartPage& page() const { return child<ChartPage>(*window, "tsGraph"); }
    TMapChart& chart() const { return *page().mapChart(); }

    // A test may replace or destroy it early. As a member of the derived class it is destroyed
    // before the SampleFixture base.
    std::unique_ptr<TEditForm> window;
};

TEST_F(MapPageTest, TheCountryShowsItsRegionsARegionItsTerritoriesAndLowerIsRefused)
{
    // Stops the test here if there is no chart, since shown() and chart() dereference the pointer.
    ASSERT_NE(page().mapChart(), nullptr);
    EXPECT_EQ(shown(), QStringList({"1000=40", "2000=10", "3000=0"}));
    EXPECT_EQ(chart().FMapCaption.size(), 3);
    EXPECT_EQ(chart().FMapCaption.last(), child<QListWidget>(*window, "tvRows").currentItem()->text());
    const QImage frame = page().mapView()->grabFramebuffer();
    EXPECT_GT(frame.width(), 100);
    // The centre must differ from a corner, which tells a drawn map from an evenly filled frame.
    EXPECT_NE(frame.pixel(frame.width() / 2, frame.height() / 2), frame.pixel(2, 2));

    select({2026, 0, 1, 0, 0, 0, 0});
    EXPECT_EQ(shown(), QStringList({"1110=0", "1120=0", "1210=7", "1220=0"}));
    EXPECT_EQ(child<QComboBox>(*window, "cbSrc").currentIndex(), 1);

    select({2026, 0, 1, 2, 1, 0, 0});
    EXPECT_EQ(user.takeMessages(), QStringList("Необхідно обрати Україну або область."));
    // The refused choice leaves the previous region's map in place instead of clearing it.
    EXPECT_EQ(shown(), QStringList({"1110=0", "1120=0", "1210=7", "1220=0"}));
}

// A chart follows the ticked places, not the current one; a map first chosen over a facility shows nothing, and is
// drawn as soon as a place that it can show is chosen, whichever place the chart was entered with.
TEST_F(MapPageTest, AMapChosenOverAFacilityIsDrawnAsSoonAsTheCountryIsChosen)
{
    // A window whose map has shown nothing yet, on a chart of the country.
    window->close();
    // The new window is built before the assignment deletes the old one, so both exist for a
    // moment.
    window = std::make_unique<TEditForm>();
    showAndActivate(*window);
    select({2026, 0, 0, 0, 0, 0, 0});
    child<QTabWidget>(*window, "pcTablesGraph").setCurrentWidget(&page());
    auto& kind = child<QComboBox>(*window, "cbSeriesType");
    kind.setCurrentIndex(0);
    emit kind.activated(0);
    NetworkTree& network = panel().networkTree();
    network.setCurrentNode(network.network().GetLPZ_Node({1, 1, 1, 10301}));
    kind.setCurrentIndex(3);
    emit kind.activated(3);
    EXPECT_EQ(user.takeMessages(), QStringList("Необхідно обрати Україну або область."));
    EXPECT_EQ(shown(), QStringList());

    network.setCurrentNode(Outline::Root);
    // The earlier message was already taken from the list, so an empty list means that choosing
    // the country raised no new one.
    EXPECT_EQ(user.takeMessages(), QStringList());
    EXPECT_EQ(shown(), QStringList({"1000=40", "2000=10", "3000=0"}));
    const QImage frame = page().mapView()->grabFramebuffer();
    EXPECT_NE(frame.pixel(frame.width() / 2, frame.height() / 2), frame.pixel(2, 2));
}

TEST_F(MapPageTest, PropertiesActAtOnceCancelPutsAllBackAndOkIsKept)
{
    // Selecting the old text first makes the keys replace it rather than add to it. The cast is
    // unchecked: the widget passed in must be a spin box.
    const auto type = [](QWidget& spin, const QString& text) {
        static_cast<QAbstractSpinBox&>(spin).selectAll();
        QTest::keyClicks(&spin, text);
    };
    const QRect panel = page().mapView()->geometry();
    const OnDialog<TfrmMapProps> cancelled([&](TfrmMapProps& dialog) {
        type(child<LimitedSpinBox>(dialog, "seXAngle"), "45");
        EXPECT_EQ(chart().FXAngle, 45);
        type(child<LimitedSpinBox>(dialog, "seViewAngle"), "5");
        // The typed 5 is below the lowest angle and is raised to 10.
        EXPECT_EQ(chart().ViewAngle(), 10);
        type(child<LimitedSpinBox>(dialog, "seGradationCount"), "6");
        // Count() counts bounds, not intervals: 6 intervals have 7 bounds, and the default 5
        // bounds make 4 intervals.
        EXPECT_EQ(chart().FGradations.Count(), 7);
        EXPECT_TRUE(child<QCheckBox>(dialog, "cbAutoGradation").isChecked());
        trigger(dialog, "rbPortrait");
        EXPECT_EQ(chart().FOrientation, QPageLayout::Portrait);
        child<QPlainTextEdit>(dialog, "memName").setPlainText("Карта");
        trigger(dialog, "cbShowData");
        EXPECT_EQ(chart().FRegions.items()[0].FCaptionText, chart().FRegions.items()[0].FName);
        // Esc is pressed inside the multi-line field, so it must pass on from there to the dialog
        // to cancel it.
        QTest::keyClick(&child<QPlainTextEdit>(dialog, "memName"), Qt::Key_Escape);
    });
    trigger(page(), "MapPropsAct");
    EXPECT_EQ(chart().FXAngle, 0);
    EXPECT_EQ(chart().ViewAngle(), 80);
    EXPECT_EQ(chart().FGradations.Count(), 5);
    EXPECT_EQ(chart().FOrientation, QPageLayout::Landscape);
    EXPECT_EQ(page().mapView()->geometry(), panel);
    EXPECT_NE(chart().FMapCaption.join(""), "Карта");
    EXPECT_TRUE(chart().FRegions.ShowData());
    // The restored shapes find the chart's own classes, not those of the freed copy.
    EXPECT_EQ(chart().FRegions.gradations(), &chart().FGradations);
    // Uses the classes through the restored shapes, which would fail if they still pointed at the
    // freed copy.
    chart().FRegions.applyValues();
    EXPECT_FALSE(QFile::exists(GetFormStorageIniFileName("TGradations")));

    const OnDialog<TfrmMapProps> accepted([&](TfrmMapProps& dialog) {
        type(child<LimitedSpinBox>(dialog, "seYAngle"), "-30");
        type(child<LimitedSpinBox>(dialog, "seContourWidth"), "3");
        trigger(dialog, "btnOk");
    });
    trigger(page(), "MapPropsAct");
    EXPECT_EQ(IniFile(GetFormStorageIniFileName("TMapChart")).readFloat("Map", "FYAngle"), -30);
    EXPECT_EQ(IniFile(GetFormStorageIniFileName("TRegions")).readFloat("Map", "FContourWidth"), 3);
    EXPECT_EQ(IniFile(GetFormStorageIniFileName("TGradations")).readInteger("Map", "FGradationCount"), 5);
}

TEST_F(MapPageTest, TheClassEditorOpensOnlyWithHandMadeClassesAndKeepsEachIntervalsLimits)
{
    const OnDialog<TfrmMapProps> props([&](TfrmMapProps& dialog) {
        auto& list = child<QTreeWidget>(dialog, "lvGradation");
        EXPECT_FALSE(list.isEnabled());
        trigger(dialog, "cbAutoGradation");
        EXPECT_TRUE(list.isEnabled());
        ASSERT_EQ(list.topLevelItemCount(), 4);
        // The first interval includes its lower bound and the others do not, so 0 belongs to a
        // class and 10 falls into the first one alone.
        EXPECT_EQ(list.topLevelItem(0)->text(0), "[0;10]");
        EXPECT_EQ(list.topLevelItem(1)->text(0), "(10;20]");
        // No interval is current yet, so a message appears instead of the editor.
        dialog.editGradation();
        EXPECT_EQ(user.takeMessages(), QStringList("Оберіть градацію із списку"));

        struct Case
        {
            int interval;
            bool lowEnabled, highEnabled;
            double lowLimit, highLimit;
        };
        // The first interval lets its upper bound move, the later ones their lower bound, within
        // the interval's present limits: for (30;40] the lower bound may go from 30 to 40.
        for (const Case& c :
             std::vector<Case>{{0, false, true, 0, 10}, {1, true, false, 10, 20}, {3, true, false, 30, 40}}) {
            list.setCurrentItem(list.topLevelItem(c.interval));
            const OnDialog<TfrmGradationEditor> editor([&](TfrmGradationEditor& edit) {
                auto& low = child<LimitedSpinBox>(edit, "seLowBound");
                auto& high = child<LimitedSpinBox>(edit, "seHighBound");
                EXPECT_EQ(low.isEnabled(), c.lowEnabled) << c.interval;
                EXPECT_EQ(high.isEnabled(), c.highEnabled) << c.interval;
                LimitedSpinBox& limited = c.lowEnabled ? low : high;
                EXPECT_EQ(std::pair(limited.lowerLimit(), limited.upperLimit()), std::pair(c.lowLimit, c.highLimit))
                    << c.interval;
                // Rejecting keeps the bounds as they were, so the next case still meets intervals
                // 10 wide.
                edit.reject();
            });
            dialog.editGradation();
        }
        dialog.reject();
    });
    trigger(page(), "MapPropsAct");
    EXPECT_TRUE(chart().FGradations.AutoGradation());
}

TEST_F(MapPageTest, TheFontDialogGivesTheFaceAndItsColourAndOkKeepsThem)
{
    const QColor teal(0x12, 0x80, 0x80);
    const OnDialog<TfrmMapProps> props([&](TfrmMapProps& dialog) {
        // The dialogs are nested: properties open the font dialog, which opens the colour dialog.
        // Each handler is in place before the button that opens its dialog is pressed.
        const OnDialog<MapFontDialog> fonts([&](MapFontDialog& font) {
            const OnDialog<QColorDialog> colour([&](QColorDialog& pick) {
                pick.setCurrentColor(teal);
                pick.accept();
            });
            trigger(font, "pnlFontColor");
            font.accept();
        });
        trigger(dialog, "btnSelectSettlementFont");
        EXPECT_EQ(chart().FSettlementFont.color, storedColor(teal));
        // Esc among the faces cancels the whole dialog.
        const TGLFont legend = chart().FLegendFont;
        const OnDialog<MapFontDialog> escaped([&](MapFontDialog& font) {
            ASSERT_NE(font.focusWidget(), nullptr);
            QTest::keyClick(font.focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(font.isVisible());
        });
        trigger(dialog, "btnSelectLegendFont");
        EXPECT_EQ(chart().FLegendFont, legend);
        // A face that is only substituted comes back as the one shown, at its size.
        EXPECT_EQ(chart().FSettlementFont.font.family(), QFontInfo(TGLFont::defaultFont()).family());
        EXPECT_EQ(chart().FSettlementFont.font.pointSize(), 8);
        trigger(dialog, "btnOk");
    });
    trigger(page(), "MapPropsAct");
    EXPECT_EQ(IniFile(GetFormStorageIniFileName("TFontReader")).readInteger("Map", "SettlementFontColor"),
              storedColor(teal));
}

TEST_F(MapPageTest, ThePrintedMapFillsTheTopLeftQuarterUnscaled)
{
    const QString file = path("map.pdf");
    const OnDialog<QPrintDialog> choose([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(file);
        // The qualified call closes the dialog through QDialog's own done, bypassing the override
        // in QPrintDialog.
        dialog.QDialog::done(QDialog::Accepted);
    });
    trigger(page(), "actPrintMap");
    QProcess render;
    // Needs pdftoppm on the path. With -singlefile no page number is added to the name, so the
    // result is map.pgm.
    render.start("pdftoppm", {"-r", "20", "-gray", "-singlefile", file, path("map")});
    ASSERT_TRUE(render.waitForFinished(-1));
    const QImage sheet(path("map.pgm"));
    ASSERT_FALSE(sheet.isNull());
    // Counts pixels darker than 200 of 255. QRect's bottom() and right() are inclusive, hence the
    // <= in the loops.
    const auto inked = [&](QRect part) {
        int dark = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                dark += qGray(sheet.pixel(x, y)) < 200;
        return dark;
    };
    const int w = sheet.width(), h = sheet.height();
    EXPECT_GT(inked({0, 0, w / 2, h / 2}), 20);
    // Two pixels past the middle are left out as a margin for rounding and smoothing: on a sheet
    // 200 wide, columns 102 to 199 must be blank.
    EXPECT_EQ(inked({w / 2 + 2, 0, w / 2 - 2, h}), 0);
    EXPECT_EQ(inked({0, h / 2 + 2, w, h / 2 - 2}), 0);
    EXPECT_TRUE(page().mapView()->isVisible());
}

TEST_F(MapPageTest, BackFromTheMapTheChartHasTheLevelItHadAndTheTimerStops)
{
    const auto choose = [&](const char* name, int index) {
        auto& box = child<QComboBox>(*window, name);
        box.setCurrentIndex(index);
        emit box.activated(index);
    };
    auto& level = child<QComboBox>(*window, "cbSrc");
    EXPECT_FALSE(level.isEnabled());
    EXPECT_EQ(level.count(), 2);
    choose("cbSeriesType", 0);
    choose("cbSrc", 1);
    // Over the map the level box shows the map's own level. The level picked for the chart, index
    // 1, has to survive this and return with the next chart type.
    choose("cbSeriesType", 3);
    EXPECT_EQ(level.currentText(), "Область");
    choose("cbSeriesType", 1);
    EXPECT_TRUE(level.isEnabled());
    EXPECT_EQ(level.currentText(), "Група");
    EXPECT_FALSE(page().findChild<QTimer*>("MapRedrawTimer")->isActive());
    choose("cbSeriesType", 3);
    EXPECT_TRUE(page().findChild<QTimer*>("MapRedrawTimer")->isActive());
}

TEST_F(MapPageTest, ShiftDragTurnsTheShownMap)
{
    MapView& view = *page().mapView();
    const QPoint start(5, view.height() - 5);
    QTest::mousePress(&view, Qt::LeftButton, Qt::ShiftModifier, start);
    for (int step = 1; step <= 10; ++step) {
        const QPointF at = start - QPoint(0, step * 10);
        // QTest::mouseMove cannot carry a held button or Shift, so the move is built by hand: no
        // button changes, the left one is down.
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::ShiftModifier, start - QPoint(0, 100));
    // Ten moves of 10 pixels upwards make 100 pixels and turn the map by 10 degrees, a tenth of a
    // degree per pixel.
    EXPECT_NEAR(chart().FXAngle, 10, 1e-4);
    EXPECT_EQ(chart().FState, 0);
}

TEST_F(MapPageTest, TheSavedPictureIsAJpegAndADraggedCaptionStaysForTheNextWindow)
{
    const QString file = path("map.jpg");
    // The file name is queued before the action, which asks for it while it runs.
    user.willEnter(file);
    trigger(page(), "SaveMapImageAct");
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(3365, 2360));

    chart().FRegions.items()[0].FCaptionOffset = {4, 0.5, -2};
    // Destroying the window writes the caption offsets, so the file is read after this line, and
    // chart() can no longer be used.
    window.reset();
    const IniFile offsets(GetFormStorageIniFileName("TRegions"));
    // The key is the shape's code followed by the axis letter: 1000X holds the 4 and 1000Z the -2
    // set above.
    EXPECT_EQ(offsets.readFloat("SettlementCaptionOffset", "1000X"), 4);
    EXPECT_EQ(offsets.readFloat("SettlementCaptionOffset", "1000Z"), -2);
}

} // namespace
