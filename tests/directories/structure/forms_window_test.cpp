/*
 * Drives the form and section windows and the form picker through their actions and keys, then
 * checks the messages, the database rows and the master tree. A dialog handler is set up before
 * the action that opens its dialog, because the handler plays the user's part while that dialog
 * runs. Messages are compared in the order in which they came, and taking them clears the list for
 * the next check.
 */
#include "directories/frame/ui/drop_down.h"
#include "directories/structure/editor_fixture.h"
#include "directories/structure/ui/forms_window.h"
#include "directories/structure/ui/sections_window.h"

#include <QComboBox>
#include <QTest>

using namespace directories;
using testing::ElementsAre;

using FormsWindow = EditorFixture;

TEST_F(FormsWindow, ANewFormMustKeepTheCodeRule)
{
    TEditForms window;
    showAndActivate(window);
    OnDialog<TEditForms_Ed> fill([&](TEditForms_Ed& dialog) {
        showAndActivate(dialog);
        EXPECT_EQ(dialog.focusWidget(), &child(dialog, "CodeEdit"));
        // F1 is too short, X12 begins with another letter and "F 12" holds a space. Each refusal
        // also empties the field, so the next code starts from nothing.
        for (const char* code : {"F1", "X12", "F 12"}) {
            type(dialog, "CodeEdit", code);
            trigger(dialog, "SaveBtn");
            EXPECT_THAT(user.takeMessages(), ElementsAre("Потрібно ввести код форми!")) << code;
            EXPECT_EQ(child<QLineEdit>(dialog, "CodeEdit").text(), "");
        }
        // A small letter and a surplus digit are mended, not refused: f1234 ends up stored as
        // F123.
        type(dialog, "CodeEdit", "f1234");
        trigger(dialog, "SaveBtn");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Потрібно ввести назву форми!"));
        EXPECT_EQ(dialog.focusWidget(), &child(dialog, "NameEdit"));
        type(dialog, "NameEdit", "Нова");
        trigger(dialog, "SaveAndExitAction");
    });
    trigger(window, "NewZ");

    EXPECT_EQ(sqlText("select nazv from sforms where shifr = 'F123'"), "Нова");
    EXPECT_EQ(list(window).current("SHIFR"), "F123");
}

TEST_F(FormsWindow, ACodeInUseIsNeitherCopiedNorChangedNorDeleted)
{
    const QStringList before = sqlRows("select * from sforms order by 1");
    const QString inUse = "Неможливо видалити або змінити код форми F12!\r\n\r\n"
                          "В довідниках присутні рядки, які залежать від даної форми.\r\n\r\n"
                          "Довідники: довідник таблиць (STABLES), довідник розрізів (SPRAZ)";
    TEditForms window;
    // With no values given, the copy is saved under the code of its original, which gives the
    // first message, the one about a duplicate.
    saveThrough(window, "CopyZ", {});
    saveThrough(window, "EditZ", {{"SHIFR", "F13"}});
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteZ");

    EXPECT_THAT(user.takeMessages(), ElementsAre("Запис із заданим кодом вже присутній в довіднику! ", inUse,
                                                 "Ви дійсно бажаєте вилучити цей запис?", inUse));
    EXPECT_EQ(sqlRows("select * from sforms order by 1"), before);
    EXPECT_EQ(list(window).totalCount(), before.size());

    // The lock holds for the code, not for the name: the same form F12 can still be renamed.
    saveThrough(window, "EditZ", {{"NAZV", "Інша назва"}});
    EXPECT_EQ(list(window).current("NAZV"), "Інша назва");
}

TEST_F(FormsWindow, ThePickerGivesTheChosenCodeOrTheCallersOwn)
{
    // select_form_id puts its choice into the variable it is given. The code is therefore taken by
    // value here and returned, so that each run shows what the caller would be left with.
    const auto pickWith = [](QString code, const QList<Qt::Key>& keys) {
        OnDialog<TEditForms> press([&](TEditForms& window) {
            showAndActivate(window);
            for (const Qt::Key key : keys)
                QTest::keyClick(&window.activePage()->grid(), key);
            EXPECT_FALSE(window.isVisible());
        });
        TEditForms::select_form_id(code);
        return code;
    };
    EXPECT_EQ(pickWith("F20", {Qt::Key_Return}), "F20");
    EXPECT_EQ(pickWith("F20", {Qt::Key_Up, Qt::Key_Return}), "F12");
    // Escape leaves the caller's F77 as it was, even though the current row was moved first.
    EXPECT_EQ(pickWith("F77", {Qt::Key_Down, Qt::Key_Escape}), "F77");
}

TEST_F(FormsWindow, SectionsAreAddedAndDeletedAndReachTheMasterTreeAtTheClose)
{
    TEditRaz window;
    showAndActivate(window);
    {
        OnDialog<TEditRaz_Ed> fill([&](TEditRaz_Ed& dialog) {
            trigger(dialog, "SaveBtn");
            EXPECT_THAT(user.takeMessages(), ElementsAre("Потрібно вибрати форму!"));
            OnDialog<Tdrop_down_form_prototype> choose([](Tdrop_down_form_prototype& dropped) {
                child<Grid>(dropped, "dbgrdh1").table()->locate("SHIFR", "F20");
                QTest::keyClick(&child(dropped, "dbgrdh1"), Qt::Key_Space);
            });
            child<QComboBox>(dialog, "lcbShifr").showPopup();
            type(dialog, "dbeNomRaz", "1");
            type(dialog, "dbeNazRaz", "Стаціонар");
            trigger(dialog, "SaveBtn");
        });
        trigger(window, "NewZ");
    }
    // The deletion takes the rows that the filter leaves listed: three sections of F12 go, and
    // section 1 of F20 stays.
    window.activePage()->grid().setFilterText("SHIFR", "F12");
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteAllAction");
    EXPECT_TRUE(user.takeMessages().value(0).contains("вилучено 3 обраних записів"));
    EXPECT_THAT(sqlRows("select * from spraz where shifr in ('F12', 'F20')"), ElementsAre("F20|1|Стаціонар"));

    // The handler does nothing, so the window's part can be seen by itself: it leaves the command
    // pending, and by then the master tree has gained the section of F20 and lost those of F12.
    navigation().setHandler(Command::FormDov, [] {});
    trigger(window, "FormDov");
    EXPECT_EQ(navigation().PendingAction, Command::FormDov);
    EXPECT_TRUE(masterTrees().FormHasRoz("F20"));
    EXPECT_FALSE(masterTrees().FormHasRoz("F12"));
}
