/*
 * Stores rules in the database, runs the checks over the small tables and compares the lines of
 * the protocol. A rule states the condition of an error, so a finding appears where the condition
 * holds. The batch tests go through `addRule` and `findings`, which read the shared node, form and
 * options, and a test changes those fields between runs. The live checkers instead keep their
 * errors between calls, and after a change in the database the calculator has to refresh the row
 * before the checker looks again.
 */
#include "control/check/check_run.h"
#include "control/check/live_checkers.h"
#include "control/protocol/protocol.h"
#include "control/small_tables.h"

#include <gmock/gmock.h>

using namespace control;
using testing::ElementsAre;

namespace {

class Checker : public SmallTables
{
protected:
    Checker()
    {
        // Defaults for each test: one facility of type 4 and form F30 with two tables. F303000 is
        // left out, so tests that need it name it themselves.
        node.key = NetworkKey::of(key);
        node.lpu_type = 4;
        form.shifr = "F30";
        form.tables = {{"F301000"}, {"F302000"}};
    }

    /// `values` are SQL for the fields that state the rule.
    static void addRule(RuleKind kind, const QString& table, const QString& values, const QString& facilityTypes = {},
                        const QString& subdivisionTypes = {})
    {
        // The insert names no columns, so `values` must follow the column order of the rule table.
        // Kinds tied to a form get F30 in front, and the two type lists and a null come last.
        const RuleKindInfo& info = describe(kind);
        sql(QString("insert into %1 values (%2 :tabl, %3, :facilities, :subdivisions, null)")
                .arg(info.table, info.hasForm ? "'F30'," : "", values),
            {{"tabl", table}, {"facilities", facilityTypes}, {"subdivisions", subdivisionTypes}});
    }

    /// The table rows and messages of the protocol, without padding and column titles.
    QStringList findings(RuleKind kind)
    {
        // Lets a test call this repeatedly. Afterwards `lines` still holds the full protocol of
        // the last run for further checks.
        lines.clear();
        runChecks(GetReadTransaction(), {2026, {form}, false, {node}}, {kind}, options);
        QStringList found;
        // A copy, because `replace` below changes the line and `lines` must stay as written.
        for (QString line : lines) {
            const bool row = line.startsWith('|') && !line.contains("|Таблиця");
            // Messages about faulty numbers or operators are kept too, so an unexpected one breaks
            // the comparison.
            if (row || line.contains("Невірн"))
                found << line.replace(QRegularExpression(" *\\| *"), "|");
        }
        return found;
    }

    NetworkPlace node;
    SelectedForm form;
    QStringList lines;
    TSlProtocol protocol{lines};
    // Holds the address of `protocol`, which in turn writes into `lines`; hence the order of these
    // members.
    CheckOptions options{.PrimaryProtocol = &protocol, .widths = {.ConMGWide1 = 50}};
    TCheckCalculator calculator{GetReadTransaction()};
};

} // namespace

// A bare number in a condition is a column and not a constant. `P2+3` in row 1 is therefore 3+4 =
// 7, and 10>7 is reported with the difference 3. Column 100 does not exist and counts as 0, so
// `P2<100` is met in row 2, where P2 is -4.
TEST_F(Checker, HorizontalSidesHoldColumnNumbersOnly)
{
    addRule(RuleKind::Horizontal, "F301000", "'p1>p2+3', '1:2'");
    addRule(RuleKind::Horizontal, "F301000", "'P2<100', ''");
    EXPECT_THAT(findings(RuleKind::Horizontal),
                ElementsAre("|F301000|2|P2<100|-4, 0|-4|", "|F301000|1|P1>P2+3|10, 3+4=7|3|",
                            "|F301000|2|P1>P2+3|3, -4+0.25=-3.75|6.75|"));

    // A rule is selected by its fields joined with bars. The row list of this one is empty, which
    // leaves the bar at the end.
    options.SelectedContr = "P2<100|";
    EXPECT_EQ(findings(RuleKind::Horizontal).size(), 1);
}

TEST_F(Checker, TypeListsChooseTheNodes)
{
    // Both conditions hold for the figures, so a rule that runs gives exactly one row. The first
    // rule takes facilities of any type but 3 and 5 and has no list for subdivisions; the second
    // takes facilities of types 3 and 5 and subdivisions of type 4.
    addRule(RuleKind::BetweenTables, "F301000", "'1(1)', '>=', '0'", "#3, 5");
    addRule(RuleKind::BetweenTables, "F301000", "'2(1)', '>=', '0'", "3,5", "4");
    const auto rulesRun = [this](NetworkKey at, int type) {
        node.key = at;
        node.lpu_type = type;
        QString rows;
        // The third part of a finding starts with the rule's left side, so its first character, 1
        // or 2, tells which rule ran.
        for (const QString& finding : findings(RuleKind::BetweenTables))
            rows += finding.section('|', 2).front();
        return rows;
    };

    EXPECT_EQ(rulesRun({1, 1, 1, 10101, 0}, 4), "1");
    EXPECT_EQ(rulesRun({1, 1, 1, 10101, 0}, 5), "2");
    // A nonzero last field makes the node a subdivision. Type 4 is now looked up in the second
    // list, and the empty one of the first rule accepts nothing.
    EXPECT_EQ(rulesRun({1, 1, 1, 10101, 1}, 4), "2");
    EXPECT_EQ(rulesRun({1, 1, 1, 10101, 1}, 3), "");
    EXPECT_EQ(rulesRun({1, 1, 1, 0, 0}, 4), "");
}

TEST_F(Checker, TypeListsAreTestedBeforeSaving)
{
    sql("insert into styplpu values (5, 'Лікарня')");
    QStringList questions;
    const auto refused = [&](const QString& facilities, const QString& subdivisions = {}) {
        return TLPUTypeListCheck::checkLPUTypeList(GetReadTransaction(), facilities, subdivisions,
                                                   [&](const QString& question) {
                                                       questions << question;
                                                       // Answers no, so a list with unknown types is
                                                       // refused.
                                                       return false;
                                                   });
    };

    // Malformed lists are refused with a message and without a question, which is why `questions`
    // holds a single entry at the end.
    for (const char* list : {"#", "5,", "5,,5", "5#"}) {
        EXPECT_EQ(refused(list), TypeListKind::Facility) << list;
        EXPECT_THAT(user.takeMessages(), ElementsAre("Не вірний формат списку типів ЛПЗ!"));
    }
    // 05 is read as the known type 5, so nothing is asked.
    EXPECT_EQ(refused("#5, 05"), std::nullopt);
    EXPECT_EQ(refused("5", "7 8"), TypeListKind::Subdivision);
    EXPECT_THAT(questions, ElementsAre(HasText("Коди: 7, 8.")));
}

TEST_F(Checker, VerticalBlockListsTheFailingColumns)
{
    // Rows 2, 2.5 and 3 add up to 3+1+0 = 4 in column 1 and -4+1+0 = -3 in column 2. Row 1 exceeds
    // both by 6, which makes two errors; the second rule adds one, for column 2 alone.
    addRule(RuleKind::Vertical, "F301000", "'1', '>', '2:3', 'P1:P2'");
    addRule(RuleKind::Vertical, "F301000", "'2', '<', '0', ''");
    EXPECT_THAT(findings(RuleKind::Vertical),
                ElementsAre("|Рядок|гр. 1|гр. 2|", "|2|3|-4|", "|2.5|1|1|", "|Рядок 1|10|3|", "|Маш. сума|4|-3|",
                            "|Різниця|6|6|", "|Рядок|гр. 2|", "|Рядок 2|-4|"));
    EXPECT_EQ(lines.filter("знайдені помилки").size(), 1);
    EXPECT_EQ(lines.filter("по графам"), QStringList({"Рядок 1 > суми рядків 2:3 по графам", "Рядок 2 < 0 по графам"}));
    EXPECT_TRUE(lines.contains("Загальна кількість помилок: 3"));
}

TEST_F(Checker, ARuleBetweenFormsRunsOnceASectionAndIsSorted)
{
    addTable("F401000", 1, 0, false, {"1"});
    addRule(RuleKind::BetweenForms, "F302000", "'1.0(1)', '#', 'F301000[1(1)]'");
    addRule(RuleKind::BetweenForms, "F301000", "'1(1)', '>&', 'F401000[1(1)]'");
    addRule(RuleKind::BetweenForms, "F302000", "'1.0(1)', '<', 'F301000R0[9(1)]+1.1.'");
    form.hasSections = true;
    // Chosen in the order 1, 0, yet the findings come out with section 0 first: 1 against 10, then
    // 0 against 70.
    form.sections = {{1}, {0}};
    options.SelectedContr = "1.0(1)|#|F301000[1(1)]";
    EXPECT_THAT(findings(RuleKind::BetweenForms), ElementsAre("|F302000|1.0(1) # F301000[1(1)]|1 # 10|-9|",
                                                              "|F302000|1.0(1) # F301000[1(1)]|0 # 70|-70|"));

    options.SelectedContr.clear();
    form.sections = {{0}};
    const QStringList all = findings(RuleKind::BetweenForms);
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(all[0].startsWith("***** Невірне числове значення."));
    EXPECT_EQ(all[1], "|F301000|1(1) >& F401000[1(1)]|10 >& 0|10|");

    // Drops the rule that reads F401000, which is not among the tables of the form.
    options.SelectedTablesOnly = true;
    EXPECT_EQ(findings(RuleKind::BetweenForms), QStringList({all[0], all[2]}));
}

TEST_F(Checker, TheBoundsOfAYearRuleChooseItsTest)
{
    // Row 1 is 10, 3, 4 this year and was 8, 3, 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1, 1", "13"}, {"1, 0", ""}, {"0, 1", "13"}, {"0, 0", "2"}, {"0.9, 1.2", "1"}, {"1, 1.25", ""}, {"3, 2", ""}};
    // The ratios of the two years are 10/8 = 1.25, 3/3 = 1 and 4/0. Bounds include their ends, so
    // 1 to 1.25 reports nothing, while 0.9 to 1.2 reports column 1. Bounds 0, 0 report the column
    // that is equal in both years, and a lower bound above the upper one reports nothing. The zero
    // denominator counts as an error for 1, 1 and 0, 1 but not for 0.9, 1.2.
    for (const auto& [bounds, failingColumns] : cases) {
        sql("delete from wconmg");
        addRule(RuleKind::BetweenYears, "F301000", QString("'F301000[1(I)]', 'PF301000[1(I)]', %1, 1, ''").arg(bounds));
        QString columns;
        // One character after `I=` is enough, as the columns here have one digit.
        for (const QString& finding : findings(RuleKind::BetweenYears).filter("I="))
            columns += finding.section("I=", 1).front();
        EXPECT_EQ(columns, failingColumns) << bounds;
    }

    addRule(RuleKind::BetweenYears, "F302000", "'F302000[I(1)]', 'F302000[I(2)]', 0.60, 2, null, '5.0:5.10'");
    // The key writes 0.60 as 0.6 and the null as an empty part.
    options.SelectedContr = "F302000[I(1)]|F302000[I(2)]|0.6|2||5.0:5.10";
    EXPECT_THAT(findings(RuleKind::BetweenYears).filter("I="),
                ElementsAre("|F30|F302000|F302000[I(1)] / F302000[I(2)], I=5.0|2|0.6|10|20|0.5|-10|"));
}

TEST_F(Checker, SyntaxCheckTakesEveryRuleAndNeedsNoFigures)
{
    // The type lists would keep some of these rules from running on the fixture's node, but the
    // syntax check reads them all the same.
    addRule(RuleKind::Horizontal, "F303000", "'P1>P11', ''", "3");
    addRule(RuleKind::Horizontal, "F303000", "'P1>P2', '1,7'");
    addRule(RuleKind::Vertical, "F303000", "'1', '>', '2;1', ''", "", "1");
    addRule(RuleKind::Vertical, "F303000", "'1', '>', '2', ''");
    addRule(RuleKind::BetweenTables, "F303000", "'1(1)', '<>', '0'");
    // Belongs to F301000 and is found through its right side, which names F303000.
    addRule(RuleKind::BetweenForms, "F301000", "'1(1)', '>', 'F303000[1]'");
    addRule(RuleKind::BetweenYears, "F303000", "'F303000[I(1)]', 'PF303001[I(1)]', 1, 1, 1, ''");

    QStringList summaries;
    for (const RuleKind kind : allRuleKinds) {
        for (const SyntaxError& error : checkSyntax(GetReadTransaction(), "F303000", kind))
            summaries << error.summary();
    }
    EXPECT_THAT(summaries, ElementsAre("Графа P11 відсутня в таблиці.", "Рядок 7 не знайдено в довіднику рядків.",
                                       "Невірний оператор.", "Невірний оператор: <>", "Очікується вираз для граф.",
                                       "Таблиця F303001 не створена."));

    // Given a rule instead of a kind, the check looks at that rule alone; the faulty stored ones
    // do not show up.
    const Rule unsaved{RuleKind::Horizontal, {{"TABL", "F303000"}, {"USLG", "P1>P2"}}};
    EXPECT_TRUE(checkSyntax(GetReadTransaction(), "F303000", unsaved).empty());
}

TEST_F(Checker, LiveHorizontalRechecksOneRow)
{
    addRule(RuleKind::Horizontal, "F301000", "'P1>P2', ''");
    addRule(RuleKind::Horizontal, "F301000", "'P1>P3', '1'");
    TInteractiveHorizontalChecker checker(calculator, protocol);

    checker.InteractiveCheck(key, "F301000", 0, RowCode(1));
    // The count covers the whole table: rows 1 and 2 for P1>P2 and row 1 for P1>P3. The text is
    // about the chosen row.
    EXPECT_EQ(checker.ErrorCount(), 3);
    EXPECT_THAT(lines, ElementsAre("Рядок 1: P1>P2; P1>P3"));
    EXPECT_EQ(checker.errors().at(RowCode(1)).rpart, "3");

    sql("update F301000 set p2 = 50 where shstr = 2");
    // Without this the calculator could go on using the figures it read before the update.
    calculator.refreshRow("F301000", key, RowCode(2));
    checker.RowFilter(RowCode(2));
    EXPECT_EQ(checker.ErrorCount(), 2);
    EXPECT_THAT(lines, ElementsAre("Рядок 2: не має помилок"));
}

TEST_F(Checker, LiveVerticalRechecksOneColumnOnly)
{
    addRule(RuleKind::Vertical, "F303000", "'1', '#', '2', ''");
    addRow("F303000", key, "1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 7");
    addRow("F303000", key, "2, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    TInteractiveVerticalChecker checker(calculator, protocol);

    checker.InteractiveCheck(key, "F303000", 0, RowCode(1), "P1");
    EXPECT_EQ(checker.ErrorCount(), 2);
    EXPECT_THAT(lines, ElementsAre("Рядок 1: Л-значення: 10; П-значення: -4; Різниця: 14", "Умова: 1#2"));

    // Makes both rows equal in P1. Row 1 held 10 already, so refreshing row 2 is enough.
    sql("update F303000 set p1 = 10");
    calculator.refreshRow("F303000", key, RowCode(2));
    checker.SetCellFilter(RowCode(2), "P1");
    EXPECT_FALSE(checker.hasError(RowCode(1), "P1"));
    // P10 was not rechecked, so its error, 7 against 0, must survive.
    EXPECT_TRUE(checker.hasError(RowCode(1), "P10"));
    EXPECT_THAT(lines, ElementsAre("Рядок 2: не має помилок"));
}

TEST_F(Checker, LiveVerticalRechecksEveryRowOfALeftSum)
{
    // The left side is 3+5 = 8 against 10, and the error is marked on a summand's row. With 7 in
    // row 4 the sum is 10, and no entry may remain for any row of the sum.
    addRule(RuleKind::Vertical, "F301000", "'2+4', '#', '1', '1'");
    TInteractiveVerticalChecker checker(calculator, protocol);
    checker.InteractiveCheck(key, "F301000", 0, RowCode(4), "P1");
    EXPECT_TRUE(checker.hasError(RowCode(4), "P1"));

    sql("update F301000 set p1 = 7 where shstr = 4");
    calculator.refreshRow("F301000", key, RowCode(4));
    checker.SetCellFilter(RowCode(4), "P1");
    EXPECT_EQ(checker.ErrorCount(), 0);
}
