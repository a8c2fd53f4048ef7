/*
 * Compares formBreakdown() with a second calculation made from the stored rows. The test reads the
 * facility rows with its own query, adds each of them to every network level above it, and then
 * walks the network to write down the lines in the order they should appear. The result must match
 * that list in line count, kind, code and every value. Network and table layout are shared by both
 * sides, so an error in reading those would not show here.
 */
#include "breakdown/breakdown.h"
#include "core/database/connection.h"
#include "core/report/table_facts.h"
#include "core/run_control.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "platform/data/mem_table.h"
#include "support/database_fixture.h"

using namespace breakdown;

namespace {

class BreakdownTest : public SampleFixture
{
};

using Values = std::vector<Decimal>;

} // namespace

TEST_F(BreakdownTest, EveryRegionByFacilityHoldsTheStoredValuesAndTheSumsOfEachGroupAndTerritory)
{
    // A facility without rows still has its lines, of zeros.
    sql("delete from F121000 where ogod = 2026 and roz = 0 and nlpu = 10101");
    const TableFacts facts = TableFacts::read(GetReadTransaction(), "F121000");
    // With a single value column, values landing in the wrong column could not be noticed.
    ASSERT_GT(facts.kgraf, 1);

    NetworkOptions options = wholeNetworkOptions();
    options.deepest = NetworkLevel::Facility;
    const auto network = std::make_shared<Network>(readNetwork(options));
    // Facilities are the element lines, each region closes with a total, and the groups and
    // territories between them give subtotals. Year and section match the filter of the query
    // below.
    BreakdownChoice choice{.high = ReportLevel::rlObl,
                           .low = ReportLevel::rlLpu,
                           .years = {2026},
                           .sections = {{0, QString()}},
                           .network = network,
                           .totals = {ReportLevel::rlGrp, ReportLevel::rlTer}};
    const std::vector<int> regions = network->nodesAt(NetworkLevel::Region);
    // Needs a second region, so that a total running on from one region into the next would be
    // caught.
    ASSERT_GT(regions.size(), 1u);
    for (const int region : regions)
        choice.elements.push_back((*network)[region].key);

    // What is stored, by facility and row, and the sums that each node of the network should show.
    QString columns;
    // Gives ", p1, p2" and so on. The text follows five fixed columns in the query, which is why
    // values are read from index 5 on.
    for (int column = 1; column <= facts.kgraf; ++column)
        columns += QString(", p%1").arg(column);
    QHash<std::pair<NetworkKey, RowCode>, Values> sums;
    const auto addTo = [&](const NetworkKey& key, RowCode code, const Values& values) {
        // A new key starts with an empty list, which resize() fills with zeros at the table's
        // number of decimals. For a known key the size already fits and the sums stay as they are.
        Values& sum = sums[{key, code}];
        sum.resize(values.size(), Decimal(0, facts.kzpt));
        for (size_t column = 0; column < values.size(); ++column)
            sum[column] += values[column];
    };
    // Keeps only the rows of facilities themselves, without subdivisions, as the network is read
    // down to facility level.
    for (const Statement& row :
         GetReadTransaction().query("select obl, ngr, ter, nlpu, shstr" + columns
                                    + " from F121000 where ogod = 2026 and roz = 0 and nlpu <> 0 and npodrazd = 0")) {
        Values values;
        // A null in the table counts as zero, in the elements as well as in the sums.
        for (int column = 0; column < facts.kgraf; ++column)
            values.push_back(row[5 + column].isNull() ? Decimal(0, facts.kzpt) : row[5 + column].toDecimal());
        const NetworkKey facility{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()};
        const RowCode code(row[4].toFloat());
        // One row goes into four sums. A facility {1, 2, 3, 40} adds to itself, to territory {1,
        // 2, 3}, to group {1, 2} and to region {1}; the parts left out keep their defaults, which
        // makes the key equal to that of the network node.
        addTo(facility, code, values);
        addTo({facility.obl, facility.ngr, facility.ter}, code, values);
        addTo({facility.obl, facility.ngr}, code, values);
        addTo({facility.obl}, code, values);
    }

    // The lines as the network lays them out, row by row.
    struct Line
    {
        BreakdownLine kind;
        QString code;
        Values values;
    };
    std::vector<Line> expected;
    // A node without stored rows has no entry in sums and gets a full set of zeros. This is the
    // case of facility 10101, whose rows are deleted above.
    const auto line = [&](BreakdownLine kind, int node, RowCode code) {
        const LPZ_Tree_Node& place = (*network)[node];
        expected.push_back({kind, QString::number(place.key.code(place.level)),
                            sums.value({place.key, code}, Values(facts.kgraf, Decimal(0, facts.kzpt)))});
    };
    // Each table row opens with a caption. Sums follow the nodes they cover: facilities, their
    // territory, then the group after its last territory and the region after its last group.
    for (const LayoutRow& row : facts.layout.rows()) {
        expected.push_back({BreakdownLine::Caption, row.shstr1, {}});
        for (const int region : regions) {
            for (const int group : network->nodesAt(NetworkLevel::Group, region)) {
                for (const int territory : network->nodesAt(NetworkLevel::Territory, group)) {
                    for (const int facility : network->nodesAt(NetworkLevel::Facility, territory))
                        line(BreakdownLine::Element, facility, row.code);
                    line(BreakdownLine::Subtotal, territory, row.code);
                }
                line(BreakdownLine::Subtotal, group, row.code);
            }
            line(BreakdownLine::Total, region, row.code);
        }
    }

    RunControl control;
    const std::unique_ptr<MemTable> rows =
        formBreakdown(GetReadTransaction(), facts, choice, breakdownElements(choice), control);
    ASSERT_NE(rows, nullptr);
    // Has to stop the test on a mismatch, because the loop indexes expected by the row number of
    // the result.
    ASSERT_EQ(rows->rowCount(), int(expected.size()));
    int zeroLines = 0;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const Line& wanted = expected[row];
        ASSERT_EQ(BreakdownLine(rows->value(row, "KIND").toInt()), wanted.kind) << row;
        ASSERT_EQ(rows->text(row, "SHSTR1"), wanted.code) << row;
        for (int column = 0; column < facts.kgraf; ++column) {
            // The value columns begin at index 2, so P1 is column 2. In caption lines they must be
            // null, not zero.
            const QVariant& value = rows->value(row, 2 + column);
            if (wanted.kind == BreakdownLine::Caption)
                EXPECT_TRUE(value.isNull()) << row;
            else
                EXPECT_EQ(value.value<Decimal>(), wanted.values[column]) << row << " P" << column + 1;
        }
        zeroLines += wanted.kind == BreakdownLine::Element && wanted.code == "10101";
    }
    // Facility 10101 must appear once under each table row, which shows that missing data doesn't
    // drop its lines.
    EXPECT_EQ(zeroLines, facts.layout.rows().size());
}
