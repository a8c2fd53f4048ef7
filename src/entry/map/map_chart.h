#pragma once

#include "entry/map/gradations.h"
#include "entry/map/regions.h"

#include <QFont>
#include <QMatrix4x4>
#include <QPageLayout>
#include <QRect>
#include <QStringList>

class IniFile;

namespace entry::map {

/// The view of the map: an eye looking down on it, and the vertical field of view.
struct TCamera
{
    TVec3f FU, FV, FN, FEye;

    void Init(const TVec3f& eye, const TVec3f& look, const TVec3f& up);
    float ViewAngle() const { return FViewAngle; }
    /// Kept within 10 to 120 degrees.
    void setViewAngle(float angle);
    QMatrix4x4 modelView() const;
    /// The viewport is square, so the aspect ratio is 1.
    QMatrix4x4 projection() const;

private:
    float FViewAngle = 80;
};

/// The pointer over the map, in window pixels with y downwards, and the buttons held.
struct TGLMouse
{
    TVec2i FDif;
    TVec2i FCoords;
    TVec2i FLastCoords;
    bool FLeft = false;
    bool FRight = false;
    bool FMiddle = false;

    void UpdateCoords(const TVec2i& coords);
    void ButtonDown(Qt::MouseButton button) { setButton(button, true); }
    void ButtonUp(Qt::MouseButton button) { setButton(button, false); }

private:
    void setButton(Qt::MouseButton button, bool held);
};

/// A font of the map's texts: the face and its colour, stored 0x00BBGGRR.
struct TGLFont
{
    QFont font = defaultFont();
    int color = 0;

    static QFont defaultFont();
    bool operator==(const TGLFont&) const = default;
};

/// Keeps a font in section "Map" of the settings file "TFontReader" under a prefix.
namespace TFontReader {
void ReadFont(const IniFile& ini, TGLFont& font, const QString& prefix);
void WriteFont(IniFile& ini, const TGLFont& font, const QString& prefix);
} // namespace TFontReader

enum TMapChartState {
    mcsTransform = 1,
    mcsDragSettlementCaption = 2,
};

/// The cartogram: the shapes with their colour classes, the camera and the turn of the map, the title and the
/// legend's font, and what the mouse is doing to them. It knows nothing of drawing; a copy is whole and bound to
/// its own colour classes.
class TMapChart
{
public:
    TMapChart();
    TMapChart(const TMapChart& other);
    TMapChart& operator=(const TMapChart& other);

    /// Reads the settings and the map file; returns what went wrong with the file, each to be told on its own.
    QStringList Init(const QString& fileName, const TVec4f& bgColor);

    TCamera FCamera;
    float FXAngle = 0;
    float FYAngle = 0;
    TRegions FRegions;
    bool FInteractive = true;
    TGLFont FMapCaptionFont;
    TGLFont FSettlementFont;
    TGLFont FLegendFont;
    QStringList FMapCaption;
    TGradations FGradations;
    TVec2f FLegendPos{10, 10};
    TVec4f FBgColor{1, 1, 1, 1};
    QPageLayout::Orientation FOrientation = QPageLayout::Landscape;
    int FState = 0;
    /// The shape whose caption is dragged; -1 for none.
    int FActiveCaption = -1;

    float ViewAngle() const { return FCamera.ViewAngle(); }
    void setViewAngle(float angle) { FCamera.setViewAngle(angle); }

    /// The square viewport of a window: the scene keeps its proportions and what lies beyond is cut off.
    static QRect viewport(const QSize& size);
    /// Turns the map about the centre of its visible shapes.
    QMatrix4x4 modelTransform() const;
    /// Where a point of the map falls in the window, in pixels from the lower left.
    QPointF WorldToWin(const TVec3f& point, const QSize& size) const;
    /// Where the caption of a shape stands in the map.
    static TVec3f captionAnchor(const TRegion& shape);
    /// The first visible shape whose caption lies within 10 pixels of the pointer; -1 for none.
    int GetActiveCaption(const QSize& size, const TVec2i& pointer) const;

    void BeginTransform(const QSize& size, const TVec2i& pointer);
    /// The pointer moved by dif: the caption taken follows it; otherwise Shift turns and Ctrl zooms.
    void CalcTransform(const TVec2i& dif, Qt::KeyboardModifiers shift);
    void EndTransform();

    void ReadProperties();
    /// "TMapChart" only.
    void WriteProperties() const;
    /// Everything the properties dialog edits: "TMapChart", "TGradations", "TRegions" and the fonts.
    void writeAllProperties() const;
};

} // namespace entry::map
