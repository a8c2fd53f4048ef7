/*
 * Forms a facility breakdown of one stored table over the whole network and compares its cost with
 * a single pass over the same rows. The stored sum of P1 and the table facts are read once, when
 * the case is constructed, so they add nothing to the measured work. The formed lines stay in a
 * member between the work and the check, which adds them up by kind and compares them with that
 * sum. The floor leaves only a row count for the check.
 */
#include "breakdown/breakdown.h"
#include "core/database/connection.h"
#include "core/report/table_facts.h"
#include "core/run_control.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "harness/bench_case.h"
#include "platform/data/mem_table.h"

using namespace breakdown;

namespace {

/// F101000 of 2026, section 0, laid out by facility under every region, with subtotals by territory and group. The
/// floor reads the same rows once, in the order the engine keeps them.
class BreakdownCase : public BenchCase
{
public:
    double budget() const override { return 3; }

    // The last round's lines go first, as a window lets its grid go before it forms again; nor does the floor run
    // beside them.
    void prepare() override { m_rows.reset(); }

    void floor() override
    {
        // The count starts again for each run, as the check compares it with the rows of one pass.
        m_floorRows = 0;
        for (const Statement& row : GetReadTransaction().query(
                 "select obl, ngr, ter, nlpu, shstr, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12 from F101000 "
                 "where ogod = 2026 and roz = 0 and nlpu <> 0 and npodrazd = 0")) {
            (void)row;
            ++m_floorRows;
        }
    }

    void work() override
    {
        BreakdownChoice choice{.high = ReportLevel::rlObl,
                               .low = ReportLevel::rlLpu,
                               .years = {2026},
                               .sections = {{0, QString()}},
                               .totals = {ReportLevel::rlGrp, ReportLevel::rlTer}};
        NetworkOptions options = wholeNetworkOptions();
        // The network need go no deeper than the facilities, the lowest level of the report.
        options.deepest = NetworkLevel::Facility;
        choice.network = std::make_shared<Network>(readNetwork(options));
        // Each region is chosen by its key. This loop has to finish before
        // breakdownElements(choice) is called, because that call takes the filled choice.
        for (const int node : choice.network->nodesAt(NetworkLevel::Region))
            choice.elements.push_back((*choice.network)[node].key);
        RunControl control;
        m_rows = formBreakdown(GetReadTransaction(), m_facts, choice, breakdownElements(choice), control);
    }

    void check() override
    {
        require(m_rows != nullptr, "the breakdown was formed");
        int elements = 0;
        Decimal lines;
        Decimal totals;
        for (int row = 0; row < m_rows->rowCount(); ++row) {
            const auto kind = BreakdownLine(m_rows->value(row, "KIND").toInt());
            // Lines of other kinds are passed over, so they count neither as elements nor towards
            // either sum.
            if (kind == BreakdownLine::Element) {
                ++elements;
                lines += m_rows->value(row, "P1").value<Decimal>();
            } else if (kind == BreakdownLine::Total) {
                totals += m_rows->value(row, "P1").value<Decimal>();
            }
        }
        // Fifty table rows for each facility: 200 facilities would need 10,000 element lines here
        // and 10,000 rows in the floor.
        require(elements == 50 * facilityCount(), "a line for each facility and row");
        require(m_floorRows == 50 * facilityCount(), "the floor read every facility row");
        // The sums are compared without a tolerance, as they are added up in Decimal and not in
        // double.
        require(lines == totals && lines == m_stored, "the totals are the sums of the stored rows");
    }

private:
    static Decimal storedSum()
    {
        // The condition matches the floor's select, so both cover the same rows. A change to one
        // needs the same change in the other.
        return GetReadTransaction()
            .value("select sum(p1) from F101000 where ogod = 2026 and roz = 0 and nlpu <> 0 and npodrazd = 0")
            .value<Decimal>();
    }

    const TableFacts m_facts = TableFacts::read(GetReadTransaction(), "F101000");
    const Decimal m_stored = storedSum();
    std::unique_ptr<MemTable> m_rows;
    int m_floorRows = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<BreakdownCase>();
}
