/*
 * Describes the drop-down lists that help to fill in directory fields, and reads short lists of
 * codes. Each drop_down function only builds a Lookup: a select, its parameters, the key field and
 * the columns to show; it runs no query itself. Several add a row of their own to those of the
 * table by a union. The functions at the end query the read transaction at once.
 */
#include "directories/frame/lookups.h"

#include "core/database/connection.h"
#include "core/database/queries.h"

namespace directories {

// After a database error the caller gets an empty list, just as when the query finds no rows; the
// error itself goes to MsgErrQuery().
QStringList listOrNothing(const QString& select)
{
    try {
        return GetReadTransaction().texts(select);
    } catch (const DatabaseError& error) {
        MsgErrQuery(error);
        return {};
    }
}

Lookup drop_down_stables(const QString& form)
{
    // An empty form drops the condition, so the tables of all forms are listed.
    return {.select = QString("select shifr, tabl, nazv from stables %1 order by shifr, tabl")
                          .arg(form.isEmpty() ? "" : "where shifr = :form"),
            .parameters = {{"form", form}},
            .keyField = "TABL",
            .columns = {{"SHIFR", QObject::tr("Форма"), 60},
                        {"TABL", QObject::tr("Таблиця"), 90},
                        {"NAZV", QObject::tr("Назва"), 400}}};
}

Lookup drop_down_sforms(const QString& emptyName)
{
    // rdb$database always has exactly one row, so the first select adds a single line with an
    // empty code, which "order by 1" puts first. The casts give the parameter and the empty text a
    // type and width for the union.
    return {.select = "select cast('' as varchar(8)) SHIFR, cast(:empty as varchar(100)) NAZV from rdb$database "
                      "union select SHIFR, NAZV from SFORMS order by 1",
            .parameters = {{"empty", emptyName.isEmpty() ? QObject::tr("Пустий запис.") : emptyName}},
            .keyField = "SHIFR",
            .columns = {{"SHIFR", QObject::tr("Форма"), 80}, {"NAZV", QObject::tr("Назва"), 420}}};
}

Lookup drop_down_sppok(const std::optional<QString>& group)
{
    // No group lists the indicators of all forms, while a group that is present but empty still
    // filters by an empty SHIFR. The added row has the number 0 in NPOKAZ, the key field, and the
    // same text in its three text columns.
    return {.select = QString("select cast(:empty as varchar(8)) SHIFR, cast(0 as smallint) NPOKAZ, "
                              "cast(:empty as varchar(250)) CHISLIT, cast(:empty as varchar(250)) ZNAMET, "
                              "cast(0 as numeric(15,2)) MNOJIT from rdb$database "
                              "union select SHIFR, NPOKAZ, CHISLIT, ZNAMET, MNOJIT from sppok %1 order by 1, 2")
                          .arg(group ? "where SHIFR = :form" : ""),
            .parameters = {{"empty", QObject::tr("<Пусто>")}, {"form", group.value_or(QString())}},
            .keyField = "NPOKAZ",
            .nameField = "CHISLIT",
            .columns = {{"SHIFR", QObject::tr("Форма"), 70},
                        {"NPOKAZ", QObject::tr("Номер показника"), 85},
                        {"CHISLIT", QObject::tr("Чисельник"), 180},
                        {"ZNAMET", QObject::tr("Знаменник"), 180},
                        {"MNOJIT", QObject::tr("Множник"), 96}}};
}

Lookup drop_down_form_scol(const QString& table)
{
    // The added row stands for all columns under the number 0, and "col <> 0" keeps that number
    // for it alone. It is drawn from scol with "first 1", so it needs at least one row in that
    // table, of whatever tabl.
    return {.select = "select first 1 cast(0 as float) col, cast(:every as varchar(260)) name from scol "
                      "union select col, name from scol where col <> 0 and tabl = :tabl order by 1",
            .parameters = {{"every", QObject::tr("Всі графи")}, {"tabl", table}},
            .keyField = "COL",
            .nameField = "NAME",
            .columns = {{"COL", QObject::tr("Номер"), 65}, {"NAME", QObject::tr("Назва"), 403}}};
}

Lookup drop_down_prizn_sum47()
{
    const QStringList kinds{
        QObject::tr("1 - Кількість ЛПЗ з ненульовими даними в таблиці алгоритму і при виконанні умови"),
        QObject::tr("2 - Сума графи в таблиці алгоритму при виконанні умови і ненульовому значенні NLPU"),
        QObject::tr("3 - Розрахунок на основі попередньо розрахованих даних таблиці, що формується"),
        QObject::tr("4 - Сума графи в таблиці алгоритму при ненульовому значенні комірки, що задана в умові"),
        QObject::tr("5 - Кількість ЛПЗ з нульовими даними в таблиці алгоритму і при виконанні умови"),
        QObject::tr("6 - Сума графи в таблиці алгоритму при виконанні умови і при нульовому значенні NLPU"),
        QObject::tr("7 - Сума графи в таблиці алгоритму при нульовому значенні комірки, що задана в умові")};

    QStringList rows;
    Parameters names;
    // Kinds count from 1 and the list from 0, so a text's place must match the number it begins
    // with; a new kind belongs at the end. arg() fills both places: kind 2 gives "select 2 przn,
    // cast(:name2 as varchar(200)) nazv from rdb$database". The texts travel as parameters and
    // need no quoting.
    for (int kind = 1; kind <= kinds.size(); ++kind) {
        rows << QString("select %1 przn, cast(:name%1 as varchar(200)) nazv from rdb$database").arg(kind);
        names[QString("name%1").arg(kind)] = kinds[kind - 1];
    }
    return {.select = rows.join(" union all "),
            .parameters = names,
            .keyField = "PRZN",
            .columns = {{"PRZN", QObject::tr("Номер"), 65}, {"NAZV", QObject::tr("Назва"), 620}}};
}

QString formOfTable(const QString& table)
{
    // Unlike the lists below, this does not catch a DatabaseError, so the caller has to.
    return GetReadTransaction().value("select shifr from stables where tabl = :tabl", {{"tabl", table}}).toString();
}

QStringList formCodes()
{
    return listOrNothing("select shifr from sforms order by shifr");
}

QStringList formsWithTables()
{
    // A form with three tables has three rows in stables; "distinct" lists it once. Forms without
    // tables do not appear, unlike in formCodes().
    return listOrNothing("select distinct shifr from stables order by shifr");
}

QStringList tableCodes()
{
    return listOrNothing("select tabl from stables order by tabl");
}

} // namespace directories
