/*
 * Drives the chart page through a real data-entry window on the sample database. A test ticks
 * places in the network tree and rows in the list, or picks a data level and a chart kind. It then
 * reads the outcome from the tuner: the shown series, the settings in look() and the picture to be
 * drawn. Stored settings are read when a window opens, so a test that edits the settings file
 * calls reopen() and ticks its places again. Steps for a dialog, and answers to a file prompt, are
 * set up before the action that opens it.
 */
#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/chart/chart_settings.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/chart_print_preview.h"
#include "entry/ui/chart_props.h"
#include "entry/ui/chart_tuner.h"
#include "entry/ui/chart_view.h"
#include "entry/ui/edit_form.h"
#include "platform/files/ini_file.h"
#include "platform/widgets/print/print_preview.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/printers.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace entry;

/// The data-entry window on "Графік", on F201100 of 2026.
class ChartPageTest : public SampleFixture
{
protected:
    ChartPageTest()
    {
        // The settings, shared keys and trees are prepared before reopen(), because the window is
        // built on them.
        settings().CurSysDataLevel = dlGrp;
        settings().DefYear = 2026;
        settings().SameKeys = true;
        sharedKeys() = {};
        masterTrees().UpdateMainTrees();
        reopen();
    }

    void reopen()
    {
        if (window)
            window->close();
        // The old window is destroyed before the new one is built. The assignment below alone
        // would construct the second window while the first still existed.
        window.reset();
        window = std::make_unique<TEditForm>();
        showAndActivate(*window);
        select("F201100");
        child<QTabWidget>(*window, "pcTablesGraph").setCurrentWidget(&page());
    }

    void select(const QString& table)
    {
        ReportKeys keys;
        // The form's key is the first three characters of the table's name: "F201100" gives "F20".
        keys.KeyForm = keys.KeyRozForm = table.left(3);
        keys.KeyTabl = table;
        keys.setKey({2026, 0, 1, 1, 1, 10101, 0});
        panel().PosTrees(keys);
    }

    // These helpers look the widget up at each call, so they follow the window through reopen(). A
    // reference kept from before reopen() would point into a destroyed window.
    SelectionPanel& panel() { return child<SelectionPanel>(*window, "AttributPanel"); }
    ChartPage& page() { return child<ChartPage>(*window, "tsGraph"); }
    NetworkTree& network() { return panel().networkTree(); }
    TDBChartTuner& tuner() { return page().tuner(); }
    QListWidget& rows() { return child<QListWidget>(*window, "tvRows"); }

    void choose(const char* combo, int index)
    {
        auto& box = child<QComboBox>(*window, combo);
        box.setCurrentIndex(index);
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex(), so the
        // signal is sent by hand.
        emit box.activated(index);
    }

    // Zeros in the key stand for the levels below the place: {1, 1, 1, 0, 0} is the parent of
    // facility 10101. A click turns the box over, so clicking a ticked place unticks it.
    void tickPlace(const NetworkKey& key) { network().click(network().network().GetLPZ_Node(key)); }

    std::vector<int> boxedDepths()
    {
        // The set drops repeated depths and keeps them ascending, so the result can be compared
        // with a plain list.
        std::set<int> depths;
        for (int node = 0; node < network().outline().size(); ++node) {
            if (network().state(node) != CheckStates::NoBox)
                depths.insert(network().outline().depth(node));
        }
        return {depths.begin(), depths.end()};
    }

    QStringList labels(int series)
    {
        QStringList texts;
        for (const ChartPoint& point : tuner().series(series).points)
            texts << point.label;
        return texts;
    }

    std::unique_ptr<TEditForm> window;
};

TEST_F(ChartPageTest, TheDataLevelBoxesItsLevelsAndTheTickedChildrenArePoints)
{
    EXPECT_TRUE(network().hasVisibleChecks());
    EXPECT_EQ(boxedDepths(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rows().count(), 7);
    EXPECT_EQ(rows().item(0)->checkState(), Qt::Checked);
    // Nothing is ticked at the data level yet, so the ticked row builds nothing visible.
    EXPECT_TRUE(tuner().GetSeriesList().empty());

    choose("cbSrc", int(TDataLevel::dlClinic));
    EXPECT_EQ(boxedDepths(), (std::vector<int>{3, 4, 5}));
    tickPlace({1, 1, 1, 0, 0});
    ASSERT_EQ(tuner().GetSeriesList(), std::vector<int>{0});
    // Facility 10101 has four stored rows and so gives four points with the same label; the other
    // two facilities give one each.
    EXPECT_EQ(labels(0), QStringList({"Наддніпрянська обласна лікарня", "Наддніпрянська обласна лікарня",
                                      "Наддніпрянська обласна лікарня", "Наддніпрянська обласна лікарня",
                                      "Вербицька міська лікарня №1", "Вербицька міська поліклініка"}));

    // A sub-division ticks along but is no point; unticking one leaves its facility partly ticked, and no point.
    tickPlace({1, 1, 1, 10101, 1});
    // All four points of the facility go together, which leaves two of the six.
    EXPECT_EQ(labels(0).count("Наддніпрянська обласна лікарня"), 0);
    EXPECT_EQ(labels(0).size(), 2);

    rows().item(2)->setCheckState(Qt::Checked);
    // The list holds the row numbers of the shown series, counted from 0, not their values or
    // codes.
    EXPECT_EQ(tuner().GetSeriesList(), (std::vector<int>{0, 2}));
    EXPECT_EQ(tuner().picture().xCaption, "ЛПЗ");

    // The pie has no row boxes, yet keeps the rows ticked before; the lines get their boxes back.
    choose("cbSeriesType", int(TSeriesType::stPie));
    // An item without a check state has no box at all, which is different from an unticked one.
    EXPECT_FALSE(rows().item(0)->data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(tuner().GetSeriesList(), (std::vector<int>{0, 2}));
    choose("cbSeriesType", int(TSeriesType::stLine));
    EXPECT_EQ(rows().item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(child<QComboBox>(*window, "cbSrc").currentIndex(), int(TDataLevel::dlClinic));

    child<QTabWidget>(*window, "pcTablesGraph").setCurrentIndex(0);
    // The tree serves the other tab as well, so its boxes must go when the chart is left.
    EXPECT_FALSE(network().hasVisibleChecks());
}

TEST_F(ChartPageTest, AnotherTableRebuildsTheSeriesForItsOwnRows)
{
    tickPlace({1, 0, 0, 0, 0});
    ASSERT_EQ(tuner().GetSeriesList(), std::vector<int>{0});
    select("F121000");
    EXPECT_EQ(rows().count(), 10);
    // The picture holds a series for each of the ten rows, shown or not, while GetSeriesList()
    // names just the shown ones.
    EXPECT_EQ(tuner().picture().series.size(), 10U);
    EXPECT_EQ(tuner().Table(), "F121000");
    EXPECT_EQ(tuner().GetSeriesList(), std::vector<int>{0});

    // A table without its data table leaves the lists and the chart alone.
    sql("drop table F203100");
    select("F203100");
    EXPECT_EQ(rows().count(), 10);
    EXPECT_EQ(tuner().Table(), "F121000");
    EXPECT_EQ(tuner().GetSeriesList(), std::vector<int>{0});
    EXPECT_TRUE(user.takeMessages().isEmpty());
}

TEST_F(ChartPageTest, TheDialogActsAtOnceCancelPutsAllBackAndOkIsKeptForTheNextWindow)
{
    tickPlace({1, 0, 0, 0, 0});
    // Without a settings file the axis reaches the largest figure.
    const double followed = tuner().look().Max;
    // The steps are handed over first and run while the dialog is open; the trigger below them
    // opens it.
    const OnDialog<TChartProps> cancelled([&](TChartProps& dialog) {
        auto& rotation = child<LimitedSpinBox>(dialog, "seRotation");
        rotation.selectAll();
        QTest::keyClicks(&rotation, "-");
        // A lone minus is not a number yet, so the chart must not move. With 120 typed after it
        // the value would be -120, which is held at the lowest limit of -90.
        EXPECT_EQ(tuner().look().Rotation, 0);
        QTest::keyClicks(&rotation, "120");
        EXPECT_EQ(rotation.text(), "-90");
        EXPECT_EQ(tuner().look().Rotation, -90);

        // A maximum typed below the minimum does nothing; one detected below it is refused with a message.
        auto& minimum = child<LimitedSpinBox>(dialog, "seMin");
        minimum.selectAll();
        QTest::keyClicks(&minimum, "100");
        EXPECT_EQ(tuner().look().Min, 100);
        auto& maximum = child<LimitedSpinBox>(dialog, "seMax");
        maximum.selectAll();
        // With the minimum at 100, neither 5 nor 50 reaches the chart. The next 0 makes it 500,
        // which is applied, and the minimum may then go up to 499, one below.
        QTest::keyClicks(&maximum, "50");
        EXPECT_EQ(tuner().look().Max, followed);
        QTest::keyClicks(&maximum, "0");
        EXPECT_EQ(tuner().look().Max, 500);
        EXPECT_EQ(minimum.upperLimit(), 499);
        // With its only shown row unticked the chart has no figure to detect, so the detected
        // maximum falls below the minimum of 100. The row is ticked again afterwards, since the
        // later checks need the series.
        rows().item(0)->setCheckState(Qt::Unchecked);
        trigger(dialog, "btnDetectMax");
        EXPECT_EQ(user.takeMessages(), QStringList("Спочатку необхідно визначити мінімум."));
        EXPECT_EQ(tuner().look().Max, 500);
        rows().item(0)->setCheckState(Qt::Checked);

        child<QPlainTextEdit>(dialog, "memChartCaption").setPlainText("Посади");
        trigger(dialog, "rbGradient");
        trigger(dialog, "rbPortrait");
        EXPECT_EQ(tuner().picture().caption, "Посади");
        EXPECT_EQ(tuner().look().BgType, 2);
        // Escape inside the caption editor must close the dialog as a cancel and not be swallowed
        // by the text field.
        QTest::keyClick(&child<QPlainTextEdit>(dialog, "memChartCaption"), Qt::Key_Escape);
    });
    trigger(page(), "ChartPropsAct");
    EXPECT_EQ(tuner().look().Rotation, 0);
    EXPECT_EQ(std::pair(tuner().look().Min, tuner().look().Max), std::pair(0.0, followed));
    EXPECT_EQ(tuner().look().BgType, 0);
    EXPECT_EQ(tuner().look().Orientation, QPageLayout::Landscape);
    EXPECT_NE(tuner().picture().caption, "Посади");
    // Cancel must not write the file either: its mere presence would stop the axis of the next
    // window from following the largest figure.
    EXPECT_FALSE(QFile::exists(chartSettingsPath()));

    const OnDialog<TChartProps> accepted([&](TChartProps& dialog) {
        auto& zoom = child<LimitedSpinBox>(dialog, "seZoom");
        zoom.selectAll();
        QTest::keyClicks(&zoom, "150");
        trigger(dialog, "OkBtn");
    });
    trigger(page(), "ChartPropsAct");
    EXPECT_EQ(IniFile(chartSettingsPath()).readInteger("Chart", "Zoom"), 150);
    reopen();
    EXPECT_EQ(tuner().look().Zoom, 150);
}

// The charts need no map: without its file, which no installation but the sample's has, nothing is told until the
// map is chosen, and then in the map's place.
TEST_F(ChartPageTest, WithoutAMapFileOnlyTheMapSaysSoInItsPlace)
{
    ASSERT_TRUE(QFile::remove(path("Map/Map.txt")));
    // The window from the constructor was opened while the map file still existed, so a new one is
    // needed.
    reopen();
    tickPlace({1, 0, 0, 0, 0});
    EXPECT_EQ(tuner().GetSeriesList(), std::vector<int>{0});
    EXPECT_TRUE(user.takeMessages().isEmpty());

    choose("cbSeriesType", int(TSeriesType::stMap));
    auto& notice = child<QLabel>(*window, "MapNotice");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_THAT(notice.text(), HasText("Помилка при відкритті файлу: " + path("Map/Map.txt")));
    EXPECT_EQ(page().mapView(), nullptr);
    // With no map view there is nothing to save, and the action must pass quietly, without a
    // prompt or a message.
    trigger(page(), "SaveMapImageAct");
    EXPECT_TRUE(user.takeMessages().isEmpty());

    choose("cbSeriesType", int(TSeriesType::stBar));
    EXPECT_EQ(tuner().GetSeriesList(), std::vector<int>{0});
    EXPECT_FALSE(notice.isVisible());
}

// Each step of a change of kind read every series again: four times over, seconds on a large network.
TEST_F(ChartPageTest, AChangeOfKindReadsTheSeriesOnce)
{
    // Counts the records this connection has read so far, in sequence or by index, from the
    // server's monitoring tables. Only differences between two calls mean anything.
    const auto recordReads = [&] {
        return sqlText("select sum(r.mon$record_seq_reads + r.mon$record_idx_reads) from mon$attachments a "
                       "join mon$record_stats r on r.mon$stat_id = a.mon$stat_id "
                       "where a.mon$attachment_id = current_connection")
            .toLongLong();
    };
    choose("cbSrc", int(TDataLevel::dlClinic));
    tickPlace({1, 1, 1, 0, 0});
    for (int row = 0; row < rows().count(); ++row)
        rows().item(row)->setCheckState(Qt::Checked);
    const long long start = recordReads();
    // One full refresh gives the measure for a single reading of all series.
    tuner().RefreshAllSeries();
    const long long refreshed = recordReads();
    choose("cbSeriesType", int(TSeriesType::stBar));
    const long long changed = recordReads();
    // Makes sure that the change was not cheap merely because fewer series were shown.
    ASSERT_EQ(tuner().GetSeriesList().size(), size_t(rows().count()));
    // Half a reading is allowed on top: if a refresh reads 1000 records, the change must stay
    // below 1500, so a second full reading fails.
    EXPECT_LT(changed - refreshed, (refreshed - start) * 3 / 2) << refreshed - start;
}

// A chart that cuts its figures off without a sign is a wrong picture.
TEST_F(ChartPageTest, FiguresBeyondTheAxisAreToldAndMarkedAndTheFirstChartReachesTheLargest)
{
    // Draws the chart and looks for a pixel of exactly the marking colour; one is enough. It holds
    // only while nothing else in the picture uses that colour.
    const auto marked = [&] {
        const QImage picture = tuner().view().image(QSize(800, 560));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == beyondAxisColor())
                    return true;
        return false;
    };
    // The regions' sums, far above the axis of 0 to 2000 that a missing settings file gives.
    for (const auto& [region, value] : {std::pair(1, 275692), std::pair(2, 217463), std::pair(3, 162537)})
        sql(QString("insert into F201100 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
                    "(2026, 0, %1, 0, 0, 0, 0, 1, %2)")
                .arg(region)
                .arg(value));
    reopen();
    // Ticking the root ticks the regions below it, and they are the points of the series.
    tickPlace({0, 0, 0, 0, 0});
    ASSERT_EQ(tuner().GetSeriesList(), std::vector<int>{0});
    double largest = 0;
    double smallest = 1e9;
    for (const ChartPoint& point : tuner().series(0).points) {
        largest = std::max(largest, point.value);
        smallest = std::min(smallest, point.value);
    }
    ASSERT_EQ(largest, 275692);
    // No settings file yet: the axis starts from the largest figure, and nothing is cut.
    EXPECT_EQ(tuner().look().Max, std::ceil(largest));
    EXPECT_EQ(beyondAxisNotice(tuner().picture()), "");
    EXPECT_FALSE(marked());
    // It is the maximum that "Визначити" sets, rounded as the axis rounds, a fraction too.
    const auto setRegionOne = [&](const char* value) {
        sql(QString("update F201100 set p1 = %1 where ogod = 2026 and obl = 1 and ngr = 0 and shstr = 1").arg(value));
        tuner().RefreshAllSeries();
    };
    setRegionOne("275692.4");
    // Region 1 must be the first point and carry the fraction, or the rounding checked next would
    // not be tested.
    ASSERT_EQ(tuner().series(0).points.front().value, 275692.4);
    const double followed = tuner().look().Max;
    tuner().DetectMax();
    EXPECT_EQ(tuner().look().Max, followed);
    // The axis rounds to the nearest whole number, so 275692.4 gives 275692 and not 275693.
    EXPECT_EQ(followed, 275692);
    setRegionOne("275692");

    // A stored maximum stays as stored, and what it cuts is told and marked, for bars and lines alike.
    IniFile file(chartSettingsPath());
    file.writeFloat("Chart", "Max", 2000);
    file.save();
    reopen();
    tickPlace({0, 0, 0, 0, 0});
    EXPECT_EQ(tuner().look().Max, 2000);
    EXPECT_EQ(beyondAxisNotice(tuner().picture()),
              "Значення понад максимум осі (2000) обрізано: найбільше " + valueText(largest));
    EXPECT_TRUE(marked());
    choose("cbSeriesType", int(TSeriesType::stBar));
    EXPECT_TRUE(marked());
    // Both limits must be accepted. With the minimum below the figures and the maximum at the
    // largest one nothing is cut, so the mark has to vanish.
    EXPECT_TRUE(tuner().setMin(-10) && tuner().setMax(std::ceil(largest)));
    EXPECT_FALSE(marked());
    // One above the smallest figure is enough to cut it, and the notice must then speak of the
    // minimum instead.
    EXPECT_TRUE(tuner().setMin(smallest + 1));
    EXPECT_THAT(beyondAxisNotice(tuner().picture()),
                HasText(QString("Значення під мінімумом осі (%1) обрізано: найменше %2")
                            .arg(valueText(smallest + 1), valueText(smallest))));
    // A pie has no axis to cut anything.
    choose("cbSeriesType", int(TSeriesType::stPie));
    EXPECT_EQ(beyondAxisNotice(tuner().picture()), "");
    EXPECT_FALSE(marked());
}

TEST_F(ChartPageTest, ABackgroundPictureThatIsGoneFallsBackToTheColour)
{
    IniFile file(chartSettingsPath());
    // Type 1 asks for the picture, whose file does not exist yet; it is created further down,
    // after the window has opened.
    file.writeInteger("Chart", "FBgType", 1);
    file.writeString("Chart", "FBgImageFileName", path("Фон.jpg"));
    file.save();
    reopen();
    EXPECT_THAT(user.takeMessages().join(""), HasText("Не вдається завантажити зображення фону для графіків."));
    EXPECT_EQ(tuner().look().BgType, 0);

    // A picture chosen in the dialog shows at once; one that does not load is told and the picture stays.
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path("Фон.jpg"), "jpg"));
    tickPlace({1, 0, 0, 0, 0});
    const OnDialog<TChartProps> pictured([&](TChartProps& dialog) {
        // The file name is queued before the button is pressed, because the prompt takes its
        // answer while the press is still being handled.
        user.willEnter(path("Фон.jpg"));
        trigger(dialog, "cedBgImageFileNameButton");
        trigger(dialog, "rbBgImageFileName");
        EXPECT_EQ(tuner().look().BgType, 1);
        EXPECT_EQ(tuner().picture().background.size(), QSize(40, 30));
        user.willEnter(path("Нема.jpg"));
        trigger(dialog, "cedBgImageFileNameButton");
        EXPECT_THAT(user.takeMessages().join(""), HasText("Не вдається завантажити зображення з файлу "));
        EXPECT_EQ(tuner().look().BgType, 1);
        EXPECT_FALSE(tuner().picture().background.isNull());
        dialog.reject();
    });
    trigger(page(), "ChartPropsAct");
    // Type and picture both return to the state before the dialog, although the picture file now
    // exists and did load.
    EXPECT_EQ(tuner().look().BgType, 0);
    EXPECT_TRUE(tuner().picture().background.isNull());
}

TEST_F(ChartPageTest, AFileWhoseMaximumIsBelowItsMinimumKeepsTheAxisAndTheSettingsAlike)
{
    IniFile file(chartSettingsPath());
    file.writeFloat("Chart", "Min", 3000);
    file.writeFloat("Chart", "Max", 1000);
    file.save();
    reopen();
    EXPECT_EQ(user.takeMessages(), QStringList("Спочатку необхідно визначити мінімум."));
    EXPECT_EQ(tuner().look().Min, 3000);
    // The minimum of 3000 is kept and the 1000 refused. The settings must then show the maximum
    // that the axis really has, or the dialog and the drawing would disagree.
    EXPECT_EQ(tuner().look().Max, tuner().picture().axis.maximum());
}

TEST_F(ChartPageTest, ThePictureIsAJpegOfTheSizeOfNoPrinterAndThePreviewPrintsToPdf)
{
    tickPlace({1, 0, 0, 0, 0});
    user.willEnter(path("chart.jpg"));
    trigger(page(), "SaveChartImageAct");
    QImageReader picture(path("chart.jpg"));
    EXPECT_EQ(picture.format(), "jpeg");
    // The size is fixed and does not depend on an installed printer, so the same numbers hold on
    // each machine.
    EXPECT_EQ(picture.size(), QSize(3365, 2360));

    const OnDialog<TChartPrintPreview> printed([&](TChartPrintPreview& preview) {
        PrintPreview& pages = child<PrintPreview>(preview, {});
        trigger(preview, "PortraitBtn");
        EXPECT_EQ(pages.page().orientation(), QPageLayout::Portrait);
        auto& printers = child<QComboBox>(preview, "Printers");
        // The last entry of the list prints to a PDF file, whose name is asked for when printing
        // starts.
        printers.setCurrentIndex(printers.count() - 1);
        user.willEnter(path("chart.pdf"));
        trigger(preview, "PrintBtn");
        preview.reject();
    });
    trigger(page(), "actPrintChart");
    QFile pdf(path("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these characters, so an empty or foreign file fails here.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

} // namespace
