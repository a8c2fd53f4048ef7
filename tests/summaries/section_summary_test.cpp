/*
 * Runs the summary by section, which adds several sections of a network node into one destination
 * section, and checks the stored sums, the order of the components and the behaviour when a list
 * cannot be read. The fixture turns each report into a text line, and the tests read the saved
 * keys and the errors back from those lines. Expected sums are taken before a run, since the
 * destination may be one of its own sources.
 */
#include "core/database/connection.h"
#include "core/report/table_facts.h"
#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"
#include "summaries/section_summary.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

using namespace summaries;
using enum TSummaryTableLevel;

namespace {

class SectionSummaryTest : public SampleFixture
{
protected:
    // The reporting callback refers to the list of lines, which is declared after the saving. That
    // holds because the callback is first called when a run reports, after all members exist.
    SectionSummaryTest()
        : facts(TableFacts::read(GetReadTransaction(), "F121000"))
        , saving{GetDatabase(), GetReadTransaction(),
                 [this](LineKind kind, const QString& text, const QString& detail, bool) {
                     // The kind is written as its number, so a line reads kind|text|detail and can
                     // be searched by its beginning.
                     lines << QString("%1|%2|%3").arg(int(kind)).arg(text, detail);
                 },
                 [](const QString&, const QString&) { return exchange::ConflictAnswer::Replace; },
                 EditRights::everyNode()}
    {
    }

    RunResult run(const RozSummaryRequest& request)
    {
        // Each run gets its own control, so nothing carries over from an earlier run.
        RunControl control;
        return RozSummary(GetReadTransaction(), facts, saving, control).run(request);
    }

    static QStringList own(const QString& sections)
    {
        return sqlRows("select shstr, sum(p1), sum(p5) from F121000 where ogod = 2026 and obl = 1 and ngr = 1 and "
                       "ter = 1 and nlpu = 10101 and roz in ("
                       + sections + ") group by shstr order by shstr");
    }

    /// The keys that were saved, in their order.
    QStringList savedKeys() const
    {
        QStringList keys;
        for (const QString& line : lines) {
            // Lines that announce a save begin with this text; everything from the third field on
            // is the key.
            if (line.startsWith("0|Збереження зводу...|"))
                keys << line.section('|', 2);
        }
        return keys;
    }

    TableFacts facts;
    SummarySaving saving;
    QStringList lines;
};

} // namespace

TEST_F(SectionSummaryTest, SectionsAreSummedIntoTheDestinationWithItsOldValuesWhenItIsAmongThem)
{
    const RozElement facility{{1, 1, 1, 10101}, {"Наддніпрянська область", "", "", ""}};
    // Read before the run that overwrites section 0.
    const QStringList oneAndTwo = own("1, 2");
    ASSERT_EQ(run({.level = rlLpu, .year = 2026, .destination = 0, .sections = {1, 2}, .elements = {facility}}),
              RunResult::Done);
    EXPECT_EQ(own("0"), oneAndTwo);

    // Section 0 now holds the sum of 1 and 2. Summing 0 and 1 into 0 must add section 1 to that
    // old value once: 5 in section 0 and 2 in section 1 give 7.
    const QStringList zeroAndOne = own("0, 1");
    ASSERT_EQ(run({.level = rlLpu, .year = 2026, .destination = 0, .sections = {0, 1}, .elements = {facility}}),
              RunResult::Done);
    EXPECT_EQ(own("0"), zeroAndOne);
    EXPECT_TRUE(savedKeys().front().startsWith("Рік: 2026 Розріз: 0 Обл.: 1 Наддніпрянська область Гр.: 1"));
}

TEST_F(SectionSummaryTest, ComponentsGoDepthFirstEachBeforeItsOwn)
{
    // Should a destination key already hold rows, they are skipped; the test looks at the order of
    // the saves, not at figures.
    saving.ask = [](const QString&, const QString&) { return exchange::ConflictAnswer::Skip; };
    const RozSummaryRequest request{.level = rlObl,
                                    .year = 2026,
                                    .destination = 9,
                                    .sections = {1},
                                    .elements = {{{1}, {"Наддніпрянська область"}}},
                                    .components = {rlGrp, rlTer}};
    ASSERT_EQ(run(request), RunResult::Done);
    QStringList order;
    // Cuts the group and territory codes out of the key text, so group 1 with territory 2 becomes
    // "1.2" and the region itself "0.0".
    for (const QString& key : savedKeys())
        order << key.section(" Гр.: ", 1).section(' ', 0, 0) + "." + key.section(" Тер.: ", 1).section(' ', 0, 0);
    // The region comes first, then each group followed at once by its own territories, before the
    // next group begins.
    QStringList expected{"0.0"};
    for (const QString& group : sqlRows("select ngr from sgrup where obl = 1 and ngr <> 0 order by ngr")) {
        expected << group + ".0";
        for (const QString& territory :
             sqlRows("select ter from ster where obl = 1 and ngr = " + group + " and ter <> 0 order by ter"))
            expected << group + "." + territory;
    }
    EXPECT_EQ(order, expected);
}

TEST_F(SectionSummaryTest, AFailingListOfComponentsIsSaidAndTheRunGoesOn)
{
    // A reader that may read all but the territories.
    for (const char* table : {"F121000", "SRAS", "SPRAZ", "SOBL", "SGRUP", "SLPU"})
        sql(QString("grant select on %1 to user NOTER").arg(table));
    Database reader(databaseFile(), {"NOTER", "x", {}});
    Transaction reading(reader, Transaction::Read);
    RunControl control;
    // The summary reads through the restricted connection, but the saving still uses the fixture's
    // full one.
    RozSummary summary(reading, facts, saving, control);
    const RozSummaryRequest request{.level = rlGrp,
                                    .year = 2026,
                                    .destination = 9,
                                    .sections = {1},
                                    .elements = {{{1, 1}}, {{1, 2}}},
                                    .components = {rlTer}};
    EXPECT_EQ(summary.run(request), RunResult::Done);
    // Two groups are summed and the list fails for each, so the error appears twice. The run still
    // ends as Done.
    EXPECT_EQ(lines.count("2|Не вдається отримати складові рівня зводу!|F121000"), 2) << lines.join('\n').toStdString();
}
