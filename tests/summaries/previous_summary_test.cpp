/*
 * Forms summaries of table rows over chosen years, sections and network nodes, stores them under a
 * target key and compares both steps with plain SQL over the same data. The fixture wraps the two
 * calls: one reads a scope into rows, the other saves them with callbacks that record reports and
 * questions in the fixture. A test steers a save by setting the answer or the edit rights
 * beforehand. Expected sums are read before the save, since the target may itself be among the
 * summed rows. The server test adds a second connection that holds the key's rows while a save is
 * tried.
 */
#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/report/data_table.h"
#include "core/report/table_facts.h"
#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"
#include "summaries/previous_summary.h"
#include "summaries/section_summary.h"
#include "support/server_fixture.h"

#include <gtest/gtest.h>

using namespace summaries;
using enum TSummaryTableLevel;
using exchange::ConflictAnswer;

namespace {

class PreviousSummaryTest : public SampleFixture
{
protected:
    PreviousSummaryTest()
        : facts(TableFacts::read(GetReadTransaction(), "F121000"))
    {
    }

    std::vector<SummaryRow> form(const SummaryScope& scope) { return formSummary(GetReadTransaction(), facts, scope); }

    // Builds a new SummarySaving for each call, so a changed answer or changed rights take effect
    // at the next save. The callbacks write into the fixture's lists, which grow until a test
    // clears them.
    SaveOutcome save(const SummaryTarget& target, const std::vector<SummaryRow>& rows)
    {
        SummarySaving saving{GetDatabase(), GetReadTransaction(),
                             [this](LineKind, const QString& text, const QString&, bool) { reports << text; },
                             [this](const QString&, const QString& line) {
                                 asked << line;
                                 return answer;
                             },
                             rights};
        // The answer for all is handed in before the save and taken back after it. Without this a
        // SkipAll would be forgotten between two calls.
        saving.answerForAll = answerForAll;
        const SaveOutcome outcome = saveSummary(saving, facts, target, rows);
        answerForAll = saving.answerForAll;
        return outcome;
    }

    static QStringList asRows(const std::vector<SummaryRow>& rows)
    {
        QStringList texts;
        // Index 0 is column P1 and index 4 is P5, so a text reads code|p1|p5, the same shape as
        // the SQL rows it is compared with.
        for (const SummaryRow& row : rows)
            texts << QString("%1|%2|%3").arg(row.code.value()).arg(row.values[0].toString(), row.values[4].toString());
        return texts;
    }

    /// The stored rows of a key in the same form, over every sub-division.
    static QStringList storedRows(const QString& keyCondition)
    {
        // Grouping by row number alone adds up whatever the condition lets through: sub-divisions,
        // and also several facilities when it names more than one.
        return sqlRows("select shstr, sum(p1), sum(p5) from F121000 where " + keyCondition
                       + " group by shstr order by shstr");
    }

    TableFacts facts;
    QStringList reports;
    QStringList asked;
    ConflictAnswer answer = ConflictAnswer::Replace;
    // Empty until a question is answered for all; from then on saves no longer ask.
    std::optional<ConflictAnswer> answerForAll;
    // Full rights by default; the test of a restricted user narrows them.
    EditRights rights = EditRights::everyNode();
};

TEST_F(PreviousSummaryTest, RegionOfFacilitiesIsStoredUnderTheRegionAndReplacedOnlyWhenAllowed)
{
    // Sums from facility level up to region level. The element has just the region code 1, and the
    // codes below it are left at zero.
    const SummaryScope scope{.high = rlObl, .low = rlLpu, .years = {2026}, .sections = {0}, .elements = {{1}}};
    const std::vector<SummaryRow> rows = form(scope);
    // Facility rows of any sub-division, named by the row directory.
    const QStringList expected = sqlRows("select t.shstr, sum(t.p1), sum(t.p5) from F121000 t "
                                         "join slpu l on l.obl = t.obl and l.ngr = t.ngr and l.ter = t.ter "
                                         "and l.nlpu = t.nlpu join sras r on r.nzap = 'F121000' and r.shstr = t.shstr "
                                         "where t.ogod = 2026 and t.roz = 0 and t.obl = 1 and t.nlpu <> 0 "
                                         "group by t.shstr order by t.shstr");
    // Two empty lists would compare equal, so the sample has to yield rows first.
    ASSERT_FALSE(rows.empty());
    // Both sides lose ".00", because the two sources may write the same figure with or without
    // decimals: 12.00 and 12 both become 12.
    EXPECT_EQ(asRows(rows).join(';').replace(".00", ""), expected.join(';').replace(".00", ""));
    EXPECT_EQ(rows.front().name, "Усі хвороби");

    // Year 2026, section 0 and the region itself, whose lower codes are zero.
    const SummaryTarget target{2026, 0, {1}};
    const QString region = "ogod = 2026 and roz = 0 and obl = 1 and ngr = 0 and ter = 0 and nlpu = 0";
    // A row of a sub-division under the region's six codes goes with the others.
    sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values (2026, 0, 1, 0, 0, 0, 7, "
        "9999, 5)");
    EXPECT_EQ(save(target, rows), SaveOutcome::Saved);
    // The key already held the extra row, so the save had to ask, and it asked once for the whole
    // key.
    EXPECT_EQ(asked, QStringList{target.line()});
    EXPECT_EQ(storedRows(region), expected);
    // The row of sub-division 7 is gone, so the replacement clears the key across sub-divisions
    // before it writes.
    EXPECT_EQ(sqlInt("select count(*) from F121000 where " + region + " and npodrazd <> 0"), 0);

    answer = ConflictAnswer::Cancel;
    // Setting p1 to 1 marks the stored rows. After the cancelled save their sum must still equal
    // the number of rows; a rewrite would have brought the real figures back.
    sql("update F121000 set p1 = 1 where " + region);
    EXPECT_EQ(save(target, rows), SaveOutcome::Cancelled);
    EXPECT_EQ(sqlInt("select sum(p1) from F121000 where " + region), int(rows.size()));

    // The first save asks and takes SkipAll. The list of questions is cleared, and the second save
    // must skip without adding a new one.
    answer = ConflictAnswer::SkipAll;
    EXPECT_EQ(save(target, rows), SaveOutcome::Skipped);
    asked.clear();
    EXPECT_EQ(save(target, rows), SaveOutcome::Skipped);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(reports.contains("Збереження пропущено."));
}

TEST_F(PreviousSummaryTest, TargetAmongTheSummedKeepsItsOldValuesInTheSum)
{
    // Two facilities of one territory into the first of them, their own rows at their own level.
    const NetworkKey first{1, 1, 1, 10101};
    const NetworkKey second{1, 1, 1, 10301};
    const QString own = "ogod = 2026 and roz = 0 and obl = 1 and ngr = 1 and ter = 1 and nlpu in (10101, 10301)";
    // Taken before the save, because the first facility's rows are both a source and the place
    // that is overwritten.
    const QStringList expected = storedRows(own);
    // With the highest and lowest level both at the facility, each element brings its own rows,
    // and the two are added up per row number.
    const std::vector<SummaryRow> rows =
        form({.high = rlLpu, .low = rlLpu, .years = {2026}, .sections = {0}, .elements = {first, second}});

    EXPECT_EQ(save({2026, 0, first}, rows), SaveOutcome::Saved);
    EXPECT_EQ(storedRows("ogod = 2026 and roz = 0 and obl = 1 and ngr = 1 and ter = 1 and nlpu = 10101")
                  .join(';')
                  .replace(".00", ""),
              expected.join(';').replace(".00", ""));
}

TEST_F(PreviousSummaryTest, EmptySummaryDeletesOnlyWhenAllowedAndAFailedWriteLeavesTheKey)
{
    const SummaryTarget target{2026, 0, {1, 1, 1, 10101}};
    const QString key = "ogod = 2026 and roz = 0 and obl = 1 and ngr = 1 and ter = 1 and nlpu = 10101";
    const QStringList before = storedRows(key);
    ASSERT_FALSE(before.isEmpty());

    // A row that the column cannot hold fails the insert after the delete: nothing changes.
    std::vector<SummaryRow> rows =
        form({.high = rlLpu, .low = rlLpu, .years = {2026}, .sections = {0}, .elements = {{1, 1, 1, 10101}}});
    // The figure is close to the signed 64-bit limit of about 9.22e18. It stands in the last row,
    // so the rows before it must not remain either.
    rows.back().values[0] = Decimal(9'000'000'000'000'000'000, 0);
    EXPECT_EQ(save(target, rows), SaveOutcome::Failed);
    EXPECT_TRUE(reports.contains("Не вдається зберегти звід!"));
    // The old rows are back in full, so the delete and the inserts stand or fall together.
    EXPECT_EQ(storedRows(key), before);

    // An empty summary over existing rows removes them, which still needs the Replace answer. Once
    // the key is empty there is nothing to replace, so the second save asks no question.
    EXPECT_EQ(save(target, {}), SaveOutcome::Deleted);
    EXPECT_TRUE(storedRows(key).isEmpty());
    asked.clear();
    EXPECT_EQ(save(target, {}), SaveOutcome::Nothing);
    EXPECT_TRUE(asked.isEmpty());
}

// Both previous-version runs store through saveSummary: the summary of tables and the summary by section.
TEST_F(PreviousSummaryTest, ARestrictedUserStoresOnlyUnderHisOwnNodesAndTheirSubdivisions)
{
    CurrentUser restricted;
    restricted.is_UserEditLPZList = true;
    restricted.UserEditLPZList = {"1|1|1|10101|0"};
    // Rights are built from a local user, so the global current user is left as it was.
    rights = EditRights(restricted);
    const NetworkKey own{1, 1, 1, 10101};
    const std::vector<SummaryRow> rows =
        form({.high = rlLpu, .low = rlLpu, .years = {2026}, .sections = {0}, .elements = {own}});
    ASSERT_FALSE(rows.empty());
    // This run has its own saving, which answers Replace to every question. A refusal can
    // therefore come from the rights alone.
    const auto sectionSummary = [&] {
        SummarySaving saving{GetDatabase(), GetReadTransaction(),
                             [this](LineKind, const QString& text, const QString&, bool) { reports << text; },
                             [](const QString&, const QString&) { return ConflictAnswer::Replace; }, rights};
        RunControl control;
        // Section 1 of region 1 is summed into section 0 of the same region, a node above the one
        // facility that the user may edit.
        RozSummary(GetReadTransaction(), facts, saving, control)
            .run({.level = rlObl, .year = 2026, .destination = 0, .sections = {1}, .elements = {{{1}}}});
    };

    // One run with its expected outcome. The work captures the test's locals by reference, which
    // is sound because the cases run before the test returns.
    struct Case
    {
        const char* run;
        std::function<void()> work;
        bool refused;
        /// A row of sub-division 7, which is not his, under his facility's codes.
        bool subdivision = false;
    };
    const std::vector<Case> cases = {
        {"summary of tables into the region",
         [&] {
             EXPECT_EQ(save({2026, 0, {1}}, rows), SaveOutcome::Failed);
         },
         true},
        {"summary by section into the region", sectionSummary, true},
        {"summary of tables into his facility",
         [&] {
             EXPECT_EQ(save({2026, 0, own}, rows), SaveOutcome::Saved);
         },
         false},
        // The rows of every sub-division of the target would go.
        {"summary of tables into his facility beside a sub-division",
         [&] {
             EXPECT_EQ(save({2026, 0, own}, rows), SaveOutcome::Failed);
         },
         true, true},
    };
    // The fixed order lets two readings be compared row by row, and the whole year is read so that
    // a change under any other node shows as well.
    const auto all = [] { return sqlRows("select * from F121000 where ogod = 2026 order by 1, 2, 3, 4, 5, 6, 7, 8"); };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.run);
        // The summary rows were formed before this update. Raising p1 by 1 makes the stored
        // figures differ from them, so a save that succeeds visibly changes the table.
        sql("update F121000 set p1 = p1 + 1 where ogod = 2026 and nlpu = 10101");
        if (run.subdivision)
            sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values (2026, 0, 1, 1, 1, "
                "10101, 7, 9999, 5)");
        // Read after the preparation and before the run, so that the comparison sees the work of
        // the run alone.
        const QStringList before = all();
        reports.clear();
        run.work();
        EXPECT_EQ(reports.contains("Даний заклад заборонено редагувати."), run.refused)
            << reports.join('\n').toStdString();
        // One check for both outcomes: a refused run leaves the table equal, and an allowed one
        // must have changed it.
        EXPECT_EQ(all() == before, run.refused);
    }
}

TEST_F(PreviousSummaryTest, YearsAndSectionsAreSummedAtTheirLevels)
{
    // The country's facility rows of two years, and of two sections of one year.
    const auto total = [&](const SummaryScope& scope) {
        // Adds up the first value, P1, over all rows of the summary, starting from zero.
        Decimal sum;
        for (const SummaryRow& row : form(scope))
            sum += row.values[0];
        return sum.toString();
    };
    // The joins keep facilities that are in the directory and rows that are named for the table;
    // the summary is expected to count the same ones.
    const QString listed = "from F121000 t join slpu l on l.obl = t.obl and l.ngr = t.ngr and l.ter = t.ter and "
                           "l.nlpu = t.nlpu join sras r on r.nzap = 'F121000' and r.shstr = t.shstr where ";
    // At year level the sections come from the form: the expected sum covers every section listed
    // for F12, not just the 0 and 1 of the scope.
    EXPECT_EQ(total({.high = rlGod, .low = rlLpu, .years = {2025, 2026}, .sections = {0, 1}, .sectionForm = "F12"}),
              sqlText("select sum(t.p1) " + listed
                      + "t.ogod in (2025, 2026) and t.roz in (select nomraz from spraz "
                        "where shifr = 'F12')"));
    // At section level the listed sections do count, so 1 and 2 alone are summed.
    EXPECT_EQ(total({.high = rlRoz, .low = rlLpu, .years = {2026}, .sections = {1, 2}, .sectionForm = "F12"}),
              sqlText("select sum(t.p1) " + listed + "t.ogod = 2026 and t.roz in (1, 2)"));
}

} // namespace

TEST_F(PreviousSummaryTest, IndicatorRowsAreNamedByTheirLayoutWithoutTheGenerator)
{
    // P121000 is in short mode: its rows go 10, 20, … over the rows of F121000, and 999 is none of them.
    ASSERT_TRUE(CreateDataTable("P121000"));
    // Each facility gets the rows 10, 20 and 999 with p1 equal to the number divided by 10: 1, 2
    // and, by whole-number division, 99.
    for (const char* facility : {"10101", "10301"})
        sql(QString("insert into P121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) select 2026, 0, 1, 1, "
                    "1, %1, 0, shstr, shstr / 10 from (select 10 shstr from empty union select 20 from empty union "
                    "select 999 from empty)")
                .arg(facility));
    // A step of 0 reads the generator without moving it, so a later reading shows whether the
    // summary drew numbers from it.
    const int generator = sqlInt("select gen_id(gen_str_no, 0) from empty");
    const TableFacts indicator = TableFacts::read(GetReadTransaction(), "P121000");
    const std::vector<SummaryRow> rows =
        formSummary(GetReadTransaction(), indicator,
                    {.high = rlTer, .low = rlLpu, .years = {2026}, .sections = {0}, .elements = {{1, 1, 1}}});

    // Row 999 has no place in the layout and is dropped, which leaves 10 and 20.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Усі хвороби");
    EXPECT_EQ(rows[1].name, "Інфекційні та паразитарні хвороби");
    EXPECT_EQ(rows[1].shown, "20");
    // Row 20 holds 2 in each of the two facilities, so the sum is 4.
    EXPECT_EQ(rows[1].values[0].toString(), "4.00");
    EXPECT_EQ(sqlInt("select gen_id(gen_str_no, 0) from empty"), generator);
}

namespace {

// Uses a server because the test needs two connections to the same database at once.
class PreviousSummaryServerTest : public ServerFixture
{
};

} // namespace

TEST_F(PreviousSummaryServerTest, AKeyThatAnotherWorkstationIsReplacingIsLeftWholeAndTheFailureTold)
{
    const TableFacts facts = TableFacts::read(GetReadTransaction(), "F121000");
    const std::vector<SummaryRow> rows =
        formSummary(GetReadTransaction(), facts,
                    {.high = rlObl, .low = rlLpu, .years = {2026}, .sections = {0}, .elements = {{1}}});
    QStringList reports;
    SummarySaving saving{GetDatabase(), GetReadTransaction(),
                         [&](LineKind, const QString& text, const QString&, bool) { reports << text; },
                         [](const QString&, const QString&) { return ConflictAnswer::Replace; },
                         EditRights::everyNode()};
    // Region 91 is not the region being summed, so replacing its rows does not alter the source.
    const SummaryTarget target{2026, 0, {91}};
    const QString key = "select count(*) from F121000 where ogod = 2026 and roz = 0 and obl = 91 and nlpu = 0";
    // Gives the key rows to begin with; without them the other connection would have nothing to
    // delete.
    ASSERT_EQ(saveSummary(saving, facts, target, rows), SaveOutcome::Saved);

    // The other workstation has deleted the key's rows and not yet committed.
    Database other(settings().DBPath, administratorCredentials());
    Transaction pending(other);
    // The uncommitted delete keeps these row versions locked, so the replacement by our own
    // connection runs into a conflict.
    pending.execute("delete from F121000 where ogod = 2026 and roz = 0 and obl = 91");
    EXPECT_EQ(saveSummary(saving, facts, target, rows), SaveOutcome::Failed);
    EXPECT_TRUE(reports.contains("Не вдається зберегти звід!"));
    pending.rollback();
    // After the rollback the full set is there once: neither side's delete took effect and no
    // partial insert was left behind.
    EXPECT_EQ(sqlInt(key), int(rows.size()));

    // The same saving object is used again, which shows that the failure left it able to work.
    EXPECT_EQ(saveSummary(saving, facts, target, rows), SaveOutcome::Saved);
    EXPECT_EQ(sqlInt(key), int(rows.size()));
}
