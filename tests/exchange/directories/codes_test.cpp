/*
 * Checks how form and table codes are changed and deleted across the directories, the formulas and
 * the data tables named after them. Runs write their protocol into a text document, where failures
 * stand in red and redLines() picks them out. Most tests take a dump of the directories or tables,
 * perform the run and compare the dumps, so that a refused or broken run can be shown to have
 * changed nothing. The scope passed to a run decides which directories and groups it touches.
 */
#include "core/database/queries.h"
#include "directory_fixture.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/codes/record_listing.h"
#include "exchange/directories/listing_book.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gmock/gmock.h>

using namespace exchange;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Codes : public DirectoryFixture
{
protected:
    RunResult recode(const CodeRecodeRequest& request)
    {
        // The first argument is true, so the figures move along to the new tables; the test of the
        // restricted user also passes false. The rights given here cover every node.
        return CodeRecoding(request).RecodeCodes(true, EditRights::everyNode(), CodeProtocol(document), control,
                                                 stopAtFailure);
    }

    /// The answer to whether a run goes on after a failed step.
    static bool stopAtFailure(const QString&) { return false; }

    QStringList redLines() const
    {
        QStringList texts;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // An empty block has no formats, so the size is checked before the first one is read.
            // A line counts as red by the colour of its first stretch of text.
            if (!block.textFormats().isEmpty() && block.textFormats()[0].format.foreground() == Qt::red)
                texts << block.text();
        }
        return texts;
    }

    static void describeTable(const QString& form, const QString& table)
    {
        // Adds the description alone and creates no data table of that name.
        sql("insert into STABLES (SHIFR, TABL, LEN) values (:form, :tabl, 9)", {{"form", form}, {"tabl", table}});
    }

    // Covers all three groups. Tests that pass an empty scope instead leave the groups out, and
    // the formulas then keep their codes.
    const CodeScope everywhere{.groups = {true, true, true}};
    QTextDocument document;
    RunControl control;
};

} // namespace

TEST_F(Codes, ALongerFormCodeIsLeftAlone)
{
    // F120 begins with F12 and is the trap here: F1201000 is F120 plus 1000 and must stay, while
    // F120100 is F12 plus 0100 and must become F130100. The formula mixes both, one of them in
    // lower case behind a p.
    sql("insert into SFORMS values ('F120', 'longer')");
    describeTable("F120", "F1201000");
    describeTable("F12", "F120100");
    sql("insert into WCONMF (TABL, LVIR, PVIR) values ('F1201000', 'mixed', 'F1201000[1]+pf120100[1]+F121000[1]')");
    sql("insert into SRAS values ('F1209000', 1, 'captions of F120', 0)");

    recode({CodeRecodeRequest::Form, "F12", "F13", false, everywhere});
    EXPECT_THAT(sqlRows("select TABL, PVIR from WCONMF where LVIR = 'mixed'"),
                ElementsAre("F1201000|F1201000[1]+pF130100[1]+F131000[1]"));
    // The four rows left with F12 in them are the form F120, the description of F1201000, the
    // mixed formula and the caption of F1209000.
    EXPECT_THAT(dumpDirectories().filter("F12"), testing::SizeIs(4));

    // The recoding back restores the original codes, so that the deletion of F12 can be held to
    // the same four rows.
    recode({CodeRecodeRequest::Form, "F13", "F12", false, everywhere});
    DeleteFormFromBase({"F12"}, true, EditRights::everyNode(), everywhere, CodeProtocol(document), control);
    EXPECT_THAT(dumpDirectories().filter("F12"), testing::SizeIs(4));
    EXPECT_THAT(redLines(), IsEmpty());
}

TEST_F(Codes, RefusesBadAndTakenCodes)
{
    // The code P13 is F13 with its first letter changed. It makes F13 taken when the indicators
    // are recoded too, and leaves it free otherwise.
    sql("insert into SFORMS values ('P13', 'indicators without a form')");
    const std::tuple<QString, bool, QString> cases[] = {
        {"F1", false, "Не вірний формат нового коду!"},
        {"f13", false, "Не вірний формат нового коду!"},
        {"F1'3", false, "Не вірний формат нового коду!"},
        {"F12", false, "Форма з таким кодом вже існує!"},
        {"F13", true, "Форма з таким кодом вже існує!"},
        {"F13", false, ""},
        {"F1a", true, ""},
    };
    for (const auto& [code, withIndicators, refusal] : cases)
        EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Form, "F12", code, withIndicators}).refusal(), refusal);
    EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Table, "F121000", "F122000"}).refusal(),
              "Таблиця з таким кодом вже існує!");
    // A table code that the recoding would turn into the name of the program's own directory.
    sql("insert into STABLES (SHIFR, TABL) values ('F12', 'F12KET')");
    // F12 is replaced inside F12KET as well, and PMA plus KET gives the reserved PMAKET.
    EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Form, "F12", "PMA", false}).refusal(),
              "Код таблиці \"PMAKET\" не може бути назвою таблиці: так називається таблиця або інший об'єкт бази "
              "даних самої програми.");
}

TEST_F(Codes, ARecodingThatDoesNotFinishChangesNothing)
{
    const auto expectUndone = [this](const QString& newCode, RunControl& run, RunResult result, const QString& line,
                                     const Confirm& goOn = stopAtFailure) {
        // The list of relation names is part of the state, so a new table left behind would show
        // up even if every row were back in place.
        const auto state = [] {
            return dumpDirectories() + dump("F121000") + dump("F122000")
                   + sqlRows("select rdb$relation_name from rdb$relations order by 1");
        };
        const QStringList before = state();
        document.clear();
        EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Form, "F12", newCode})
                      .RecodeCodes(true, EditRights::everyNode(), CodeProtocol(document), run, goOn),
                  result);
        EXPECT_EQ(state(), before) << line.toStdString();
        EXPECT_TRUE(redLines().value(0).startsWith(line)) << document.toPlainText().toStdString();
        // A table whose recoding was undone must not be reported as recoded.
        EXPECT_FALSE(document.toPlainText().contains("Перекодовано таблицю"));
    };

    // Cancels only after the protocol has reached the SCOL directory, when there are already
    // changes to take back.
    RunControl cancelledLate([this](RunControl& run) {
        if (document.toPlainText().contains("Довідник SCOL"))
            run.cancel();
    });
    expectUndone("F13", cancelledLate, RunResult::Cancelled, "Перекодування F12 у F13 скасовано.");

    // Occupies the name that F122000 would get under F14.
    sql("create table F142000 (X integer)");
    expectUndone("F14", control, RunResult::Failed, "Помилка при заповненні таблиці: F142000");

    sql("alter table F122000 alter P1 type numeric(18, 3)");
    expectUndone("F13", control, RunResult::Failed, "Помилка при заповненні таблиці: F132000");

    // The altered F122000 is still there from the step before. The error now names F131000, so
    // F121000 is handled first.
    sql("update STABLES set KGRAF = 2 where TABL = 'F121000'");
    expectUndone("F13", control, RunResult::Failed, "Помилка при заповненні таблиці: F131000");

    // The eight characters of F1210001 would grow to the nine of F12310001, and the failure is
    // reported for the field TABL.
    describeTable("F12", "F1210001");
    const QString fieldFailed = "Помилка при перекодуванні поля TABL у таблиці STABLES.";
    expectUndone("F123", control, RunResult::Cancelled, fieldFailed);
    QStringList questions;
    // Agreeing to go on does not save the run: it ends as Failed instead of Cancelled, the state
    // is still restored, and the question comes once.
    expectUndone("F123", control, RunResult::Failed, fieldFailed, [&](const QString& question) {
        questions << question;
        return true;
    });
    EXPECT_THAT(questions, ElementsAre(fieldFailed));
}

TEST_F(Codes, WithoutTheirDescriptionsDataTablesKeepTheirCodes)
{
    // The scope holds a single directory and not the descriptions. That directory takes the new
    // code and keeps it, but the data table cannot be filled and stays under its old name.
    recode({CodeRecodeRequest::Table, "F121000", "F121100", false, {{spr_tables()[7]}}});
    EXPECT_THAT(redLines(), ElementsAre("Помилка при заповненні таблиці: F121100"));
    EXPECT_GT(sqlInt("select count(*) from WCONG where TABL = 'F121100'"), 0);
    EXPECT_TRUE(TableExists("F121000"));
    EXPECT_FALSE(TableExists("F121100"));
}

TEST_F(Codes, OnlyADataTableIsEverDropped)
{
    // Both descriptions name something that is no data table of the form. SPODRAZD exists and is
    // kept with an error, x;y leaves no red line, and neither keeps F121000 from being dropped.
    describeTable("F12", "SPODRAZD");
    describeTable("F12", "x;y");
    DeleteFormFromBase({"F12"}, true, EditRights::everyNode(), {}, CodeProtocol(document), control);
    EXPECT_THAT(redLines(), ElementsAre("Помилка при видаленні таблиці: SPODRAZD"));
    EXPECT_TRUE(TableExists("SPODRAZD"));
    EXPECT_FALSE(TableExists("F121000"));
    EXPECT_EQ(sqlInt("select count(*) from WCONMF where PVIR containing 'F121000'"), 1) << "an unchecked group";
}

TEST_F(Codes, ADataTableLosesItsIndexBeforeItsRowsAndItself)
{
    // An index that the engine will not drop: the table and its rows stay, and the protocol names the index.
    sql("alter table F121000 add constraint F121000_KEYS unique (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR)");
    const QStringList rows = dump("F121000");
    // With no rows at the start, the comparison after the deletion would prove nothing.
    ASSERT_FALSE(rows.isEmpty());
    DeleteFormFromBase({"F12"}, true, EditRights::everyNode(), {}, CodeProtocol(document), control);
    EXPECT_THAT(redLines(), ElementsAre("Помилка при видаленні індексу: F121000_KEYS"));
    EXPECT_EQ(dump("F121000"), rows);
    // The failure is confined to its own table, and the next table of the form is still dropped.
    EXPECT_FALSE(TableExists("F122000"));
}

TEST_F(Codes, ListingsShowWhatADeletionRemoves)
{
    // The first choice takes in the whole form F12, the second only one table of F20.
    const QList<FormChoice> choices = {{"F12"}, {"F20", {"F202100"}}};
    const CodeScope scope{{spr_tables()[7], spr_tables()[9]}, {true}};
    ListingBook book;
    ASSERT_TRUE(ListRecordsToDelete(choices, scope, book, CodeProtocol(document), control, stopAtFailure));

    // The total announced by the listing is held against the number of directory rows that the
    // same choices and scope really remove. The count is taken before the deletions, which leave
    // the data tables alone.
    const qsizetype before = dumpDirectories().size();
    for (const FormChoice& choice : choices)
        DeleteFormFromBase(choice, false, EditRights::everyNode(), scope, CodeProtocol(document), control);
    EXPECT_TRUE(document.toPlainText().contains(
        QString("Всього записів для видалення: %1\n").arg(before - dumpDirectories().size())));

    // Sheets are counted from zero in the order of the choices, so this is the second choice, F20.
    const Sheet& sheet = book.workbook().sheet(1);
    EXPECT_EQ(sheet.name(), "Форма F20");
    EXPECT_EQ(sheet.text(3, 2), "F202100");
    EXPECT_EQ(sheet.text(4, 1), "Записів для видалення: 1");
    EXPECT_EQ(sheet.text(7, 5), "PVIR");
    EXPECT_EQ(sheet.style(7, 5).color, qRgb(0, 128, 0));
    EXPECT_EQ(sheet.style(7, 2).color, qRgb(255, 0, 0));
}

// F121000 holds the figures of every facility of the sample; a user who may change one of them keeps them all.
TEST_F(Codes, ARestrictedUserDropsNoTableOfOtherNodesFigures)
{
    CurrentUser user;
    user.is_UserEditLPZList = true;
    user.UserEditLPZList = {"1|1|1|10101|0"};
    // Built from a local user once its list is filled; the current user of the program plays no
    // part.
    const EditRights rights(user);
    const auto state = [] {
        return dumpDirectories() + dump("F121000") + sqlRows("select rdb$relation_name from rdb$relations order by 1");
    };
    struct Case
    {
        const char* run;
        std::function<void()> work;
    };
    const std::vector<Case> cases = {
        {"deletion of the form with its tables",
         [&] { DeleteFormFromBase({"F12"}, true, rights, everywhere, CodeProtocol(document), control); }},
        {"recoding of the form without its figures",
         [&] {
             // Without its figures the form would lose F121000 and with it the rows of other
             // facilities, so the run is refused as a whole.
             EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Form, "F12", "F13", false, everywhere})
                           .RecodeCodes(false, rights, CodeProtocol(document), control, stopAtFailure),
                       RunResult::Failed);
         }},
    };
    const QStringList before = state();
    const QStringList figures = dump("F121000");
    ASSERT_FALSE(figures.isEmpty());
    for (const Case& run : cases) {
        SCOPED_TRACE(run.run);
        document.clear();
        run.work();
        EXPECT_EQ(state(), before);
        EXPECT_THAT(redLines(), testing::Contains("Даний заклад заборонено редагувати. F121000"));
    }

    // A recoding that keeps the figures changes none of them.
    document.clear();
    // The refused runs left F12 intact, so the same recoding can now succeed with the figures
    // carried over, and F131000 must equal the old F121000.
    EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Form, "F12", "F13", false, everywhere})
                  .RecodeCodes(true, rights, CodeProtocol(document), control, stopAtFailure),
              RunResult::Done);
    EXPECT_EQ(dump("F131000"), figures);
}
