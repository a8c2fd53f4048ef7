/*
 * Plants known faults in the sample database through SQL, runs the directory and table checks over
 * it, and compares the findings, the protocol text and the row counts that a clean-up leaves. Both
 * checkers get the same choices and run control, and the statements that their clean-ups report as
 * failed go to one list, which the tests expect to stay empty. Each clean-up follows a check by
 * the same checker. It brings the findings up to date itself, so the tests read them again
 * afterwards without another check.
 */
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/run_control.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/check_protocol.h"
#include "shell/database_check/directory_checks.h"
#include "shell/database_check/table_checks.h"
#include "support/database_fixture.h"

#include <gmock/gmock.h>

using namespace shell;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class DatabaseCheckTest : public SampleFixture
{
protected:
    // Gives each finding as "field: other column". The other column is the first one, or the
    // second when the field itself is the first, so a value is never paired with itself. A group
    // finding read by NAZV gives its message, then the region: "...довідник груп: 9".
    QStringList directoryFindings(DirectoryChecks::Finding finding, const QString& field)
    {
        QStringList found;
        const SqlTable& rows = directories.findings(finding);
        // A finding whose table is not open gives an empty list instead of being read.
        for (int row = 0; rows.isOpen() && row < rows.rowCount(); ++row)
            found << rows.text(row, field) + ": " + rows.text(row, 0 == rows.fieldIndex(field) ? 1 : 0);
        return found;
    }

    QStringList tableFaults()
    {
        QStringList found;
        for (int row = 0; row < tables.faults().rowCount(); ++row)
            found << tables.faults().text(row, "NAME") + ": " + tables.faults().text(row, "TEXT");
        return found;
    }

    // Joins all cells of a row with "|", so an expected string pins down the column order too. A
    // null cell leaves nothing between two bars: a row without its group reads
    // "F201100|2025|0|1||1|10101|0|Невірний код".
    QStringList keyFaults()
    {
        QStringList found;
        const MemTable& keys = tables.keyFaults();
        for (int row = 0; row < keys.rowCount(); ++row) {
            QStringList cells;
            for (int field = 0; field < keys.fieldCount(); ++field)
                cells << keys.text(row, field);
            found << cells.join(u'|');
        }
        return found;
    }

    void checkAll()
    {
        directories.check(choices, control);
        tables.check(choices, control);
    }

    void cleanUpAll()
    {
        // Inside the callback the parameter hides the fixture's sql function: the callback only
        // records the text and runs nothing.
        directories.cleanUp(choices, control, [this](const QString& sql) { failures << sql; });
        // The last callback takes no statement, so a failure reported through it is recorded as
        // the word "drop".
        tables.cleanUp(
            choices, EditRights::everyNode(), control, [this](const QString& sql) { failures << sql; },
            [this] { failures << "drop"; });
    }

    // Describes a table in STABLES and creates it to match, so that it has no fault until a test
    // spoils it. The form must already be in SFORMS, or the description itself becomes a finding.
    static void addTable(const QString& form, const QString& table, int columns = 3)
    {
        sql("insert into STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NRASTR, PRKODIR) "
            "values (:shifr, :tabl, 'T', 2, :kgraf, 9, 0, :tabl, 0)",
            {{"shifr", form}, {"tabl", table}, {"kgraf", columns}});
        // The three numbers repeat KGRAF, LEN and KZPT of the row above. Change them together, or
        // the structure no longer matches its description.
        createDataTable(GetDatabase(), TableCode(table), {columns, 9, 0});
    }

    CheckChoices choices;
    RunControl control;
    // Initialized while the fixture object is constructed, after its SampleFixture base and before
    // SetUp, so the read transaction has to be available by then.
    DirectoryChecks directories{GetReadTransaction()};
    TableChecks tables;
    QStringList failures;
};

TEST_F(DatabaseCheckTest, TheSampleHasNoFaultAndAnEmptyProtocol)
{
    // Indicator tables are included, so the clean result covers them as well.
    choices[CheckChoices::WithIndicatorTables] = true;
    checkAll();
    for (int finding = 0; finding < DirectoryChecks::FindingCount; ++finding)
        EXPECT_EQ(directories.findings(DirectoryChecks::Finding(finding)).rowCount(), 0) << finding;
    EXPECT_THAT(tableFaults(), IsEmpty());
    EXPECT_THAT(keyFaults(), IsEmpty());
    EXPECT_EQ(checkProtocol(directories, tables), "");
}

TEST_F(DatabaseCheckTest, DirectoryFaultsAreListedAndDeletedInTheirOrder)
{
    // F99 is not among the forms, which makes this row a finding. The SCOL row below is none yet,
    // because the table it names is still listed when the check runs.
    sql("insert into STABLES (SHIFR, TABL, NAZV, KGRAF) values ('F99', 'F129999', 'Без форми', 2)");
    sql("insert into SCOL (SHIFR, TABL, COL, NAME) values ('F12', 'F129999', 1, 'Графа')");
    // A layout row without NZAP takes the captions of its own table.
    sql("insert into PMAKET (TABL, STRTAB, NZAP, FORMA) values ('P121000', 99, null, null)");
    sql("insert into SGRUP (OBL, NGR, NAZV) values (9, 1, 'Без області')");
    // Its group (9, 1) exists until the clean-up deletes it, so the territory becomes a finding
    // only after that.
    sql("insert into STER (OBL, NGR, TER, NAZV) values (9, 1, 1, 'Територія групи без області')");
    sql("insert into SPODRAZD (OBL, NGR, TER, NLPU, PODRAZD, NAME) values (1, 1, 1, 777, 1, 'Без закладу')");

    checkAll();
    EXPECT_THAT(directoryFindings(DirectoryChecks::Tables, "TABL"),
                ElementsAre("F129999: Довідник таблиць: поле \"Форма\" посилається на форму, яка не існує в довіднику "
                            "форм"));
    EXPECT_THAT(directoryFindings(DirectoryChecks::ColumnNames, "TABL"), IsEmpty());
    EXPECT_THAT(directoryFindings(DirectoryChecks::IndicatorLayout, "TABL"), IsEmpty());
    EXPECT_THAT(directoryFindings(DirectoryChecks::Groups, "NAZV"),
                ElementsAre("Відсутня область, на яку посилається довідник груп: 9"));
    EXPECT_THAT(directoryFindings(DirectoryChecks::Territories, "NAZV"), IsEmpty());
    EXPECT_EQ(directories.findings(DirectoryChecks::SubDivisions).rowCount(), 1);

    const std::string protocol = checkProtocol(directories, tables).toStdString();
    // Fixes the layout of a record: heading, blank line, message with its captioned fields, blank
    // line, fifty asterisks. A field without a value keeps its caption with nothing after it.
    EXPECT_THAT(protocol, HasSubstr("Довідник таблиць\n\nДовідник таблиць: поле \"Форма\" посилається на форму, яка не "
                                    "існує в довіднику форм \"Код:\" F129999 \"Форма:\" F99 \"Код розшифровки "
                                    "рядків:\" \n\n"
                                    + std::string(50, '*') + "\n\n"));
    EXPECT_THAT(protocol, HasSubstr("\nВідсутня область, на яку посилається довідник груп \"Область:\" 9\n"));

    // The columns of the deleted table come later in the same run; the territory of the deleted group only in the
    // next check.
    cleanUpAll();
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from STABLES where TABL = 'F129999'"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SCOL where TABL = 'F129999'"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SGRUP where OBL = 9"), 0);
    // The findings were refreshed by the clean-up: with the group gone, its territory is listed
    // now, though its row still stands in STER.
    EXPECT_THAT(directoryFindings(DirectoryChecks::Territories, "NAZV"),
                ElementsAre("Відсутня група, на яку посилається довідник територій: 9"));
    EXPECT_EQ(sqlInt("select count(*) from PMAKET where STRTAB = 99"), 1);
    // The subdivision was listed as a finding, yet a clean-up with the default choices keeps its
    // row.
    EXPECT_EQ(sqlInt("select count(*) from SPODRAZD where NLPU = 777"), 1);

    // Back to the defaults, then box 19 alone is switched: unticked, the listed territory stays;
    // ticked, the same call deletes it. No check is needed in between.
    choices = {};
    choices[19] = false;
    directories.cleanUp(choices, control, [this](const QString& sql) { failures << sql; });
    EXPECT_EQ(sqlInt("select count(*) from STER where OBL = 9"), 1);
    choices[19] = true;
    directories.cleanUp(choices, control, [this](const QString& sql) { failures << sql; });
    EXPECT_EQ(sqlInt("select count(*) from STER where OBL = 9"), 0);
    // The nine territories of the sample are left, so nothing beyond the planted one was deleted.
    EXPECT_EQ(sqlInt("select count(*) from STER"), 9);
}

TEST_F(DatabaseCheckTest, TableFaultsAreListedAndTheCleanUpRemovesExactlyThem)
{
    // Counted before any fault is planted, so that equal counts at the end prove that the clean-up
    // took the planted rows and no others.
    const int rows121 = sqlInt("select count(*) from F121000");
    const int rows201 = sqlInt("select count(*) from F201100");

    // An indicator form with a four-letter code and a table code two characters longer: its sections are those of
    // F777, and nothing about it is a fault.
    sql("insert into SFORMS (SHIFR, NAZV) values ('P777', 'Короткі коди')");
    sql("insert into SFORMS (SHIFR, NAZV) values ('F777', 'Форма розрізів')");
    sql("insert into SPRAZ (SHIFR, NOMRAZ, NAZRAZ) values ('F777', 3, 'Третій')");
    addTable("P777", "P77701");
    // Section 3 was added for F777 only. If sections were looked up under P777, this row would be
    // a key fault and would be deleted.
    sql("insert into P77701 values (2025, 3, 1, 1, 1, 10101, 0, 1, 1, 2, 3)");

    // Created without any description, so it yields two findings, one for each directory that
    // lacks it, and the clean-up drops it.
    createDataTable(GetDatabase(), TableCode("F990001"), {2, 9, 0});
    addTable("F20", "F209000");
    // The description still promises three columns, which makes the structure differ from it.
    sql("alter table F209000 drop P3");
    const QString stored = "(OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1, P2, P3, P4) ";
    // Two copies beside the original make three equal rows, hence "Кількість: 3". The clean-up has
    // to leave one of them.
    for (int i = 0; i < 2; ++i)
        sql("insert into F121000 select first 1 * from F121000 where OGOD = 2025 and ROZ = 1 and NLPU = 10101 "
            "and SHSTR = 401");
    sql("insert into F121000 " + stored + "values (2025, 1, 1, 1, 1, 10101, 0, 401.5, 1, 1, 0, 0)");
    sql("insert into F121000 " + stored + "values (2025, 7, 1, 1, 1, 10101, 0, 100, 1, 1, 0, 0)");
    // Both the section and the establishment are unknown. The row is listed once, with its two
    // reasons joined by "; ".
    sql("insert into F121000 " + stored + "values (2025, 7, 1, 1, 1, 99999, 0, 100, 1, 1, 0, 0)");
    sql("insert into F121000 " + stored + "values (2025, null, 1, 1, 1, 10101, 0, 100, 1, 1, 0, 0)");
    sql("insert into F201100 (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1) "
        "values (2025, 0, 1, 1, 1, 88888, 0, 1, 1)");
    // A null group is reported as a wrong code, unlike the null section above, which counts as a
    // section that the directory lacks.
    sql("insert into F201100 (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1) "
        "values (2025, 0, 1, null, 1, 10101, 0, 1, 1)");

    checkAll();
    EXPECT_THAT(tableFaults(),
                ElementsAre("F990001: Опис таблиці відсуній у довіднику таблиць",
                            "F990001: Опис таблиці відсуній у довіднику форм",
                            "F121000: Рядки з однаковими реквізитами! Рік: 2025; Розріз: 1; Область: 1; Група: 1; "
                            "Територія: 1; ЛПЗ: 10101; Підрозділ: 0; Рядок: 401; Кількість: 3",
                            "F121000: Рядок відсутній в довіднику рядків! Рік: 2025; Розріз: 1; Область: 1; Група: 1; "
                            "Територія: 1; ЛПЗ: 10101; Підрозділ: 0; Рядок: 401.5",
                            "F209000: Структура таблиці не відповідає опису!"));
    EXPECT_THAT(keyFaults(), ElementsAre("F121000|2025|7|1|1|1|99999|0|Відсутній код ЛПЗ; Розріз відсутній в довіднику",
                                         "F201100|2025|0|1|1|1|88888|0|Відсутній код ЛПЗ",
                                         "F201100|2025|0|1||1|10101|0|Невірний код",
                                         "F121000|2025|7|1|1|1|10101|0|Розріз відсутній в довіднику",
                                         "F121000|2025||1|1|1|10101|0|Розріз відсутній в довіднику"));
    // The same key as in the key faults, but without the reason at its end.
    EXPECT_THAT(tables.bad_props_in_tables(), Contains("F201100|2025|0|1||1|10101|0"));
    EXPECT_THAT(checkProtocol(directories, tables).toStdString(),
                HasSubstr("\"Таблиця:\" F209000 \"Назва:\" Структура таблиці не відповідає опису!\n\n***"));
    EXPECT_THAT(checkProtocol(directories, tables).toStdString(),
                HasSubstr("\nТаблиця: F201100. Відсутній код ЛПЗ. Рік: 2025; Розріз: 0; Область: 1; Група: 1; "
                          "Територія: 1; ЛПЗ: 88888; Підрозділ: 0.\n"));

    cleanUpAll();
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_THAT(tableFaults(), IsEmpty());
    EXPECT_THAT(keyFaults(), IsEmpty());
    EXPECT_FALSE(TableExists("F990001"));
    // The refresh of the trees gives the described table its right shape again, without the figures.
    EXPECT_EQ(sqlInt("select count(*) from F209000"), 0);
    // Six rows were added here: two copies, the row code 401.5 and three bad keys. All six are
    // gone, and one row of the tripled key remains.
    EXPECT_EQ(sqlInt("select count(*) from F121000"), rows121);
    EXPECT_EQ(sqlInt("select count(*) from F201100"), rows201);
    EXPECT_EQ(sqlInt("select count(*) from P77701"), 1);
}

TEST_F(DatabaseCheckTest, ARowOfTheTablesDirectoryThatNamesNoDataTableIsNeitherScannedNorCleaned)
{
    // Rows that an older import stored: a directory of the program, and a table of another kind.
    sql("create table F201199 (OGOD SMALLINT, P1 NUMERIC(9, 2))");
    sql("insert into F201199 values (2025, 1)");
    // SOBL is a real directory that STABLES now presents as a data table, while F201199 has a data
    // table's name but not its key columns.
    for (const QString table : {"SOBL", "F201199"})
        sql("insert into STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT) values ('F20', :tabl, 'x', 1, 1, 9, "
            "2)",
            {{"tabl", table}});
    const QStringList regions = sqlRows("select * from SOBL");
    checkAll();
    // SOBL is passed over without a finding. F201199 is reported for its structure only, and its
    // row survives the clean-up below.
    EXPECT_THAT(tableFaults(), ElementsAre("F201199: Структура таблиці не відповідає опису!"));
    cleanUpAll();
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(sqlRows("select * from SOBL"), regions);
    EXPECT_EQ(sqlInt("select count(*) from F201199"), 1);
}

TEST_F(DatabaseCheckTest, AnInterruptedRecreationIsFinishedBeforeTheTablesAreChecked)
{
    const int rows = sqlInt("select count(*) from F201100");
    // With an empty table the comparison of counts at the end would hold even if the rows were
    // lost.
    ASSERT_GT(rows, 0);
    // A smaller precision, which the engine does not make in place.
    sql("update STABLES set KGRAF = KGRAF + 1, LEN = LEN - 1 where TABL = 'F201100'");
    struct Stopped
    {
    };
    // Throws at one named step to imitate a run that breaks off there. The local type lets
    // EXPECT_THROW tell this stop from a real error.
    setRecreationStepHook([](const char* step) {
        if (std::string_view(step) == "set aside")
            throw Stopped();
    });
    EXPECT_THROW(recreateDataTable(GetDatabase(), TableCode("F201100")), Stopped);
    // The hook stays in force until it is cleared, and the check below runs re-creation code
    // itself.
    setRecreationStepHook({});
    // At this step the table is already empty and its rows stand elsewhere, so the count after the
    // check shows that they were brought back.
    ASSERT_EQ(sqlInt("select count(*) from F201100"), 0);

    tables.check(choices, control);
    EXPECT_THAT(tableFaults(), ElementsAre("F201100: Перестворення таблиці було перервано. Його завершено, рядки "
                                           "таблиці збережено."));
    EXPECT_THAT(keyFaults(), IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from F201100"), rows);
    EXPECT_EQ(sqlInt("select count(*) from RECREATIONS"), 0);
}

TEST_F(DatabaseCheckTest, ATableWithoutRowCodesIsEmptiedAndIndicatorTablesOnlyOnRequest)
{
    // Takes away every row code of F201100, and the next statement does the same to the layout of
    // P201100, so no row of either table can have a valid code.
    sql("delete from SRAS where NZAP = 'F201100'");
    sql("delete from PMAKET where TABL = 'P201100'");
    createDataTable(GetDatabase(), TableCode("P201100"), {3, 9, 0});
    sql("insert into P201100 (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR) values (2025, 0, 1, 1, 1, 10101, 0, 1)");
    // The lists and the emptying below do not depend on these four boxes.
    for (const int box : {13, 14, 15, 16})
        choices[box] = false;
    tables.check(choices, control);
    EXPECT_THAT(tables.TablesWithStrNotInSpr(), ElementsAre("F201100"));

    choices[CheckChoices::WithIndicatorTables] = true;
    tables.check(choices, control);
    // F201100 appears once after two checks: a check replaces the results of the one before.
    EXPECT_THAT(tables.TablesWithStrNotInSpr(), ElementsAre("F201100", "P201100"));
    tables.cleanUp(
        choices, EditRights::everyNode(), control, [this](const QString& sql) { failures << sql; }, [] {});
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from F201100"), 0);
    EXPECT_EQ(sqlInt("select count(*) from P201100"), 0);
    EXPECT_GT(sqlInt("select count(*) from F121000"), 0);
}

TEST_F(DatabaseCheckTest, RowCodesAreComparedAsStoredFloatsHoweverManyThereAre)
{
    // More valid codes than one IN list takes, one of them with a fraction.
    sql("execute block as declare n integer = 100; begin while (n < 1700) do begin "
        "insert into SRAS (NZAP, SHSTR, NAIM) values ('F201100', :n, 'Рядок'); n = n + 1; end end");
    // The loop above stores the 1600 codes from 100 to 1699, and this adds one that a float cannot
    // hold exactly.
    sql("insert into SRAS (NZAP, SHSTR, NAIM) values ('F201100', 5.3, 'Рядок з дробом')");
    const QString row = "insert into F201100 (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1) "
                        "values (2025, 0, 1, 1, 1, 10101, 0, %1, 1)";
    // A fraction, the last generated code, a code that the sample already has, and the first code
    // past the range. Only 1700 is unknown.
    for (const char* code : {"5.3", "1699", "5", "1700"})
        sql(row.arg(code));
    const int stored = sqlInt("select count(*) from F201100");
    for (const int box : {13, 14, 15, 16})
        choices[box] = false;

    tables.check(choices, control);
    // Has to stop the test when the list is empty, since the next line reads its first element.
    ASSERT_EQ(tableFaults().size(), 1);
    EXPECT_TRUE(tableFaults()[0].endsWith("Рядок: 1700")) << tableFaults()[0].toStdString();
    tables.cleanUp(
        choices, EditRights::everyNode(), control, [this](const QString& sql) { failures << sql; }, [] {});
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from F201100"), stored - 1);
    // The cast is needed because 5.3 stored as a float is about 5.3000002 and does not equal the
    // plain literal.
    EXPECT_EQ(sqlInt("select count(*) from F201100 where SHSTR = cast(5.3 as float)"), 1);
}

} // namespace

namespace {

// A clean-up acts on whole tables: a restricted user's leaves every table that holds figures of other nodes.
TEST_F(DatabaseCheckTest, ARestrictedUsersCleanUpLeavesTheTablesOfOtherNodes)
{
    CurrentUser restricted;
    restricted.is_UserEditLPZList = true;
    // The parts follow the key columns: region, group, territory, establishment, subdivision. The
    // user may edit node 10101 only.
    restricted.UserEditLPZList = {"1|1|1|10101|0"};
    const QString stored = "(OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1) ";
    sql("insert into F121000 select first 1 * from F121000 where OGOD = 2025 and ROZ = 1 and NLPU = 10101 "
        "and SHSTR = 401");
    sql("insert into F121000 " + stored + "values (2025, 0, 1, 1, 1, 99999, 0, 100, 1)");
    // Counted after the faults are planted, because here the clean-up must not remove even those.
    const int rows121 = sqlInt("select count(*) from F121000");
    // One such row is the 99999 just inserted, so more than one proves that the sample itself
    // holds figures of other nodes.
    ASSERT_GT(sqlInt("select count(*) from F121000 where NLPU <> 10101"), 1);
    // Emptied and refilled with node 10101 alone, which makes this a table that the restricted
    // user may clean.
    sql("delete from F201100");
    sql("insert into F201100 " + stored + "values (2025, 0, 1, 1, 1, 10101, 0, 1, 1)");
    sql("insert into F201100 " + stored + "values (2025, 0, 1, 1, 1, 10101, 0, 99, 1)");

    checkAll();
    // The doubled row in F121000 and the unknown row code 99 in F201100. The one key fault is
    // establishment 99999.
    ASSERT_EQ(tableFaults().size(), 2);
    ASSERT_EQ(keyFaults().size(), 1);
    // The clean-up returns the tables that it left alone. F121000 keeps even the duplicate of the
    // user's own node.
    EXPECT_THAT(tables.cleanUp(
                    choices, EditRights(restricted), control, [this](const QString& sql) { failures << sql; }, [] {}),
                ElementsAre("F121000"));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from F121000"), rows121);
    EXPECT_EQ(sqlRows("select SHSTR from F201100"), QStringList("1"));
    EXPECT_EQ(tableFaults().size(), 1);
    EXPECT_EQ(keyFaults().size(), 1);
}

} // namespace
