#pragma once

#include "core/trees/node_style.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QStringList>

/// The level of the network at which the installation works.
enum TSysDataLevel { dlUkr = 0, dlObl = 1, dlGrp = 2 };

/// The office package that spreadsheets go to. Our own workbook stands for Microsoft Office.
enum class OfficeSuite { MicrosoftOffice = 0, OpenOffice = 1 };

/// Where a tree's captions show the codes, when they show them.
enum class NodeCodePosition { RightInBrackets = 0, Left = 1 };

/// The Windows character set of a stored font. The program does not use it and keeps whatever number the file holds.
enum class FontCharset { Cyrillic = 204 };

/// A font as it is stored. The name stays as it is when this machine has no such font.
struct FontSetting
{
    QString name;
    FontCharset charset;
    int size;
    bool bold, italic, underline, strikeOut;

    QFont font() const;
    void setFont(const QFont& font);

    bool operator==(const FontSetting&) const = default;
};

/// Everything the user can set, kept in four files of the folder Ini. Change the fields and call WriteConfigIni.
/// It is a plain value, so a copy serves to undo changes. Sections, keys and defaults are in settings.cpp.
class t_program_settings
{
public:
    /// Reads the files. What is missing, unreadable or does not parse gets its default.
    t_program_settings();

    /// Writes every setting, keeping the keys it does not know. Throws FileError.
    void WriteConfigIni() const;

    /// Zentrav.gdb in the program folder.
    static QString programDatabasePath();

    QString ConfigFileName, ConfigFileNameU;

    bool UseProgramDBPath;
    QString DBPath;
    /// "uk", "ru" or "az".
    QString LanguageForUse;

    TSysDataLevel CurSysDataLevel;
    /// The installation's own place in the network; "0" for none.
    QString OblID, GrpID, TerID, NlpuID, NPodrazdID;
    bool ShowPodrazd, FilterLPUTree;
    int DefYear;

    bool auto_login;
    QString login_user_name, login_user_pass, login_user_role;
    /// These are the installation's to set in the file; the program never writes them.
    QString AdminPassword, EditDovCode, WebAddress, Contacts;
    /// The root of the maker's site that publishes new versions, "https://…"; empty: no internet checks.
    QString UpdateSite;

    /// Table codes, each written as an SQL string literal.
    QStringList FormList, PokList;
    bool EnableFormFilter, EnablePokFilter;

    int TreeViewFontSize;
    bool EnableEvenStrColor;
    QColor EvenStrColor;
    FontSetting GridHeaderFont, GridDataFont;
    int GridRowHeight;
    bool AutoScaleFont;

    // Widths of the data columns, on the screen and in print.
    bool DovWidthDisp, FixedWidthDisp, MaxWidthDisp, AutoWidthDisp;
    bool DovWidthPrn, FixedWidthPrn, MaxWidthPrn, AutoWidthPrn;
    double FixedWidthValueDisp, FixedWidthValuePrn;

    // Widths of the row number and the row name.
    bool DovShStrWidthDisp, FixedShStrWidthDisp, AutoShStrWidthDisp;
    bool DovShStrWidthPrn, FixedShStrWidthPrn, AutoShStrWidthPrn;
    double FixedShStrWidthValueDisp, FixedShStrNameWidthValueDisp;
    double FixedShStrWidthValuePrn, FixedShStrNameWidthValuePrn;

    bool AutoConfirmTableChanges, CheckForInetUpdates, CheckForDirectoryInetUpdates, UseFirstRow;
    OfficeSuite OfficePackage;
    QString RootNodeAlternateName;
    bool TableRowsSequentialNumbering, PokRowsSequentialNumbering;

    /// The order of each level of the network tree.
    TreeOrder SortOblLPUTree, SortGrpLPUTree, SortTerLPUTree, SortLPULPUTree, SortPodrLPUTree;
    /// By code or by name only.
    TreeOrder SortTableTreeMode, SortRozTreeMode;
    bool ShowOblNodeCodeLPUTree, ShowGrpNodeCodeLPUTree, ShowTerNodeCodeLPUTree, ShowLPUNodeCodeLPUTree,
        ShowPodrNodeCodeLPUTree;
    bool ShowFormNodeCodeTableTree, ShowTableNodeCodeTableTree, ShowFormNodeCodeRozTree, ShowRozNodeCodeRozTree;
    NodeCodePosition NodeCodePositionLPUTree, NodeCodePositionTableTree, NodeCodePositionRozTree;

    bool EditDov, SameKeys, ShowEditForm, ProgPath, allowsShortPokNames, failedProgramUpdate;
    /// 30.12.1899 when no monthly archive has been made.
    QDate LastDBBackup;
    /// The year for which the user chose to keep an older default year; 0 for none.
    int skipYearToCheck;

private:
    void ReadConfigIni();
};

/// The live settings, read at the first call.
t_program_settings& get_program_settings();

/// The stored interface language, read alone: the translation must be in place before the settings are read, since
/// some of their defaults are texts.
QString storedLanguage();
