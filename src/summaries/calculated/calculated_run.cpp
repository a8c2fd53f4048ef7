/*
 * Holds what the calculation runs share: creating data tables on demand, recording store failures,
 * the wording of protocol notes and the check that a formula gave a number.
 */
#include "summaries/calculated/calculated_run.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/report/data_table.h"

#include <QObject>

namespace summaries {

// m_notes must be declared before m_calculator in the class, since the calculator is handed its
// address during construction.
CalculatedRun::CalculatedRun(ProtocolModel& protocol, RunControl& control, EditRights rights)
    : m_protocol(protocol)
    , m_control(control)
    , m_rights(std::move(rights))
    , m_notes(protocol)
    , m_calculator(GetReadTransaction(), control::TCalculator::Mode::PreFilter, &m_notes)
{
}

bool CalculatedRun::provideDataTable(const QString& table)
{
    try {
        const TableCode code(table);
        if (!TableExists(code.text())) {
            createDataTable(GetDatabase(), code, readDataTableShape(GetReadTransaction(), table));
            // Whatever the calculator cached dates from before the table existed.
            m_calculator.ClearCache();
        }
        return true;
    } catch (const DatabaseError& error) {
        reportStoreFailure(table, error);
        return false;
    }
}

void CalculatedRun::reportStoreFailure(const QString& table, const DatabaseError& error)
{
    // Nothing here sets the result back, so one failure marks the whole run, yet the caller may go
    // on with other keys.
    m_result = RunResult::Failed;
    m_failures.report(table, error);
}

QString CalculatedRun::notStoredNote()
{
    return QObject::tr("Не збережено, дані не змінено");
}

QString CalculatedRun::refusedNote()
{
    return EditRights::refusal() + u' ' + notStoredNote();
}

QString CalculatedRun::cancelledNote()
{
    return QObject::tr("Скасовано користувачем");
}

double numberOf(control::Value value, const QString& formula)
{
    if (!value.isNumber()) {
        throw std::invalid_argument(
            QObject::tr("Значення \"%1\" не є числом. Вираз %2").arg(value.text(), formula).toStdString());
    }
    return value.number();
}

} // namespace summaries
