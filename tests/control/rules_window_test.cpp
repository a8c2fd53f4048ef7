/*
 * Drives the rule window TEditConG through its named actions and reads the outcome back from its
 * grids, its protocol text, a printed workbook or the rule tables of the database. Modal dialogs
 * are answered by an OnDialog object that holds a script and has to exist before the action that
 * opens the dialog, because that action returns only once the dialog is closed. The number of a
 * rule kind is also the index of its tab page. Two tests leave the window out and call
 * TSyntaxCheck with a plain text document.
 */
#include "control/check/check_run.h"
#include "control/editor/syntax_check.h"
#include "control/ui/option_dialogs.h"
#include "control/ui/rule_dialog.h"
#include "control/ui/rules_window.h"
#include "core/folders.h"
#include "core/report/shared_keys.h"
#include "core/run_control.h"
#include "core/settings.h"
#include "directories/structure/editor_fixture.h"
#include "support/opened_spreadsheet.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace control;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Pages 0 to 4 belong to the five rule kinds and are reached with int(kind), so another kind would
// move this page.
constexpr int perTablePage = 5;

class RulesWindow : public EditorFixture
{
protected:
    static void turnTo(const TEditConG& window, int page)
    {
        child<QTabWidget>(window, "PageControl1").setCurrentIndex(page);
    }

    /// The lines and cells of the protocol after a check of all kinds.
    static QStringList checkedSyntax(const TEditConG& window)
    {
        // Declared before the trigger, since the options dialog runs inside the action. Empty
        // lines are dropped from the result, so positions in it count only lines with text.
        OnDialog<TdlgSyntaxCheckOptions> confirm([](QDialog& dialog) { trigger(dialog, "OkBtn"); });
        trigger(window, "actSyntaxCheck");
        return child<QTextEdit>(window, "protocolText").toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    static int rowsOf(const TEditConG& window, const QString& grid)
    {
        return child<Grid>(window, grid).content().rowCount();
    }

    static void tick(const TEditConG& window, const QStringList& tables)
    {
        window.tree().tree(FormKind::Report)->checkTables(tables);
    }
};

} // namespace

TEST_F(RulesWindow, ARuleOfEachKindIsMadeCheckedPickedListedAndDeleted)
{
    // Indexed by int(kind), so the entries must keep the order of the kinds. The first half is
    // entered in the dialog, the second is the key the stored rule must have: the blanks around
    // P1<P2 are gone, the LPU_TYPE_FILTER of the third rule is not part of its key, and the last
    // key holds a 1 that was not entered.
    const std::vector<std::pair<QVariantMap, QString>> rules{
        {{{"USLG", " P1<P2 "}, {"STROK", "2:3"}}, "P1<P2|2:3"},
        {{{"STR", "2"}, {"ZNSRAV", ">="}, {"USLV", "3"}}, "2|>=|3|"},
        {{{"LVIR", "1(1)"}, {"ZNSRAV", "<"}, {"PVIR", "F201100[1(1)]"}, {"LPU_TYPE_FILTER", "#201"}},
         "1(1)|<|F201100[1(1)]"},
        {{{"LVIR", "2(1)"}, {"ZNSRAV", "#"}, {"PVIR", "F121000[1.0(1)]"}}, "2(1)|#|F121000[1.0(1)]"},
        {{{"CHISLIT", "F202100[I(1)]"}, {"ZNAMEN", "PF202100[I(1)]"}, {"GRMIN", 0.5}, {"GRMAX", 2}},
         "F202100[I(1)]|PF202100[I(1)]|0.5|2|1|"},
    };
    // The rule made below must be the only one of its kind for F202100; the single TABL value and
    // the at(0) further down rely on that.
    for (const RuleKind kind : allRuleKinds)
        sql("delete from " + describe(kind).table + " where tabl = 'F202100'");

    TEditConG window;
    window.tree().selectTable("F202100");
    for (const RuleKind kind : allRuleKinds) {
        turnTo(window, int(kind));
        saveThrough(window, "NewZ", rules[int(kind)].first);
        EXPECT_EQ(listed(window, "TABL"), "F202100");
    }
    EXPECT_EQ(checkedSyntax(window).count("Помилок не виявлено."), 5);

    // Differs from the table picked below, so the check after the loop shows that moving the
    // picker's tree to F202100 leaves this shared key alone.
    sharedKeys().KeyTabl = "F121000";
    for (const RuleKind kind : allRuleKinds) {
        OnDialog<TEditConG> pick([kind](TEditConG& picker) {
            picker.tree().selectTable("F202100");
            turnTo(picker, int(kind));
            QTest::keyClick(&picker.activePage()->grid(), Qt::Key_Return);
        });
        const auto picked = TEditConG::select_contr();
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->SelectedContrType, kind);
        EXPECT_EQ(picked->SelectedContrTable, "F202100");
        EXPECT_EQ(picked->SelectedContr, rules[int(kind)].second);
        EXPECT_EQ(picked->SelectedContr, readRules(GetReadTransaction(), kind, "F202100").at(0).key());
    }
    EXPECT_EQ(sharedKeys().KeyTabl, "F121000");

    turnTo(window, perTablePage);
    tick(window, {"F202100"});
    trigger(window, "PrintExcelAct");
    ASSERT_EQ(user.opened.size(), 1);
    QStringList listing;
    for (const OpenedSheet& sheet : openSpreadsheet(user.opened.front()))
        listing << sheet.name + ": " + sheet.lines().last();
    EXPECT_THAT(listing, ElementsAre("Горизонтальний контроль: F20|F202100|P1<P2|2:3",
                                     "Вертикальний контроль: F20|F202100|2|>=|3",
                                     "Міжтабличний контроль: F20|F202100|1(1)|<|F201100[1(1)]",
                                     "Міжформовий контроль: F20|F202100|2(1)|#|F121000[1.0(1)]",
                                     "Міжрічний контроль: F20|F202100|F202100[I(1)]|PF202100[I(1)]|0.5|2|1"));

    for (const RuleKind kind : allRuleKinds) {
        turnTo(window, int(kind));
        user.willAnswer(Answer::Yes);
        trigger(window, "DeleteZ");
        EXPECT_THAT(readRules(GetReadTransaction(), kind, "F202100"), IsEmpty());
    }
}

TEST_F(RulesWindow, NothingIsPickedOnThePerTablePageOrByClosing)
{
    // SelectZ must leave the picker open on this page, as the two actions after it still need the
    // window. The three together yield one message.
    OnDialog<TEditConG> leave([](TEditConG& picker) {
        turnTo(picker, perTablePage);
        trigger(picker, "SelectZ");
        trigger(picker, "ExportCurrentAct");
        trigger(picker, "CloseAct");
    });
    EXPECT_FALSE(TEditConG::select_contr());
    EXPECT_THAT(user.takeMessages(), ElementsAre("Виберіть необхідну вкладку!"));
}

TEST_F(RulesWindow, EachPerTableListShowsThreeRulesBesideTheProtocol)
{
    TEditConG window;
    showAndActivate(window);
    turnTo(window, perTablePage);
    // The protocol takes height from the lists, so it is shown before they are measured, and
    // pending events are processed to settle the layout.
    trigger(window, "actShowProtocol");
    QCoreApplication::processEvents();
    ASSERT_TRUE(child<QWidget>(window, "protocolText").isVisible());
    for (const RuleKind kind : allRuleKinds) {
        // The viewport leaves out the column headings: with rows of 24 pixels, it has to be at
        // least 72 high.
        const Grid& grid = child<Grid>(window, describe(kind).gridPrefix + "_f_grid");
        EXPECT_GE(grid.viewport()->height(), 3 * grid.verticalHeader()->defaultSectionSize()) << grid.objectName();
    }
}

TEST_F(RulesWindow, TheDialogRefusesFaultyAndRepeatedRules)
{
    TEditConG window;
    window.tree().selectTable("F201100");
    // Each attempt gives one message: P2>P1 counts as a repeat in spite of its leading blank, the
    // type list ends in a bare comma, and the rule between years has a GRMIN but no GRMAX.
    saveThrough(window, "CopyZ", {{"USLG", " P2>P1"}});
    saveThrough(window, "CopyZ", {{"LPU_TYPE_FILTER", "201,"}});
    turnTo(window, int(RuleKind::BetweenYears));
    saveThrough(window, "NewZ", {{"CHISLIT", "1"}, {"ZNAMEN", "1"}, {"GRMIN", 0}});
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Умова P2>P1 для всіх рядків вже існує.", "Не вірний формат списку типів ЛПЗ!",
                            "Потрібно вибрати Макс. результат!"));

    turnTo(window, int(RuleKind::Horizontal));
    OnDialog<RuleDialog> fill([](RuleDialog& dialog) {
        type(dialog, "UslGEdit", "P1>P77");
        {
            OnDialog<TfrmSyntaxErrorDlg> read([](QDialog& errors) {
                EXPECT_TRUE(child<QPlainTextEdit>(errors, "reText")
                                .toPlainText()
                                .startsWith("Графа P77 відсутня в таблиці. Вираз"));
            });
            trigger(dialog, "SaveAndExitAction");
        }
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &child(dialog, "UslGEdit"));

        type(dialog, "UslGEdit", "P1>P2");
        // Sent key by key, so that the field can turn down single characters: the x and the blank
        // are dropped, and #201 reaches the database.
        QTest::keyClicks(&child(dialog, "LPUTypeFilterEdit"), "#2x0 1");
        EXPECT_EQ(child<QLineEdit>(dialog, "ForLevelsEdit").text(), "ЛПЗ");
        dialog.setValue("TABL", "F121000");
        trigger(dialog, "SaveBtn");
    });
    trigger(window, "NewZ");
    // P1>P77 would match this prefix too, so a single row also proves that the refused rule was
    // not stored. The form F12 goes with the table set in the dialog, not with the one chosen in
    // the tree.
    EXPECT_THAT(sqlRows("select shifr, tabl, lpu_type_filter from wcong where uslg starting 'P1>'"),
                ElementsAre("F12|F121000|#201"));
}

TEST_F(RulesWindow, OfEqualRulesOnlyTheChosenOneChanges)
{
    // The two twins agree in every column filled here, so a change that found its row by these
    // values would hit both. The comments are read back sorted, which makes the expected order
    // independent of the row touched.
    for (const char* comment : {"twin", "twin", "other"})
        sql("insert into wconmf (tabl, lvir, znsrav, comment) values ('F202100', '1(1)', '>', :c)", {{"c", comment}});
    const auto comments = [] { return sqlRows("select comment from wconmf where tabl = 'F202100' order by 1"); };
    TEditConG window;
    window.tree().selectTable("F202100");
    turnTo(window, int(RuleKind::BetweenForms));

    get_program_settings().EditDov = false;
    trigger(window, "act_grid_editing");
    Grid& grid = window.activePage()->grid();
    EXPECT_FALSE(grid.isEditable());
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не має прав для редагування!"));

    get_program_settings().EditDov = true;
    trigger(window, "act_grid_editing");
    list(window).locate("COMMENT", "twin");
    grid.setCurrentField("COMMENT");
    grid.editCurrentCell("edited");
    // The table is read only after the page has been turned, so the edit has to be stored by then.
    turnTo(window, int(RuleKind::Vertical));
    EXPECT_THAT(comments(), ElementsAre("edited", "other", "twin"));

    turnTo(window, int(RuleKind::BetweenForms));
    list(window).locate("COMMENT", "other");
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteZ");
    EXPECT_THAT(comments(), ElementsAre("edited", "twin"));
}

TEST_F(RulesWindow, TheSyntaxCheckSkipsNoRule)
{
    // Sets the premise for the first two rules: their table has no relation of its own in the
    // database. P209900, added next, is described with two columns but has no rows in the row
    // catalogue.
    ASSERT_EQ(sqlInt("select count(*) from rdb$relations where rdb$relation_name = 'P201100'"), 0);
    sql("insert into stables (shifr, tabl, nazv, kgraf) values ('P20', 'P209900', 'Без рядків', 2)");
    masterTrees().UpdateMainTrees();
    for (const char* rule : {"'P201100', 'P1>P77', '201'", "'P201100', 'P1<0', null", "'P209900', 'P1>P2', null"})
        sql(QString("insert into wcong (shifr, tabl, uslg, lpu_type_filter) values ('P20', %1)").arg(rule));
    TEditConG window;

    window.tree().positionOn("P20", "P201100");
    // Skips the first five lines with text and compares the next four. Of the two rules of P201100
    // only P1>P77 is at fault; it is reported although it is limited to type 201. The whole form,
    // checked next, adds the fault of P209900 and makes two.
    EXPECT_THAT(checkedSyntax(window).mid(5, 4),
                ElementsAre("Графа P77 відсутня в таблиці.", "P201100", "P1>P77", "Виявлено помилок: 1"));

    window.tree().positionOn("P20");
    EXPECT_THAT(checkedSyntax(window),
                testing::IsSupersetOf({"Таблиця P209900 не має рядків у довіднику рядків.", "Виявлено помилок: 2"}));
}

TEST_F(RulesWindow, AFaultyRuleBetweenFormsIsListedOnceUnderItsOwnTable)
{
    sql("insert into wconmf (tabl, lvir, znsrav, pvir) values ('F203100', '77(1)', '>', 'F121000[1.0(1)]')");
    RunControl control;
    QTextDocument protocol;
    // The rule belongs to F203100 and mentions F121000 on its right side. Both tables are checked,
    // so a count of 1 shows that it is not reported again under the table it refers to.
    TSyntaxCheck(GetReadTransaction(), protocol, control).Check({RuleKind::BetweenForms}, {"F121000", "F203100"});

    EXPECT_TRUE(protocol.toPlainText().contains("Рядок 77 не знайдено в довіднику рядків.\nF203100\n"));
    EXPECT_TRUE(protocol.toPlainText().contains("Виявлено помилок: 1"));
}

TEST_F(RulesWindow, AStoppedSyntaxCheckDoesNotPassForAClearOne)
{
    // With two tables to a kind, the third step falls into the second kind. The first kind is then
    // complete with its verdict, while the second has a heading but must not get a clear verdict:
    // two headings, one verdict, and the interruption as the last line.
    RunControl control([](RunControl& run) {
        if (run.progress().done == 3)
            run.cancel();
    });
    QTextDocument protocol;
    TSyntaxCheck(GetReadTransaction(), protocol, control)
        .Check({allRuleKinds.begin(), allRuleKinds.end()}, {"F121000", "F122000"});

    const QString text = protocol.toPlainText().trimmed();
    EXPECT_EQ(text.count("Протокол перевірки синтаксису"), 2);
    EXPECT_EQ(text.count("Помилок не виявлено."), 1);
    EXPECT_TRUE(text.endsWith("Перевірку перервано."));
}

TEST_F(RulesWindow, TheKindsOfTheCheckOutliveOnlyACancelledDialog)
{
    TEditConG window;
    const auto answer = [&](const std::function<void(TdlgSyntaxCheckOptions&)>& script) {
        OnDialog<TdlgSyntaxCheckOptions> play(script);
        trigger(window, "actSyntaxCheck");
    };
    // Unticking four boxes locks the fifth, so at least one kind stays chosen. This script ends
    // without accepting, and the next opening still shows the vertical kind alone; after that one
    // is accepted, the third opening is back to all five.
    answer([](auto& dialog) {
        for (const char* box : {"cbHC", "cbTBC", "cbFBC", "cbYBC"})
            trigger(dialog, box);
        EXPECT_FALSE(child(dialog, "cbVC").isEnabled());
    });
    answer([](auto& dialog) {
        EXPECT_THAT(dialog.kinds(), ElementsAre(RuleKind::Vertical));
        dialog.accept();
    });
    answer([](auto& dialog) { EXPECT_EQ(dialog.kinds().size(), 5u); });
}

TEST_F(RulesWindow, TheFilterOptionsChooseTheRulesOfTheTickedTables)
{
    TEditConG window;
    turnTo(window, perTablePage);
    trigger(window, "PrintExcelAct");
    EXPECT_THAT(user.opened, IsEmpty());

    tick(window, {"F121000", "F201100"});
    const auto choose = [&](const char* betweenTables, const char* betweenForms) {
        OnDialog<TFilterOpt> options([&](QDialog& dialog) {
            for (const char* button : {betweenTables, betweenForms, "OkBtn"})
                trigger(dialog, button);
        });
        trigger(window, "FilterOptAct");
        return std::pair(rowsOf(window, "cmt_f_grid"), rowsOf(window, "cmf_f_grid"));
    };
    EXPECT_EQ(rowsOf(window, "cg_f_grid"), 3);
    // The pair counts the rules between tables and those between forms. By their own table the
    // ticked ones give 1 and 0; counting also the rules that name a ticked table on their right
    // side gives 2 and 1. The right side alone leaves one rule between tables, owned by F203100,
    // which is not ticked.
    EXPECT_EQ(choose("rbMTTabl", "rbMFTabl"), std::pair(1, 0));
    EXPECT_EQ(choose("rbMTTablPvir", "rbMFTablPvir"), std::pair(2, 1));
    EXPECT_EQ(choose("rbMTPvir", "rbMFTabl"), std::pair(1, 0));
    EXPECT_EQ(child<Grid>(window, "cmt_f_grid").table()->text(0, "TABL"), "F203100");

    get_program_settings().WriteConfigIni();
    EXPECT_TRUE(IniFile(GetFormStorageIniFileName("ZentravConfig")).readBool("FilterOpt", "MTPvir"));
}

TEST_F(RulesWindow, AllRecordsLiftsTheTreeFilterAndLetsTheTreeFollow)
{
    TEditConG window;
    window.tree().positionOn("F12");
    EXPECT_EQ(listed(window, "TABL"), "F121000,F121000,F122000,F122000");
    window.activePage()->grid().setFilterText("USLG", "=P4>P1");
    // Clears only the text filter of the grid; the four rules of the form F12 stay, as the tree
    // still limits the list.
    trigger(window, "CancelFilterZ");
    EXPECT_EQ(list(window).rowCount(), 4);

    trigger(window, "ShowAllRecords");
    list(window).locate("TABL", "F203100");
    EXPECT_EQ(window.tree().table(), "F203100");
    EXPECT_EQ(list(window).rowCount(), list(window).totalCount());

    // The same action switches the tree filter on again, now for F203100, where the tree was taken
    // by the current row.
    trigger(window, "ShowAllRecords");
    EXPECT_EQ(listed(window, "TABL"), "F203100,F203100");
}
