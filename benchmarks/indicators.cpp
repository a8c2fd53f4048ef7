/*
 * Stores six formulas and a template of rows in the constructor, and then times the indicator
 * calculation over the selection. The calculation reports to a protocol whose lines check()
 * counts, and the figures of one indicator are compared with the same formula in SQL.
 */
#include "calculated_case.h"
#include "summaries/calculated/indicator_calculation.h"

using summaries::IndicatorCalculation;

namespace {

/// 20 rows × 6 indicators for every facility.
class IndicatorsCase : public CalculatedCase
{
public:
    IndicatorsCase()
        : CalculatedCase("P10", 6, NetworkLevel::Facility)
    {
        // Indicator n divides the sum of columns n + 1 and n + 6 by column 1; the sixth is thus
        // made of p7, p12 and p1, which check() computes again.
        for (int indicator = 1; indicator <= 6; ++indicator) {
            run(QString(
                    "insert into sppok values ('F10', 1, %1, 'F101000[I(%2)]+F101000[I(%3)]', 'F101000[I(1)]', 100, 0)")
                    .arg(indicator)
                    .arg(indicator + 1)
                    .arg(indicator + 6));
        }
        run(QString(
                "insert into pmaket (tabl, strtab, nzap, shstr, p1, p2, p3, p4, p5, p6) "
                "select '%1', shstr, nzap, shstr, 1, 2, 3, 4, 5, 6 from sras where nzap = 'F101000' and shstr <= %2")
                .arg(m_table)
                .arg(rowCount));
    }

    double budget() const override { return 2; }

    void work() override
    {
        // The model outlives the round; without this the second round would count two lines for
        // each facility.
        m_protocol.clear();
        RunControl control;
        IndicatorCalculation(m_protocol, control, currentEditRights()).run(m_selection);
    }

    void check() override
    {
        require(m_protocol.count(LineKind::Done) == facilityCount() && m_protocol.count(LineKind::Error) == 0,
                "one clean line for each facility");
        // The outer cast rounds each row to two decimals before the sum; rounding only the total
        // could give another figure.
        require(valueOf("select sum(p6) from " + m_table)
                    == valueOf("select sum(cast(cast(p7 + p12 as numeric(18,6)) * 100 / p1 as numeric(15,2))) "
                               "from F101000 where ogod = 2026 and shstr <= 20"),
                "the sixth indicator as the engine computes it");
    }

private:
    ProtocolModel m_protocol{IndicatorCalculation::protocolCaptions()};
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<IndicatorsCase>();
}
