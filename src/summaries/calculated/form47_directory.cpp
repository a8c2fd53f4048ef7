/*
 * Describes the directory of SUM47 and a lookup of table columns as SQL and settings for the
 * directory frame to carry out.
 */
#include "summaries/calculated/form47_directory.h"

#include "office/print_settings.h"

using namespace directories;

namespace summaries {

namespace {

QStringList tablesInUse()
{
    return listOrNothing("select distinct tabl from sum47 where tabl is not null order by tabl");
}

QString duplicateMessage(const DirectoryRecord& record)
{
    return QObject::tr("Для таблиці %1 рядка %2, графи %3 признак %4 алгоритм вже існує.")
        .arg(record.text("TABL"), record.text("STR47"), record.text("GR47"), record.text("PRZN"));
}

void narrowConditionAndAlgorithm(Sheet& sheet)
{
    // 6 and 7 are the places of USLTYP and ALG47 among the columns of form47Directory, counted
    // from 1, so a change in their order must be made here too.
    office::printSettings().pageFit().narrow(sheet, {{6, 3, {}}, {7, 3, {}}});
}

} // namespace

Directory form47Directory()
{
    // TABL, STR47, GR47 and PRZN lead the select as the four fields that must be unique together;
    // the displayed columns have their own order, which begins with NPP.
    return {.table = "SUM47",
            .select = "select TABL, STR47, GR47, PRZN, NPP, USLTYP, ALG47 from sum47 "
                      "order by NPP,TABL,STR47,GR47,PRZN,USLTYP,ALG47",
            .columns = {{.field = "NPP", .title = QObject::tr("Порядок"), .width = 75, .printWidth = 150},
                        {.field = "TABL", .title = QObject::tr("Таблиця"), .width = 95, .filterValues = tablesInUse},
                        {.field = "STR47", .title = QObject::tr("Рядок"), .width = 80, .printWidth = 180},
                        {.field = "GR47", .title = QObject::tr("Графа"), .width = 65, .printWidth = 130},
                        {.field = "PRZN", .title = QObject::tr("Признак"), .width = 75, .printWidth = 150},
                        {.field = "USLTYP", .title = QObject::tr("Умова"), .width = 220, .printWidth = 450},
                        {.field = "ALG47", .title = QObject::tr("Алгоритм"), .width = 250, .printWidth = 500}},
            .trimsTexts = true,
            .uniqueFields = 4,
            .duplicateMessage = duplicateMessage,
            .codeField = "STR47",
            .title = QObject::tr("Довідник алгоритмів форми №47"),
            .sheet = {.fit = narrowConditionAndAlgorithm}};
}

Lookup numberedColumns(const QString& table)
{
    // The entry for 0 comes from rdb$database, which holds a single row, and "col <> 0" keeps a
    // stored 0 from standing beside it. Both names are cast to one type for the union, and
    // coalesce keeps a column without a name as "3 - " where the concatenation would otherwise be
    // null.
    return {.select = "select cast(0 as float) col, cast(:every as varchar(300)) name from rdb$database "
                      "union select col, cast(cast(col as integer) || ' - ' || coalesce(name, '') as varchar(300)) "
                      "from scol where tabl = cast(:tabl as varchar(100)) and col <> 0 order by 1",
            .parameters = {{"every", QObject::tr("0 - Всі графи")}, {"tabl", table}},
            .keyField = "COL",
            .nameField = "NAME",
            .columns = {{"NAME", QObject::tr("Назва"), 460}}};
}

} // namespace summaries
