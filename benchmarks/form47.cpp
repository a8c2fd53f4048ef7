/*
 * Times the forming of F47 from 100 stored algorithms for each territory. The constructor writes
 * the algorithms as rows of sum47, the work runs them over the selection, and the check compares
 * the totals in row 1 with a single query on the source table.
 */
#include "calculated_case.h"
#include "summaries/calculated/form47_forming.h"

using summaries::Form47Forming;

namespace {

/// 100 algorithms of all seven kinds for every territory.
class Form47Case : public CalculatedCase
{
public:
    Form47Case()
        : CalculatedCase("F47", 6, NetworkLevel::Territory)
    {
        int order = 0;
        const auto add = [&](const QString& algorithm) {
            // The algorithm text is the rest of the SQL value list, with its own quotes.
            run(QString("insert into sum47 values (%1, '%2', %3)").arg(++order).arg(m_table, algorithm));
        };
        // With 20 rows this gives 19 x 5 = 95 algorithms; the two spans and the three totals below
        // make 100.
        for (int row = 2; row <= rowCount; ++row) {
            add(QString("'%1', 1, 1, 'TLPU=101.OR.TLPU>%2', 'F101000[I(4)]+F101000[I(5)]'")
                    .arg(row)
                    .arg(100 + row % 8));
            add(QString("'%1', 2, 2, '1', 'F101000[I(1)]-F101000[I(2)]'").arg(row));
            add(QString("'%1', 3, 4, 'F101000[%1(6)];TLPU#103', 'F101000[I(7)]'").arg(row));
            add(QString("'%1', 4, 7, 'F101000[%1(8)]', 'F101000[I(9)]'").arg(row));
            add(QString("'%1', 5, 5, 'P4>P5', 'F101000[I(10)]'").arg(row));
        }
        add("'2:20', 6, 6, null, 'F101000[I(1)]'");
        add("'2:20', 6, 2, null, 'F101000[I(3:5)]'");
        // The three spans cover rows 2 to 20 without overlap, so each row enters the total once.
        for (const char* rows : {"2:8", "9:15", "16:20"})
            add(QString("'1', 0, 3, null, '%1'").arg(rows));
    }

    double budget() const override { return 5; }

    void work() override
    {
        m_protocol.clear();
        RunControl control;
        Form47Forming(m_protocol, control, {}, currentEditRights()).run(m_selection);
    }

    void check() override
    {
        require(m_protocol.count(LineKind::Done) == int(m_selection.nodes.size()) * 101
                    && m_protocol.count(LineKind::Error) == 0,
                "a clean line for each algorithm and each territory");
        // Column 3 gathers P7 where P6 is not zero and the territory is not 103, column 6 gathers
        // P3 to P5. An nlpu of 10305 belongs to territory 103, as trunc(10305 / 100) gives.
        require(valueOf("select cast(sum(p3 + p6) as bigint) from " + m_table + " where shstr = 1")
                    == valueOf("select sum(iif(p6 <> 0 and trunc(nlpu / 100) <> 103, p7, 0) + p3 + p4 + p5) "
                               "from F101000 where ogod = 2026 and shstr between 2 and 20"),
                "the totals as the engine computes them");
    }

private:
    ProtocolModel m_protocol{Form47Forming::protocolCaptions()};
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<Form47Case>();
}
