#include "exchange/directories/codes/data_tables.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/rows/table_sink.h"

namespace exchange {

namespace {

TableCode requireDataTable(const QString& code)
{
    const TableCode table(code);
    if (!hasColumns(GetTableColumns(GetReadTransaction(), table.text()), {"OGOD", "ROZ", "NLPU", "SHSTR"}))
        throw ExchangeError(table.text() + " is not a data table");
    return table;
}

} // namespace

bool hasTableOfCode(const QString& code)
{
    const auto table = TableCode::parse(code);
    return table && TableExists(table->text());
}

bool dropDataTable(const QString& code, const CodeProtocol& protocol)
{
    try {
        const TableCode table = requireDataTable(code);
        Transaction transaction(GetDatabase(), Transaction::Schema);
        transaction.execute("drop table " + table.text());
        transaction.commit();
        return true;
    } catch (const std::exception& failure) {
        protocol.error(QObject::tr("Помилка при видаленні таблиці: %1").arg(code), failure.what());
        return false;
    }
}

bool renameDataTable(const QString& oldCode, const QString& newCode, bool keepData, const CodeProtocol& protocol)
{
    try {
        const TableCode oldTable = requireDataTable(oldCode);
        const TableCode newTable(newCode);
        createDataTable(GetDatabase(), newTable, readDataTableShape(GetReadTransaction(), newCode));
        if (keepData) {
            Transaction transaction(GetDatabase());
            transaction.execute(QString("insert into %1 select * from %2").arg(newTable.text(), oldTable.text()));
            transaction.commit();
        }
    } catch (const std::exception& failure) {
        protocol.error(QObject::tr("Помилка при заповненні таблиці: %1").arg(newCode), failure.what());
        return false;
    }
    return dropDataTable(oldCode, protocol);
}

} // namespace exchange
