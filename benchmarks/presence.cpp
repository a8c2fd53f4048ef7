/*
 * Looks for stored data of ten tables in two years at every facility, and tests the lines against
 * the distinct keys that the floor counts in the same tables. The list of tables is read once,
 * when the case is made, so the connection must exist by then. Reading the network belongs to the
 * timed work.
 */
#include "breakdown/presence.h"
#include "core/database/connection.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "harness/bench_case.h"

using namespace breakdown;

namespace {

/// The presence of the ten tables of F10 for 2025 and 2026 at every facility.
class PresenceCase : public BenchCase
{
public:
    double budget() const override { return 3; }

    void floor() override
    {
        m_floorKeys = 0;
        for (const PresenceTable& table : m_tables) {
            for (const Statement& row : GetReadTransaction().query(
                     QString("select distinct ogod, roz, obl, ngr, ter, nlpu, npodrazd from %1 where ogod in (2025, "
                             "2026)")
                         .arg(table.table))) {
                (void)row;
                ++m_floorKeys;
            }
        }
    }

    void work() override
    {
        NetworkOptions options = wholeNetworkOptions();
        options.deepest = NetworkLevel::Facility;
        const Network network = readNetwork(options);
        std::vector<NetworkPlace> nodes;
        for (const int node : network.nodesAt(NetworkLevel::Facility))
            nodes.push_back(network.place(node));
        // Lines are added for table after table, so those of the round before have to go first.
        m_lines.clear();
        for (const PresenceTable& table : m_tables)
            addPresenceLines(GetReadTransaction(), table, {2025, 2026}, nodes, m_lines);
    }

    void check() override
    {
        require(m_tables.size() == 10, "the ten tables of F10");
        // With 4,000 facilities that is 10 × 2 × 4,000 = 80,000 lines; a facility without data has
        // its lines too, with data_exists false.
        require(m_lines.totalCount() == 10 * 2 * facilityCount(), "a line for each table, year and facility");
        int present = 0;
        for (int row = 0; row < m_lines.rowCount(); ++row)
            present += m_lines.value(row, "data_exists").toBool();
        // An upper bound and not an equality: the keys of the floor also tell apart roz and
        // npodrazd, so several of them can fall on one line of a table, year and facility.
        require(present > 0 && present <= m_floorKeys, "the present lines are among the stored keys");
    }

private:
    static std::vector<PresenceTable> readTables()
    {
        std::vector<PresenceTable> tables;
        for (const Statement& row :
             GetReadTransaction().query("select tabl, nazv from stables where shifr = 'F10' order by tabl"))
            tables.push_back({"F10", {}, row[0].toString().trimmed(), row[1].toString(), {Section{}}});
        return tables;
    }

    const std::vector<PresenceTable> m_tables = readTables();
    MemTable m_lines{presenceFields()};
    int m_floorKeys = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<PresenceCase>();
}
