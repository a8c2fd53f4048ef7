/*
 * Keeps the state of the chart, fills its series from the database and stores its look in the
 * settings file. Ticked rows and ticked network nodes go through ActivateSeries() into m_chart,
 * and the setters change m_chart and ask the view for an update. buildSeries() makes the series
 * anew, RefreshAllSeries() reads the points of the existing ones, and inside readOnceAfter() both
 * are put off and merged into a single read. A series is known by its index, which is also its
 * row's index in the list.
 */
#include "entry/ui/chart_tuner.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/stored_color.h"
#include "core/ui/page_panels.h"
#include "core/ui/trees/network_tree.h"
#include "entry/ui/chart_view.h"
#include "platform/files/ini_file.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QScopeGuard>
#include <cmath>
#include <optional>
#include <utility>

namespace entry {
namespace {

constexpr int defaultLineWidth = 2;

// The context string is the key under which translations are looked up, so it has to stay in step
// with the translation files.
QString tr(const char* text)
{
    return QCoreApplication::translate("entry::TDBChartTuner", text);
}

} // namespace

TDBChartTuner::TDBChartTuner(NetworkTree& tvOrg, QListWidget& tvRows, QComboBox& cbColumns, QWidget& wrapper,
                             bool saveToIni)
    : FtvOrg(tvOrg)
    , FtvRows(tvRows)
    , FcbColumns(cbColumns)
    , FWrapper(wrapper)
    , FSaveToIni(saveToIni)
    , m_view(new ChartView(m_chart, &wrapper))
{
    // Hidden until isReady() finds its four values set. ReadIni() comes after the view is made,
    // since the setters it calls update the view.
    m_view->hide();
    ReadIni();
}

TDBChartTuner::~TDBChartTuner() = default;

void TDBChartTuner::ReadIni()
{
    if (!FSaveToIni)
        return;
    // Without a settings file no limits have been saved yet, so the maximum follows the data until
    // WriteIni() saves some.
    m_followData = !QFileInfo::exists(chartSettingsPath());
    ChartSettings read = readChartSettings(IniFile(chartSettingsPath()));
    const int type = read.BgType;
    const double minimum = read.Min;
    const double maximum = read.Max;
    // The type is held back and set last through setBgType(), which loads the picture or takes the
    // gradient colours from the look already in place.
    read.BgType = 0;
    // A limit that the axis refuses leaves the one it has, on the chart and in the file alike.
    read.Min = m_chart.axis.minimum();
    read.Max = m_chart.axis.maximum();
    m_chart.look = read;
    setMin(minimum);
    setMax(maximum);
    setBgGradientStartColor(read.BgGradientStartColor);
    setBgGradientEndColor(read.BgGradientEndColor);
    setBgType(type);
    layOut();
}

void TDBChartTuner::WriteIni()
{
    if (!FSaveToIni)
        return;
    IniFile file(chartSettingsPath());
    writeChartSettings(file, m_chart.look);
    file.save();
    // The limits in the file now count as chosen, so newly read data no longer moves the maximum
    // by itself.
    m_followData = false;
}

// Besides giving the answer this shows or hides the view, so asking has a visible effect although
// the method is const.
bool TDBChartTuner::isReady() const
{
    const bool ready = !FForm.isEmpty() && !FTable.isEmpty() && !FYear.isEmpty() && !FCut.isEmpty();
    m_view->setVisible(ready);
    return ready;
}

void TDBChartTuner::SetRequisites(const QString& year, const QString& cut)
{
    FYear = year;
    FCut = cut;
    RefreshAllSeries();
}

void TDBChartTuner::SetTable(const QString& form, const QString& table, const QString& tableName)
{
    // An unknown table changes nothing: the former table, its caption and its series stay.
    if (table.isEmpty() || !TableExists(table))
        return;
    FForm = form;
    FTable = table;
    m_chart.caption = tableName;
    buildSeries();
}

void TDBChartTuner::SetSeriesType(TSeriesType type)
{
    FSeriesType = type;
    m_chart.kind = type;
    buildSeries();
    m_view->update();
}

void TDBChartTuner::SetDataLevel(TDataLevel level, const QString& name)
{
    FDataLevel = level;
    m_chart.xCaption = name;
    RefreshAllSeries();
}

// Runs the changes with reads put off, then does the widest read they asked for. Calls may be
// nested: an inner one returns while m_held is still above 0, and the outermost does the reading.
// The guard lowers the count even if changes() throws. With SetTable() and SetDataLevel() inside,
// a build and a refresh are asked for and one build is done.
void TDBChartTuner::readOnceAfter(const std::function<void()>& changes)
{
    {
        ++m_held;
        const auto release = qScopeGuard([this] { --m_held; });
        changes();
    }
    if (m_held > 0)
        return;
    switch (std::exchange(m_pending, PendingRead::None)) {
    case PendingRead::Build:
        // buildSeries() relies on FSomeOrgChecked without renewing it, and a refresh swallowed by
        // the build would have renewed it.
        GetSomeOrgChecked();
        buildSeries();
        break;
    case PendingRead::Refresh:
        RefreshAllSeries();
        break;
    case PendingRead::None:
        break;
    }
}

void TDBChartTuner::buildSeries()
{
    if (m_held > 0) {
        m_pending = PendingRead::Build;
        return;
    }
    if (!isReady())
        return;
    FreeSeries();
    if (FSeriesType == TSeriesType::stMap)
        return;
    // A series is made for unticked rows too, so that a series and its row share one index.
    for (int row = 0; row < FtvRows.count(); ++row) {
        ChartSeries series;
        series.title = FtvRows.item(row)->text();
        series.color = paletteColor(row);
        series.lineWidth = FSeriesType == TSeriesType::stLine ? defaultLineWidth : 0;
        m_chart.series.push_back(series);
    }
    for (int row = 0; row < FtvRows.count(); ++row) {
        if (FtvRows.item(row)->data(TickedRole).toBool())
            ActivateSeries(row, true);
    }
    m_chart.yCaption = FcbColumns.currentText();
    applyView();
}

void TDBChartTuner::applyView()
{
    m_chart.kind = FSeriesType;
    m_view->update();
}

void TDBChartTuner::ActivateSeries(int index, bool active)
{
    if (!isReady() || index < 0 || index >= int(m_chart.series.size()))
        return;
    ChartSeries& series = m_chart.series[size_t(index)];
    if (!active) {
        series.active = false;
        series.points.clear();
        // The maximum may have come from this series, so it is worked out again.
        followData();
        m_view->update();
        return;
    }
    // Nothing is read and the series stays as it is, with its old points if it had some; that is
    // why RefreshAllSeries() switches it off first.
    if (index >= FtvRows.count() || FcbColumns.currentIndex() < 0 || !FSomeOrgChecked)
        return;

    SeriesRequest request;
    request.table = FTable;
    // Columns are numbered from 1 in the request: the first entry, index 0, asks for column 1.
    request.column = FcbColumns.currentIndex() + 1;
    request.row = RowCode(FtvRows.item(index)->data(RowCodeRole).toFloat());
    request.year = FYear.toInt();
    request.section = FCut.toInt();
    request.level = FDataLevel;
    request.places = tickedPlaces();
    try {
        series.points = readSeries(GetTransaction(), request);
        series.active = true;
        followData();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        series.points.clear();
        series.active = false;
        ShowErr(tr("Помилка при виконанні запиту: ") + seriesStatement(request.table, request.column, request.level));
    }
    m_view->update();
}

void TDBChartTuner::RefreshAllSeries()
{
    if (m_held > 0) {
        // max() keeps a pending build, which also covers the refresh; it relies on PendingRead
        // having the order None, Refresh, Build.
        m_pending = std::max(m_pending, PendingRead::Refresh);
        return;
    }
    GetSomeOrgChecked();
    m_chart.yCaption = FcbColumns.currentText();
    // A ticked row whose series stayed empty while no element was ticked is read now too.
    for (int index = 0; index < int(m_chart.series.size()); ++index) {
        ActivateSeries(index, false);
        if (index < FtvRows.count() && FtvRows.item(index)->data(TickedRole).toBool())
            ActivateSeries(index, true);
    }
    applyView();
}

void TDBChartTuner::FreeSeries()
{
    m_chart.series.clear();
    m_view->update();
}

std::vector<NetworkKey> TDBChartTuner::tickedPlaces() const
{
    std::vector<NetworkKey> places;
    const Outline& outline = FtvOrg.outline();
    // The depth is one more than the data level: level 0 looks at nodes of depth 1. Ticks at other
    // depths do not count.
    const int depth = int(FDataLevel) + 1;
    for (int node = 0; node < outline.size(); ++node) {
        if (outline.depth(node) == depth && FtvOrg.isChecked(node))
            places.push_back(FtvOrg.network()[node].key);
    }
    return places;
}

// Stores the answer that ActivateSeries() checks, so it has to be called again after the ticks or
// the level change.
bool TDBChartTuner::GetSomeOrgChecked()
{
    const Outline& outline = FtvOrg.outline();
    const int depth = int(FDataLevel) + 1;
    FSomeOrgChecked = false;
    for (int node = 0; node < outline.size() && !FSomeOrgChecked; ++node)
        FSomeOrgChecked = outline.depth(node) == depth && FtvOrg.isChecked(node);
    return FSomeOrgChecked;
}

// Empty when no active series has a point. Starting from the first value and not from 0 keeps
// negative data right: -5 and -2 give -2.
std::optional<double> TDBChartTuner::largestShown() const
{
    std::optional<double> most;
    for (const ChartSeries& series : m_chart.series) {
        for (const ChartPoint& point : series.active ? series.points : std::vector<ChartPoint>())
            most = std::max(most.value_or(point.value), point.value);
    }
    return most;
}

void TDBChartTuner::followData()
{
    if (!m_followData)
        return;
    // The maximum that "Визначити" sets, rounded as the axis rounds it, but without its box where the axis refuses
    // it: at or below the minimum the axis keeps the maximum it has.
    const std::optional<double> most = largestShown();
    if (most && roundHalfEven(*most) > m_chart.axis.minimum())
        m_chart.axis.setMaximum(roundHalfEven(*most));
    // Copied even when the maximum was left alone, so the look agrees with the axis.
    m_chart.look.Max = m_chart.axis.maximum();
}

void TDBChartTuner::DetectMax()
{
    // Without points the value is -9999999999; the axis refuses a maximum at or below its minimum,
    // and setMax() then tells the user.
    setMax(std::max(-9999999999.0, largestShown().value_or(-9999999999.0)));
}

void TDBChartTuner::DetectMin()
{
    double least = 9999999999;
    for (const ChartSeries& series : m_chart.series) {
        for (const ChartPoint& point : series.active ? series.points : std::vector<ChartPoint>())
            least = std::min(least, point.value);
    }
    setMin(least);
}

// For settings that take effect with a repaint alone; the orientation, the limits and the
// background type have setters with further steps.
void TDBChartTuner::change(const std::function<void(ChartSettings&)>& edit)
{
    edit(m_chart.look);
    m_view->update();
}

void TDBChartTuner::setOrientation(QPageLayout::Orientation value)
{
    m_chart.look.Orientation = value;
    layOut();
}

void TDBChartTuner::layOut()
{
    UpdatePanels(&FWrapper, m_view, m_chart.look.Orientation);
}

void TDBChartTuner::setChartCaption(const QString& text)
{
    m_chart.caption = text;
    m_view->update();
}

void TDBChartTuner::setXCaption(const QString& text)
{
    m_chart.xCaption = text;
    m_view->update();
}

void TDBChartTuner::setYCaption(const QString& text)
{
    m_chart.yCaption = text;
    m_view->update();
}

// False, after a message, if the axis refuses the value. look.Max takes the axis's value and not
// the argument, so the settings file gets what the axis has.
bool TDBChartTuner::setMax(double value)
{
    if (!m_chart.axis.setMaximum(roundHalfEven(value))) {
        ShowInf(tr("Спочатку необхідно визначити мінімум."));
        return false;
    }
    m_chart.look.Max = m_chart.axis.maximum();
    m_view->update();
    return true;
}

bool TDBChartTuner::setMin(double value)
{
    if (!m_chart.axis.setMinimum(roundHalfEven(value))) {
        ShowInf(tr("Спочатку необхідно визначити максимум."));
        return false;
    }
    m_chart.look.Min = m_chart.axis.minimum();
    m_view->update();
    return true;
}

bool TDBChartTuner::loadBackground(const QString& name)
{
    QImageReader reader(name);
    const QImage picture = name.isEmpty() ? QImage() : reader.read();
    // An empty name counts as a failure as well. The picture in use is replaced only after a
    // successful read.
    if (picture.isNull()) {
        LogStr("Background picture " + name + ": " + reader.errorString());
        return false;
    }
    m_chart.background = picture;
    return true;
}

void TDBChartTuner::setBgType(int type)
{
    m_chart.look.BgType = type;
    if (type == 1) {
        if (!loadBackground(m_chart.look.BgImageFileName)) {
            ShowErr(tr("Не вдається завантажити зображення фону для графіків.") + "\r" + tr("Файл: ")
                    + m_chart.look.BgImageFileName);
            // Goes one level deep at most: type 0 loads nothing and so cannot fail.
            setBgType(0);
            return;
        }
    } else {
        m_chart.background = QImage();
    }
    if (type == 2) {
        m_chart.gradientStart = shownColor(m_chart.look.BgGradientStartColor);
        m_chart.gradientEnd = shownColor(m_chart.look.BgGradientEndColor);
    }
    m_view->update();
}

void TDBChartTuner::setBgColor(int stored)
{
    change([&](ChartSettings& s) { s.BgColor = stored; });
}

void TDBChartTuner::setBgImageFileName(const QString& name)
{
    m_chart.look.BgImageFileName = name;
    // The name is kept for any type, but the file is read here only while the picture is in use;
    // otherwise setBgType(1) reads it later.
    if (m_chart.look.BgType == 1 && !loadBackground(name))
        ShowErr(tr("Не вдається завантажити зображення з файлу ") + name);
    m_view->update();
}

void TDBChartTuner::setBgGradientStartColor(int stored)
{
    m_chart.look.BgGradientStartColor = stored;
    m_chart.gradientEnd = shownColor(stored);
    m_view->update();
}

void TDBChartTuner::setBgGradientEndColor(int stored)
{
    m_chart.look.BgGradientEndColor = stored;
    m_chart.gradientStart = shownColor(stored);
    m_view->update();
}

std::vector<int> TDBChartTuner::GetSeriesList() const
{
    std::vector<int> shown;
    for (int index = 0; index < int(m_chart.series.size()); ++index) {
        if (m_chart.series[size_t(index)].active)
            shown.push_back(index);
    }
    return shown;
}

void TDBChartTuner::UpdateSeriesColor(int series, const QColor& color)
{
    if (series < 0 || series >= int(m_chart.series.size()))
        return;
    m_chart.series[size_t(series)].color = color;
    m_view->update();
}

void TDBChartTuner::UpdateSeriesLineWidth(int series, int width)
{
    if (series < 0 || series >= int(m_chart.series.size()) || FSeriesType != TSeriesType::stLine)
        return;
    m_chart.series[size_t(series)].lineWidth = width;
    m_view->update();
}

ChartSnapshot TDBChartTuner::snapshot() const
{
    ChartSnapshot saved{m_chart.look,
                        m_chart.axis,
                        m_chart.caption,
                        m_chart.xCaption,
                        m_chart.yCaption,
                        m_chart.gradientStart,
                        m_chart.gradientEnd,
                        {},
                        {}};
    // Colours and widths are stored by place among the active series, without their indexes, so
    // Assign() counts on the same series being active. The background picture is left out, and
    // Assign() loads it again from its name when needed.
    for (const int index : GetSeriesList()) {
        saved.colors.push_back(m_chart.series[size_t(index)].color);
        saved.lineWidths.push_back(m_chart.series[size_t(index)].lineWidth);
    }
    return saved;
}

void TDBChartTuner::Assign(const ChartSnapshot& snapshot)
{
    const int type = snapshot.look.BgType;
    // Worked out before look is overwritten. The file is read again only if the picture was
    // switched off or its name differs.
    const bool reload =
        type == 1 && (m_chart.look.BgType != 1 || m_chart.look.BgImageFileName != snapshot.look.BgImageFileName);
    m_chart.look = snapshot.look;
    // The limits go back together: one at a time, the axis could refuse the first.
    m_chart.axis = snapshot.axis;
    m_chart.caption = snapshot.caption;
    m_chart.xCaption = snapshot.xCaption;
    m_chart.yCaption = snapshot.yCaption;
    const std::vector<int> shown = GetSeriesList();
    for (size_t item = 0; item < shown.size() && item < snapshot.colors.size(); ++item) {
        m_chart.series[size_t(shown[item])].color = snapshot.colors[item];
        m_chart.series[size_t(shown[item])].lineWidth = snapshot.lineWidths[item];
    }
    // Without a reload, a type other than 1 drops the picture, while the same type and name keep
    // the one already loaded.
    if (reload)
        setBgType(type);
    else if (type != 1)
        m_chart.background = QImage();
    m_chart.gradientStart = snapshot.gradientStart;
    m_chart.gradientEnd = snapshot.gradientEnd;
    layOut();
    m_view->update();
}

} // namespace entry
