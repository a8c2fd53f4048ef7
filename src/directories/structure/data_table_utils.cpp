/*
 * Turns the creation, dropping and re-creation of a data table into calls that answer true or
 * false, and compares a table in the database with its row in STABLES. The changing calls pass
 * their work as a lambda to one helper, which catches what it throws. The consistency check goes
 * without that helper, so its database errors reach the caller. It gathers faults in a list, and
 * an empty list means the table is consistent.
 */
#include "directories/structure/data_table_utils.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/log.h"
#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "platform/firebird/transaction.h"

#include <QObject>

#include <functional>

namespace directories {

namespace {

// On success `failure` keeps its old content, so the result has to be tested first. Building the
// TableCode is part of `work`, so an exception from it ends here too.
bool attempt(const QString& tableCode, QString& failure, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        LogStr(tableCode + ": " + failure);
        return false;
    }
}

} // namespace

bool TDataTableUtils::createDataTable(const QString& tableCode, const QString& tableName, QString& failure)
{
    // The shape is read by `tableCode` even when the table gets another name: code A with name B
    // creates B with the shape described for A.
    return attempt(tableCode, failure, [&] {
        ::createDataTable(GetDatabase(), TableCode(tableName.isEmpty() ? tableCode : tableName),
                          readDataTableShape(GetReadTransaction(), tableCode));
    });
}

bool TDataTableUtils::dropDataTable(const QString& tableCode, QString& failure)
{
    return attempt(tableCode, failure, [&] { ::dropDataTable(GetDatabase(), TableCode(tableCode)); });
}

bool TDataTableUtils::isDataTableConsistent(const QString& tableCode, QString& tableWrongConsistensyMessage)
{
    QStringList faults;
    // This comes before the columns are read, so that it is reported even when the table itself is
    // absent.
    if (const auto table = TableCode::parse(tableCode); table && hasUnsettledRecreation(GetDatabase(), *table))
        faults << QObject::tr("Перестворення таблиці %1 не завершено: її рядки чекають, щоб їх повернули в таблицю.")
                      .arg(table->text());

    Transaction& transaction = GetReadTransaction();
    // A table of the program's own, or of another kind, is no data table, and nothing offers to re-create it.
    const auto table = TableCode::parse(tableCode);
    auto columns =
        table && !isProgramObjectName(table->text()) ? readValueColumns(transaction, tableCode) : std::nullopt;
    // Value columns alone do not make a data table. Without the keys it is handled as if it had no
    // columns.
    if (columns && !hasDataTableKeys(transaction, *table))
        columns.reset();
    // With nothing to compare, the answer rests on the re-creation check alone.
    if (!columns) {
        tableWrongConsistensyMessage = faults.join("\r\n");
        return faults.isEmpty();
    }
    // A row comes back just when the counts differ, as with KGRAF 5 and 4 value columns. A table
    // without a row in STABLES gives no fault here.
    if (transaction.hasRows("select 1 from stables where tabl = :tabl and kgraf <> :columns",
                            {{"tabl", tableCode}, {"columns", int(columns->size())}}))
        faults << QObject::tr("Структура таблиці в базі не відповідає опису в довіднику таблиць!");
    // Firebird stores the scale as a negative number: two decimals are -2, which matches KZPT 2.
    // One differing column is enough for the fault.
    if (transaction.hasRows(
            "select 1 from stables st "
            "join rdb$relation_fields rf on rf.rdb$relation_name = st.tabl "
            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where st.tabl = :tabl and rf.rdb$field_name starting 'P' and st.kzpt <> -f.rdb$field_scale",
            {{"tabl", tableCode}}))
        faults << QObject::tr("Формат графи таблиці в базі не відповідає опису в довіднику таблиць!");

    tableWrongConsistensyMessage = faults.join("\r\n");
    return faults.isEmpty();
}

bool TDataTableUtils::recreateDataTable(const QString& tableCode, QString& failure)
{
    return attempt(tableCode, failure, [&] { ::recreateDataTable(GetDatabase(), TableCode(tableCode)); });
}

} // namespace directories
