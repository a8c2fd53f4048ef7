/*
 * Brings databases and settings into the states a start may meet, runs the start steps on them and
 * checks what was mended, asked or reported. The sample database is damaged or set back to an
 * older structure with plain SQL first. Several tests then connect as another user, because a
 * mended table or procedure must also be usable by others than the one who mended it. The year
 * question is tested apart, with dates passed in.
 */
#include "shell/start_sequence.h"

#include "core/database/queries.h"
#include "shell/structure_fixups.h"
#include "support/database_fixture.h"

#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StartSequenceTest = SampleFixture;

TEST_F(StartSequenceTest, MendsWhatIsMissingWithoutAWordAndWarnsOnceOfAFailedUpdate)
{
    sql("delete from empty");
    settings().failedProgramUpdate = true;
    prepareForWork();
    EXPECT_EQ(user.takeMessages().size(), 1);
    // The second start works from the stored settings, so its silence shows that the flag was
    // cleared there too.
    reloadSettings();
    prepareForWork();
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(sqlInt("select count(*) from empty"), 1);

    connectAs("OLHA");
    const auto holdsData = [](const QString& name) {
        return sqlInt("select countrecords from isemptytable(:name)", {{"name", name}});
    };
    // F121000 holds data and F202100 none. The last name would be true as a piece of SQL, yet
    // gives 0: the procedure takes the text as a name, not as a condition to run.
    EXPECT_EQ(holdsData("F121000"), 1);
    EXPECT_EQ(holdsData("F202100"), 0);
    EXPECT_EQ(holdsData("F121000 where 1=1"), 0);
}

TEST_F(StartSequenceTest, APowerAdministratorCanBeTheFirstToStartOnADatabase)
{
    // Connects before the first start, so the mending happens with OLHA's rights, and IVAN's call
    // below shows that what she made is open to him.
    connectAs("OLHA");
    prepareForWork();
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(logText(), "");

    connectAs("IVAN");
    EXPECT_EQ(sqlInt("select countrecords from isemptytable('F121000')"), 1);
}

TEST_F(StartSequenceTest, AnOlderDatabaseGetsTheTablesInWhichADosSetIsStaged)
{
    // The procedures go before the tables, as Firebird refuses to drop a table that a procedure
    // still uses.
    for (const char* statement : {"drop procedure sp_stables_update_wtabl", "drop procedure sp_stables_update_szag",
                                  "drop table wtabl", "drop table szag"})
        sql(statement);
    prepareForWork();
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    connectAs("OLHA");
    EXPECT_EQ(sql("insert into wtabl (shifr, tabl, dl) values ('F12', 'F121000', 21)"), 1);
    EXPECT_EQ(sql("insert into szag (nzap, str1) values ('F121000', 'Штати')"), 1);
}

TEST_F(StartSequenceTest, OldWidthsBecomeBothTheScreenAndThePrintWidths)
{
    // Rebuilds the older structure, with one width where there are now two: 17 for columns, 33 for
    // tables, and 21 staged in wtabl for F121000.
    for (const char* statement :
         {"drop procedure sp_stables_update_wtabl", "drop table wtabl", "alter table scol drop widthp",
          "alter table scol alter widthd to width", "update scol set width = 17",
          "alter table stables drop dlp, drop dlshstrp", "alter table stables alter dld to dl",
          "alter table stables alter dlshstrd to dlshstr", "update stables set dl = 33, dlshstr = 4",
          "create table wtabl (shifr varchar(8), tabl varchar(8), nzag varchar(8), nsh varchar(8), nrastr varchar(8), "
          "kstrok int, kgraf int, len int, kzpt int, dlgrsh int, dl int, dl2 int, kgrl1 int, kgrl2 int, kgrl3 int, "
          "prkodir int, prvgr int)",
          "insert into wtabl (shifr, tabl, dl) values ('F12', 'F121000', 21)"})
        sql(statement);

    // The procedure was dropped above, so the upgrade's own DROP fails; that is reported and the
    // upgrade still goes on.
    UpgradeDirectoryTables();
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Помилка при виконанні запиту : DROP PROCEDURE SP_STABLES_UPDATE_WTABL"));
    EXPECT_THAT(sqlRows("select distinct widthd, widthp from scol"), ElementsAre("17.00|17.00"));
    sql("execute procedure sp_stables_update_wtabl");
    // The upgrade turned 33 into both widths; the procedure then carried the staged 21 over to
    // F121000 alone.
    EXPECT_THAT(sqlRows("select distinct dld, dlp, dlshstrp from stables order by 1"),
                ElementsAre("21.00|21.00|4.00", "33.00|33.00|4.00"));
}

TEST_F(StartSequenceTest, UndescribedTablesGoAllOrNoneAndOnlyOnYes)
{
    // Only the first two are offered for dropping; the others are just as new, but must be left
    // alone and unmentioned.
    for (const QString name : {"F990001", "\"P 1\"", "PMAKET_OLD", "OTHER"})
        sql("create table " + name + " (id int)");
    // The view depends on "P 1", so that table cannot be dropped while the view is there.
    sql("create view watcher as select id from \"P 1\"");

    QStringList questions;
    const auto answer = [&](bool drop) {
        return [&questions, drop](const QString& question) {
            questions << question;
            return drop;
        };
    };
    CheckUndescribedTables(answer(false));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("Таблиці: F990001, P 1.\n\nВсього знайдено таблиць: 2.")) << questions[0];
    EXPECT_TRUE(TableExists("F990001"));

    // F990001 could be dropped by itself, but stays because "P 1" fails: it is all or none.
    CheckUndescribedTables(answer(true));
    EXPECT_TRUE(user.takeMessages().value(0).startsWith("Помилка при видаленні таблиць!"));
    EXPECT_TRUE(TableExists("F990001"));

    sql("drop view watcher");
    CheckUndescribedTables(answer(true));
    EXPECT_FALSE(TableExists("F990001") || TableExists("P 1"));
    EXPECT_TRUE(TableExists("PMAKET_OLD") && TableExists("OTHER") && TableExists("F121000"));
}

using YearQuestionTest = ProgramFixture;

TEST_F(YearQuestionTest, IsAskedFromMarchUntilItIsAnswered)
{
    settings().DefYear = 2029;
    settings().WriteConfigIni();
    const struct
    {
        QDate today;
        std::optional<Answer> answer;
        int year;
    } starts[] = {{{2030, 2, 28}, {}, 2029}, {{2030, 3, 1}, Answer::Cancel, 2029}, {{2030, 3, 2}, Answer::No, 2029},
                  {{2030, 12, 1}, {}, 2029}, {{2031, 3, 1}, Answer::Yes, 2031},    {{2031, 4, 1}, {}, 2031}};
    // February is too early to ask. Cancel on 1 March leaves the question open, so it returns on 2
    // March; No settles it for 2030, and December is silent. In 2031 it is asked again, and Yes
    // moves the year to 2031, so April has nothing to ask.
    for (const auto& start : starts) {
        if (start.answer)
            user.willAnswer(*start.answer);
        checkCurrentYear(start.today);
        // Each round starts from the stored settings, like a new start of the program.
        reloadSettings();
        EXPECT_EQ(user.takeBoxes().size(), start.answer ? 1 : 0) << start.today.toString();
        EXPECT_EQ(settings().DefYear, start.year) << start.today.toString();
    }
}

} // namespace
