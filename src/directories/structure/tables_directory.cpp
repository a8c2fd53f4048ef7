/*
 * Describes the STABLES directory to the directory frame and keeps a table's description in step
 * with the data table it stands for. A record passes through checkTable, which normalises it and
 * then runs the structure, page and code checks in turn; the first refusal ends the check.
 * Deleting takes two calls: confirmTableDeletion asks and looks for dependent names, then
 * deleteTable drops the data table before it erases the row. offerRecreation compares data tables
 * with their descriptions and rebuilds the mismatched ones once the user agrees.
 */
#include "directories/structure/tables_directory.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/grid/print_formats.h"
#include "core/messages.h"
#include "core/report/data_table.h"
#include "core/report/table_cache.h"
#include "core/settings.h"
#include "directories/frame/lookups.h"
#include "directories/structure/data_table_utils.h"
#include "directories/structure/directory_dependencies.h"

#include <stdexcept>

namespace directories {

namespace {

using FieldTexts = std::initializer_list<std::pair<const char*, QString>>;

// Used by checkChangedCode and by the directory's duplicateMessage, so a repeated code is reported
// in the same words either way.
QString duplicateTableText()
{
    return QObject::tr("Таблиця з таким шифром вже існує.");
}

// Goes through the messages in the order given, so the first blank field is the one reported. An
// empty result means that nothing was blank.
std::optional<Refusal> firstEmpty(const DirectoryRecord& table, FieldTexts messages)
{
    for (const auto& [field, message] : messages) {
        if (table.isBlank(field))
            return Refusal{message, field};
    }
    return {};
}

std::optional<Refusal> checkStructure(const DirectoryRecord& table)
{
    // The form comes first: isTableCodeCorrect is false for an empty form, and the user would be
    // told that the table code is wrong.
    if (table.isBlank("SHIFR"))
        return Refusal{QObject::tr("Необхідно вибрати форму для таблиці!"), "SHIFR"};
    if (!isTableCodeCorrect(table.text("SHIFR"), table.text("TABL")))
        return Refusal{QObject::tr("Невірно задано значення коду таблиці!"), "TABL"};
    // The result of reportTableCodeFault is dereferenced unchecked, which relies on it giving a
    // text for any name that isProgramObjectName accepts.
    if (isProgramObjectName(table.text("TABL")))
        return Refusal{*reportTableCodeFault(table.text("TABL")), "TABL"};
    return firstEmpty(
        table, {{"NAZV", QObject::tr("Не вказана назва таблиці!")},
                {"KSTROK", QObject::tr("Не вказана кількість рядків таблиці!")},
                {"KGRAF", QObject::tr("Не вказана кількість граф таблиці!")},
                {"LEN", QObject::tr("Не вказана довжина графи таблиці!")},
                {"KZPT", QObject::tr("Не вказана кількість десяткових знаків графи!")},
                {"DLSHSTRD", QObject::tr("Не вказана ширина стовбцю \"№ п/п\" розшифровки рядків для дисплея!")},
                {"DLD", QObject::tr("Не вказана ширина стовбцю \"Найменування\" розшифровки рядків для дисплея!")},
                {"DLSHSTRP", QObject::tr("Не вказана ширина стовбцю \"№ п/п\" розшифровки рядків для друку!")},
                {"DLP", QObject::tr("Не вказана ширина стовбцю \"Найменування\" розшифровки рядків для друку!")}});
}

std::optional<Refusal> checkPage(const DirectoryRecord& table)
{
    // The second text of a pair is not a whole message here but the name of the side, put in place
    // of %1.
    for (const auto& [field, side] : FieldTexts{{"TMARGIN", QObject::tr("верхнього")},
                                                {"BMARGIN", QObject::tr("нижнього")},
                                                {"LMARGIN", QObject::tr("лівого")},
                                                {"RMARGIN", QObject::tr("правого")}}) {
        if (!CheckMarginCorrect(table.text(field)))
            return Refusal{QObject::tr("Невірно задано значення %1 поля!").arg(side), field};
    }
    return firstEmpty(table, {{"FONTNAME", QObject::tr("Не вказано назва шрифту!")},
                              {"FONTSIZE", QObject::tr("Не вказано значення розміру шрифту!")}});
}

// Call this for a code that is new or has changed. An unchanged code already belongs to the record
// itself, and the search for its form would find that record and report a duplicate.
std::optional<Refusal> checkChangedCode(const DirectoryRecord& table)
{
    QString message;
    // The old code is looked up, since existing row and column names refer to that one. A new
    // record has no such names to lose. The refusal carries the message filled in by the call and
    // points at no field.
    if (!table.isNew() && TDirectoryDependencies::isTableDirectoryDependenciesExists(table.oldText("TABL"), message))
        return Refusal{message};
    // Under another form too: the two descriptions would share one data table.
    if (!formOfTable(table.text("TABL")).isEmpty())
        return Refusal{duplicateTableText(), "TABL"};
    return {};
}

// The record is not const because the check also corrects it: the code's case, the precision and
// the flags are changed in place.
std::optional<Refusal> checkTable(DirectoryRecord& table)
{
    // Must come before checkStructure, where isTableCodeCorrect refuses lower-case letters. With
    // the form "AB", a typed "abx001" becomes "ABX001", which begins with the form and has four
    // characters after it.
    if (table.hasChanged("TABL"))
        table.set("TABL", table.text("TABL").toUpper());
    if (auto refusal = checkStructure(table))
        return refusal;
    if (auto refusal = checkPage(table))
        return refusal;

    // Comes after the checks for blanks: it writes numbers into LEN and KZPT whatever they held,
    // so called earlier it would hide a blank field from checkStructure.
    fitPrecision(table);
    // Leaves 0 or 1 in both flags: a 5 or a -1 becomes 1.
    for (const char* flag : {"PRKODIR", "PRVGR"})
        table.set(flag, int(table.integer(flag) != 0));
    return table.hasChanged("TABL") ? checkChangedCode(table) : std::nullopt;
}

// Turns the stored digit into a word for the grid; a value other than 0 or 1 gives an empty text.
QString orientationText(const MemTable& tables, int row)
{
    const QString stored = tables.text(row, "ORIENT");
    return stored == u'0' ? QObject::tr("Книжна") : stored == u'1' ? QObject::tr("Альбомна") : QString();
}

QList<GridColumn> tableColumns()
{
    const auto shown = [](const char* field, const QString& title, int width, int printWidth, int decimals = -1) {
        return GridColumn{
            .field = field, .title = title, .width = width, .printWidth = printWidth, .decimals = decimals};
    };
    const auto hidden = [](const char* field, const QString& title) {
        return GridColumn{.field = field, .title = title, .visible = false};
    };
    QList<GridColumn> columns{
        shown("SHIFR", QObject::tr("Форма"), 60, 125),
        shown("TABL", QObject::tr("Код"), 90, 160),
        shown("NAZV", QObject::tr("Назва"), 300, 1000),
        shown("KSTROK", QObject::tr("Структура|К-ть рядків"), 0, 120),
        shown("KGRAF", QObject::tr("Структура|К-ть граф"), 0, 165),
        shown("LEN", QObject::tr("Структура|Довжина графи"), 0, 160),
        shown("KZPT", QObject::tr("Структура|К-ть десят. знаків"), 0, 115),
        shown("NSH", QObject::tr("Код розшифровки граф"), 0, 180),
        shown("NRASTR", QObject::tr("Код розшифровки рядків"), 0, 185),
        shown("DLSHSTRD", QObject::tr("Ширина стовпців розшифровки рядків|дисплей|№ п/п"), 0, 110, 2),
        shown("DLD", QObject::tr("Ширина стовпців розшифровки рядків|дисплей|Найменування"), 0, 175, 2),
        shown("DLSHSTRP", QObject::tr("Ширина стовпців розшифровки рядків|друк|№ п/п"), 0, 110, 2),
        shown("DLP", QObject::tr("Ширина стовпців розшифровки рядків|друк|Найменування"), 0, 175, 2),
        hidden("DL2", QObject::tr("Довжина розшифровки рядку 2")),
        hidden("KGRL1", QObject::tr("К-ть граф листа 1")),
        hidden("KGRL2", QObject::tr("К-ть граф листа 2")),
        hidden("KGRL3", QObject::tr("К-ть граф листа 3")),
        shown("PRKODIR", QObject::tr("Ознака|Перекодування"), 0, 180),
        shown("PRVGR", QObject::tr("Ознака|Розрахунку всіх граф"), 0, 180),
        shown("ORIENT", QObject::tr("Орієнтація"), 90, 165),
        shown("TMARGIN", QObject::tr("Поля|Верхнє"), 0, 130, 2),
        shown("BMARGIN", QObject::tr("Поля|Нижнє"), 0, 120, 2),
        shown("LMARGIN", QObject::tr("Поля|Ліве"), 0, 90, 2),
        shown("RMARGIN", QObject::tr("Поля|Праве"), 0, 115, 2),
        shown("FONTNAME", QObject::tr("Шрифт|Назва"), 110, 260),
        shown("FONTSIZE", QObject::tr("Шрифт|Розмір"), 0, 125),
    };

    // Gives a reference into `columns`, so the list must not grow while one is in use. The field
    // has to be among those listed above, because the index found is used unchecked.
    const auto column = [&](const char* field) -> GridColumn& { return columns[findColumn(columns, field)]; };
    for (const char* field : {"SHIFR", "ORIENT", "FONTNAME"})
        column(field).readOnly = true;
    column("SHIFR").filterValues = formCodes;
    column("TABL").filterValues = tableCodes;
    // Changes what the cell shows, while the record goes on holding the digit. That is also why
    // ORIENT is read-only in the grid: a typed word would not be a stored value.
    column("ORIENT").displayText = orientationText;
    column("ORIENT").alignment = Qt::AlignLeft;
    return columns;
}

/// A row that an older import stored under the name of one of the program's own tables, or of a table of another kind,
/// has no data table: deleting the row leaves that table alone.
std::optional<TableCode> existingDataTable(const DirectoryRecord& table)
{
    // The order matters: the keys can be looked at only once the code has been parsed and the
    // table is known to exist.
    const auto code = TableCode::parse(table.text("TABL"));
    if (!code || isProgramObjectName(code->text()) || !TableExists(code->text()))
        return std::nullopt;
    return hasDataTableKeys(GetReadTransaction(), *code) ? code : std::nullopt;
}

} // namespace

// NZAG, DLGRSH and STR1 to STR4 are read by the query though the grid has no columns for them. The
// defaults fill what checkStructure and checkPage require, apart from SHIFR, TABL and NAZV, so
// those three are what the user must supply in a new record. A new check for blanks needs a
// default here too, or new records will be refused until the field is filled.
Directory tablesDirectory()
{
    return {
        .table = "STABLES",
        .select = "select SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NZAG, NSH, DLGRSH, NRASTR, DLSHSTRD, DLD, DL2, "
                  "KGRL1, KGRL2, KGRL3, PRKODIR, PRVGR, STR1, STR2, STR3, STR4, ORIENT, FONTNAME, FONTSIZE, LMARGIN, "
                  "RMARGIN, TMARGIN, BMARGIN, DLSHSTRP, DLP from STABLES order by SHIFR, TABL",
        .keyFields = {"SHIFR", "TABL"},
        .columns = tableColumns(),
        .defaults = {{"KSTROK", 1},    {"KGRAF", 1},     {"LEN", 1},       {"KZPT", 0},           {"DLSHSTRD", 5},
                     {"DLD", 40},      {"DL2", 0},       {"KGRL1", 0},     {"KGRL2", 0},          {"KGRL3", 0},
                     {"PRVGR", 1},     {"ORIENT", 0},    {"FONTSIZE", 8},  {"FONTNAME", "Arial"}, {"LMARGIN", 1.5},
                     {"RMARGIN", 1.5}, {"TMARGIN", 1.5}, {"BMARGIN", 1.5}, {"DLSHSTRP", 5},       {"DLP", 40}},
        .trimsTexts = true,
        .check = checkTable,
        .uniqueFields = 2,
        .duplicateMessage = [](const DirectoryRecord&) { return duplicateTableText(); },
        .codeField = "TABL",
        .title = QObject::tr("Довідник таблиць"),
        .sheet = {.wide = true},
        .titledPreview = false,
    };
}

bool isTableCodeCorrect(const QString& form, const QString& table)
{
    // With the setting on, the form "P1" may have the table "P1AB", two characters longer; with it
    // off that code is refused. For the form "AB" the code "ABX1" is refused either way, as four
    // more characters are required.
    const bool mayBeShort = get_program_settings().allowsShortPokNames && form.startsWith(u'P', Qt::CaseInsensitive);
    const qsizetype rest = table.size() - form.size();
    // The code names the data table in SQL, so it must be a name that TableCode takes as it stands.
    return !form.isEmpty() && table.startsWith(form) && rest >= (mayBeShort ? 2 : 4) && rest <= 4 && isIdentifier(table)
           && table == table.toUpper();
}

// LEN is fitted first because the fitted value is the upper bound of KZPT. LEN 25 with KZPT 20
// gives 18 and 18; LEN 0 with KZPT 3 gives 1 and 1.
void fitPrecision(DirectoryRecord& table)
{
    table.set("LEN", std::clamp(table.number("LEN"), 1.0, 18.0));
    table.set("KZPT", std::clamp(table.number("KZPT"), 0.0, table.number("LEN")));
}

bool confirmTableDeletion(const DirectoryRecord& table, const ConfirmTableDeletion& confirm)
{
    // A row without a data table of its own counts as having no figures, so the question does not
    // warn of losing any.
    const auto data = existingDataTable(table);
    if (!confirm(data && !isDataTableEmpty(*data)))
        return false;

    // Dependent names are looked for after the user has agreed, and they still prevent the
    // deletion.
    QString message;
    if (!TDirectoryDependencies::isTableDirectoryDependenciesExists(table.text("TABL"), message))
        return true;
    ShowWarn(message);
    return false;
}

void deleteTable(const DirectoryTable& tables, const DirectoryRecord& table)
{
    QString failure;
    // The drop comes before the erase. When it fails, the exception leaves the description in
    // place, so the data table is not left without one and the deletion can be repeated. A row
    // without a data table goes straight to the erase.
    if (const auto data = existingDataTable(table); data && !TDataTableUtils::dropDataTable(data->text(), failure)) {
        throw std::runtime_error(
            QObject::tr("Не вдалось вилучити таблицю %1!\r\n%2").arg(data->text(), failure).toStdString());
    }
    tables.erase({table});
}

// Works in two passes: the first collects the mismatched codes and what differs, the second
// re-creates them after one common question. Nothing is changed before the answer.
void offerRecreation(const QStringList& tableCodes, const Confirm& recreate)
{
    // Limits the codes and the failures that a message names, not the tables re-created. With 25
    // mismatched tables the question lists 20 codes and ", …", yet all 25 are processed.
    constexpr int mostNamed = 20;
    QStringList mismatched;
    QStringList faults;
    for (const QString& code : tableCodes) {
        if (QString message; !TDataTableUtils::isDataTableConsistent(code, message)) {
            mismatched << code;
            // Split into lines so that removeDuplicates can drop a line that several tables have
            // in common.
            faults += message.split("\r\n");
        }
    }
    if (mismatched.isEmpty())
        return;

    faults.removeDuplicates();
    // The codes head the text when several tables were examined; with a single one there is
    // nothing to tell apart.
    if (tableCodes.size() > 1)
        faults.prepend(mismatched.mid(0, mostNamed).join(", ") + (mismatched.size() > mostNamed ? ", …" : ""));
    if (!recreate(faults.join("\r\n") + "\r\n" + QObject::tr("Перестворити таблицю?")))
        return;

    // Emptied before the tables are rebuilt, so that data cached from their former shape is not
    // used afterwards.
    DataTableCache().Clear();
    QStringList failures;
    // A failure is noted and the loop goes on, so one table that cannot be rebuilt does not hold
    // up the others.
    for (const QString& code : mismatched) {
        if (QString failure; !TDataTableUtils::recreateDataTable(code, failure))
            failures << code + ": " + failure;
    }
    if (!failures.isEmpty()) {
        ShowWarn(QObject::tr("Не вдалось перестворити таблицю!\r\n"
                             "Можливо вона відкрита у режимі перегляд та редагування.\r\n"
                             "Для перестворення таблиці, скористайтися режимом Створення, очистка та видалення "
                             "таблиць, в меню Сервіс.\r\n"
                             "Або ще раз зберегти даний запис при закритому режимі перегляд та редагуваня.")
                 + "\r\n\r\n" + failures.mid(0, mostNamed).join("\r\n"));
    }
}

} // namespace directories
