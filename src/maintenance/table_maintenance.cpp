#include "maintenance/table_maintenance.h"

#include "core/database/table_code.h"
#include "core/log.h"
#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "maintenance/table_loop.h"
#include "platform/firebird/transaction.h"

#include <QObject>

namespace maintenance {

int clearDataTable(Database& database, const TableCode& table)
{
    Transaction clearing(database);
    const int rows = clearing.execute("delete from " + table.text());
    refuseWhileRecreated(clearing, table);
    clearing.commit();
    return rows;
}

TableMaintenance::TableMaintenance(Database& database, ProtocolModel& protocol, EditRights rights)
    : m_database(database)
    , m_protocol(protocol)
    , m_rights(std::move(rights))
{
}

QStringList TableMaintenance::captions()
{
    return {QObject::tr("Таблиця"), QObject::tr("Результат")};
}

RunResult TableMaintenance::run(TableJob job, const QStringList& tables, RunControl& control,
                                const Confirm& confirmDrop)
{
    return forEachTable(tables, m_protocol, control, [&](const QString& table) {
        const int errorsBefore = m_protocol.count(LineKind::Error);
        runTable(job, table, confirmDrop);
        return m_protocol.count(LineKind::Error) > errorsBefore ? RunResult::Failed : RunResult::Done;
    });
}

void TableMaintenance::runTable(TableJob job, const QString& table, const Confirm& confirmDrop)
{
    const std::optional<TableCode> code = TableCode::parse(table);
    if (!code)
        return note(LineKind::Error, table, QObject::tr("Недопустимий код таблиці"));
    try {
        bool exists = false;
        bool hasRows = false;
        bool described = false;
        bool allowed = true;
        {
            Transaction reading(m_database, Transaction::Read);
            exists = readValueColumns(reading, code->text()).has_value();
            if (isProgramObjectName(code->text()) || (exists && !hasDataTableKeys(reading, *code)))
                return note(LineKind::Error, table, QObject::tr("Таблиця %1 не є таблицею даних звітів").arg(table));
        }
        // A table whose re-creation was cut short may be half dropped and is not read before it is settled; its rows
        // that wait aside belong to it.
        if (exists)
            settleRecreation(m_database, *code);
        {
            Transaction reading(m_database, Transaction::Read);
            hasRows = exists && reading.hasRows("select first 1 1 from " + code->text());
            described = readDataTableShape(reading, code->text()).kgraf > 0;
            const bool empties = job == TableJob::Clear || job == TableJob::Drop;
            allowed = !hasRows || !empties || allowsWholeTable(reading, *code, m_rights);
        }
        if (job == TableJob::Create) {
            if (exists)
                return note(LineKind::Warning, table, QObject::tr("Таблиця вже існує"));
            if (!described)
                return note(LineKind::Error, table, QObject::tr("Таблиця відсутня в довіднику таблиць"));
            // Creates a missing table, with the care that a creation cut short earlier needs.
            recreateDataTable(m_database, *code);
            m_changed << table;
            return note(LineKind::Done, table, QObject::tr("Таблицю створено"));
        }
        if (!exists)
            return note(LineKind::Warning, table, QObject::tr("Таблиця не створена"));
        if (!allowed)
            return note(LineKind::Error, table, EditRights::refusal());

        switch (job) {
        case TableJob::Clear: {
            const int rows = clearDataTable(m_database, *code);
            m_changed << table;
            return note(LineKind::Done, table, QObject::tr("Таблицю очищено, видалено записів: %1").arg(rows));
        }
        case TableJob::Drop:
            if (hasRows && confirmDrop && !confirmDrop(table))
                return note(LineKind::Warning, table, QObject::tr("Видалення скасовано користувачем"));
            // A drop cut short must not hold the only copy of a row, and an emptied table without its index can
            // always be dropped again.
            clearDataTable(m_database, *code);
            dropDataTable(m_database, *code);
            m_changed << table;
            return note(LineKind::Done, table, QObject::tr("Таблицю видалено"));
        case TableJob::Recreate:
            if (!described)
                return note(LineKind::Error, table, QObject::tr("Таблиця відсутня в довіднику таблиць"));
            recreateDataTable(m_database, *code);
            m_changed << table;
            return note(LineKind::Done, table, QObject::tr("Таблицю перестворено"));
        case TableJob::Create:
            break;
        }
    } catch (const DatabaseError& error) {
        LogStr(table + ": " + error.message());
        note(LineKind::Error, table, error.message());
    }
}

void TableMaintenance::note(LineKind kind, const QString& table, const QString& text)
{
    m_protocol.addLine(kind, {table, text});
}

} // namespace maintenance
