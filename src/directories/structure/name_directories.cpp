/*
 * Describes the directories of row names and column names and keeps the number of a table's
 * columns within KGRAF. One function decides whether there is room and words the refusal. The
 * check of an edited column turns its text into a Refusal, while the public function shows it in a
 * message and returns false. The form of a column is derived from its table, which is why the user
 * cannot edit it.
 */
#include "directories/structure/name_directories.h"

#include "core/database/connection.h"
#include "core/messages.h"
#include "directories/frame/directory_print.h"
#include "directories/frame/lookups.h"

namespace directories {

namespace {

/// Empty while there is room, and for a table that is not described.
QString columnLimitText(const QString& table, int present, bool countsCaption)
{
    // Null both for a missing table and for an empty KGRAF; neither sets a limit.
    const QVariant kgraf =
        GetReadTransaction().value("select kgraf from stables where tabl = :tabl", {{"tabl", table}});
    // `present` does not include the column to be added, and the table may hold one more than
    // KGRAF. With KGRAF 5, a sixth column still fits beside five, but a seventh beside six is
    // refused.
    if (kgraf.isNull() || present <= kgraf.toInt())
        return {};
    // The flag adds 1 to the number shown and nothing to the limit itself: for KGRAF 5 the text
    // says 6 with the caption column counted and 5 without.
    return QObject::tr("Максимальна кількість стовпців для даної таблиці не може перевищувати: ")
           + QString::number(kgraf.toInt() + countsCaption);
}

std::optional<Refusal> checkColumn(DirectoryRecord& column)
{
    const QString table = column.text("TABL");
    const QString form = formOfTable(table);
    // A changed table replaces the form even when none is found, so that the old table's form does
    // not linger. With the table unchanged, an unknown form leaves the stored one alone.
    if (!form.isEmpty() || column.hasChanged("TABL"))
        column.set("SHIFR", form);
    // An edit that stays within its table adds no column there, so the count is needed just for a
    // move to another table.
    if (!column.hasChanged("TABL"))
        return {};

    // A duplicate of one of the table's columns is refused as that, afterwards.
    const int others = GetReadTransaction()
                           .value("select count(*) from scol where tabl = :tabl and col is distinct from :col",
                                  {{"tabl", table}, {"col", column.value("COL")}})
                           .toInt();
    // `others` leaves out a row with this column's number. The null-safe comparison still counts
    // rows whose COL is null, which "<>" would drop.
    const QString limit = columnLimitText(table, others, false);
    return limit.isEmpty() ? std::nullopt : std::optional(Refusal{limit, "TABL"});
}

} // namespace

// No check is set here, unlike for the column names. SHOWFIRST has no grid column, so a new row
// gets its 0 from the defaults.
Directory rowNamesDirectory()
{
    return {
        .table = "SRAS",
        .select = "select * from sras order by NZAP, SHSTR",
        .keyFields = {"NZAP", "SHSTR"},
        .columns = {{.field = "NZAP",
                     .title = QObject::tr("Таблиця"),
                     .width = 100,
                     .printWidth = 180,
                     .filterValues = tableCodes},
                    {.field = "SHSTR", .title = QObject::tr("Рядок"), .width = 70, .printWidth = 150},
                    {.field = "NAIM", .title = QObject::tr("Назва"), .width = 680, .printWidth = 1550}},
        .defaults = {{"SHOWFIRST", 0}},
        .trimsTexts = true,
        .uniqueFields = 2,
        .duplicateMessage =
            [](const DirectoryRecord& row) {
                return QObject::tr("Для рядка \"%1\" таблиці \"%2\" назва вже існує.")
                    .arg(row.text("SHSTR"), row.text("NZAP"));
            },
        .codeField = "SHSTR",
        .title = QObject::tr("Довідник назв рядків"),
        .sheet = {.fit = cappedColumns({3}, 107, 163)},
    };
}

// SHIFR is read-only but part of the key: checkColumn fills it from the table.
Directory columnNamesDirectory()
{
    return {
        .table = "SCOL",
        .select = "select * from SCOL order by SHIFR, TABL, COL",
        .keyFields = {"SHIFR", "TABL", "COL"},
        .columns =
            {{.field = "SHIFR",
              .title = QObject::tr("Форма"),
              .width = 70,
              .printWidth = 145,
              .readOnly = true,
              .filterValues = formCodes},
             {.field = "TABL",
              .title = QObject::tr("Таблиця"),
              .width = 100,
              .printWidth = 145,
              .filterValues = tableCodes},
             {.field = "COL", .title = QObject::tr("№ стовпця"), .width = 70, .printWidth = 145},
             {.field = "NAME", .title = QObject::tr("Назва"), .width = 380, .printWidth = 1080},
             {.field = "WIDTHD", .title = QObject::tr("Ширина|дисплей"), .width = 70, .printWidth = 110},
             {.field = "WIDTHP", .title = QObject::tr("Ширина|друк"), .width = 70, .printWidth = 110},
             {.field = "XLPREC", .title = QObject::tr("К-ть дес. знаків для друку"), .width = 110, .printWidth = 200}},
        .defaults = {{"WIDTHD", 10}, {"WIDTHP", 10}},
        .trimsTexts = true,
        .check = checkColumn,
        .uniqueFields = 3,
        .duplicateMessage =
            [](const DirectoryRecord& column) {
                return QObject::tr("Для стовпця \"%1\" назва вже існує.").arg(column.text("COL"));
            },
        .codeField = "COL",
        .title = QObject::tr("Довідник назв стовпців"),
        .sheet = {.fit = narrowedColumn(4)},
    };
}

// Applies the same limit outside the record check. `present` is the count before the new column:
// with KGRAF 5, a value of 5 returns true silently, and 6 shows the text and returns false.
// Database errors pass to the caller.
bool checkRoomForColumn(const QString& table, int present, bool countsCaption)
{
    const QString limit = columnLimitText(table, present, countsCaption);
    if (!limit.isEmpty())
        ShowInf(limit);
    return limit.isEmpty();
}

} // namespace directories
