/*
 * Tests the tables directory together with the database tables that it describes: creating a table
 * with its rows and columns, reshaping it, deleting it, editing it in the dialog, in the grid or
 * in groups, and printing it. A change has to reach both the description in STABLES and the data
 * table, or neither. Several tests therefore compare the rows of the directory with the real
 * structure. Refusals are provoked by bad input, by objects that depend on a table, by triggers
 * and by switching the right to edit off. Answers to questions are queued before the action that
 * asks them.
 */
#include "core/database/queries.h"
#include "directories/frame/ui/drop_down.h"
#include "directories/structure/editor_fixture.h"
#include "directories/structure/tables_directory.h"
#include "directories/structure/ui/column_names_window.h"
#include "directories/structure/ui/forms_window.h"
#include "directories/structure/ui/indicators_window.h"
#include "directories/structure/ui/row_names_window.h"
#include "directories/structure/ui/sections_window.h"
#include "directories/structure/ui/table_dialog.h"
#include "directories/structure/ui/table_group_edit.h"
#include "directories/structure/ui/table_row_column_window.h"
#include "directories/structure/ui/tables_window.h"

#include "support/opened_spreadsheet.h"

#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace directories;
using testing::ElementsAre;

namespace {

// Shared by the dialog test and the grid test, as both ways of changing KGRAF must ask the same
// question.
const QString recreationQuestion =
    "Структура таблиці в базі не відповідає опису в довіднику таблиць!\r\nПерестворити таблицю?";

class TablesWindow : public EditorFixture
{
protected:
    // Gives true only if both the cell and its row were accepted. A refused cell is not followed
    // by a commit, so the row stays in editing until the caller takes it back, for example with
    // Escape.
    static bool editCell(const DirectoryWindow& window, const QString& field, const QVariant& value)
    {
        Grid& grid = window.activePage()->grid();
        grid.setCurrentField(field);
        return grid.editCurrentCell(value) && grid.commitRow();
    }
};

} // namespace

TEST_F(TablesWindow, TheCodeRule)
{
    const struct
    {
        // The code is the form's code and four more characters, as in P12 and 0001. With short
        // codes allowed, two more will do for P12, but not for F12. Refused either way are a tail
        // of one character or five, the code of another form, a semicolon, a Cyrillic letter,
        // small letters, and FOREIGN, which has the right shape but is a reserved word of SQL.
        const char *form, *table;
        bool strict, withShortCodes;
    } cases[] = {{"P12", "P1201", false, true},    {"P12", "P120001", true, true},    {"P12", "P121", false, false},
                 {"F12", "F1201", false, false},   {"F12", "F1200001", false, false}, {"F12", "F130001", false, false},
                 {"F1;", "F1;DROP", false, false}, {"FOR", "FOREIGN", false, false},  {"FЖ1", "FЖ10001", false, false},
                 {"f12", "f120001", false, false}};
    for (const auto& [form, table, strict, withShortCodes] : cases) {
        // Both values are set in each round, so no case depends on what the one before it left
        // behind.
        settings().allowsShortPokNames = false;
        EXPECT_EQ(isTableCodeCorrect(form, table), strict) << table;
        settings().allowsShortPokNames = true;
        EXPECT_EQ(isTableCodeCorrect(form, table), withShortCodes) << table;
    }
}

TEST_F(TablesWindow, ATableIsDescribedFromNothingAndKeepsItsFiguresThroughAChangeOfShape)
{
    // The form must exist before a table can be entered for it. The temporary window lives until
    // the end of this statement, long enough for its dialog to be filled and saved.
    saveThrough(TEditForms(), "NewZ", {{"SHIFR", "F55"}, {"NAZV", "Нова форма"}});
    TEditTableRowColumn window;
    auto& pages = child<QTabWidget>(window, "Pages");
    saveThrough(window, "NewZ", {{"SHIFR", "F55"}, {"TABL", "F550001"}, {"NAZV", "Перша"}, {"KGRAF", 2}, {"LEN", 6}});
    EXPECT_EQ(window.tree().table(), "F550001");
    // Saving the description also creates the data table. The rest of the test writes into that
    // table, so it stops here if the table is missing.
    ASSERT_TRUE(TableExists("F550001"));

    pages.setCurrentIndex(1);
    // The table is not given: the new row takes it from the node selected in the tree. The spaces
    // around the name are trimmed.
    saveThrough(window, "NewZ", {{"SHSTR", "5.3"}, {"NAIM", " Рядок "}});
    pages.setCurrentIndex(2);
    // With KGRAF at 2 three columns fit, since column 0 is not counted against the limit. The next
    // NewZ is refused with no dialog opened.
    for (const int column : {0, 1, 2})
        saveThrough(window, "NewZ", {{"COL", column}, {"NAME", "Усього|разом"}});
    trigger(window, "NewZ");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Максимальна кількість стовпців для даної таблиці не може перевищувати: 2"));
    EXPECT_THAT(sqlRows("select shstr, naim from sras where nzap = 'F550001'"), ElementsAre("5.3|Рядок"));
    EXPECT_EQ(sqlInt("select count(*) from scol where shifr = 'F55' and tabl = 'F550001'"), 3);

    sql("insert into F550001 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1, p2) "
        "values (2026, 0, 1, 1, 1, 1, 0, 5.3, 11, 22)");
    pages.setCurrentIndex(0);
    // The Yes has to be waiting before the save, because the question about recreating the table
    // comes up during it.
    user.willAnswer(Answer::Yes);
    saveThrough(window, "EditZ", {{"KGRAF", 3}});
    EXPECT_THAT(user.takeMessages(), ElementsAre(recreationQuestion));
    // The table is built anew with a third column, and the stored figures are carried over: 11 and
    // 22 stay, and P3 starts at 0.
    EXPECT_THAT(sqlRows("select p1, p2, p3 from F550001"), ElementsAre("11|22|0"));
}

TEST_F(TablesWindow, TheDialogMendsFieldsAsTheyAreLeftAndReportsFaultsInOrder)
{
    sql("insert into SFORMS (SHIFR, NAZV) values ('SPOD', 'a form whose tables would be directories')");
    TEditTables window;
    OnDialog<TEditTables_Ed> fill([&](TEditTables_Ed& dialog) {
        showAndActivate(dialog);
        // Values are mended when a field is left, so the text is typed into the focused field and
        // Return moves the focus on.
        const auto enter = [&](const QString& edit, const QString& text) {
            child(dialog, edit).setFocus();
            type(dialog, edit, text);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        };
        // Tries to save and returns the messages as one string, so that a fault reported together
        // with another would also fail the comparison.
        const auto refusal = [&] {
            trigger(dialog, "SaveAndExitAction");
            return user.takeMessages().join('|');
        };
        EXPECT_EQ(refusal(), "Необхідно вибрати форму для таблиці!");
        dialog.setValue("SHIFR", "F12");
        EXPECT_FALSE(child(dialog, "PRVGR").isEnabled());
        enter("TABL", "f121000");
        // The length is cut to its largest value, 18. Further down KZPT is cut to the length in
        // force, so 5 becomes 3.
        enter("LEN", "25");
        EXPECT_EQ(dialog.record().integer("LEN"), 18);
        enter("LEN", "3");
        enter("KZPT", "5");
        EXPECT_EQ(child<QLineEdit>(dialog, "KZPT").text(), "3");
        // The code was typed in small letters and is now in capitals, and NRASTR has been filled
        // with it although nothing was entered there.
        EXPECT_EQ(dialog.record().text("NRASTR"), "F121000");

        enter("NAZV", "Назва");
        enter("DLP", "");
        // Two faults now stand at once, the empty DLP and a margin just over 10. DLP is reported
        // first, and the margin only after DLP is filled.
        dialog.setValue("LMARGIN", 10.01);
        EXPECT_EQ(refusal(), "Не вказана ширина стовбцю \"Найменування\" розшифровки рядків для друку!");
        enter("DLP", "30");
        EXPECT_EQ(refusal(), "Невірно задано значення лівого поля!");
        // The refusal brings the faulty field into view and gives it the focus, so the Down key
        // that follows reaches it and steps it to 10.
        EXPECT_TRUE(child(dialog, "LMARGIN").isVisible() && child(dialog, "LMARGIN").hasFocus());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(dialog.record().text("LMARGIN"), "10");
        EXPECT_EQ(refusal(), "Таблиця з таким шифром вже існує.");
        EXPECT_TRUE(dialog.isVisible());

        // A code of the form's own and four more, which is the program's directory of subdivisions.
        dialog.setValue("SHIFR", "SPOD");
        enter("TABL", "SPODRAZD");
        EXPECT_EQ(refusal(), "Код таблиці \"SPODRAZD\" не може бути назвою таблиці: так називається таблиця або інший "
                             "об'єкт бази даних самої програми.");
        dialog.setValue("SHIFR", "F12");
        enter("TABL", "F123000");
        // The dialog's own checks let 400 pass, but the saving itself fails. The dialog closes all
        // the same, and no row is left in the directory.
        enter("DLP", "400");
        EXPECT_TRUE(refusal().startsWith("Збереження не можливе!"));
        EXPECT_FALSE(dialog.isVisible());
    });
    trigger(window, "NewZ");
    EXPECT_EQ(sqlInt("select count(*) from stables where tabl = 'F123000'"), 0);
}

TEST_F(TablesWindow, DeletingTakesTheDataTableAlongOrNothing)
{
    // A row that an older import stored under the name of the program's directory of subdivisions.
    sql("insert into STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT) values ('F12', 'SPODRAZD', 'x', 1, 3, 9, 2)");
    const int subdivisions = sqlInt("select count(*) from SPODRAZD");
    ASSERT_GT(subdivisions, 0);
    // The row was added by SQL, so the tree needs a rebuild before SPODRAZD can be selected in it.
    masterTrees().UpdateMainFormsTree();
    TEditTables window;
    // Selects a table, confirms its deletion and returns the messages. When the deletion is
    // refused, the first is the question and the second gives the reason.
    const auto remove = [&](const QString& table) {
        window.tree().selectTable(table);
        user.willAnswer(Answer::Yes);
        trigger(window, "DeleteZ");
        return user.takeMessages();
    };
    // Names in other directories still refer to F121000, so the deletion is refused and the data
    // table stays.
    EXPECT_TRUE(remove("F121000").value(1).endsWith("довідник назв стовпців (SCOL), довідник рядків (SRAS)"));
    EXPECT_TRUE(TableExists("F121000"));

    // A view that reads the table keeps the database from dropping it. The row in STABLES must
    // then stay too, or a data table without a description would be left.
    sql("create view USES_TABLE as select p1 from F122000");
    EXPECT_TRUE(remove("F122000").value(1).contains("Не вдалось вилучити таблицю F122000!"));
    EXPECT_EQ(sqlInt("select count(*) from stables where tabl = 'F122000'"), 1);

    sql("drop view USES_TABLE");
    EXPECT_TRUE(remove("F122000").join('|').startsWith("У таблиці присутні дані!"));
    // With the view gone, the table disappears from the database, from the list and from the tree
    // alike.
    EXPECT_FALSE(TableExists("F122000"));
    EXPECT_FALSE(listed(window, "TABL").contains("F122000"));
    EXPECT_EQ(window.tree().GetActiveTree().find("F12", "F122000"), Outline::None);

    // This code is also the name of one of the program's own tables. The description is deleted,
    // but that table must keep its rows, as the count taken at the start shows.
    EXPECT_THAT(remove("SPODRAZD"), ElementsAre("Ви дійсно бажаєте вилучити цей запис?"));
    EXPECT_EQ(sqlInt("select count(*) from stables where tabl = 'SPODRAZD'"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SPODRAZD"), subdivisions);
}

TEST_F(TablesWindow, GridEditsKeepTheRulesOfTheDialog)
{
    TEditTables window;
    showAndActivate(window);
    trigger(window, "act_grid_editing");
    Grid& grid = window.activePage()->grid();
    window.tree().selectTable("F122000");

    // The commit is not reached here, so Escape is pressed twice to leave the cell and the row.
    // The window must stay open through both.
    EXPECT_FALSE(editCell(window, "TABL", "X1"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Невірно задано значення коду таблиці!"));
    QTest::keyClick(&grid, Qt::Key_Escape);
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());

    // The grid cuts the length just as the dialog does: 40 is stored as 18, as the last check
    // shows.
    EXPECT_TRUE(editCell(window, "LEN", 40));
    user.willAnswer(Answer::Yes);
    EXPECT_TRUE(editCell(window, "KGRAF", 6));
    EXPECT_THAT(user.takeMessages(), ElementsAre(recreationQuestion));
    // Counts the figure columns of the real table, which must have followed KGRAF to 6.
    EXPECT_EQ(GetPFldCount("F122000"), 6);

    OnDialog<Tdrop_down_form_prototype> choose([](Tdrop_down_form_prototype& dropped) {
        EXPECT_EQ(child<Grid>(dropped, "dbgrdh1").table()->current("TABL"), "F121000");
        child<Grid>(dropped, "dbgrdh1").table()->locate("TABL", "F201100");
        trigger(dropped, "btn1");
    });
    grid.setCurrentField("NSH");
    QTest::keyClick(&grid, Qt::Key_Space);
    // The value picked for NSH has not been committed by the test; closing the window has to store
    // it.
    window.close();
    EXPECT_THAT(sqlRows("select len, kgraf, nsh from stables where tabl = 'F122000'"), ElementsAre("18|6|F201100"));
}

TEST_F(TablesWindow, TheGroupEditAndTheOrientationTouchOnlyTheListedTables)
{
    // All tables start from the same orientation, so a change made by the calculation can be told
    // from an untouched value. The snapshot taken next covers the tables outside F20.
    sql("update stables set orient = 1");
    const QStringList others = sqlRows("select * from stables where shifr <> 'F20' order by tabl");
    TEditTables window;
    window.activePage()->filterByCode("SHIFR", "F20");
    {
        OnDialog<TTableGroupEditForm> fill([&](TTableGroupEditForm& dialog) {
            trigger(dialog, "OkBtn");
            EXPECT_THAT(user.takeMessages(), ElementsAre("Треба змінити хоча б одне поле!"));
            trigger(dialog, "KZPTCheckBox");
            child<QSpinBox>(dialog, "KZPTEdit").setValue(12);
            // The answer No comes after a valid entry, so what is tested is that nothing is
            // written until the user agrees.
            user.willAnswer(Answer::No);
            trigger(dialog, "OkBtn");
        });
        trigger(window, "GroupEditAct");
    }
    EXPECT_TRUE(user.takeMessages().value(0).startsWith("F201100, F202100, F203100\r\nФормат графи"));
    EXPECT_EQ(listed(window, "KZPT"), "9,9,9");

    sql("create exception REFUSED 'refused'");
    // Only F201100 is refused by the database. The calculation goes on with the other tables:
    // F202100 turns to 0 while F201100 keeps its 1.
    sql("create trigger REFUSE for stables before update as begin if (new.tabl = 'F201100') then exception REFUSED; end");
    user.willAnswer(Answer::Yes);
    trigger(window, "PageOrient");
    // Message 0 is the question, and message 1 lists the tables that failed with their reasons.
    EXPECT_TRUE(
        user.takeMessages().value(1).startsWith("Не вдається виконати розрахунок орієнтації сторінок!\r\nF201100: "));
    EXPECT_EQ(listed(window, "ORIENT"), "1,0,1");
    EXPECT_EQ(sqlRows("select * from stables where shifr <> 'F20' order by tabl"), others);
}

TEST_F(TablesWindow, TheTreeAndTheListOfTablesFollowEachOtherInThePicker)
{
    QString code = "F202100";
    // selectTableCode runs the picker until it is closed, so the handler must be set before the
    // call. The code passed in decides where the tree opens, and the variable then receives the
    // choice.
    OnDialog<TEditTableRowColumn> pick([&](TEditTableRowColumn& window) {
        EXPECT_EQ(window.tree().table(), "F202100");
        // First the list leads and the tree follows; then the root clears the form, and the tree
        // leads for the table that SelectZ returns.
        list(window).locate("TABL", "F122000");
        EXPECT_EQ(window.tree().table(), "F122000");
        window.tree().selectRoot();
        EXPECT_EQ(window.tree().form(), "");
        window.tree().selectTable("F203100");
        trigger(window, "SelectZ");
    });
    TEditTableRowColumn::selectTableCode(code);
    EXPECT_EQ(code, "F203100");
}

TEST_F(TablesWindow, TheListedTablesArePrintedInLandscape)
{
    TEditTables window;
    window.activePage()->filterByCode("TABL", "F203100");
    trigger(window, "PrintExcelAct");
    ASSERT_EQ(user.opened.size(), 1);
    const OpenedSheet sheet = openSpreadsheet(user.opened.first()).at(0);
    // The filter leaves one table, so the last line of the sheet is its row. The word for
    // landscape in that row describes the table, while the page setting below belongs to the sheet
    // itself.
    const QString row = sheet.lines().last();
    EXPECT_TRUE(row.startsWith("F20|F203100|Ліжковий фонд") && row.contains("|Альбомна|")) << qPrintable(row);
    EXPECT_EQ(sheet.page["print-orientation"], "landscape");
}

TEST_F(TablesWindow, WithEditingSwitchedOffEveryWritingActionIsRefused)
{
    // Packs the contents of seven directories into one row, so a single comparison shows whether
    // anything was written. P1 may be null, and a null would make the joined text null and drop
    // that row from the list; hence the coalesce.
    const QString everything =
        "select (select list(shifr || nazv) from sforms), (select list(tabl || kgraf || orient) "
        "from stables), (select list(shifr || nomraz) from spraz), (select list(nzap || shstr || naim) from sras), "
        "(select list(tabl || col || widthd) from scol), (select list(tabl || strtab || "
        "coalesce(p1, 0)) from pmaket), (select list(shifr || npokaz || chislit) from sppok) "
        "from rdb$database";
    const QStringList before = sqlRows(everything);
    // Switched off before the windows are made, so that they come up without the right to edit.
    settings().EditDov = false;
    TEditTables tables;
    TEditSras rows;
    TEditCol columns;
    TEditTableRowColumn all;
    child<QTabWidget>(all, "Pages").setCurrentIndex(1);
    TEditForms forms;
    TEditRaz sections;
    TEditPok indicators;
    showAndActivate(indicators);
    child<Grid>(indicators, "gPok").setFocus();
    const QStringList writing{"NewZ",
                              "CopyZ",
                              "EditZ",
                              "DeleteZ",
                              "DeleteAllAction",
                              "act_grid_editing",
                              "GroupEditAct",
                              "PageOrient",
                              "TableGroupEditAction",
                              "FldsWidthAct",
                              "CalculateTablePageOrientationAction"};
    for (const DirectoryWindow* window :
         std::initializer_list<DirectoryWindow*>{&tables, &rows, &columns, &all, &forms, &sections, &indicators}) {
        for (const QString& action : writing) {
            // The windows do not share the same set of actions, so a missing one is skipped. An
            // action that exists must answer with exactly one refusal and open no dialog.
            if (!window->findChild<QAction*>(action))
                continue;
            trigger(*window, action);
            EXPECT_THAT(user.takeMessages(), ElementsAre("Не має прав для редагування!")) << qPrintable(action);
        }
        for (const Grid* grid : window->findChildren<Grid*>())
            EXPECT_FALSE(grid->isEditable()) << qPrintable(grid->objectName());
    }

    // The settings dialog can be reached while the grid is editable.
    settings().EditDov = true;
    // Editing is begun while it is allowed, and the right is then taken away. The edit must be
    // refused at that point too, so the check cannot rest on how the grid was set up.
    trigger(rows, "act_grid_editing");
    settings().EditDov = false;
    EXPECT_FALSE(editCell(rows, "NAIM", "інша"));
    EXPECT_EQ(sqlRows(everything), before);
}
