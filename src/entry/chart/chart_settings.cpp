#include "entry/chart/chart_settings.h"

#include "core/folders.h"
#include "platform/files/ini_file.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace entry {
namespace {

const QString section = QStringLiteral("Chart");

ChartFont readFont(const IniFile& file, const QString& prefix, ChartFont font)
{
    font.name = file.readString(section, prefix + "FontName", font.name);
    font.size = file.readInteger(section, prefix + "FontSize", font.size);
    font.color = file.readInteger(section, prefix + "FontColor", font.color);
    font.bold = file.readBool(section, prefix + "FontBoldStyle");
    font.italic = file.readBool(section, prefix + "FontItalic");
    font.underline = file.readBool(section, prefix + "FontUnderlin");
    font.strikeOut = file.readBool(section, prefix + "FontStrikeOut");
    return font;
}

void writeFont(IniFile& file, const QString& prefix, const ChartFont& font)
{
    file.writeString(section, prefix + "FontName", font.name);
    file.writeInteger(section, prefix + "FontSize", font.size);
    file.writeInteger(section, prefix + "FontColor", font.color);
    file.writeBool(section, prefix + "FontBoldStyle", font.bold);
    file.writeBool(section, prefix + "FontItalic", font.italic);
    file.writeBool(section, prefix + "FontUnderlin", font.underline);
    file.writeBool(section, prefix + "FontStrikeOut", font.strikeOut);
}

} // namespace

ChartFont ChartFont::standard(int size)
{
    const QFont font = QGuiApplication::font();
    ChartFont standard;
    standard.name = font.family();
    standard.size = size > 0 ? size : std::max(font.pointSize(), 8);
    return standard;
}

ChartFont ChartFont::of(const QFont& font, int color)
{
    ChartFont chosen;
    chosen.name = font.family();
    chosen.size = font.pointSize() > 0 ? font.pointSize() : 9;
    chosen.color = color;
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikeOut = font.strikeOut();
    return chosen;
}

QFont ChartFont::font() const
{
    QFont font(name, size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

QStringList legendAlignmentNames()
{
    return {QCoreApplication::translate("entry::ChartSettings", "Зліва"),
            QCoreApplication::translate("entry::ChartSettings", "Справа"),
            QCoreApplication::translate("entry::ChartSettings", "Зверху"),
            QCoreApplication::translate("entry::ChartSettings", "Знизу")};
}

ChartSettings readChartSettings(const IniFile& file)
{
    ChartSettings s;
    s.Rotation = file.readInteger(section, "Rotation", s.Rotation);
    s.Elevation = file.readInteger(section, "Elevation", s.Elevation);
    s.Zoom = file.readInteger(section, "Zoom", s.Zoom);
    s.LMargin = file.readInteger(section, "LMargin", s.LMargin);
    s.RMargin = file.readInteger(section, "RMargin", s.RMargin);
    s.BMargin = file.readInteger(section, "BMargin", s.BMargin);
    s.TMargin = file.readInteger(section, "TMargin", s.TMargin);
    s.Spacing = file.readInteger(section, "Spacing", s.Spacing);
    s.Orientation = file.readInteger(section, "Orientation", 1) == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    s.ShowLegend = file.readBool(section, "ShowLegend", s.ShowLegend);
    // The file keeps the caption that the user saw; another text leaves the position as it was.
    const QString alignment = file.readString(section, "LegendAlignment", legendAlignmentNames()[1]);
    if (const qsizetype index = legendAlignmentNames().indexOf(alignment); index >= 0)
        s.legendAlignment = LegendAlignment(index);
    s.LegendFont = readFont(file, "Legend", s.LegendFont);
    s.LegendOffset = file.readInteger(section, "FLegendOffset", s.LegendOffset);
    s.ChartCaptionFont = readFont(file, "ChartTitle", s.ChartCaptionFont);
    s.BgColor = file.readInteger(section, "BgColor", s.BgColor);
    s.BgImageFileName = file.readString(section, "FBgImageFileName", s.BgImageFileName);
    s.BgGradientStartColor = file.readInteger(section, "BgGradientStartColor", s.BgGradientStartColor);
    s.BgGradientEndColor = file.readInteger(section, "BgGradientEndColor", s.BgGradientEndColor);
    s.BgType = file.readInteger(section, "FBgType", s.BgType);
    s.XCaptionFont = readFont(file, "XCaptionFont", s.XCaptionFont);
    s.YCaptionFont = readFont(file, "YCaptionFont", s.YCaptionFont);
    s.BottomAxisLabelsAngle = file.readInteger(section, "BottomAxisLabelsAngle", s.BottomAxisLabelsAngle);
    s.BottomAxisLabelsFont = readFont(file, "BottomAxisLabelsFont", s.BottomAxisLabelsFont);
    s.LeftAxisLabelsAngle = file.readInteger(section, "LeftAxisLabelsAngle", s.LeftAxisLabelsAngle);
    s.LeftAxisLabelsFont = readFont(file, "LeftAxisLabelsFont", s.LeftAxisLabelsFont);
    s.Min = file.readFloat(section, "Min", s.Min);
    s.Max = file.readFloat(section, "Max", s.Max);
    s.YDetalization = file.readInteger(section, "YDetalization", s.YDetalization);
    s.GridWidth = file.readInteger(section, "GridWidth", s.GridWidth);
    s.ShowMarks = file.readBool(section, "ShowMarks", s.ShowMarks);
    s.MarksBg = file.readBool(section, "MarksBg", s.MarksBg);
    return s;
}

void writeChartSettings(IniFile& file, const ChartSettings& s)
{
    file.writeInteger(section, "Rotation", s.Rotation);
    file.writeInteger(section, "Elevation", s.Elevation);
    file.writeInteger(section, "Zoom", s.Zoom);
    file.writeInteger(section, "LMargin", s.LMargin);
    file.writeInteger(section, "RMargin", s.RMargin);
    file.writeInteger(section, "BMargin", s.BMargin);
    file.writeInteger(section, "TMargin", s.TMargin);
    file.writeInteger(section, "Spacing", s.Spacing);
    file.writeInteger(section, "Orientation", s.Orientation == QPageLayout::Landscape ? 1 : 0);
    file.writeBool(section, "ShowLegend", s.ShowLegend);
    file.writeString(section, "LegendAlignment", legendAlignmentNames()[int(s.legendAlignment)]);
    writeFont(file, "Legend", s.LegendFont);
    file.writeInteger(section, "FLegendOffset", s.LegendOffset);
    writeFont(file, "ChartTitle", s.ChartCaptionFont);
    file.writeInteger(section, "BgColor", s.BgColor);
    file.writeString(section, "FBgImageFileName", s.BgImageFileName);
    file.writeInteger(section, "BgGradientStartColor", s.BgGradientStartColor);
    file.writeInteger(section, "BgGradientEndColor", s.BgGradientEndColor);
    file.writeInteger(section, "FBgType", s.BgType);
    writeFont(file, "XCaptionFont", s.XCaptionFont);
    writeFont(file, "YCaptionFont", s.YCaptionFont);
    file.writeInteger(section, "BottomAxisLabelsAngle", s.BottomAxisLabelsAngle);
    writeFont(file, "BottomAxisLabelsFont", s.BottomAxisLabelsFont);
    file.writeInteger(section, "LeftAxisLabelsAngle", s.LeftAxisLabelsAngle);
    writeFont(file, "LeftAxisLabelsFont", s.LeftAxisLabelsFont);
    file.writeFloat(section, "Min", s.Min);
    file.writeFloat(section, "Max", s.Max);
    file.writeInteger(section, "YDetalization", s.YDetalization);
    file.writeInteger(section, "GridWidth", s.GridWidth);
    file.writeBool(section, "ShowMarks", s.ShowMarks);
    file.writeBool(section, "MarksBg", s.MarksBg);
}

QString chartSettingsPath()
{
    return GetFormStorageIniFileName("TDBChartTuner");
}

} // namespace entry
