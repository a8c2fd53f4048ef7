/*
 * Reads the shape and columns of report data tables from STABLES and the engine's catalogue, and
 * builds the statements that define them. The define functions only execute within the caller's
 * transaction, while the create functions commit: one does table and index in a single
 * transaction, the other commits the table first and indexes it in a second one. The last two
 * functions look at the rows themselves, for edit rights and for emptiness under a key.
 */
#include "core/report/data_table.h"

#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/report/directory_catalogue.h"
#include "core/report/key_sql.h"
#include "platform/firebird/statement.h"
#include "platform/firebird/transaction.h"

#include <QObject>

DataTableShape readDataTableShape(Transaction& transaction, const QString& table)
{
    Statement row = transaction.query("select kgraf, len, kzpt from stables where tabl = :tabl", {{"tabl", table}});
    return row.next() ? DataTableShape{row[0].toInt(), row[1].toInt(), row[2].toInt()} : DataTableShape{};
}

namespace {

bool isValueColumn(const QString& name)
{
    // None of the eight key columns begins with P, so the prefix keeps them all out.
    return name.startsWith(u'P') && isIdentifier(name);
}

} // namespace

std::optional<QStringList> readValueColumns(Transaction& transaction, const QString& table)
{
    QStringList columns = transaction.texts("select trim(rdb$field_name) from rdb$relation_fields "
                                            "where rdb$relation_name = :name order by rdb$field_position",
                                            {{"name", table}});
    // Tested before the filter, so that a table with key columns alone gives an empty list and
    // only a table without any columns gives nothing.
    if (columns.isEmpty())
        return std::nullopt;
    columns.removeIf([](const QString& name) { return !isValueColumn(name); });
    return columns;
}

QString listedTables(const QStringList& codes, Parameters& parameters)
{
    QStringList names;
    for (const QString& code : codes) {
        // The size is read before the name is appended, so numbering starts at t0; the colon
        // belongs to the SQL text and is cut off for the parameter's name.
        names << ":t" + QString::number(names.size());
        parameters.insert(names.back().mid(1), code);
    }
    return "(" + names.join(", ") + ")";
}

QHash<QString, QStringList> readValueColumns(Transaction& transaction, const QStringList& tables)
{
    QHash<QString, QStringList> found;
    // 120 tables, for example, take three statements, of 50, 50 and 20 names.
    for (qsizetype from = 0; from < tables.size(); from += maxListedTables) {
        Parameters parameters;
        const QString list = listedTables(tables.mid(from, maxListedTables), parameters);
        for (const Statement& row :
             transaction.query("select trim(rdb$relation_name), trim(rdb$field_name) from rdb$relation_fields where "
                               "rdb$relation_name in "
                                   + list + " order by rdb$relation_name, rdb$field_position",
                               parameters)) {
            // The entry is made before the name is tested, so that a table without value columns
            // still appears, with an empty list.
            QStringList& columns = found[row[0].toString()];
            if (const QString name = row[1].toString(); isValueColumn(name))
                columns << name;
        }
    }
    return found;
}

bool hasDataTableKeys(Transaction& transaction, const TableCode& table)
{
    // A table has a column name only once, so a count of 8 means that every listed name is
    // present.
    return transaction
               .value("select count(*) from rdb$relation_fields where rdb$relation_name = :name and "
                      "trim(rdb$field_name) in ('OGOD', 'ROZ', 'OBL', 'NGR', 'TER', 'NLPU', 'NPODRAZD', 'SHSTR')",
                      {{"name", table.text()}})
               .toInt()
           == 8;
}

void defineDataTable(Transaction& transaction, const TableCode& table, const DataTableShape& shape)
{
    QStringList columns;
    // With kgraf 2, len 15 and kzpt 2 this gives P1 NUMERIC(15, 2) and P2 NUMERIC(15, 2).
    for (int column = 1; column <= shape.kgraf; ++column)
        columns << QString("P%1 NUMERIC(%2, %3)").arg(column).arg(shape.len).arg(shape.kzpt);

    transaction.execute(QString("CREATE TABLE %1 (OGOD SMALLINT, ROZ SMALLINT, OBL SMALLINT, NGR SMALLINT, "
                                "TER SMALLINT, NLPU NUMERIC(15,2), NPODRAZD D_ID, SHSTR FLOAT, %2)")
                            .arg(table.text(), columns.join(", ")));
    transaction.execute(QString("GRANT ALL ON %1 TO ROLE POWERADMIN").arg(table.text()));
}

void defineDataIndex(Transaction& transaction, const TableCode& table)
{
    // No keys for the table means no index, and that is not an error.
    if (const QString keys = GetUKeys(table.text()); !keys.isEmpty())
        transaction.execute(QString("create index %1_idx on %1(%2)").arg(table.text(), keys));
}

void createDataTable(Database& database, const TableCode& table, const DataTableShape& shape)
{
    Transaction transaction(database);
    defineDataTable(transaction, table, shape);
    defineDataIndex(transaction, table);
    transaction.commit();
}

bool CreateDataTable(const QString& tableCode)
{
    const DataTableShape shape = readDataTableShape(GetReadTransaction(), tableCode);
    try {
        Transaction transaction(GetDatabase());
        defineDataTable(transaction, TableCode(tableCode), shape);
        // Committed before CreateIndex, whose own transaction needs to see the table; a failed
        // index then leaves the table standing.
        transaction.commit();
    } catch (const std::exception& error) {
        LogStr(QString("CreateDataTable %1: %2").arg(tableCode, error.what()));
        return false;
    }
    CreateIndex(TableCode(tableCode));
    return true;
}

void CreateIndex(const TableCode& table)
{
    try {
        Transaction transaction(GetDatabase());
        defineDataIndex(transaction, table);
        transaction.commit();
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
    }
}

bool allowsWholeTable(Transaction& transaction, const TableCode& table, const EditRights& rights)
{
    if (!rights.restricts())
        return true;
    // Distinct, so that each node is checked once however many rows it holds.
    Statement nodes(transaction, "select distinct OBL, NGR, TER, NLPU, NPODRAZD from " + table.text());
    for (const Statement& row : nodes.execute()) {
        if (!rights.allows(NetworkKey{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt(), row[4].toInt()}))
            return false;
    }
    return true;
}

std::optional<bool> IsEmptyByKeys(const TableCode& table, const ReportKey& key)
{
    try {
        // The alias given to keyCondition has to match the one in the from clause. One row is
        // enough to answer, so the search stops at the first.
        return !GetReadTransaction().hasRows(
            QString("select first 1 1 from %1 tt where %2").arg(table.text(), keyCondition("tt")), keyParameters(key));
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
        return std::nullopt;
    }
}
