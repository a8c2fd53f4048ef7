/*
 * Checks the indicator calculation by comparing the rows it stores with ratios that the database
 * works out from the same source rows, or with fixed values where a definition is faulty.
 * calculate() runs a selection on a cleared protocol. addOldRows() plants a row numbered 9 under
 * two facilities, and storedRows() shows which row numbers are there afterwards. Tests change the
 * layout in pmaket and the definitions in sppok between runs, so the order of their statements
 * matters.
 */
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "core/report/table_facts.h"
#include "summaries/calculated/calculated_fixture.h"
#include "summaries/calculated/indicator_calculation.h"

using namespace summaries;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr NetworkKey regional{1, 1, 1, 10101};
constexpr NetworkKey municipal{1, 1, 1, 10301};
const QString done = "Розрахунок показників завершено";
const QString kept = "Не збережено, дані не змінено";

/// The engine's own exact arithmetic, rounded as the sample's indicator tables store it.
QString ratio(const QString& numerator, const QString& denominator, int multiplier)
{
    // The multiplier is applied before the division, so 1, 3 and 100 give 100 / 3 = 33.33. The
    // denominator is bracketed because callers pass sums such as a.p5 + a.p6.
    return QString("cast(cast(%1 as numeric(18,6)) * %3 / (%2) as numeric(9,2))")
        .arg(numerator, denominator)
        .arg(multiplier);
}

class Indicators : public CalculatedFixture
{
protected:
    RunResult calculate(const Selection& selection, std::function<void(RunControl&)> onPoll = {},
                        EditRights rights = EditRights::everyNode())
    {
        protocol.clear();
        RunControl control(std::move(onPoll));
        return IndicatorCalculation(protocol, control, std::move(rights)).run(selection);
    }

    static void addOldRows()
    {
        if (!TableExists("P201100"))
            CreateDataTable("P201100");
        // Row 9 is outside the numbers 1 to 4 that a calculation stores, so old and new rows can
        // be told apart. No columns are named, so this must run before a test adds one to the
        // table.
        for (const NetworkKey& key : {regional, municipal})
            sql("insert into P201100 values (2026, 0, 1, 1, 1, :nlpu, 0, 9, 7, 7, 7)", {{"nlpu", key.nlpu}});
    }

    static QStringList storedRows()
    {
        return sqlRows("select cast(nlpu as integer), list(cast(shstr as integer)) from P201100 group by 1");
    }

    ProtocolModel protocol{IndicatorCalculation::protocolCaptions()};
};

} // namespace

TEST_F(Indicators, AMappedTableIsCreatedAndEqualsTheRatiosOfItsSourceRows)
{
    const Selection selection = choose("P20", {"P201100"}, {{}, regional, {1, 1, 1, 10101, 2}});
    EXPECT_EQ(calculate(selection), RunResult::Done);
    EXPECT_EQ(calculate(selection), RunResult::Done);

    // Source rows 4 and 5 are stored as rows 3 and 4, and the second ratio stays 0 for source row
    // 5. Facility and department have four rows each, which makes 8 even after two runs; the top
    // node adds none but is still noted as done.
    const QStringList expected = sqlRows(
        QString(
            "select nlpu, npodrazd, decode(shstr, 4, 3, 5, 4, cast(shstr as integer)), %1, iif(shstr = 5, 0, %2), %3 "
            "from F201100 where ogod = 2026 and nlpu = 10101 and npodrazd in (0, 2) "
            "and shstr in (1, 2, 4, 5) order by 2, 3")
            .arg(ratio("p2", "p1", 100), ratio("p4", "p3", 100), ratio("p2", "p5", 1)));
    EXPECT_EQ(expected.size(), 8);
    connectAs("OLENA");
    EXPECT_EQ(sqlRows("select nlpu, npodrazd, shstr, p1, p2, p3 from P201100 order by 2, 3"), expected);
    EXPECT_THAT(notes(protocol, LineKind::Done), ElementsAre(done, done, done));
}

TEST_F(Indicators, ShortModeComputesEveryCaptionRowWhereTheTableShowsIt)
{
    for (const auto& [first, last] : {std::pair(10, 100), std::pair(1, 10)}) {
        // strtab moves the stored row numbers: with 10 the last row is 100, with 1 it is 10. The
        // comparison therefore leaves the numbers out and pairs the rows by their order.
        sql("update pmaket set strtab = :first where tabl = 'P121000'", {{"first", first}});
        calculate(choose("P12", {"P121000"}, {municipal}, {{1}, {2}}));

        const QString total =
            "(select p1 from F121000 where ogod = 2026 and roz = f.roz and nlpu = 10301 and shstr = 100)";
        EXPECT_EQ(sqlRows("select roz, p1, p2, p3 from P121000 order by roz, shstr"),
                  sqlRows(QString("select roz, %1, %2, %3 from F121000 f "
                                  "where ogod = 2026 and roz > 0 and nlpu = 10301 order by roz, shstr")
                              .arg(ratio("p1", total, 100), ratio("p4", "p1", 100), ratio("p5", "p1", 1000))));
        EXPECT_EQ(sqlInt("select max(shstr) from P121000"), last);
        EXPECT_EQ(loadTableFacts("P121000").layout.rows().last().code, RowCode(last));
    }
}

TEST_F(Indicators, ATwoYearTableCopiesLastYearsResultsBesideThisYears)
{
    // 2025 goes first so that its results exist when 2026 fills p1 and p5, last year's side, next
    // to its own p2 and p6. The 2025 rows themselves keep 0 on that side.
    calculate(choose("P20", {"P203100"}, {regional}, {}, 2025));
    calculate(choose("P20", {"P203100"}, {regional}));

    const QStringList expected =
        sqlRows(QString("select a.shstr, %1, %2, %3, %4 from F203100 a join F203100 b using (nlpu, shstr) "
                        "where a.ogod = 2025 and b.ogod = 2026 and a.nlpu = 10101 order by 1")
                    .arg(ratio("a.p7", "a.p2", 1), ratio("b.p7", "b.p2", 1), ratio("a.p6", "a.p5 + a.p6", 100),
                         ratio("b.p6", "b.p5 + b.p6", 100)));
    EXPECT_EQ(expected.size(), 6);
    EXPECT_EQ(sqlRows("select shstr, p1, p2, p5, p6 from P203100 where ogod = 2026 order by 1"), expected);
    EXPECT_EQ(sqlInt("select sum(p1 + p3 + p5) from P203100 where ogod = 2025"), 0);
}

TEST_F(Indicators, FaultyDefinitionsGiveZeroWithTheirNotes)
{
    sql("delete from pmaket where tabl = 'P201100'");
    // 1.005 must be stored as 1.01, and indicator 25 then reads that rounded cell, so it gives
    // 2.02 and not 2.01. Indicator 23 divides by zero and gives 0 without a note; so does 99,
    // which is given no definition here.
    for (const char* definition : {"21, '1.005', '1'", "22, '5', null", "23, '5', '0'", "24, 'F201100[99(1)]', '1'",
                                   "25, 'p201100[1(1)]*2', '1'"})
        sql(QString("insert into sppok (shifr, mnojit, npokaz, chislit, znamet) values ('F20', 1, %1)")
                .arg(definition));
    for (const char* row : {"1, 1, 21, 22, 99", "2, 2, 23, 24, null", "3, 3, 25, null, null"})
        sql(QString("insert into pmaket (tabl, nzap, strtab, shstr, p1, p2, p3) values ('P201100', 'F201100', %1)")
                .arg(row));
    calculate(choose("P20", {"P201100"}, {regional}));

    // Row 2 came out as zeros throughout and is not stored.
    EXPECT_THAT(sqlRows("select shstr, p1, p2, p3 from P201100 order by 1"),
                ElementsAre("1|1.01|0.00|0.00", "3|2.02|0.00|0.00"));
    EXPECT_THAT(
        notes(protocol, LineKind::Error),
        ElementsAre("Показник 22, форма F20 відсутній в довіднику",
                    "Рядок 2 графа 2. Рядок 99 не знайдено в довіднику рядків. Вираз F201100[99(1)]. Позиція 9. "
                    "Форма F20, показник 24."));

    sql("update sppok set chislit = 'много' where npokaz = 25");
    // A constant that is not a number ends the run with an exception; the two rows stored before
    // stay, and the last note says so.
    EXPECT_THROW(calculate(choose("P20", {"P201100"}, {regional})), std::invalid_argument);
    EXPECT_EQ(notes(protocol, LineKind::Error).last(), kept);
    EXPECT_EQ(sqlInt("select count(*) from P201100"), 2);
}

TEST_F(Indicators, ALayoutWiderThanItsTableIsReportedAndNeverCalledDone)
{
    addOldRows();
    sql("update pmaket set p4 = 1 where tabl = 'P201100'");
    // Four columns in the layout against three in the table stop the whole table, so there is one
    // note for two facilities and both old rows remain.
    EXPECT_EQ(calculate(choose("P20", {"P201100"}, {regional, municipal})), RunResult::Failed);
    EXPECT_THAT(notes(protocol, LineKind::Error),
                ElementsAre("В таблиці P201100 менше стовпців, ніж описано в довіднику таблиць або в макеті!"));
    EXPECT_THAT(notes(protocol, LineKind::Done), IsEmpty());
    EXPECT_THAT(storedRows(), ElementsAre("10101|9", "10301|9"));

    sql("alter table P201100 add p4 numeric(9,2)");
    calculate(choose("P20", {"P201100"}, {regional}));
    EXPECT_THAT(notes(protocol, LineKind::Error),
                testing::Contains("В макеті таблиці P201100 більше стовпців ніж описано в довіднику таблиць!"));
    EXPECT_EQ(sqlInt("select sum(p4) from P201100"), 0);

    // A definition with an empty part has its own note and no other for its column.
    sql("insert into sppok (shifr, mnojit, npokaz, chislit, znamet) values ('F20', 1, 9, '5', null)");
    // Three of the four rows keep p4 = 1 and get the note on the extra column; row 4 now names
    // indicator 9 and gets the note on its definition instead.
    sql("update pmaket set p4 = 9 where tabl = 'P201100' and strtab = 4");
    calculate(choose("P20", {"P201100"}, {regional}));
    const QString wider = "В макеті таблиці P201100 більше стовпців ніж описано в довіднику таблиць!";
    EXPECT_THAT(notes(protocol, LineKind::Error),
                ElementsAre(wider, wider, wider, "Показник 9, форма F20 відсутній в довіднику"));
    EXPECT_THAT(notes(protocol, LineKind::Done), ElementsAre(done));
}

TEST_F(Indicators, ARefusedRowOrACancelLeavesEachKeyOldOrNewAndTheProtocolSaysWhich)
{
    addOldRows();
    sql("alter table P201100 add check (nlpu <> 10101 or shstr <> 3)");
    // The check refuses stored row 3, which comes from source row 4, the number the note gives.
    // That facility keeps its old row, the next is still calculated, and the result is Failed.
    EXPECT_EQ(calculate(choose("P20", {"P201100"}, {regional, municipal})), RunResult::Failed);
    EXPECT_THAT(storedRows(), ElementsAre("10101|9", "10301|1,2,3,4"));
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre("Помилка при обчисленні рядка: 4", kept));
    EXPECT_THAT(notes(protocol, LineKind::Done), ElementsAre(done));

    sql("delete from P201100");
    addOldRows();
    const auto cancelHalfWay = [](RunControl& control) {
        if (control.subProgress().done == 2)
            control.cancel();
    };
    // The municipal facility is listed first and is finished when the cancel comes; the regional
    // one keeps row 9, and nothing is noted as done for P203100.
    EXPECT_EQ(calculate(choose("P20", {"P201100", "P203100"}, {municipal, regional}), cancelHalfWay),
              RunResult::Cancelled);
    EXPECT_THAT(storedRows(), ElementsAre("10101|9", "10301|1,2,3,4"));
    EXPECT_THAT(notes(protocol, LineKind::Done), ElementsAre(done));
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre("Скасовано користувачем"));
    EXPECT_EQ(protocol.lines().back().cells.first(), "Тривалість:");

    // A node that the user may not edit is not calculated.
    sql("delete from P201100");
    addOldRows();
    CurrentUser restricted;
    restricted.is_UserEditLPZList = true;
    // The entry reads obl|ngr|ter|nlpu|npodrazd, so this user may edit 10301 alone. The other
    // facility is refused with an error note, yet the run ends as Done.
    restricted.UserEditLPZList = {"1|1|1|10301|0"};
    EXPECT_EQ(calculate(choose("P20", {"P201100"}, {regional, municipal}), {}, EditRights(restricted)),
              RunResult::Done);
    EXPECT_THAT(storedRows(), ElementsAre("10101|9", "10301|1,2,3,4"));
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre("Даний заклад заборонено редагувати. " + kept));
    EXPECT_THAT(notes(protocol, LineKind::Done), ElementsAre(done));
}
