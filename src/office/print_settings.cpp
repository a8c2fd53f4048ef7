/*
 * Loads and saves the print settings and works out the page of a report table from them. Loading
 * and saving walk the same list in visitSettings, which hands each member to a visitor that picks
 * the ini call by type. printSettings() holds one shared copy; changes to it reach the file only
 * through save().
 */
#include "office/print_settings.h"

#include "core/folders.h"
#include "core/report/table_facts.h"
#include "platform/files/ini_file.h"

namespace office {

namespace {

QString fileName()
{
    return GetFormStorageIniFileName(QStringLiteral("PrintSetup"));
}

// `Settings` is const when saving and mutable when loading. A new setting needs a line here, or it
// is neither read nor written; a renamed key loses the stored value.
template <typename Settings, typename Visit>
void visitSettings(Settings& s, Visit visit)
{
    const QString table = QStringLiteral("TablePrintSetup");
    visit(table, "ByTemplate", s.ByTemplate);
    visit(table, "PrintTitleRows", s.PrintTitleRows);
    visit(table, "PrintTitleRowsFull", s.PrintTitleRowsFull);
    visit(table, "PrintTitleColumns", s.PrintTitleColumns);
    visit(table, "PrintBorderCols", s.PrintBorderCols);
    visit(table, "PrintBorderRows", s.PrintBorderRows);

    const QString page = QStringLiteral("PagePrintSetup");
    visit(page, "UseCommonPageParams", s.UseCommonPageParams);
    visit(page, "PrintPageOrientation", s.PrintPageOrientation);
    visit(page, "TopMargin", s.TopMargin);
    visit(page, "BottomMargin", s.BottomMargin);
    visit(page, "LeftMargin", s.LeftMargin);
    visit(page, "RightMargin", s.RightMargin);
    visit(page, "FontName", s.FontName);
    visit(page, "FontSize", s.FontSize);
    visit(page, "FitToPageWideUse", s.FitToPageWideUse);
    visit(page, "FitToPageWide", s.FitToPageWide);
}

} // namespace

PrintSettings PrintSettings::load()
{
    const IniFile file(fileName());
    PrintSettings settings;
    // The value a member already has, its default, is passed as the fallback for a missing key.
    // Whole numbers and the orientation share the last branch, by way of int.
    visitSettings(settings, [&]<typename Value>(const QString& section, const QString& key, Value& value) {
        if constexpr (std::is_same_v<Value, bool>)
            value = file.readBool(section, key, value);
        else if constexpr (std::is_same_v<Value, double>)
            value = file.readFloat(section, key, value);
        else if constexpr (std::is_same_v<Value, QString>)
            value = file.readString(section, key, value);
        else
            value = Value(file.readInteger(section, key, int(value)));
    });

    // The file may have been edited by hand, and texts cannot be measured without a font.
    if (settings.PrintPageOrientation != PageOrientation::Landscape)
        settings.PrintPageOrientation = PageOrientation::Portrait;
    if (settings.FontSize < 1)
        settings.FontSize = PrintSettings().FontSize;
    return settings;
}

void PrintSettings::save() const
{
    IniFile file(fileName());
    // Flags have no branch of their own here: true is written as the integer 1, false as 0.
    visitSettings(*this, [&]<typename Value>(const QString& section, const QString& key, const Value& value) {
        if constexpr (std::is_same_v<Value, double>)
            file.writeFloat(section, key, value);
        else if constexpr (std::is_same_v<Value, QString>)
            file.writeString(section, key, value);
        else
            file.writeInteger(section, key, int(value));
    });
    file.save();
}

TablePage PrintSettings::pageOf(const PageFacts& table) const
{
    const PageFacts own = UseCommonPageParams ? PageFacts() : table;
    // A margin counts as given even when it is 0, while an empty font name or a size of 0 is a
    // gap. With general settings of 2 cm and size 8, a table with left margin 0 and size 0 gets 0
    // cm and size 8.
    TablePage page{PrintPageOrientation,
                   own.leftMargin.value_or(LeftMargin),
                   own.topMargin.value_or(TopMargin),
                   own.rightMargin.value_or(RightMargin),
                   own.bottomMargin.value_or(BottomMargin),
                   own.fontName.value_or(QString()).isEmpty() ? FontName : *own.fontName,
                   own.fontSize > 0 ? *own.fontSize : FontSize};
    // Any other value, or none, leaves the general orientation in place.
    if (own.orientation == 0)
        page.orientation = PageOrientation::Portrait;
    else if (own.orientation == 1)
        page.orientation = PageOrientation::Landscape;
    return page;
}

PrintSettings& printSettings()
{
    // The caller gets a reference to this one object. When the program folder changes, the next
    // call loads over it, so references held elsewhere see the new values and unsaved changes are
    // gone.
    static PrintSettings settings;
    static QString folder;
    if (folder != GetAppDir()) {
        folder = GetAppDir();
        settings = PrintSettings::load();
    }
    return settings;
}

} // namespace office
