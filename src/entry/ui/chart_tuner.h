#pragma once

#include "entry/ui/chart_picture.h"

#include <QPageLayout>

#include <functional>
#include <optional>

class NetworkTree;
class QComboBox;
class QListWidget;

namespace entry {

class ChartView;

/// What the properties dialog may change and puts back when it is cancelled.
struct ChartSnapshot
{
    ChartSettings look;
    ChartAxis axis;
    QString caption;
    QString xCaption;
    QString yCaption;
    QColor gradientStart;
    QColor gradientEnd;
    /// Of the shown series, in chart order.
    std::vector<QColor> colors;
    std::vector<int> lineWidths;
};

/// The chart of the data-entry window: its looks, which it reads from and writes to Ini/TDBChartTuner.ini, and its
/// series, one for each row of the rows list, with the points of the ticked network elements of the data level.
/// Every setter shows at once. Failures are told to the user here; a series that cannot be read stays empty.
class TDBChartTuner
{
public:
    /// Each item of the rows list holds its stored row code under RowCodeRole and whether it is ticked under
    /// TickedRole, also while it shows no box.
    static constexpr int RowCodeRole = Qt::UserRole;
    static constexpr int TickedRole = Qt::UserRole + 1;

    /// The controls are not owned. Reads the settings file when `saveToIni`.
    TDBChartTuner(NetworkTree& tvOrg, QListWidget& tvRows, QComboBox& cbColumns, QWidget& wrapper, bool saveToIni);
    ~TDBChartTuner();

    ChartView& view() const { return *m_view; }
    const ChartPicture& picture() const { return m_chart; }
    const ChartSettings& look() const { return m_chart.look; }

    void ReadIni();
    void WriteIni();

    void SetRequisites(const QString& year, const QString& cut);
    /// Nothing changes when the table has no data table.
    void SetTable(const QString& form, const QString& table, const QString& tableName);
    void SetSeriesType(TSeriesType type);
    void SetDataLevel(TDataLevel level, const QString& name);
    void ActivateSeries(int index, bool active);
    void RefreshAllSeries();
    void FreeSeries();
    bool GetSomeOrgChecked();
    /// Makes the changes, each of which would read the series again, and then reads them once, as the last one
    /// asks.
    void readOnceAfter(const std::function<void()>& changes);
    void DetectMax();
    void DetectMin();

    const QString& Year() const { return FYear; }
    const QString& Cut() const { return FCut; }
    const QString& Form() const { return FForm; }
    const QString& Table() const { return FTable; }
    TDataLevel DataLevel() const { return FDataLevel; }
    TSeriesType SeriesType() const { return FSeriesType; }
    bool isReady() const;

    void setRotation(int value)
    {
        change([&](ChartSettings& s) { s.Rotation = value; });
    }
    void setElevation(int value)
    {
        change([&](ChartSettings& s) { s.Elevation = value; });
    }
    void setZoom(int value)
    {
        change([&](ChartSettings& s) { s.Zoom = value; });
    }
    void setLMargin(int value)
    {
        change([&](ChartSettings& s) { s.LMargin = value; });
    }
    void setRMargin(int value)
    {
        change([&](ChartSettings& s) { s.RMargin = value; });
    }
    void setBMargin(int value)
    {
        change([&](ChartSettings& s) { s.BMargin = value; });
    }
    void setTMargin(int value)
    {
        change([&](ChartSettings& s) { s.TMargin = value; });
    }
    void setSpacing(int value)
    {
        change([&](ChartSettings& s) { s.Spacing = value; });
    }
    void setShowLegend(bool value)
    {
        change([&](ChartSettings& s) { s.ShowLegend = value; });
    }
    void setLegendAlignment(LegendAlignment value)
    {
        change([&](ChartSettings& s) { s.legendAlignment = value; });
    }
    void setLegendFont(const ChartFont& value)
    {
        change([&](ChartSettings& s) { s.LegendFont = value; });
    }
    void setLegendOffset(int value)
    {
        change([&](ChartSettings& s) { s.LegendOffset = value; });
    }
    void setChartCaptionFont(const ChartFont& value)
    {
        change([&](ChartSettings& s) { s.ChartCaptionFont = value; });
    }
    void setXCaptionFont(const ChartFont& value)
    {
        change([&](ChartSettings& s) { s.XCaptionFont = value; });
    }
    void setYCaptionFont(const ChartFont& value)
    {
        change([&](ChartSettings& s) { s.YCaptionFont = value; });
    }
    void setBottomAxisLabelsAngle(int value)
    {
        change([&](ChartSettings& s) { s.BottomAxisLabelsAngle = value; });
    }
    void setBottomAxisLabelsFont(const ChartFont& value)
    {
        change([&](ChartSettings& s) { s.BottomAxisLabelsFont = value; });
    }
    void setLeftAxisLabelsAngle(int value)
    {
        change([&](ChartSettings& s) { s.LeftAxisLabelsAngle = value; });
    }
    void setLeftAxisLabelsFont(const ChartFont& value)
    {
        change([&](ChartSettings& s) { s.LeftAxisLabelsFont = value; });
    }
    void setYDetalization(int value)
    {
        change([&](ChartSettings& s) { s.YDetalization = value; });
    }
    void setGridWidth(int value)
    {
        change([&](ChartSettings& s) { s.GridWidth = value; });
    }
    void setShowMarks(bool value)
    {
        change([&](ChartSettings& s) { s.ShowMarks = value; });
    }
    void setMarksBg(bool value)
    {
        change([&](ChartSettings& s) { s.MarksBg = value; });
    }
    void setOrientation(QPageLayout::Orientation value);
    void setChartCaption(const QString& text);
    void setXCaption(const QString& text);
    void setYCaption(const QString& text);
    /// Rounded, a half to the even neighbour. False, with a message and nothing changed, when the axis refuses.
    bool setMax(double value);
    bool setMin(double value);
    /// 0 colour, 1 picture, 2 gradient. A picture that does not load is told and leaves the colour.
    void setBgType(int type);
    void setBgColor(int stored);
    void setBgImageFileName(const QString& name);
    /// Each goes to the other end of the chart's gradient until the background is set again.
    void setBgGradientStartColor(int stored);
    void setBgGradientEndColor(int stored);

    /// The shown series in chart order, by their index among all series.
    std::vector<int> GetSeriesList() const;
    void UpdateSeriesColor(int series, const QColor& color);
    /// Only a line series has a width.
    void UpdateSeriesLineWidth(int series, int width);
    const ChartSeries& series(int index) const { return m_chart.series[size_t(index)]; }

    ChartSnapshot snapshot() const;
    /// Puts every setting, caption, series colour and series width of the snapshot back on the chart.
    void Assign(const ChartSnapshot& snapshot);

    /// Lays the chart out in its wrapper as a page of its orientation.
    void layOut();

private:
    void change(const std::function<void(ChartSettings&)>& edit);
    void buildSeries();
    void applyView();
    std::vector<NetworkKey> tickedPlaces() const;
    bool loadBackground(const QString& name);
    /// The largest figure of the shown series; none without one.
    std::optional<double> largestShown() const;
    void followData();

    NetworkTree& FtvOrg;
    QListWidget& FtvRows;
    QComboBox& FcbColumns;
    QWidget& FWrapper;
    const bool FSaveToIni;
    ChartPicture m_chart;
    ChartView* m_view;

    QString FYear;
    QString FCut;
    QString FForm;
    QString FTable;
    TDataLevel FDataLevel = TDataLevel::dlRegion;
    TSeriesType FSeriesType = TSeriesType::stLine;
    bool FSomeOrgChecked = false;
    /// No settings file yet: the axis reaches the largest figure shown, as "Визначити" would set it, until the
    /// settings are kept.
    bool m_followData = false;
    /// Inside readOnceAfter: the reads asked for wait.
    int m_held = 0;
    enum class PendingRead { None, Refresh, Build } m_pending = PendingRead::None;
};

} // namespace entry
