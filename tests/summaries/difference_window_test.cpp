/*
 * Drives the difference window through its own widgets against the sample database, then checks
 * the result grid, the rows left in the table and the lines of the protocol. The fixture sets the
 * shared keys before it builds the window, so a test starts from a known facility. A test then
 * moves a key, which recalculates while AutoRefresh is on, triggers a save and compares the stored
 * rows with the same difference worked out in SQL. Expected rows have to be read before the save,
 * because the save may overwrite the year they come from. Dialog answers have to be in place
 * before the action that opens the dialog.
 */
#include "core/database/current_user.h"
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "core/trees/master_trees.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/selection_panel.h"
#include "maintenance/ui/confirm_save_dialog.h"
#include "summaries/ui/difference_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace summaries;
using maintenance::TConfirmSaveDlg;

namespace {

/// The window opens on one facility in 2026, as all three key sets.
class DifferenceWindowTest : public SampleFixture
{
protected:
    DifferenceWindowTest()
    {
        // The trees and shared keys come first because the window takes its opening position from
        // them.
        masterTrees().UpdateMainTrees();
        sharedKeys() = {.KeyForm = "F20", .KeyTabl = "F201100"};
        // The numbers follow the key columns: ogod 2026, roz 0, obl 1, ngr 1, ter 1, nlpu 10301,
        // npodrazd 0.
        sharedKeys().setKey({2026, 0, 1, 1, 1, 10301, 0});
        window = std::make_unique<TDifTabl>();
        window->show();
    }

    SelectionPanel& panel() { return *window->findChild<SelectionPanel*>(); }
    ProtocolModel& protocol() { return window->findChild<ProtocolPanel*>()->protocol(); }
    // Takes the last cell of the newest line, so the protocol must hold at least one line when
    // this is called.
    QString status() { return protocol().lines().back().cells.last(); }
    // The suffix picks the key set: "2" reaches the spin box Ogod2 and "Res" reaches OgodRes.
    void setYear(const QString& set, int year) { child<QSpinBox>(*window, "Ogod" + set).setValue(year); }

    static QStringList stored(const QString& table, int year)
    {
        return sqlRows(QString("select shstr, p1, p2 from %1 where ogod = %2 and nlpu = 10301 order by shstr")
                           .arg(table)
                           .arg(year));
    }

    /// 2026 less 2025, without the rows that are the same in both.
    static QStringList growth(const QString& table)
    {
        // A row of 2026 counts with plus and one of 2025 with minus: 5 and 3 give 2. A row found
        // in just one year still counts, so 3 in 2025 alone gives -3.
        const QString sum = "sum(iif(ogod = 2026, %1, -%1))";
        QStringList differs;
        // All five columns decide whether a row stays. One whose p1 and p2 are equal but whose p3
        // differs is still listed, with zeros for p1 and p2.
        for (const char* column : {"p1", "p2", "p3", "p4", "p5"})
            differs << sum.arg(column) + " <> 0";
        return sqlRows(QString("select shstr, %1, %2 from %3 where nlpu = 10301 and roz = 0 and ogod in (2025, 2026) "
                               "group by shstr having %4 order by shstr")
                           .arg(sum.arg("p1"), sum.arg("p2"), table, differs.join(" or ")));
    }

    std::unique_ptr<TDifTabl> window;
};

OnDialog<TConfirmSaveDlg> answer(const QString& button)
{
    // The button name is captured by value, since the handler runs after the argument's own
    // lifetime may have ended. Callers keep the returned object in a local so that it still exists
    // when the dialog opens.
    return OnDialog<TConfirmSaveDlg>([button](TConfirmSaveDlg& dialog) { trigger(dialog, button); });
}

} // namespace

TEST_F(DifferenceWindowTest, TheShownDifferenceMayReplaceItsOwnOperand)
{
    // Row 2 is now missing from the first operand and row 4 from the second, so each side has a
    // row without a partner.
    sql("delete from F201100 where nlpu = 10301 and (ogod = 2026 and shstr = 2 or ogod = 2025 and shstr = 4)");
    // The year is not named, so row 7 becomes equal in both years and its difference is zero in
    // every column. It must then drop out of the saved result.
    sql("update F201100 set p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1 where nlpu = 10301 and shstr = 7");
    // Read now, because the save below replaces the 2026 rows that this query subtracts from.
    const QStringList expected = growth("F201100");
    setYear("2", 2025);

    const MemTable& shown = *child<ReportGrid>(*window, "GridRes").table();
    EXPECT_EQ(shown.rowCount(), 7);
    // With no row in 2026 the first operand counts as zero, so the result is the 2025 figure with
    // its sign turned.
    EXPECT_EQ(shown.number(1, "P1"), -child<ReportGrid>(*window, "GridT2").table()->number(1, "P1"));

    const auto yes = answer("BtnReplace");
    trigger(*window, "SaveResultAct");
    EXPECT_EQ(stored("F201100", 2026), expected);
    EXPECT_EQ(status(), "Дані присутні. Існуючі записи замінено.");
}

TEST_F(DifferenceWindowTest, AResultForAFacilityThatTheUserMayNotEditIsNotSaved)
{
    currentUser().is_UserEditLPZList = true;
    // An entry has the form obl|ngr|ter|nlpu|npodrazd. It names facility 10101, while the window
    // stands on 10301.
    currentUser().UserEditLPZList = {"1|1|1|10101|0"};
    const QStringList before = stored("F201100", 2026);
    setYear("2", 2025);
    trigger(*window, "SaveResultAct");
    EXPECT_EQ(stored("F201100", 2026), before);
    EXPECT_EQ(status(), "Дані присутні. Не збережено, дані не змінено. Даний заклад заборонено редагувати.");
    EXPECT_EQ(protocol().lines().back().kind, LineKind::Error);
}

TEST_F(DifferenceWindowTest, NothingIsSavedThatWasNotCalculatedForThePresentKeys)
{
    // Nothing has been calculated yet, so the save asks first, and Cancel ends it there.
    user.willAnswer(Answer::Cancel);
    trigger(*window, "SaveResultAct");
    EXPECT_TRUE(user.takeMessages().value(0).startsWith("Необхідно спочатку розрахувати"));

    // With AutoRefresh off a key change must not calculate by itself. The protocol is cleared so
    // that the counts below start from zero.
    child<QCheckBox>(*window, "AutoRefresh").setChecked(false);
    protocol().clear();
    trigger(*window, "StartCalculationAct");
    EXPECT_EQ(protocol().rowCount(), 3);
    // Keys that have not changed are calculated all the same.
    trigger(*window, "StartCalculationAct");
    // The repeated run adds four lines to the first three. The count stays at 7 after the year
    // changes, which shows that they started no calculation.
    EXPECT_EQ(protocol().rowCount(), 7);
    setYear("2", 2025);
    setYear("Res", 2030);
    EXPECT_EQ(protocol().rowCount(), 7);

    // Yes lets the save calculate for the new keys first. The year 2030 holds no rows yet, hence
    // the status that speaks of absent data.
    user.willAnswer(Answer::Yes);
    trigger(*window, "SaveResultAct");
    EXPECT_EQ(stored("F201100", 2030), growth("F201100"));
    EXPECT_EQ(status(), "Дані відсутні. Дані збережено.");
}

TEST_F(DifferenceWindowTest, EachKeySetHasItsOwnSectionAndPlace)
{
    // The first key set stays on section 0. Each step below selects a node in a tree and then
    // assigns it to one set with an action, so the node must be selected before the trigger.
    panel().positionOn("F12", "F121000");
    panel().sectionsTree().setCurrentNode(panel().sectionsTree().find("F12", 1));
    trigger(*window, "SelectRoz2");
    panel().sectionsTree().setCurrentNode(panel().sectionsTree().find("F12", 2));
    trigger(*window, "SelectRozRes");
    // A key of one code is the whole region 3, so the rows are expected with ngr = 0.
    panel().networkTree().FocusLPZ_Tree({3});
    trigger(*window, "SelectLPURes");

    trigger(*window, "SaveResultAct");
    const QString rows = "select shstr, p1, p5 from F121000 where ogod = 2026 and roz = 2 and %1 order by shstr";
    // In the sample data section 0 less section 1 equals section 2, so the facility's own section
    // 2 rows serve as the expected result.
    EXPECT_EQ(sqlRows(rows.arg("obl = 3 and ngr = 0")), sqlRows(rows.arg("nlpu = 10301")));
}

TEST_F(DifferenceWindowTest, IndicatorRowsAreSavedUnderTheirNumbers)
{
    for (const QString table : {"P121000", "P201100"}) {
        // The table is created when it does not exist yet.
        ASSERT_TRUE(TableExists(table) || CreateDataTable(table));
        panel().positionOn(table.left(3), table);
        // The row number is taken from the grid, because indicator rows have numbers of their own.
        const int number = child<ReportGrid>(*window, "GridRes").table()->integer(1, "SHSTR1");
        const QString insert = "insert into %1 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1, p2) "
                               "values (:year, 0, 1, 1, 1, 10301, 0, :number, :figure, 3)";
        sql(insert.arg(table), {{"year", 2026}, {"number", number}, {"figure", 0.3}});
        sql(insert.arg(table), {{"year", 2025}, {"number", number}, {"figure", 0.1}});
        setYear("2", 2025);
        setYear("Res", 2030);
        trigger(*window, "StartCalculationAct");
        trigger(*window, "SaveResultAct");
        // The figures give 0.3 - 0.1 = 0.2, and times 10 that is the whole number 2, free of
        // decimal formatting. Column p2 is 3 in both years and cancels out.
        EXPECT_EQ(sqlRows("select shstr, cast(p1 * 10 as integer) from " + table + " where ogod = 2030"),
                  QStringList{QString("%1|2").arg(number)});
    }
}

TEST_F(DifferenceWindowTest, AListRunGoesOnAfterAFailureAndStopsAtACancel)
{
    trigger(*window, "StartListCalculationAct");
    EXPECT_EQ(user.takeMessages(), QStringList{"Необхідно відмітити таблиці в дереві!"});

    // Two different failures are prepared: F202100 is missing altogether, and F201100 refuses any
    // write of row 4.
    sql("drop table F202100");
    sql("alter table F201100 add check (shstr <> 4)");
    const QStringList before = stored("F201100", 2026);
    const QStringList beds = growth("F203100");
    setYear("2", 2025);
    panel().formsTree().click(panel().formsTree().find("F20"));
    protocol().clear();
    {
        const auto all = answer("BtnYes");
        trigger(*window, "StartListCalculationAct");
    }
    // The failed write raises one message and the run still reaches F203100.
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_EQ(stored("F201100", 2026), before);
    EXPECT_EQ(stored("F203100", 2026), beds);
    ASSERT_EQ(protocol().rowCount(), 9);
    // The failed table, the missing table and the saved one each leave their own status, in the
    // order of the run.
    EXPECT_TRUE(protocol().lines()[2].cells.last().startsWith("Дані присутні. Не збережено, дані не змінено."));
    EXPECT_EQ(protocol().lines()[4].cells.last(), "Таблиця відсутня");
    EXPECT_EQ(status(), "Дані присутні. Дані збережено.");

    // The cancel is triggered while the save dialog is open, and then the dialog is declined. The
    // earlier answer went out of scope with its block, so this handler is the one that replies.
    const OnDialog<TConfirmSaveDlg> skip([&](TConfirmSaveDlg& dialog) {
        trigger(*window, "CancelCalculationAct");
        trigger(dialog, "BtnNo");
    });
    trigger(*window, "StartListCalculationAct");
    EXPECT_EQ(status(), "Скасовано користувачем");
    EXPECT_EQ(stored("F203100", 2026), beds);
}
