#pragma once

#include "control/formula/calculator.h"
#include "control/protocol/list_protocol.h"
#include "core/database/current_user.h"
#include "core/protocol/protocol_model.h"
#include "core/report/shared_keys.h"
#include "core/run_control.h"
#include "core/trees/selection.h"
#include "summaries/query_failures.h"

#include <optional>

namespace summaries {

/// What the calculation of indicators and the forming of form 47 have in common: one calculator on the main
/// connection that reports into the protocol, and data tables that are created when they are first needed.
/// An object serves one run.
class CalculatedRun
{
public:
    virtual ~CalculatedRun() = default;

    /// Failed when a key set could not be stored; it then keeps its old rows, and the protocol says so. An algorithm
    /// that cannot be read as a number ends the run with an exception, and the key set in hand keeps its old rows too.
    virtual RunResult run(const Selection& selection) = 0;

    /// The table, section and place that the run came to last.
    const std::optional<ReportKeys>& lastKeys() const { return m_lastKeys; }

protected:
    CalculatedRun(ProtocolModel& protocol, RunControl& control, EditRights rights);

    /// Creates the data table when it is missing, which clears the calculator's cache. A failure is shown.
    bool provideDataTable(const QString& table);
    void reportStoreFailure(const QString& table, const DatabaseError& error);

    static QString notStoredNote();
    /// A key of a node that the rights do not open is neither calculated nor stored.
    static QString refusedNote();
    static QString cancelledNote();

    ProtocolModel& m_protocol;
    RunControl& m_control;
    const EditRights m_rights;
    control::TLvProtocol m_notes;
    control::TCalculator m_calculator;
    RunResult m_result = RunResult::Done;
    std::optional<ReportKeys> m_lastKeys;

private:
    QueryFailures m_failures;
};

/// The number that a formula came to. Throws std::invalid_argument for the outcome of a comparison.
double numberOf(control::Value value, const QString& formula);

} // namespace summaries
