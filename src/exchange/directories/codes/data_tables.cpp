#include "exchange/directories/codes/data_tables.h"

#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/run_control.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/rows/table_sink.h"

namespace exchange {

namespace {

TableCode requireDataTable(const QString& code)
{
    const TableCode table(code);
    if (isProgramObjectName(table.text()) || !hasDataTableKeys(GetReadTransaction(), table))
        throw ExchangeError(table.text() + " is not a data table");
    return table;
}

void copyRows(Transaction& transaction, const TableCode& from, const TableCode& to)
{
    const Columns source = GetTableColumns(transaction, from.text());
    const Columns target = GetTableColumns(transaction, to.text());
    QStringList names;
    for (const SqlColumn& column : source) {
        if (column.scale > target[requireColumns(target, {column.name}).front()].scale)
            throw ExchangeError(column.name + " would be rounded");
        names << quotedName(column.name);
    }
    transaction.execute(QString("insert into %1 (%3) select %3 from %2").arg(to.text(), from.text(), names.join(u',')));
}

} // namespace

bool hasTableOfCode(const QString& code)
{
    const auto table = TableCode::parse(code);
    return table && TableExists(table->text());
}

bool allowDropping(const QStringList& codes, const EditRights& rights, const CodeProtocol& protocol)
{
    if (!rights.restricts())
        return true;
    bool allowed = true;
    Transaction reading(GetDatabase(), Transaction::Read);
    for (const QString& code : codes) {
        if (!hasTableOfCode(code))
            continue;
        // A table whose nodes cannot be read is no restricted user's to drop.
        bool allowsAll = false;
        try {
            allowsAll = allowsWholeTable(reading, TableCode(code), rights);
        } catch (const DatabaseError& failure) {
            LogStr(code + ": " + failure.message());
        }
        if (!allowsAll) {
            protocol.error(EditRights::refusal() + u' ' + code, {});
            allowed = false;
        }
    }
    return allowed;
}

bool dropDataTable(const QString& code, const CodeProtocol& protocol)
{
    std::optional<TableCode> table;
    QStringList indices;
    try {
        table = requireDataTable(code);
        indices = GetReadTransaction().texts("select trim(rdb$index_name) from rdb$indices where rdb$relation_name = "
                                             ":name and coalesce(rdb$system_flag, 0) = 0",
                                             {{"name", table->text()}});
    } catch (const std::exception& failure) {
        protocol.error(QObject::tr("Помилка при видаленні таблиці: %1").arg(code), failure.what());
        return false;
    }
    // A drop whose commit is cut short can leave the table defined without its pages: with an index the engine can
    // then neither read it nor drop it again, without one it can. Emptied and read once first, so that its deleted
    // rows are collected, the table's drop frees little more than its pointer pages.
    for (const QString& index : indices) {
        try {
            Transaction transaction(GetDatabase(), Transaction::Schema);
            transaction.execute("DROP INDEX " + TableCode(index).text());
            transaction.commit();
        } catch (const std::exception& failure) {
            protocol.error(QObject::tr("Помилка при видаленні індексу: %1").arg(index), failure.what());
            return false;
        }
    }
    try {
        {
            Transaction emptying(GetDatabase());
            emptying.execute("delete from " + table->text());
            emptying.commit();
        }
        {
            Transaction reading(GetDatabase(), Transaction::Read);
            reading.value("select count(*) from " + table->text());
        }
        Transaction transaction(GetDatabase(), Transaction::Schema);
        transaction.execute("drop table " + table->text());
        transaction.commit();
        return true;
    } catch (const std::exception& failure) {
        protocol.error(QObject::tr("Помилка при видаленні таблиці: %1").arg(code), failure.what());
        return false;
    }
}

DataTableMove::DataTableMove(const CodeProtocol& protocol)
    : m_protocol(protocol)
{
}

DataTableMove::~DataTableMove()
{
    for (const Move& move : m_moves)
        dropDataTable(move.newCode, m_protocol);
}

bool DataTableMove::add(const QString& oldCode, const QString& newCode)
{
    try {
        // The rows of an interrupted re-creation are put back first, or they would stay behind under the old code.
        // While a re-creation runs, it holds the row of STABLES that the recoding changes, and one of the two is
        // refused.
        settleRecreation(GetDatabase(), requireDataTable(oldCode));
        createDataTable(GetDatabase(), TableCode(newCode), readDataTableShape(GetReadTransaction(), oldCode));
    } catch (const std::exception& failure) {
        reportNotFilled(newCode, failure.what(), m_protocol);
        return false;
    }
    m_moves.push_back({oldCode, newCode});
    return true;
}

bool DataTableMove::fill(Transaction& transaction, bool keepData, RunControl& control) const
{
    control.startProgress(QObject::tr("Зачекайте, будь ласка"), int(m_moves.size()));
    for (const auto& [oldCode, newCode] : m_moves) {
        try {
            if (!transaction.hasRows("select 1 from STABLES where TABL = :code", {{"code", newCode}}))
                throw ExchangeError(newCode + " is not described");
            if (keepData)
                copyRows(transaction, TableCode(oldCode), TableCode(newCode));
        } catch (const std::runtime_error& failure) {
            reportNotFilled(newCode, failure.what(), m_protocol);
            return false;
        }
        control.advance();
    }
    return true;
}

void DataTableMove::finish()
{
    for (const auto& [oldCode, newCode] : std::exchange(m_moves, {})) {
        if (dropDataTable(oldCode, m_protocol))
            m_protocol.line(QObject::tr("Перекодовано таблицю: %1 у %2").arg(oldCode, newCode));
    }
}

void reportNotFilled(const QString& newCode, const QString& reason, const CodeProtocol& protocol)
{
    protocol.error(QObject::tr("Помилка при заповненні таблиці: %1").arg(newCode), reason);
}

} // namespace exchange
