/*
 * Tests the windows for the names of rows and of columns: how the tree and the list filter each
 * other, how the visualisation follows them, and how rows are added, copied and deleted singly or
 * in bulk. Tables added by SQL are brought into the master tree before a window has to find them
 * there. Limits and failures are checked twice over, by the message shown and by what is left in
 * the list or the database.
 */
#include "core/ui/trees/forms_tree.h"
#include "directories/frame/ui/table_visualisation.h"
#include "directories/structure/editor_fixture.h"
#include "directories/structure/ui/column_group_edit.h"
#include "directories/structure/ui/column_names_window.h"
#include "directories/structure/ui/column_width_dialog.h"
#include "directories/structure/ui/row_names_window.h"

#include <QTest>

using namespace directories;
using testing::ElementsAre;

using NameWindows = EditorFixture;

TEST_F(NameWindows, ATableNodeListsAndDeletesExactlyItsOwnRows)
{
    sql("insert into sforms values ('P77', 'Показники')");
    // The second code is the first with a 0 added, so a filter by prefix would mix the two tables.
    for (const char* table : {"P7701", "P77010"}) {
        sql("insert into stables (shifr, tabl, nazv) values ('P77', :tabl, 'Таблиця')", {{"tabl", table}});
        // 5.3 has no exact binary value, yet the filter, the message and the deletion below must
        // all recognise that row as 5.3.
        for (const float row : {5.0f, 5.3f})
            sql("insert into sras (nzap, shstr) values (:tabl, :row)", {{"tabl", table}, {"row", row}});
    }
    // The rows came in by SQL, so the master tree is rebuilt before the window is made; otherwise
    // the window would have no P77 to position on.
    masterTrees().UpdateMainFormsTree();
    TEditSras window;

    window.tree().positionOn("P77");
    EXPECT_EQ(listed(window, "NZAP"), "P7701,P7701,P77010,P77010");
    const FormsTree& forms = window.tree().GetActiveTree();
    EXPECT_TRUE(forms.isExpanded(forms.currentIndex()));
    window.tree().selectTable("P7701");
    EXPECT_EQ(listed(window, "NZAP"), "P7701,P7701");
    window.activePage()->grid().setFilterText("SHSTR", "5.3");
    saveThrough(window, "CopyZ", {});
    EXPECT_THAT(user.takeMessages(), ElementsAre("Для рядка \"5.3\" таблиці \"P7701\" назва вже існує."));

    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteAllAction");
    // Two limits apply together, the node P7701 and the filter 5.3: one row of the four is
    // deleted.
    EXPECT_THAT(sqlRows("select nzap, shstr from sras where nzap starting 'P77' order by 1, 2"),
                ElementsAre("P7701|5", "P77010|5", "P77010|5.3"));

    window.tree().selectRoot();
    EXPECT_EQ(list(window).rowCount(), list(window).totalCount());
}

TEST_F(NameWindows, TheTreeFollowsTheListAndTheVisualisationFollowsBoth)
{
    TEditSras window;
    showAndActivate(window);
    list(window).locate("NZAP", "F202100");
    // Moving in the list selects the table in the tree, which in turn narrows the list to that
    // table. The row reached by the key must stay current through this.
    QTest::keyClick(&window.activePage()->grid(), Qt::Key_Down);
    EXPECT_EQ(window.tree().table(), "F202100");
    EXPECT_EQ(listed(window, "SHSTR"), "1,2,3,4");
    EXPECT_EQ(list(window).current("NAIM"), "Терапевти");

    saveThrough(window, "NewZ", {{"NZAP", "F202100"}, {"SHSTR", 5}, {"NAIM", "Окулісти"}});
    // The visualisation is brought up to date by this call before it is looked at. Index 4 is the
    // fifth row, the one just added.
    window.visualisation()->catchUp();
    EXPECT_EQ(window.visualisation()->table()->text(4, "NAIM"), "Окулісти");
    EXPECT_GE(window.visualisation()->columnIndex("P4"), 0);

    // Renaming a column that the visualisation reads makes its query fail. It must then drop its
    // columns instead of showing those of the former table.
    sql("alter table scol alter name to caption");
    window.tree().selectTable("F201100");
    window.visualisation()->catchUp();
    EXPECT_TRUE(user.takeMessages().value(0).startsWith("Помилка при запиті!"));
    EXPECT_TRUE(window.visualisation()->columns().isEmpty());
}

TEST_F(NameWindows, InsertAddsARowOnlyWhileTheGridIsEdited)
{
    sql("delete from scol where tabl = 'F202100'");
    TEditCol window;
    window.tree().selectTable("F202100");
    showAndActivate(window);
    Grid& grid = window.activePage()->grid();
    // The grid is not being edited yet, so Insert must do nothing. The same key adds a row after
    // the action below.
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_TRUE(list(window).isEmpty());

    trigger(window, "act_grid_editing");
    QTest::keyClick(&grid, Qt::Key_Insert);
    grid.setCurrentField("COL");
    QTest::keyClicks(&grid, "2");
    EXPECT_TRUE(grid.commitRow());
    // Only the column number was typed; the table comes from the selected node and the form F20
    // from the table.
    EXPECT_THAT(sqlRows("select shifr, col from scol where tabl = 'F202100'"), ElementsAre("F20|2"));
}

TEST_F(NameWindows, AFailedDeletionOfAllIsShownAndDeletesNothing)
{
    sql("create exception REFUSED 'refused'");
    // The trigger refuses row 4 alone. Rows 1 to 3 must still be there afterwards, so the deletion
    // is undone as a whole.
    sql("create trigger REFUSE for sras before delete as begin if (old.shstr = 4) then exception REFUSED; end");
    TEditSras window;
    window.tree().selectTable("F202100");
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteAllAction");
    // Box 0 is the question that was answered with Yes, and box 1 is the error.
    EXPECT_EQ(user.takeBoxes().value(1).kind, MessageKind::Error);
    EXPECT_EQ(listed(window, "SHSTR"), "1,2,3,4");
}

TEST_F(NameWindows, AColumnTakesTheFormOfItsTableAndRespectsItsLimit)
{
    sql("insert into stables (shifr, tabl, nazv, kgraf) values ('P77', 'P7701', 'Коротка', 1)");
    TEditCol window;
    trigger(window, "NewZ");
    trigger(window, "ShowAllRecords");
    // The table allows one column, and number 2.5 is accepted: the limit is on how many columns
    // there are, not on their numbers. The form P77 is filled in from the table.
    saveThrough(window, "NewZ", {{"TABL", "P7701"}, {"COL", "2.5"}});
    EXPECT_THAT(sqlRows("select shifr, col from scol where tabl = 'P7701'"), ElementsAre("P77|2.5"));

    saveThrough(window, "CopyZ", {});
    saveThrough(window, "EditZ", {{"TABL", "F202100"}});
    window.tree().selectTable("F202100");
    // No dialog handler is set here, because the refusal comes before a dialog would open. Moving
    // a column into the full table by an edit is refused as well.
    trigger(window, "CopyZ");
    const QString limit = "Максимальна кількість стовпців для даної таблиці не може перевищувати: ";
    EXPECT_THAT(user.takeMessages(), ElementsAre("Для стовпця \"2.5\" назва вже існує.", limit + "4", limit + "5"));
}

TEST_F(NameWindows, TheBulkDialogsSpareTheCaptionColumnWhereTheyMust)
{
    TEditCol window;
    window.tree().selectTable("F202100");
    {
        OnDialog<TEditColWidth> fill([&](TEditColWidth& dialog) {
            trigger(dialog, "rbFixedWidthPrn");
            type(dialog, "seFixedWidthPrn", "x");
            trigger(dialog, "OkBtn");
            EXPECT_THAT(user.takeMessages(), ElementsAre("Невірно задана фіксована ширина стовпців для друку!"));
            // A comma is accepted as the decimal sign, so 7,5 is stored as 7.50. The choice of the
            // current form keeps the change to F20, while F12 stays at 12.00.
            type(dialog, "seFixedWidthPrn", "7,5");
            trigger(dialog, "rbWidthForCurForm");
            trigger(dialog, "OkBtn");
        });
        trigger(window, "FldsWidthAct");
    }
    EXPECT_EQ(listed(window, "WIDTHD"), "10,9,9,9,9");
    EXPECT_THAT(sqlRows("select distinct shifr, widthp from scol where col > 0 and shifr in ('F12', 'F20') order by 1"),
                ElementsAre("F12|12.00", "F20|7.50"));

    OnDialog<TColumnSprGroupEditFrm> fill([&](TColumnSprGroupEditFrm& dialog) {
        trigger(dialog, "WidthDChckBx");
        type(dialog, "WidthDEdt", "5.");
        // QLineEdit sends this signal on Return or on losing the focus, not when text is inserted
        // by code, so it is sent by hand to have "5." completed to 5.00.
        emit child<QLineEdit>(dialog, "WidthDEdt").editingFinished();
        EXPECT_EQ(child<QLineEdit>(dialog, "WidthDEdt").text(), "5.00");
        type(dialog, "WidthDEdt", ".5");
        trigger(dialog, "XLPrecChckBx");
        type(dialog, "XLPrecEdt", "3");
        trigger(dialog, "OkBtn");
    });
    trigger(window, "GroupEditAct");
    // Column 0, the caption column, takes the new WIDTHD of 0.5 like the others, but it gets no
    // XLPREC and keeps the WIDTHP of 10 through the first dialog.
    EXPECT_EQ(listed(window, "WIDTHD"), "0.5,0.5,0.5,0.5,0.5");
    EXPECT_EQ(listed(window, "XLPREC"), ",3,3,3,3");
    EXPECT_EQ(listed(window, "WIDTHP"), "10,7.5,7.5,7.5,7.5");
}
