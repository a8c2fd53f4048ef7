/*
 * Holds one constant row for each command, with its kind, name, caption and further data, and
 * arranges the commands into the main menus. Lookup and layout are separate: commandInfo finds a
 * row by its Command value, while menuLayout returns Command values in groups, so a caller joins
 * the two through that value. Captions are stored as source text and translated when caption() is
 * called, which lets the table be constexpr. A new command needs an enumerator, a row here and, if
 * a menu is to show it, a place in menuLayout.
 */
#include "core/commands.h"

#include "core/settings.h"

#include <QObject>
#include <algorithm>

namespace {

using enum Command;
using enum CommandKind;
using enum WindowLife;

// The fields are positional, so a row that ends in Kept has to write the number before it, even
// when that is 0. The number is not the row's place: 14 and 15 stand between 4 and 5.
// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is;
// its context must stay QObject because caption() looks the text up with QObject::tr. Captions are
// not unique: PrintSetupAct and PrintSetupStatAct share theirs, so rows are told apart by command
// or name.
constexpr CommandInfo commands[] = {
    {LPZDov, Directory, "LPZDov", QT_TRANSLATE_NOOP("QObject", "Область, група, територія, ЛПЗ, підрозділ"),
     "view-list-tree"},
    {LPZTypesDov, Directory, "LPZTypesDov", QT_TRANSLATE_NOOP("QObject", "Типи ЛПЗ"), ""},
    {PodrazdTypeDov, Directory, "PodrazdTypeDov", QT_TRANSLATE_NOOP("QObject", "Тип підрозділу"), ""},
    {RozDov, Directory, "RozDov", QT_TRANSLATE_NOOP("QObject", "Розрізи"), "view-split-left-right"},
    {FormDov, Directory, "FormDov", QT_TRANSLATE_NOOP("QObject", "Форми"), "view-form"},

    {TableRowColumnDov, TableDirectory, "TableRowColumnDov",
     QT_TRANSLATE_NOOP("QObject", "Таблиці, назви рядків та стовпців"), "view-list-details"},
    {TablDov, TableDirectory, "TablDov", QT_TRANSLATE_NOOP("QObject", "Таблиці"), "table"},
    {SrasDov, TableDirectory, "SrasDov", QT_TRANSLATE_NOOP("QObject", "Назви рядків"), "edit-table-insert-row-below"},
    {ColNazvDov, TableDirectory, "ColNazvDov", QT_TRANSLATE_NOOP("QObject", "Назви стовпців"),
     "edit-table-insert-column-right"},
    {CONDov, TableDirectory, "CONDov", QT_TRANSLATE_NOOP("QObject", "Алгоритми контролів"), "task-complete"},
    {PokDov, TableDirectory, "PokDov", QT_TRANSLATE_NOOP("QObject", "Алгоритми розрахунку показників"),
     "insert-math-expression", 0, Kept},
    {F47Dov, TableDirectory, "F47Dov", QT_TRANSLATE_NOOP("QObject", "Алгоритми формування форми №47"), "code-function"},

    {ShowTables, Report, "ShowTables", QT_TRANSLATE_NOOP("QObject", "Перегляд та редагування таблиць"),
     "document-edit"},
    {ShowPok, Report, "ShowPok", QT_TRANSLATE_NOOP("QObject", "Розрахунок показників"), "office-chart-line", 0, Kept},
    {ShowF47, Report, "ShowF47", QT_TRANSLATE_NOOP("QObject", "Формування форми №47"), "run-build", 0, Kept},
    {ControlDataTablesAct, Report, "ControlDataTablesAct",
     QT_TRANSLATE_NOOP("QObject", "Контроль наявності інформації"), "view-task", 0, Kept},
    {SummaryAct, Report, "SummaryAct", QT_TRANSLATE_NOOP("QObject", "Зведені таблиці"), "view-group"},
    {RTablesAct, Report, "RTablesAct", QT_TRANSLATE_NOOP("QObject", "Розроблювальні таблиці"), "view-list-details", 0,
     Kept},
    {DifTablAct, Report, "DifTablAct", QT_TRANSLATE_NOOP("QObject", "Різниця зводів"), "vcs-diff", 0, Kept},
    {RecodeTablAct, Report, "RecodeTablAct", QT_TRANSLATE_NOOP("QObject", "Перекодування таблиць"), "edit-find-replace",
     0, Kept},
    {CopyTablAct, Report, "CopyTablAct", QT_TRANSLATE_NOOP("QObject", "Копіювання таблиць"), "edit-copy", 0, Kept},
    {DeleteTablAct, Report, "DeleteTablAct", QT_TRANSLATE_NOOP("QObject", "Видалення таблиць"), "edit-delete", 0, Kept},
    {PrintTableListAct, Report, "PrintTableListAct", QT_TRANSLATE_NOOP("QObject", "Друк списку таблиць"),
     "document-print", 0, Kept},
    {SummaryTablesAct, Report, "SummaryTablesAct", QT_TRANSLATE_NOOP("QObject", "Зведені таблиці (попередня версія)"),
     "", 0, Kept},
    {SummaryRozTablesAct, Report, "SummaryRozTablesAct",
     QT_TRANSLATE_NOOP("QObject", "Звід по розрізу (попередня версія)"), "", 0, Kept},

    {SrvReserve, Service, "SrvReserve", QT_TRANSLATE_NOOP("QObject", "Резервування бази даних"), "archive-insert", 1},
    {SrvRestore, Service, "SrvRestore", QT_TRANSLATE_NOOP("QObject", "Відновлення бази даних"), "archive-extract", 2},
    {SrvFix, Service, "SrvFix", QT_TRANSLATE_NOOP("QObject", "Корегування бази даних"), "tools", 3},
    {FixDBAct, Service, "FixDBAct", QT_TRANSLATE_NOOP("QObject", "Перевірка бази даних"), "tools-check-spelling", 4,
     Kept},
    {RenameFormAct, Service, "RenameFormAct",
     QT_TRANSLATE_NOOP("QObject", "Перекодування кодів форм/таблиць в довідниках"), "edit-rename", 14},
    {DeleteFormAct, Service, "DeleteFormAct", QT_TRANSLATE_NOOP("QObject", "Видалення опису форм/таблиць в довідниках"),
     "edit-delete", 15},
    {CreateTbl, Service, "CreateTbl", QT_TRANSLATE_NOOP("QObject", "Створення, очистка та видалення таблиць"),
     "insert-table", 5, Kept},
    {ImportTbl, Service, "ImportTbl", QT_TRANSLATE_NOOP("QObject", "Імпорт (відновлення) таблиць"), "document-import",
     6, Kept},
    {ExportTbl, Service, "ExportTbl", QT_TRANSLATE_NOOP("QObject", "Експорт (копіювання) таблиць"), "document-export",
     7, Kept},
    {ControlDataDBFAct, Service, "ControlDataDBFAct",
     QT_TRANSLATE_NOOP("QObject", "Обробка даних в DBF-файлах (наявність, імпорт, перекодування)"), "document-multiple",
     8},
    {ImportSysTablesAct, Service, "ImportSysTablesAct", QT_TRANSLATE_NOOP("QObject", "Імпорт (відновлення) довідників"),
     "document-import", 9, Kept},
    {ExportSysTablesAct, Service, "ExportSysTablesAct", QT_TRANSLATE_NOOP("QObject", "Експорт (копіювання) довідників"),
     "document-export", 10, Kept},
    {ImportDov, Service, "ImportDov", QT_TRANSLATE_NOOP("QObject", "Імпорт довідників з \"Зентраву\" (DOS)"),
     "document-import", 0, Kept},
    {UpdateBySetupAct, Service, "UpdateBySetupAct", QT_TRANSLATE_NOOP("QObject", "Оновлення програми"), "download", 12},
    {UpdateProgAct, Service, "UpdateProgAct", QT_TRANSLATE_NOOP("QObject", "Оновлення довідників"), "view-refresh", 11},
    {EditUsers, Service, "EditUsers", QT_TRANSLATE_NOOP("QObject", "Права користувачів"), "system-users"},
    {Config, Service, "Config", QT_TRANSLATE_NOOP("QObject", "Конфігурація"), "configure"},
    {PrintSetupAct, Service, "PrintSetupAct", QT_TRANSLATE_NOOP("QObject", "Параметри друку"), "document-properties"},
    {PrintSetupStatAct, Service, "PrintSetupStatAct", QT_TRANSLATE_NOOP("QObject", "Параметри друку"),
     "document-properties"},

    {ActionAbout, Service, "ActionAbout", QT_TRANSLATE_NOOP("QObject", "Про програму"), "help-about"},
    {OpenDoc0Act, Service, "OpenDoc0Act", QT_TRANSLATE_NOOP("QObject", "Зміни в программі"), ""},
    {OpenDoc1Act, Service, "OpenDoc1Act", QT_TRANSLATE_NOOP("QObject", "Посібник користувача"), "help-contents"},
    {OpenDoc2Act, Service, "OpenDoc2Act",
     QT_TRANSLATE_NOOP("QObject", "Інструкція з встановлення та оновлення програми, довідників"), ""},
    {OpenDoc3Act, Service, "OpenDoc3Act",
     QT_TRANSLATE_NOOP("QObject", "Інструкція з встановлення мережевої версії програми"), ""},
    {OpenWebAct, Service, "OpenWebAct", "", "globe"},
    {CheckForNewVersionAct, Service, "CheckForNewVersionAct",
     QT_TRANSLATE_NOOP("QObject", "Перевірити наявність нової версії програми"), ""},
    {CheckForNewDirectoryVersionAct, Service, "CheckForNewDirectoryVersionAct",
     QT_TRANSLATE_NOOP("QObject", "Перевірити наявність нової версії довідників"), ""},
    {ExitAct, Service, "ExitAct", QT_TRANSLATE_NOOP("QObject", "Вихід"), ""},
};
// This counts on ExitAct being the last enumerator and on values that run from 0 without gaps: its
// value plus one is then the number of commands. A command added before it without a row here
// stops the build.
static_assert(std::size(commands) == size_t(ExitAct) + 1);

} // namespace

QString CommandInfo::caption() const
{
    // The web command shows the address from the settings, so its row has no source text and the
    // address is not translated. Setting and translation are read at each call; a caption taken
    // earlier does not follow a later change of either.
    return command == OpenWebAct ? get_program_settings().WebAddress : QObject::tr(sourceText);
}

const CommandInfo& commandInfo(Command command)
{
    // Rows are found by value, not by index, so they may stand in any order. The result is
    // dereferenced without a test for the end, which relies on each command having its row. The
    // reference points into the static table and stays valid for the whole run.
    return *std::ranges::find(commands, command, &CommandInfo::command);
}

// Each inner list is one group of commands. The groups are written out and not derived from
// CommandKind: the help commands are of kind Service, and the directories menu mixes Directory
// with TableDirectory. ExitAct, PrintSetupAct and PrintSetupStatAct are in none of these menus.
// The flag matters only for the reports menu.
MenuLayout menuLayout(MainMenu menu, bool withPreviousSummaries)
{
    switch (menu) {
    case MainMenu::Directories:
        return {QObject::tr("Довідники"),
                {{LPZDov, LPZTypesDov, PodrazdTypeDov, RozDov, FormDov},
                 {TableRowColumnDov, TablDov, SrasDov, ColNazvDov},
                 {CONDov, PokDov, F47Dov}}};
    case MainMenu::Reports:
        // The two layouts differ only in the third group, which here has five commands instead of
        // three: SummaryTablesAct and SummaryRozTablesAct are added. The other groups are written
        // twice, so a change to one belongs in both.
        if (withPreviousSummaries)
            return {QObject::tr("Звітність"),
                    {{ShowTables, ShowPok, ShowF47},
                     {ControlDataTablesAct},
                     {SummaryAct, SummaryTablesAct, RTablesAct, DifTablAct, SummaryRozTablesAct},
                     {RecodeTablAct, CopyTablAct, DeleteTablAct},
                     {PrintTableListAct}}};
        return {QObject::tr("Звітність"),
                {{ShowTables, ShowPok, ShowF47},
                 {ControlDataTablesAct},
                 {SummaryAct, RTablesAct, DifTablAct},
                 {RecodeTablAct, CopyTablAct, DeleteTablAct},
                 {PrintTableListAct}}};
    case MainMenu::Service:
        return {QObject::tr("Сервіс"),
                {{SrvReserve, SrvRestore, SrvFix},
                 {FixDBAct},
                 {RenameFormAct, DeleteFormAct},
                 {CreateTbl, ImportTbl, ExportTbl},
                 {ControlDataDBFAct},
                 {ImportSysTablesAct, ExportSysTablesAct, ImportDov},
                 {UpdateBySetupAct, UpdateProgAct},
                 {EditUsers, Config}}};
    // Help leaves the switch and gets the return after it, so every path returns a value. Without
    // a default label, a compiler that warns about unhandled enumerators can report a new menu,
    // which would get the help layout until it has its own case.
    case MainMenu::Help:
        break;
    }
    return {QObject::tr("Допомога"),
            {{ActionAbout},
             {OpenDoc0Act},
             {OpenDoc1Act, OpenDoc2Act, OpenDoc3Act},
             {OpenWebAct, CheckForNewVersionAct, CheckForNewDirectoryVersionAct}}};
}
