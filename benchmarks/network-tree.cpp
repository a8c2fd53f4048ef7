/*
 * Makes an empty tree before each step, fills and ticks it within the time, and compares the
 * ticked places with the rows that the floor has counted. check() therefore needs the floor() of
 * the same round to have run.
 */
#include "core/database/connection.h"
#include "core/ui/trees/network_tree.h"
#include "harness/bench_case.h"

namespace {

/// The facility tree of the whole network, built and all ticked.
class NetworkTreeCase : public BenchCase
{
public:
    double budget() const override { return 5; }

    void prepare() override
    {
        // The tree of the round before is destroyed here, outside the time.
        m_tree = std::make_unique<NetworkTree>();
        m_tree->setPolicy(std::make_unique<IndependentPolicy>());
    }

    void floor() override
    {
        m_rows = 0;
        for (const char* sql : {"select obl, nazv from sobl", "select obl, ngr, nazv from sgrup",
                                "select obl, ngr, ter, nazv from ster", "select obl, ngr, ter, nlpu, nazv from slpu",
                                "select obl, ngr, ter, nlpu, podrazd, name from spodrazd"}) {
            Statement rows = GetReadTransaction().query(sql);
            while (rows.next())
                ++m_rows;
        }
    }

    void work() override
    {
        m_tree->FillLPZ_Tree(NetworkTree::Extent::Limited);
        // The Ctrl click on the root has to tick every node under it, which check() tests.
        m_tree->click(Outline::Root, Qt::ControlModifier);
        m_chosen = m_tree->chosenPlaces();
    }

    void check() override
    {
        // The root has no row of its own in the five tables, hence the one more.
        require(m_chosen.size() == m_rows + 1, "every row and the root are ticked");
        require(std::ranges::count(m_chosen, NetworkLevel::Facility, &NetworkPlace::level) == facilityCount(),
                "every facility");
    }

private:
    std::unique_ptr<NetworkTree> m_tree;
    std::vector<NetworkPlace> m_chosen;
    size_t m_rows = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<NetworkTreeCase>();
}
