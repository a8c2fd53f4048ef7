/*
 * Holds the view of the map, turns mouse drags into changes of it, and reads and writes its
 * settings. A drag goes through BeginTransform(), CalcTransform() for each movement and
 * EndTransform(); FState and FActiveCaption carry between them whether a caption or the view is
 * being moved. WorldToWin() projects world points to the window and so serves to find the caption
 * under the pointer.
 */
#include "entry/map/map_chart.h"

#include "core/folders.h"
#include "platform/files/ini_file.h"

#include <cmath>

namespace entry::map {
namespace {

const QString section = QStringLiteral("Map");

IniFile settingsOf(const char* owner)
{
    return IniFile(GetFormStorageIniFileName(owner));
}

} // namespace

// Builds three perpendicular unit axes: FN from the target back to the eye, FU to the right and FV
// upwards on the screen. `up` must not be parallel to the line of sight, or the cross product and
// with it FU would be zero.
void TCamera::Init(const TVec3f& eye, const TVec3f& look, const TVec3f& up)
{
    FEye = eye;
    FN = eye - look;
    FU = up.cross(FN);
    FN.normalize();
    FU.normalize();
    FV = FN.cross(FU);
}

void TCamera::setViewAngle(float angle)
{
    FViewAngle = std::clamp(angle, 10.0f, 120.0f);
}

QMatrix4x4 TCamera::modelView() const
{
    // The constructor takes its values row by row: the axes form the rotation, and the last column
    // moves the eye to the origin.
    return QMatrix4x4(FU.x, FU.y, FU.z, -FEye.dot(FU), FV.x, FV.y, FV.z, -FEye.dot(FV), FN.x, FN.y, FN.z, -FEye.dot(FN),
                      0, 0, 0, 1);
}

QMatrix4x4 TCamera::projection() const
{
    QMatrix4x4 matrix;
    // The aspect ratio is 1 because viewport() is always a square.
    matrix.perspective(FViewAngle, 1, 10, 1000);
    return matrix;
}

void TGLMouse::UpdateCoords(const TVec2i& coords)
{
    // The former position has to be kept before the new one replaces it. Going from (10, 10) to
    // (13, 8) gives a difference of (3, -2).
    FLastCoords = FCoords;
    FCoords = coords;
    FDif = FCoords - FLastCoords;
}

void TGLMouse::setButton(Qt::MouseButton button, bool held)
{
    if (button == Qt::LeftButton)
        FLeft = held;
    else if (button == Qt::RightButton)
        FRight = held;
    else if (button == Qt::MiddleButton)
        FMiddle = held;
}

QFont TGLFont::defaultFont()
{
    QFont font("Arial");
    font.setPointSize(8);
    return font;
}

void TFontReader::ReadFont(const IniFile& ini, TGLFont& font, const QString& prefix)
{
    QFont face(ini.readString(section, prefix + "FontName", "Arial"));
    // Qt does not accept a point size of 0 or less, and pointSize() returns -1 for a font sized in
    // pixels, which WriteFont() would store as it is.
    face.setPointSize(std::max(1, ini.readInteger(section, prefix + "FontSize", 8)));
    face.setBold(ini.readBool(section, prefix + "FontBoldStyle", false));
    face.setItalic(ini.readBool(section, prefix + "FontItalic", false));
    face.setUnderline(ini.readBool(section, prefix + "FontUnderlin", false));
    face.setStrikeOut(ini.readBool(section, prefix + "FontStrikeOut", false));
    font.font = face;
    font.color = ini.readInteger(section, prefix + "FontColor", 0);
}

void TFontReader::WriteFont(IniFile& ini, const TGLFont& font, const QString& prefix)
{
    ini.writeString(section, prefix + "FontName", font.font.family());
    ini.writeInteger(section, prefix + "FontSize", font.font.pointSize());
    ini.writeInteger(section, prefix + "FontColor", font.color);
    ini.writeBool(section, prefix + "FontBoldStyle", font.font.bold());
    ini.writeBool(section, prefix + "FontItalic", font.font.italic());
    ini.writeBool(section, prefix + "FontUnderlin", font.font.underline());
    ini.writeBool(section, prefix + "FontStrikeOut", font.font.strikeOut());
}

TMapChart::TMapChart()
{
    // The camera looks almost straight down. The -1 keeps the line of sight from being parallel to
    // the up vector (0, 1, 0). With these axes the world's -x points right on the screen and +z
    // points up.
    FCamera.Init({0, 340, -1}, {0, 0, 0}, {0, 1, 0});
    FGradations.ReadProperties(settingsOf("TGradations"));
    FRegions.Init(FGradations);
}

// Default members come first, then the assignment, so that the regions are bound in one place
// only.
TMapChart::TMapChart(const TMapChart& other)
{
    *this = other;
}

// The members are copied one by one, so a new member has to be added here, or copies will lack it.
TMapChart& TMapChart::operator=(const TMapChart& other)
{
    if (this == &other)
        return *this;
    FCamera = other.FCamera;
    FXAngle = other.FXAngle;
    FYAngle = other.FYAngle;
    FInteractive = other.FInteractive;
    FMapCaptionFont = other.FMapCaptionFont;
    FSettlementFont = other.FSettlementFont;
    FLegendFont = other.FLegendFont;
    FMapCaption = other.FMapCaption;
    FGradations = other.FGradations;
    FLegendPos = other.FLegendPos;
    FBgColor = other.FBgColor;
    FOrientation = other.FOrientation;
    FState = other.FState;
    FActiveCaption = other.FActiveCaption;
    // The shapes are bound to this chart's colour classes, never to the source's.
    FRegions.Assign(other.FRegions, FGradations);
    return *this;
}

QStringList TMapChart::Init(const QString& fileName, const TVec4f& bgColor)
{
    // Has to precede ReadProperties(), which falls back on this colour when the settings hold
    // none.
    FBgColor = bgColor;
    ReadProperties();
    FRegions.Init(FGradations);
    FRegions.ReadProperties(settingsOf("TRegions"));
    const IniFile fonts = settingsOf("TFontReader");
    TFontReader::ReadFont(fonts, FSettlementFont, "Settlement");
    TFontReader::ReadFont(fonts, FLegendFont, "Legend");
    return FRegions.Load(fileName);
}

QRect TMapChart::viewport(const QSize& size)
{
    // The square has the longer side of the window and is centred, so it reaches beyond the
    // shorter one. A window of 800 by 600 gives a side of 800 at x 0 and y -100.
    const int side = std::max(size.width(), size.height());
    return {int(std::lrint((size.width() - side) / 2.0)), int(std::lrint((size.height() - side) / 2.0)), side, side};
}

QMatrix4x4 TMapChart::modelTransform() const
{
    // Each call multiplies from the right, so the last one acts first on a point: the map's centre
    // is moved to the origin, then the map is turned about y and after that about x.
    QMatrix4x4 matrix;
    matrix.rotate(FXAngle, 1, 0, 0);
    matrix.rotate(FYAngle, 0, 1, 0);
    const TVec3f& c = FRegions.center();
    matrix.translate(-c.x, -c.y, -c.z);
    return matrix;
}

QPointF TMapChart::WorldToWin(const TVec3f& point, const QSize& size) const
{
    const QVector4D clip =
        FCamera.projection() * FCamera.modelView() * modelTransform() * QVector4D(point.x, point.y, point.z, 1);
    // Such a point has no projection; the division below would fail, and the result is (0, 0).
    if (clip.w() == 0)
        return {};
    const QRect view = viewport(size);
    // Maps -1 .. 1 to the viewport, with y counted from the bottom. In the window of 800 by 600
    // the middle comes out at (400, 300).
    return {view.x() + (clip.x() / clip.w() + 1) / 2 * view.width(),
            view.y() + (clip.y() / clip.w() + 1) / 2 * view.height()};
}

TVec3f TMapChart::captionAnchor(const TRegion& shape)
{
    return shape.FPivot + shape.FCaptionOffset;
}

int TMapChart::GetActiveCaption(const QSize& size, const TVec2i& pointer) const
{
    // The pointer's y counts from the top, so it is turned over to match WorldToWin().
    const QPointF mouse(pointer.x, size.height() - pointer.y);
    const auto& items = FRegions.items();
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[i].FHidden)
            continue;
        const QPointF anchor = WorldToWin(captionAnchor(items[i]), size);
        // The first shape whose anchor is less than 10 pixels away is taken, even if a later one
        // is nearer.
        if (std::hypot(anchor.x() - mouse.x(), anchor.y() - mouse.y()) < 10)
            return i;
    }
    return -1;
}

void TMapChart::BeginTransform(const QSize& size, const TVec2i& pointer)
{
    // A caption under the pointer goes before the view, and can be dragged even when FInteractive
    // is off.
    FActiveCaption = GetActiveCaption(size, pointer);
    if (FActiveCaption >= 0)
        FState |= mcsDragSettlementCaption;
    else if (FInteractive)
        FState |= mcsTransform;
}

void TMapChart::CalcTransform(const TVec2i& dif, Qt::KeyboardModifiers shift)
{
    if (FActiveCaption >= 0) {
        // The signs follow from the camera's axes: with the map unturned, a movement of 20 pixels
        // to the right shifts the caption by -2 in x, which is rightwards on the screen.
        FRegions.items()[FActiveCaption].FCaptionOffset += TVec3f{-0.1f * dif.x, 0, -0.1f * dif.y};
        return;
    }
    if (!(FState & mcsTransform))
        return;
    // Ctrl goes before Shift when both are held, and without either the view stays. Moving down by
    // 50 pixels widens the view angle by 5 degrees, within the limits of setViewAngle(), or with
    // Shift lowers the tilt by 5, to no less than 0.
    if (shift & Qt::ControlModifier)
        setViewAngle(ViewAngle() + 0.1f * dif.y);
    else if (shift & Qt::ShiftModifier) {
        FXAngle = std::clamp(FXAngle - 0.1f * dif.y, 0.0f, 80.0f);
        FYAngle = std::clamp(FYAngle + 0.1f * dif.x, -180.0f, 180.0f);
    }
}

void TMapChart::EndTransform()
{
    // Clears both kinds of drag, so it may be called whichever was begun, or none.
    FState = 0;
    FActiveCaption = -1;
}

void TMapChart::ReadProperties()
{
    const IniFile ini = settingsOf("TMapChart");
    FXAngle = float(ini.readFloat(section, "FXAngle", 0));
    FYAngle = float(ini.readFloat(section, "FYAngle", 0));
    // Goes through the setter, so that a stored angle outside 10 to 120 is brought within.
    setViewAngle(float(ini.readFloat(section, "FViewAngle", 80)));
    FInteractive = ini.readBool(section, "FInteractive", true);
    FBgColor = ColorToGL(ini.readInteger(section, "FBgColor", ColorToTColor(FBgColor)));
    // Any stored value but 1 means portrait.
    FOrientation = ini.readInteger(section, "FOrientation", 1) == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    TFontReader::ReadFont(settingsOf("TFontReader"), FMapCaptionFont, "MapCaption");
}

void TMapChart::WriteProperties() const
{
    IniFile ini = settingsOf("TMapChart");
    ini.writeFloat(section, "FXAngle", settingOf(FXAngle));
    ini.writeFloat(section, "FYAngle", settingOf(FYAngle));
    ini.writeFloat(section, "FViewAngle", settingOf(ViewAngle()));
    ini.writeBool(section, "FInteractive", FInteractive);
    ini.writeInteger(section, "FBgColor", ColorToTColor(FBgColor));
    ini.writeInteger(section, "FOrientation", FOrientation == QPageLayout::Landscape ? 1 : 0);
    ini.save();
    IniFile fonts = settingsOf("TFontReader");
    TFontReader::WriteFont(fonts, FMapCaptionFont, "MapCaption");
    fonts.save();
}

void TMapChart::writeAllProperties() const
{
    // Saves the caption font before the font settings are opened again below, so two objects never
    // hold unsaved changes to them at once.
    WriteProperties();
    IniFile gradations = settingsOf("TGradations");
    FGradations.WriteProperties(gradations);
    gradations.save();
    IniFile regions = settingsOf("TRegions");
    FRegions.WriteProperties(regions);
    regions.save();
    IniFile fonts = settingsOf("TFontReader");
    TFontReader::WriteFont(fonts, FSettlementFont, "Settlement");
    TFontReader::WriteFont(fonts, FLegendFont, "Legend");
    fonts.save();
}

} // namespace entry::map
