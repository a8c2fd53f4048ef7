/*
 * Benchmarks summing facility rows into region rows and compares the result with one grouping
 * statement. floor() stores the sums and remembers them in m_expected, and work() produces the
 * same rows through SummaryRun and TableOutput, which share one protocol. prepare() has to run
 * between the two, since it removes the stored sums and empties the protocol whose lines check()
 * counts.
 */
#include "core/database/connection.h"
#include "core/trees/tree_readers.h"
#include "harness/bench_case.h"
#include "summaries/summary_run.h"
#include "summaries/table_output.h"

using namespace summaries;

namespace {

/// The 200,000 facility rows of one table and year, summed into 25 regions.
class SummaryCase : public BenchCase
{
public:
    double budget() const override { return 3; }

    void prepare() override
    {
        m_protocol.clear();
        // Without a condition on obl this also removes a country row, where obl is 0 too.
        execute("delete from F101000 where ogod = 2026 and roz = 0 and ngr = 0");
    }

    void floor() override
    {
        // With no column list the values go in by position, so the table must have exactly 20
        // columns: three of the key, four zeros for the levels below the region, the row code and
        // twelve sums. The condition on nlpu keeps stored totals from being added in again.
        execute("insert into F101000 select ogod, roz, obl, 0, 0, 0, 0, shstr, sum(p1), sum(p2), sum(p3), sum(p4), "
                "sum(p5), sum(p6), sum(p7), sum(p8), sum(p9), sum(p10), sum(p11), sum(p12) from F101000 "
                "where ogod = 2026 and roz = 0 and nlpu <> 0 and npodrazd = 0 group by ogod, roz, obl, shstr");
        m_expected = regionRows();
    }

    void work() override
    {
        const auto roleOf = [this](int node) {
            const NetworkLevel level = m_network[node].level;
            // Regions receive sums, facilities supply the figures, and the levels between are only
            // passed through.
            return level == NetworkLevel::Region ? Summary : level == NetworkLevel::Facility ? Data : Passage;
        };
        const FacilitySummaryRequest request{.year = 2026,
                                             .forms = {{{.shifr = "F10", .tables = {{"F101000"}}}}},
                                             .nodes = summaryNodes(m_network, roleOf, NetworkLevel::Facility)};
        TableOutput output(GetDatabase(), m_protocol, {}, currentEditRights());
        RunControl control;
        SummaryRun(GetReadTransaction(), output, m_protocol, control).SummarizeByFacilities(request);
    }

    void check() override
    {
        require(m_protocol.count(LineKind::Done) == 25, "a line for each region");
        // 25 regions of 50 rows make 1,250 rows, each compared whole.
        require(m_expected.size() == 25 * 50 && regionRows() == m_expected, "the sums of one grouping statement");
    }

private:
    static void execute(const QString& sql)
    {
        Transaction transaction(GetDatabase());
        transaction.execute(sql);
        transaction.commit();
    }

    static QList<QVariantList> regionRows()
    {
        Statement select(GetReadTransaction(), "select * from F101000 where ogod = 2026 and roz = 0 and obl = :obl "
                                               "and ngr = 0 order by shstr");
        QList<QVariantList> rows;
        // Reading region by region, each ordered by row code, gives both lists the same order.
        for (int region = 1; region <= 25; ++region) {
            for (const Statement& row : select.execute({{"obl", region}}))
                rows << row.values();
        }
        return rows;
    }

    // Read once at construction, so that work() does not include reading the network.
    const Network m_network = readNetwork({});
    ProtocolModel m_protocol;
    QList<QVariantList> m_expected;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<SummaryCase>();
}
