/*
 * Keeps the chart's look in one section of an ini file. visitKeys() pairs each key with its field
 * and hands both to a visitor, and the overloads of Reader and Writer choose the stored form by
 * the field's type. A new setting therefore needs one line there, and a new type needs an overload
 * in both visitors. ChartFont converts between the stored font and QFont.
 */
#include "entry/chart/chart_settings.h"

#include "core/folders.h"
#include "core/translations.h"
#include "platform/files/ini_file.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace entry {
namespace {

const QString section = QStringLiteral("Chart");
// Must equal the context in the QT_TRANSLATE_NOOP entries below: translate() looks a text up under
// its context and otherwise returns the Ukrainian source.
const char* const legendContext = "entry::ChartSettings";
// The file stores the Ukrainian name whatever the interface language.
const char* const legendSources[] = {
    QT_TRANSLATE_NOOP("entry::ChartSettings", "Зліва"), QT_TRANSLATE_NOOP("entry::ChartSettings", "Справа"),
    QT_TRANSLATE_NOOP("entry::ChartSettings", "Зверху"), QT_TRANSLATE_NOOP("entry::ChartSettings", "Знизу")};

/// Every key of the section, in the order of the file, each once: reading and writing both go through it.
template <class Visit>
void visitKeys(ChartSettings& s, Visit&& visit)
{
    // The strings are the file's format, independent of the field names: renaming a field is
    // harmless, but renaming a key loses the value in files already written. Changing a field's
    // type also changes the overload that stores it.
    visit("Rotation", s.Rotation);
    visit("Elevation", s.Elevation);
    visit("Zoom", s.Zoom);
    visit("LMargin", s.LMargin);
    visit("RMargin", s.RMargin);
    visit("BMargin", s.BMargin);
    visit("TMargin", s.TMargin);
    visit("Spacing", s.Spacing);
    visit("Orientation", s.Orientation);
    visit("ShowLegend", s.ShowLegend);
    visit("LegendAlignment", s.legendAlignment);
    // For a font the string is a prefix, so this one gives LegendFontName, LegendFontSize and the
    // rest.
    visit("Legend", s.LegendFont);
    visit("FLegendOffset", s.LegendOffset);
    visit("ChartTitle", s.ChartCaptionFont);
    visit("BgColor", s.BgColor);
    visit("FBgImageFileName", s.BgImageFileName);
    visit("BgGradientStartColor", s.BgGradientStartColor);
    visit("BgGradientEndColor", s.BgGradientEndColor);
    visit("FBgType", s.BgType);
    // The prefix itself ends in Font, so the first key here is XCaptionFontFontName.
    visit("XCaptionFont", s.XCaptionFont);
    visit("YCaptionFont", s.YCaptionFont);
    visit("BottomAxisLabelsAngle", s.BottomAxisLabelsAngle);
    visit("BottomAxisLabelsFont", s.BottomAxisLabelsFont);
    visit("LeftAxisLabelsAngle", s.LeftAxisLabelsAngle);
    visit("LeftAxisLabelsFont", s.LeftAxisLabelsFont);
    visit("Min", s.Min);
    visit("Max", s.Max);
    visit("YDetalization", s.YDetalization);
    visit("GridWidth", s.GridWidth);
    visit("ShowMarks", s.ShowMarks);
    visit("MarksBg", s.MarksBg);
}

/// A font is seven keys, each its prefix followed by a suffix of these.
struct FontKeys
{
    // The suffixes below are part of the file's format as they are spelled; respelling one would
    // orphan the stored values.
    QString prefix;
    QString name() const { return prefix + "FontName"; }
    QString size() const { return prefix + "FontSize"; }
    QString color() const { return prefix + "FontColor"; }
    QString bold() const { return prefix + "FontBoldStyle"; }
    QString italic() const { return prefix + "FontItalic"; }
    QString underline() const { return prefix + "FontUnderlin"; }
    QString strikeOut() const { return prefix + "FontStrikeOut"; }
};

/// What stands in the file in place of a field, for a missing key the field's present value.
struct Reader
{
    const IniFile& file;

    // The field goes in as the default and comes out as the result, so it must hold a valid value
    // before the call.
    void operator()(const char* key, int& field) const { field = file.readInteger(section, key, field); }
    void operator()(const char* key, bool& field) const { field = file.readBool(section, key, field); }
    void operator()(const char* key, double& field) const { field = file.readFloat(section, key, field); }
    void operator()(const char* key, QString& field) const { field = file.readString(section, key, field); }

    void operator()(const char* key, QPageLayout::Orientation& field) const
    {
        // Unlike the other fields, the present value is not used here: a missing key gives
        // landscape, and any number but 1 gives portrait.
        field = file.readInteger(section, key, 1) == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    }

    /// A file of a run in another language may hold the name in that language; another text leaves the position as
    /// it was.
    void operator()(const char* key, LegendAlignment& field) const
    {
        const QString stored = file.readString(section, key);
        for (int index = 0; index < int(std::size(legendSources)); ++index) {
            // The index in legendSources is cast to the enum, so both must keep the same order:
            // the third text, index 2, is Top.
            if (!stored.isEmpty() && isTranslationOf(stored, legendContext, legendSources[index]))
                field = LegendAlignment(index);
        }
    }

    /// Styles that the file lacks are off.
    void operator()(const char* prefix, ChartFont& font) const
    {
        const FontKeys keys{prefix};
        font.name = file.readString(section, keys.name(), font.name);
        font.size = file.readInteger(section, keys.size(), font.size);
        font.color = file.readInteger(section, keys.color(), font.color);
        font.bold = file.readBool(section, keys.bold());
        font.italic = file.readBool(section, keys.italic());
        font.underline = file.readBool(section, keys.underline());
        font.strikeOut = file.readBool(section, keys.strikeOut());
    }
};

// The counterpart of Reader: each overload must write what the overload there for the same type
// can read back.
struct Writer
{
    IniFile& file;

    void operator()(const char* key, int field) const { file.writeInteger(section, key, field); }
    void operator()(const char* key, bool field) const { file.writeBool(section, key, field); }
    void operator()(const char* key, double field) const { file.writeFloat(section, key, field); }
    void operator()(const char* key, const QString& field) const { file.writeString(section, key, field); }

    void operator()(const char* key, QPageLayout::Orientation field) const
    {
        // Written out as 1 and 0 because Reader expects these numbers, not the values of Qt's
        // enum.
        file.writeInteger(section, key, field == QPageLayout::Landscape ? 1 : 0);
    }

    void operator()(const char* key, LegendAlignment field) const
    {
        // Indexes by the enum's value, so a new position needs its text in legendSources, or this
        // reads past the end.
        file.writeString(section, key, QString::fromUtf8(legendSources[int(field)]));
    }

    void operator()(const char* prefix, const ChartFont& font) const
    {
        const FontKeys keys{prefix};
        file.writeString(section, keys.name(), font.name);
        file.writeInteger(section, keys.size(), font.size);
        file.writeInteger(section, keys.color(), font.color);
        file.writeBool(section, keys.bold(), font.bold);
        file.writeBool(section, keys.italic(), font.italic);
        file.writeBool(section, keys.underline(), font.underline);
        file.writeBool(section, keys.strikeOut(), font.strikeOut);
    }
};

} // namespace

ChartFont ChartFont::standard(int size)
{
    const QFont font = QGuiApplication::font();
    ChartFont standard;
    standard.name = font.family();
    // pointSize() is -1 for a font set in pixels, and the size then becomes 8. Without a requested
    // size a 10-point application font gives 10, while a 6-point one is raised to 8.
    standard.size = size > 0 ? size : std::max(font.pointSize(), 8);
    return standard;
}

ChartFont ChartFont::of(const QFont& font, int color)
{
    ChartFont chosen;
    chosen.name = font.family();
    // A font set in pixels has no point size and gets 9, the default of the struct.
    chosen.size = font.pointSize() > 0 ? font.pointSize() : 9;
    chosen.color = color;
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikeOut = font.strikeOut();
    return chosen;
}

// The colour is left out, since QFont has none; whoever draws the text must take it from the color
// field.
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
    QStringList names;
    // Translated at each call, so the names follow the translators installed at that moment. Their
    // order lets a list index serve as a LegendAlignment.
    for (const char* source : legendSources)
        names << QCoreApplication::translate(legendContext, source);
    return names;
}

ChartSettings readChartSettings(const IniFile& file)
{
    // Starts from the defaults of the struct, which Reader then uses for missing keys.
    ChartSettings settings;
    visitKeys(settings, Reader{file});
    return settings;
}

void writeChartSettings(IniFile& file, const ChartSettings& settings)
{
    // visitKeys() takes a changeable reference because Reader needs one; the copy lets Writer go
    // through the same list while the caller's settings stay const.
    ChartSettings copy = settings;
    visitKeys(copy, Writer{file});
}

QString chartSettingsPath()
{
    return GetFormStorageIniFileName("TDBChartTuner");
}

} // namespace entry
