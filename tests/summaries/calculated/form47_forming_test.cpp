/*
 * Checks the forming of the form 47 tables by running it on the sample database and comparing the
 * stored rows with plain SQL over the source tables or with fixed values. form() clears the
 * protocol before it runs a selection, so notes read afterwards belong to the last run alone.
 * formWith() first replaces the algorithms in sum47 and then calls form(), which lets a test try
 * one algorithm at a time.
 */
#include "summaries/calculated/calculated_fixture.h"
#include "summaries/calculated/form47_forming.h"

using namespace summaries;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr NetworkKey firstTown{1, 1, 1};
constexpr NetworkKey secondTown{1, 1, 2};

MATCHER_P(Begins, start, "")
{
    return arg.startsWith(start);
}

class Form47 : public CalculatedFixture
{
protected:
    RunResult form(const Selection& selection, std::function<void(RunControl&)> onPoll = {},
                   EditRights rights = EditRights::everyNode())
    {
        protocol.clear();
        RunControl control(std::move(onPoll));
        return Form47Forming(
                   protocol, control, [](const auto&) { return true; }, std::move(rights))
            .run(selection);
    }

    /// What these algorithms alone make of F471000 in the first town. Each is "rows, column, kind, condition,
    /// expression".
    QStringList formWith(const QStringList& algorithms)
    {
        sql("delete from sum47");
        for (int order = 0; order < algorithms.size(); ++order)
            sql(QString("insert into sum47 values (%1, 'F471000', %2)").arg(order).arg(algorithms[order]));
        form(choose("F47", {"F471000"}, {firstTown}));
        return sqlRows("select shstr, cast(p1 as integer), cast(p2 as integer) from F471000 order by 1");
    }

    ProtocolModel protocol{Form47Forming::protocolCaptions()};
};

} // namespace

TEST_F(Form47, TheNetworkTableCountsAndSumsEachFacilityOnceAtEveryLevel)
{
    sql("drop table F471000");
    EXPECT_EQ(form(choose("F47", {"F471000"}, {{}, {1}, {1, 2}, firstTown, {1, 1, 1, 10101}})), RunResult::Done);
    EXPECT_THAT(notes(protocol, LineKind::Error), IsEmpty());
    connectAs("OLENA");

    // An area key of 0 matches every facility, as 0 in (0, d.obl) holds whatever obl is. The left
    // join keeps facilities without a row in F203100.
    const QString byType =
        "select %1, count(*), sum(d.p1), sum(d.p1 - d.p2), coalesce(sum(iif(d.nlpu < 20000, b.p1, 0)), 0), "
        "sum(iif(f.p1 = f.p2, 1, 0)) from F201100 d "
        "join F201100 f on f.ogod = 2026 and f.nlpu = d.nlpu and f.npodrazd = 0 and f.shstr = 6 "
        "left join F203100 b on b.ogod = 2026 and b.nlpu = d.nlpu and b.shstr = 1 "
        "where d.ogod = 2026 and d.npodrazd = 0 and d.shstr = 2 and %2 in (0, d.obl) and %3 in (0, d.ngr) "
        "and %4 in (0, d.ter)";
    // Facility 10101 is cut to 101 and goes to row 2, while 10303 is cut to 103 and falls to the
    // default, row 3. Row 1 is the total, from the query without grouping.
    const QString row = "decode(trunc(d.nlpu / 100), 101, 2, 201, 4, 205, 5, 3)";
    for (const NetworkKey& area : {NetworkKey{}, {1}, {1, 2}, firstTown}) {
        const auto select = [&](const QString& code) {
            return byType.arg(code).arg(area.obl).arg(area.ngr).arg(area.ter);
        };
        EXPECT_EQ(
            sqlRows("select shstr, cast(p1 as integer), p2, p3, cast(p4 as integer), cast(p5 as integer) from F471000 "
                    "where obl = :obl and ngr = :ngr and ter = :ter order by 1",
                    {{"obl", area.obl}, {"ngr", area.ngr}, {"ter", area.ter}}),
            sqlRows(select("1")) + sqlRows(select(row) + " group by 1 order by 1"));
    }
    EXPECT_EQ(sqlInt("select p1 from F471000 where obl = 0 and shstr = 1"), 20);
    EXPECT_EQ(sqlInt("select count(*) from F471000 where nlpu <> 0"), 0);
}

TEST_F(Form47, TheDiseaseTableTestsCellsAndColumnsSectionBySection)
{
    // The extra rows hold territory sums under nlpu 0 beside the facility rows they add up, so a
    // run that read both would count the same values twice.
    sql("insert into F121000 select ogod, roz, obl, ngr, ter, 0, 0, shstr, sum(p1), 0, 0, 0, 0 from F121000 "
        "group by ogod, roz, obl, ngr, ter, shstr");
    form(choose("F47", {"F472000"}, {{1}}, {{0}, {2}}));

    // A source row lands in p1 or p2, not both: section 0 of a facility below 20000 in p1, all of
    // section 2 in p2. The 5000 limit of p3 is tested cell by cell, so two facilities with 3000
    // each add nothing.
    const QString hasBeds = "(a.roz = 0 and a.nlpu < 20000)";
    EXPECT_EQ(sqlRows("select roz, shstr * 100, p1, p2, p3, p4 from F472000 order by 1, 2"),
              sqlRows(QString("select roz, shstr, sum(iif(%1, a.p1, 0)), sum(iif(%1, 0, a.p1)), "
                              "sum(iif(a.p1 > 5000, a.p1, 0)), sum(c.p1) "
                              "from F122000 a join F121000 c using (ogod, roz, nlpu, shstr) where ogod = 2026 "
                              "and roz <> 1 and a.obl = 1 and shstr <= 300 group by 1, 2 order by 1, 2")
                          .arg(hasBeds)));
    EXPECT_EQ(sqlInt("select count(*) from F472000"), 6);
}

TEST_F(Form47, ConditionsAndExpressionsAreReadAsWritten)
{
    // Known cell values make the results countable: p1 equals the row number, p2 is 2.5, p3 is 101
    // for facility 10101, and an added column holds its own number, so p10 is 10.
    sql("update F201100 set p1 = shstr, p2 = 2.5, p3 = mod(nlpu, 1000)");
    for (int column = 6; column <= 10; ++column)
        sql(QString("alter table F201100 add p%1 numeric(9,2) default %1 not null").arg(column));

    // The first town has three facilities, so int of 2.5 gives 2 * 3 = 6. For target row 2, [I+1]
    // is row 3, and the one facility that passes P3>200 gives 3. Kind 1 does not add cells up: two
    // references in three facilities give 6, where adding p1 would give -3.
    const std::pair<const char*, const char*> cases[] = {
        {"1, null, 'F201100[1(1)]-F201100[2(1)]'", "2|6|0"},
        {"2, 'P10>P1', 'F201100[I(1)]'", "2|6|0"},
        {"2, null, 'intF201100[І(2)]'", "2|6|0"},
        {"2, 'INT(NLPU/10000)=1.AND.P3>200', 'F201100[[I+1](1)]'", "2|3|0"},
        {"1, '(tlpu=101.or.tlpu<>201).and.ter=1', 'F201100[1(1)]'", "2|2|0"},
        {"5, null, 'F203100[1(1-1)]'", "2|2|0"},
        {"4, 'F203100[1(1)];TLPU#101', 'F201100[3(1)]+F201100[4(1)]'", "2|7|0"},
    };
    for (const auto& [algorithm, row] : cases) {
        EXPECT_THAT(formWith({QString("'2', 1, ") + algorithm}), ElementsAre(row)) << algorithm;
        EXPECT_THAT(notes(protocol, LineKind::Error), IsEmpty()) << algorithm;
    }

    for (const QString condition : {"TLPU=101.OR.103", "TLPU=", "(TLPU=101", "TYP=1", "1=1) OR (1=1", "TLPU=1;--"}) {
        // The first algorithm is valid and still puts 3 into column 1, while the faulty one leaves
        // column 2 at 0 and one note.
        EXPECT_THAT(
            formWith({"'1', 1, 1, 'TLPU>0', 'F201100[1(1)]'", "'1', 2, 1, '" + condition + "', 'F201100[1(1)]'"}),
            ElementsAre("1|3|0"));
        EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre(Begins("Помилка синтаксису. Вираз: ")));
    }
}

TEST_F(Form47, RowsAndColumnsOutsideTheTableAreReportedAndTheRestIsComputed)
{
    // Rows 4:6,2,5:3 mean 4, 5, 6 and 2; the reversed range adds nothing and row 6 is refused.
    // Kind 3 then sums finished rows into row 1: 2:4 gives 3 + 0 + 3 and row 5 another 3, so 9.
    // Column 0 is accepted there but is an error in kind 2.
    EXPECT_THAT(formWith({"'4:6,2,5:3', 1, 1, null, 'F201100[1(1)]'", "'1', 6, 1, null, 'F201100[1(1)]'",
                          "'1', 0, 2, null, 'F201100[1(1)]'", "'2', 2, 1, '1', 'F201100[1(1)]'",
                          "'1', 0, 3, null, '2:4'", "'1', 1, 3, null, '5'"}),
                ElementsAre("1|9|0", "2|3|0", "4|3|0", "5|3|0"));
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre("Помилка розрахунку рядка 6. Максимальна к-ть рядків 5",
                                                              "Помилка розрахунку графи 6. Максимальна к-ть граф 5",
                                                              "Помилка розрахунку графи 0. Максимальна к-ть граф 5",
                                                              "Відсутня умова з типом ЛПЗ в рядку 2 графі 1"));

    // An empty part in the row list ends the run with an exception, yet the 4 rows of the run
    // before stay and the closing line is still written.
    EXPECT_THROW(formWith({"'1,,2', 1, 1, null, 'F201100[1(1)]'"}), std::invalid_argument);
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre("Значення \"\" не є цілим числом."));
    EXPECT_EQ(sqlInt("select count(*) from F471000"), 4);
    EXPECT_EQ(protocol.lines().back().cells.first(), "Кінець формування: ");
}

TEST_F(Form47, ARefusedRowOrACancelLeavesEachKeyOldOrNewAndTheProtocolSaysWhich)
{
    const auto reset = [] {
        for (const char* table : {"F471000", "F472000"}) {
            sql(QString("delete from %1").arg(table));
            sql(QString("insert into %1 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) "
                        "select 2026, 0, 1, 1, ter, 0, 0, 9, 7 from ster where obl = 1 and ngr = 1")
                    .arg(table));
        }
    };
    // A key is listed while its old row, number 9, exists, and the minimum tells whether new rows
    // were mixed in: 1|1|9 is wholly old, 1|1|1 would be half replaced.
    const auto withOldRows = [] {
        return sqlRows("select 1, ter, min(shstr) from F471000 group by ter having max(shstr) = 9 union all "
                       "select 2, ter, min(shstr) from F472000 group by ter having max(shstr) = 9");
    };
    const Selection both = choose("F47", {"F471000", "F472000"}, {firstTown, secondTown});

    reset();
    const auto cancelInTheSecondTable = [](RunControl& control) {
        if (control.progress().done == 13 + 10)
            control.cancel();
    };
    EXPECT_EQ(form(both, cancelInTheSecondTable), RunResult::Cancelled);
    // Three of the four table and town pairs were stored before the cancel; the second town of
    // F472000 keeps its old row.
    EXPECT_THAT(withOldRows(), ElementsAre("2|2|9"));
    EXPECT_EQ(notes(protocol, LineKind::Done).size(), 3);
    ASSERT_THAT(notes(protocol, LineKind::Warning), ElementsAre(Begins("Не збережено")));
    EXPECT_TRUE(notes(protocol, LineKind::Warning).first().contains("Яснопіль"));

    // A town that the user may not edit is not formed.
    reset();
    CurrentUser restricted;
    restricted.is_UserEditLPZList = true;
    restricted.UserEditLPZList = {"1|1|1|0|0"};
    EXPECT_EQ(form(both, {}, EditRights(restricted)), RunResult::Done);
    EXPECT_THAT(withOldRows(), ElementsAre("1|2|9", "2|2|9"));
    const QString refused = "Даний заклад заборонено редагувати. Не збережено, дані не змінено: ";
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre(Begins(refused), Begins(refused)));
    EXPECT_EQ(notes(protocol, LineKind::Done).size(), 2);

    reset();
    // The old row 9 satisfies the check and the new row 3 of the first town does not. That key
    // keeps its old row, and the other three pairs are still formed although the result is Failed.
    sql("alter table F471000 add check (ter <> 1 or shstr <> 3)");
    EXPECT_EQ(form(both), RunResult::Failed);
    EXPECT_THAT(user.takeMessages(), ElementsAre(Begins("Помилка при виконанні запиту: insert into F471000")));
    EXPECT_THAT(withOldRows(), ElementsAre("1|1|9"));
    EXPECT_EQ(notes(protocol, LineKind::Done).size(), 3);
    EXPECT_THAT(notes(protocol, LineKind::Error), ElementsAre(Begins("Не збережено")));
}
