#pragma once

#include "core/stored_color.h"

#include <QFont>
#include <QPageLayout>
#include <QString>

class IniFile;

namespace entry {

/// The kinds of the chart page, with their places in its list. The map has no series.
enum class TSeriesType { stLine, stBar, stPie, stMap };

/// The network level of a chart's points, with its number: the points are the ticked children of the nodes at
/// that depth of the facility tree.
enum class TDataLevel { dlRegion, dlGroup, dlTerritory, dlClinic };

enum class LegendAlignment { Left, Right, Top, Bottom };

/// A font as the settings file keeps it. The colour is 0x00BBGGRR.
struct ChartFont
{
    QString name;
    int size = 9;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    /// The platform's font of a new control, in that size.
    static ChartFont standard(int size = 0);
    static ChartFont of(const QFont& font, int color);
    QFont font() const;

    friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

/// What the chart looks like, as the file "TDBChartTuner" keeps it. Colours are 0x00BBGGRR, a negative one a colour
/// of the desktop's scheme.
struct ChartSettings
{
    int Rotation = 0;
    int Elevation = 0;
    int Zoom = 100;
    int LMargin = 0;
    int RMargin = 0;
    int BMargin = 0;
    int TMargin = 0;
    /// The depth of the 3D view, in percent of the chart's size.
    int Spacing = 1;
    QPageLayout::Orientation Orientation = QPageLayout::Landscape;
    bool ShowLegend = false;
    LegendAlignment legendAlignment = LegendAlignment::Right;
    ChartFont LegendFont = ChartFont::standard();
    /// The legend's distance from the top, in percent of the chart's height.
    int LegendOffset = 10;
    ChartFont ChartCaptionFont = ChartFont::standard(12);
    /// 0 colour, 1 picture, 2 gradient.
    int BgType = 0;
    int BgColor = storedButtonFace;
    QString BgImageFileName;
    int BgGradientStartColor = 0xFFFFFF;
    int BgGradientEndColor = 0x00FFFF;
    ChartFont XCaptionFont = ChartFont::standard(10);
    ChartFont YCaptionFont = ChartFont::standard(10);
    int BottomAxisLabelsAngle = 90;
    ChartFont BottomAxisLabelsFont = ChartFont::standard();
    int LeftAxisLabelsAngle = 0;
    ChartFont LeftAxisLabelsFont = ChartFont::standard();
    double Min = 0;
    double Max = 2000;
    /// The step between the labels of the value axis; 0 lets the chart choose.
    int YDetalization = 0;
    int GridWidth = 1;
    bool ShowMarks = false;
    bool MarksBg = false;
};

/// The legend's positions as the list shows them, in the order of LegendAlignment; the file stores them in Ukrainian.
QStringList legendAlignmentNames();

/// Reads section "Chart"; a missing key gives the default above.
ChartSettings readChartSettings(const IniFile& file);
/// Writes every key of section "Chart", in the order in which they are read.
void writeChartSettings(IniFile& file, const ChartSettings& settings);

/// The settings file: Ini/TDBChartTuner.ini.
QString chartSettingsPath();

} // namespace entry
