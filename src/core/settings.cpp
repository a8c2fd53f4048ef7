#include "core/settings.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/stored_color.h"
#include "core/text.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "platform/files/user_secret.h"

#include <QFileInfo>
#include <optional>
#include <type_traits>

namespace {

const char sys[] = "SysConfig";
const char table[] = "TableConfig";
const char service[] = "ServiceConfig";
const char view[] = "ViewConfig";
const char common[] = "CommonConfig";

void forEachFontSetting(const QString& prefix, FontSetting& font, int size, auto& visit)
{
    visit(table, prefix + "Name", font.name, "Arial");
    visit(table, prefix + "Charset", font.charset, FontCharset::Cyrillic);
    visit(table, prefix + "Size", font.size, size);
    visit(table, prefix + "BoldStyle", font.bold, false);
    visit(table, prefix + "ItalicStyle", font.italic, false);
    visit(table, prefix + "UnderlineStyle", font.underline, false);
    visit(table, prefix + "StrikeOutStyle", font.strikeOut, false);
}

/// The settings of ZentravConfig.ini: section, key, field and default.
void forEachSetting(t_program_settings& s, auto visit)
{
    visit(sys, "SysDataLevel", s.CurSysDataLevel, dlGrp);
    visit(sys, "OblID", s.OblID, "0");
    visit(sys, "GrpID", s.GrpID, "0");
    visit(sys, "TerID", s.TerID, "0");
    visit(sys, "NlpuID", s.NlpuID, "0");
    visit(sys, "NPodrazdID", s.NPodrazdID, "0");
    visit(sys, "ShowPodrazd", s.ShowPodrazd, true);
    visit(sys, "FilterLPUTree", s.FilterLPUTree, true);
    visit(sys, "DefaultYear", s.DefYear, QDate::currentDate().year());
    visit(sys, "EnableFormFilter", s.EnableFormFilter, false);
    visit(sys, "EnablePokFilter", s.EnablePokFilter, false);
    visit(sys, "UseProgramDBPath", s.UseProgramDBPath, true);
    visit(sys, "DBPath", s.DBPath, t_program_settings::programDatabasePath());

    visit(table, "EnableEvenStrColor", s.EnableEvenStrColor, true);
    visit(table, "EvenStrColor", s.EvenStrColor, QColor(215, 224, 244));
    forEachFontSetting("GridHeaderFont", s.GridHeaderFont, 8, visit);
    forEachFontSetting("GridDataFont", s.GridDataFont, 9, visit);
    visit(table, "DovShStrWidthDisp", s.DovShStrWidthDisp, true);
    visit(table, "FixedShStrWidthDisp", s.FixedShStrWidthDisp, false);
    visit(table, "AutoShStrWidthDisp", s.AutoShStrWidthDisp, true);
    visit(table, "FixedShStrWidthValueDisp", s.FixedShStrWidthValueDisp, 5);
    visit(table, "FixedShStrNameWidthValueDisp", s.FixedShStrNameWidthValueDisp, 40);
    visit(table, "DovShStrWidthPrn", s.DovShStrWidthPrn, true);
    visit(table, "FixedShStrWidthPrn", s.FixedShStrWidthPrn, false);
    visit(table, "AutoShStrWidthPrn", s.AutoShStrWidthPrn, true);
    visit(table, "FixedShStrWidthValuePrn", s.FixedShStrWidthValuePrn, 5);
    visit(table, "FixedShStrNameWidthValuePrn", s.FixedShStrNameWidthValuePrn, 40);
    visit(table, "DovWidthDisp", s.DovWidthDisp, true);
    visit(table, "FixedWidthDisp", s.FixedWidthDisp, false);
    visit(table, "MaxWidthDisp", s.MaxWidthDisp, false);
    visit(table, "AutoWidthDisp", s.AutoWidthDisp, true);
    visit(table, "FixedWidthValueDisp", s.FixedWidthValueDisp, 10);
    visit(table, "DovWidthPrn", s.DovWidthPrn, true);
    visit(table, "FixedWidthPrn", s.FixedWidthPrn, false);
    visit(table, "MaxWidthPrn", s.MaxWidthPrn, false);
    visit(table, "AutoWidthPrn", s.AutoWidthPrn, true);
    visit(table, "FixedWidthValuePrn", s.FixedWidthValuePrn, 10);

    visit(service, "EditDov", s.EditDov, true);
    visit(service, "SameKeys", s.SameKeys, true);
    visit(service, "auto_login", s.auto_login, false);
    visit(service, "login_user_name", s.login_user_name, "");
    visit(service, "login_user_pass", s.login_user_pass, "");
    visit(service, "login_user_role", s.login_user_role, "");
    visit(service, "AutoConfirmTableChanges", s.AutoConfirmTableChanges, false);
    visit(service, "CheckForInetUpdates", s.CheckForInetUpdates, false);
    visit(service, "CheckForDirectoryInetUpdates", s.CheckForDirectoryInetUpdates, false);
    visit(service, "UseFirstRow", s.UseFirstRow, false);
    visit(service, "UpdateSite", s.UpdateSite, "");

    visit(view, "TreeViewFontSize", s.TreeViewFontSize, 9);
    visit(view, "ShowEditForm", s.ShowEditForm, false);
    visit(view, "ProgPath", s.ProgPath, true);

    visit(common, "LanguageForUse", s.LanguageForUse, "uk");
    visit(common, "OfficePackage", s.OfficePackage, OfficeSuite::MicrosoftOffice);
    visit(common, "TableRowsSequentialNumbering", s.TableRowsSequentialNumbering, false);
    visit(common, "PokRowsSequentialNumbering", s.PokRowsSequentialNumbering, false);
    visit(common, "SortOblLPUTree", s.SortOblLPUTree, TreeOrder::ByCode);
    visit(common, "SortGrpLPUTree", s.SortGrpLPUTree, TreeOrder::ByCode);
    visit(common, "SortTerLPUTree", s.SortTerLPUTree, TreeOrder::ByCode);
    visit(common, "SortLPULPUTree", s.SortLPULPUTree, TreeOrder::ByCode);
    visit(common, "SortPodrLPUTree", s.SortPodrLPUTree, TreeOrder::ByCode);
    visit(common, "ShowOblNodeCodeLPUTree", s.ShowOblNodeCodeLPUTree, false);
    visit(common, "ShowGrpNodeCodeLPUTree", s.ShowGrpNodeCodeLPUTree, false);
    visit(common, "ShowTerNodeCodeLPUTree", s.ShowTerNodeCodeLPUTree, false);
    visit(common, "ShowLPUNodeCodeLPUTree", s.ShowLPUNodeCodeLPUTree, false);
    visit(common, "ShowPodrNodeCodeLPUTree", s.ShowPodrNodeCodeLPUTree, false);
    visit(common, "NodeCodePositionLPUTree", s.NodeCodePositionLPUTree, NodeCodePosition::RightInBrackets);
    visit(common, "SortTableTreeMode", s.SortTableTreeMode, TreeOrder::ByCode);
    visit(common, "ShowFormNodeCodeTableTree", s.ShowFormNodeCodeTableTree, false);
    visit(common, "ShowTableNodeCodeTableTree", s.ShowTableNodeCodeTableTree, false);
    visit(common, "NodeCodePositionTableTree", s.NodeCodePositionTableTree, NodeCodePosition::RightInBrackets);
    visit(common, "SortRozTreeMode", s.SortRozTreeMode, TreeOrder::ByCode);
    visit(common, "ShowFormNodeCodeRozTree", s.ShowFormNodeCodeRozTree, false);
    visit(common, "ShowRozNodeCodeRozTree", s.ShowRozNodeCodeRozTree, false);
    visit(common, "NodeCodePositionRozTree", s.NodeCodePositionRozTree, NodeCodePosition::RightInBrackets);
    visit(common, "LastDBBackup", s.LastDBBackup, QDate(1899, 12, 30));
    visit(common, "allowsShortPokNames", s.allowsShortPokNames, false);
    visit(common, "AutoScaleFont", s.AutoScaleFont, true);
    visit(common, "skipYearToCheck", s.skipYearToCheck, 0);
    visit(common, "failedProgramUpdate", s.failedProgramUpdate, false);
    visit(common, "GridRowHeight", s.GridRowHeight, 7);
}

struct Reader
{
    const IniFile& ini;

    void operator()(const char* section, const QString& key, QString& field, const QString& fallback) const
    {
        field = ini.readString(section, key, fallback);
    }
    void operator()(const char* section, const QString& key, bool& field, bool fallback) const
    {
        field = ini.readBool(section, key, fallback);
    }
    void operator()(const char* section, const QString& key, int& field, int fallback) const
    {
        field = ini.readInteger(section, key, fallback);
    }
    void operator()(const char* section, const QString& key, double& field, double fallback) const
    {
        field = ini.readFloat(section, key, fallback);
    }
    /// A number out of the enumeration's range is kept, so that writing the file back leaves it as it was.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(const char* section, const QString& key, Enum& field, Enum fallback) const
    {
        field = Enum(ini.readInteger(section, key, int(fallback)));
    }
    void operator()(const char* section, const QString& key, TSysDataLevel& field, TSysDataLevel fallback) const
    {
        const int level = ini.readInteger(section, key, fallback);
        field = level >= dlUkr && level <= dlGrp ? TSysDataLevel(level) : fallback;
    }
    void operator()(const char* section, const QString& key, QColor& field, const QColor& fallback) const
    {
        field = colorFromStored(ini.readInteger(section, key, storedColor(fallback)));
    }
    void operator()(const char* section, const QString& key, QDate& field, QDate fallback) const
    {
        const QDate date = QDate::fromString(GetLeft(ini.readString(section, key), u" "), "d.M.yyyy");
        field = date.isValid() ? date : fallback;
    }
};

struct Writer
{
    IniFile& ini;

    void operator()(const char* section, const QString& key, const auto& field, const auto&) const
    {
        ini.writeString(section, key, text(field));
    }

    static QString text(const QString& value) { return value; }
    static QString text(int value) { return QString::number(value); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static QString text(Enum value) { return QString::number(int(value)); }
    static QString text(double value) { return QString::number(value, 'g', 15); }
    static QString text(const QColor& value) { return text(storedColor(value)); }
    static QString text(QDate value) { return dateText(value); }
};

IniFile openForReading(const QString& path, TextEncoding encoding)
{
    IniFile ini(path, encoding);
    if (!ini.readError().isEmpty())
        LogStr(ini.readError());
    return ini;
}

/// Nothing when the file cannot be read.
std::optional<QStringList> readList(const QString& name)
{
    const QString path = GetFormStorageIniFileName(name);
    try {
        if (!QFileInfo::exists(path))
            writeLines(path, {});
        return readLines(path);
    } catch (const FileError& error) {
        LogStr(error.what());
        return std::nullopt;
    }
}

/// A filter whose list cannot be read is off, since an empty list would hide every table.
void readFilter(const QString& name, QStringList& list, bool& enabled)
{
    const std::optional<QStringList> stored = readList(name);
    list = stored.value_or(QStringList());
    enabled = enabled && stored;
}

} // namespace

QFont FontSetting::font() const
{
    QFont result(name, size, bold ? QFont::Bold : QFont::Normal, italic);
    result.setUnderline(underline);
    result.setStrikeOut(strikeOut);
    return result;
}

void FontSetting::setFont(const QFont& font)
{
    *this = {font.family(), charset, font.pointSize(), font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

t_program_settings::t_program_settings()
    : ConfigFileName(GetFormStorageIniFileName("ZentravConfig"))
    , ConfigFileNameU(GetFormStorageIniFileName("ZentravConfigU"))
{
    ReadConfigIni();
}

QString t_program_settings::programDatabasePath()
{
    return resolvePath(GetAppDir() + "Zentrav.gdb");
}

void t_program_settings::ReadConfigIni()
{
    RootNodeAlternateName = openForReading(ConfigFileNameU, TextEncoding::Utf8)
                                .readString(common, "RootNodeAlternateName", QObject::tr("Україна"));

    const IniFile ini = openForReading(ConfigFileName, TextEncoding::Ansi);
    forEachSetting(*this, Reader{ini});
    AdminPassword = ini.readString(service, "AdminPassword", "plonkwire");
    EditDovCode = ini.readString(service, "EditDovCode", "73806");
    WebAddress = ini.readString(service, "WebAddress");
    Contacts = ini.readString(service, "Contacts");
    login_user_pass = unprotectSecret(login_user_pass);
    if (UseProgramDBPath)
        DBPath = programDatabasePath();

    readFilter("FormList", FormList, EnableFormFilter);
    readFilter("PokList", PokList, EnablePokFilter);
}

void t_program_settings::WriteConfigIni() const
{
    IniFile national(ConfigFileNameU, TextEncoding::Utf8);
    national.writeString(common, "RootNodeAlternateName", RootNodeAlternateName);
    national.save();

    writeLines(GetFormStorageIniFileName("FormList"), FormList);
    writeLines(GetFormStorageIniFileName("PokList"), PokList);

    t_program_settings stored = *this;
    stored.login_user_pass = protectSecret(login_user_pass);
    if (UseProgramDBPath)
        stored.DBPath = programDatabasePath();
    IniFile ini(ConfigFileName);
    forEachSetting(stored, Writer{ini});
    ini.save();
}

QString storedLanguage()
{
    return openForReading(GetFormStorageIniFileName("ZentravConfig"), TextEncoding::Ansi)
        .readString(common, "LanguageForUse", "uk");
}

t_program_settings& get_program_settings()
{
    static t_program_settings settings;
    return settings;
}
