#pragma once

#include "entry/record_inserter.h"
#include "summaries/calculated/calculated_run.h"
#include "summaries/calculated/indicator_plan.h"

namespace summaries {

/// Computes the chosen indicator tables for every chosen node and section. Each key set is computed first and then
/// replaced in one transaction; a cancellation takes effect between two of them.
class IndicatorCalculation : public CalculatedRun
{
public:
    /// The protocol must have the columns of protocolCaptions().
    IndicatorCalculation(ProtocolModel& protocol, RunControl& control, EditRights rights);

    static QStringList protocolCaptions();

    RunResult run(const Selection& selection) override;

private:
    void calculateTable(const Selection& selection, const SelectedForm& form, const ReportTable& table);
    bool prepareTable(const QString& form, const QString& table);
    void calculateKey(const ReportKey& key);
    DataRow calculateRow(const IndicatorRow& row, const ReportKey& key);
    double valueOf(const IndicatorCell& cell, const ReportKey& key);
    control::Value GetExprValue(const IndicatorPart& part, const ReportKey& key);
    double lastYearValue(RowCode row, int column, ReportKey key);
    void store();

    void writeRequisites();
    /// Unlike a plain note, it takes a new line when the last one already has one.
    void writeOutcome(control::MsgType type, const QString& note);

    entry::TRecordInserter m_inserter;
    IndicatorDefinitions m_definitions;
    /// The table in hand.
    TCachedTable* m_table = nullptr;
    IndicatorPlan m_plan;
    QStringList m_rowTexts;
};

} // namespace summaries
