/*
 * Answers questions about the tables of the working database, runs single write statements and
 * reports failed ones. The catalogue questions read the rdb$ tables, and the checks compare them
 * with the description in stables. Errors either reach the caller or are caught here and logged
 * through logDatabaseError(), some with a box as well. TTablesState gathers the state of all
 * described tables in one pass, for lookups that need no further query.
 */
#include "core/database/queries.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/log.h"
#include "core/messages.h"

#include <QSet>

namespace {

/// The engine refuses a parameter that is longer than a name can be.
bool fitsCatalogue(const QString& name)
{
    // The limit is in bytes, not characters: 16 Cyrillic letters take 32 bytes in UTF-8 and do not
    // fit.
    return name.toUtf8().size() <= 31;
}

bool hasAnyRow(Transaction& transaction, const TableCode& table)
{
    // Stops at the first row, so a large table is not counted. The name becomes part of the
    // statement, as a parameter cannot stand for a table; hence the TableCode instead of a plain
    // string.
    return transaction.hasRows("select first 1 1 from \"" + table.text() + '"');
}

QString structureFaults(const QString& table)
{
    Statement description =
        GetReadTransaction().query("select kgraf, kzpt from stables where tabl = :tabl", {{"tabl", table}});
    // A table that stables does not describe has nothing to differ from and so has no faults.
    if (!description.next())
        return {};

    int columns = 0;
    QString formatFaults;
    for (const Statement& column :
         GetReadTransaction().query("select f.rdb$field_scale from rdb$relation_fields r "
                                    "join rdb$fields f on f.rdb$field_name = r.rdb$field_source "
                                    "where r.rdb$relation_name = :tabl and upper(r.rdb$field_name) starting with 'P'",
                                    {{"tabl", table}})) {
        ++columns;
        // The engine stores the scale as a negative number: a column with 2 decimals has -2, which
        // matches a kzpt of 2.
        if (column[0].toInt() != -description["kzpt"].toInt())
            formatFaults += QObject::tr("Формат графи не відповідає опису!");
    }
    // With the right number of columns only the decimals can be at fault; otherwise the advice to
    // re-create the table comes first.
    if (columns == description["kgraf"].toInt())
        return formatFaults;
    return QObject::tr("Структура таблиці не відповідає опису в довіднику таблиць!\n"
                       "Необхідно перестворити таблицю за допомогою команди:\n"
                       "«Створення, очистка та видалення таблиць» в меню «Сервіс».")
           + formatFaults;
}

} // namespace

bool TableExists(const QString& name)
{
    // A name that is too long cannot belong to a table, so the answer is false without a query
    // that the engine would refuse.
    return fitsCatalogue(name)
           && GetReadTransaction().hasRows(
               "select 1 from rdb$relations where rdb$relation_name = :name and rdb$system_flag = 0", {{"name", name}});
}

bool isDataTableEmpty(const TableCode& table)
{
    Transaction transaction(GetDatabase(), Transaction::Read);
    return !hasAnyRow(transaction, table);
}

int GetPFldCount(const QString& table)
{
    // Zero thus stands for a name that is too long, for a table that does not exist and for one
    // without such columns.
    if (!fitsCatalogue(table))
        return 0;
    return GetReadTransaction()
        .value("select count(*) from rdb$relation_fields "
               "where rdb$relation_name = :name and upper(rdb$field_name) starting with 'P'",
               {{"name", table}})
        .toInt();
}

bool executeWriteQuery(const QString& sql, const Parameters& parameters)
{
    try {
        // The transaction belongs to this statement alone, so the commit carries no other pending
        // work with it.
        Transaction transaction(GetDatabase());
        transaction.execute(sql, parameters);
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

void MsgErrQuery(const QString& sql)
{
    ShowErr(QObject::tr("Помилка при виконанні запиту!") + '\n' + sql);
}

void MsgErrQuery(const DatabaseError& error)
{
    logDatabaseError(error);
    // An error that did not come from a statement has no SQL to show, and its message takes that
    // place.
    MsgErrQuery(error.sql().isEmpty() ? error.message() : error.sql());
}

void showQueryFailure(const DatabaseError& error)
{
    logDatabaseError(error);
    ShowErr(QObject::tr("Помилка при виконанні запиту: ") + (error.sql().isEmpty() ? error.message() : error.sql()));
}

void logDatabaseError(const DatabaseError& error)
{
    LogStr(QString("EFIBError code = %1 - %2").arg(error.code()).arg(error.message()));
}

bool CheckConsistensy(const QString& table)
{
    try {
        const QString faults = structureFaults(table);
        if (!faults.isEmpty())
            ShowWarn(faults);
        return faults.isEmpty();
    } catch (const DatabaseError& error) {
        MsgErrQuery(error);
        return true;
    }
}

bool SetRolePrivilege()
{
    try {
        Transaction transaction(GetDatabase());
        transaction.execute("execute procedure PR_ROLE_PRIVILEGE(:role_name, :privilege)",
                            {{"role_name", powerAdminRole}, {"privilege", "ALL"}});
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        LogStr("SetRolePrivilege: " + error.message());
        return false;
    }
}

TTablesState::TTablesState(const QHash<QString, State>& known)
{
    Transaction transaction(GetDatabase(), Transaction::Read);
    const QStringList names =
        transaction.texts("select rdb$relation_name from rdb$relations where rdb$system_flag = 0");
    // A set, because it is searched once for nearly every described table.
    const QSet<QString> existing(names.begin(), names.end());
    // A table whose re-creation has not ended may be half dropped and is never read: its rows wait aside.
    QHash<QString, State> recreated;
    for (const Statement& row :
         transaction.query("select trim(r.tabl), iif(exists (select 1 from set_aside_rows a where a.tabl = r.tabl), 1, "
                           "0) from recreations r"))
        recreated.insert(row[0].toString(), row[1].toInt() == 1 ? Filled : Empty);
    for (const QString& code : transaction.texts("select distinct tabl from stables")) {
        const auto table = TableCode::parse(code);
        // Whether or not the table stands between the drop and the creation of its re-creation: the re-creation makes
        // it, not the trees.
        const auto waiting = table ? recreated.constFind(table->text()) : recreated.cend();
        // The order of the cases matters. A re-creation is judged before existence, since its
        // table may be absent for the moment although rows wait for it. Existence comes before the
        // known states, so a table remembered as Filled but dropped since is Missing. Only a table
        // that passes all of these costs a query of its own.
        if (!table)
            FStates[code] = Missing;
        else if (waiting != recreated.cend())
            FStates[code] = *waiting;
        else if (!existing.contains(table->text()))
            FStates[code] = Missing;
        else if (known.contains(code))
            FStates[code] = known[code];
        else
            FStates[code] = hasAnyRow(transaction, *table) ? Filled : Empty;
    }
}
