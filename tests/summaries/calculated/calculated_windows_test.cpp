/*
 * Drives the calculation windows and the algorithm editor through their actions and checks what
 * reaches the database, the protocol file and the stored settings. A test ticks nodes and tables
 * or edits a record, triggers an action by its object name, then reads the result back by SQL or
 * from the widgets. Handlers for dialogs are set up before the action that opens them.
 */
#include "core/folders.h"
#include "core/report/shared_keys.h"
#include "core/ui/protocol_view.h"
#include "directories/frame/ui/drop_down.h"
#include "directories/structure/editor_fixture.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "summaries/calculated/ui/form47_editor.h"
#include "summaries/calculated/ui/form47_window.h"
#include "summaries/calculated/ui/indicators_window.h"
#include "summaries/calculated/ui/untyped_facilities_dialog.h"

#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

using namespace summaries;
using testing::ElementsAre;

using CalculatedWindows = EditorFixture;
using Form47Editor = EditorFixture;

TEST_F(CalculatedWindows, IndicatorsAreCalculatedForWhatIsTickedAndTheProtocolIsSavedOnClosing)
{
    settings().DefYear = 2026;
    TPok window;
    showAndActivate(window);
    trigger(window, "StartCalculationAct");
    window.panel().networkTree().checkKeys({{1, 1, 1, 10101}, {2, 1, 1, 10303}});
    // Nodes are ticked now but tables are not, so this press gets the second message; the first
    // press, with nothing ticked, got the one about nodes.
    trigger(window, "StartCalculationAct");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Не вибрано область, групу, територію або ЛПЗ!", "Жодна з таблиць не вибрана!"));

    FormsTree& tables = window.panel().formsTree();
    tables.checkTables({"P121000", "P201100"});
    trigger(window, "StartCalculationAct");
    EXPECT_THAT(sqlRows("select distinct ogod, roz, obl from P121000"), ElementsAre("2026|0|1", "2026|0|2"));
    EXPECT_EQ(tables.tableAt(tables.find("P20", "P201100"))->status, TableStatus::HasData);
    // The shared keys are read once pending events have been handled; they then name the last
    // table and the last facility ticked, P201100 and 10303.
    QCoreApplication::processEvents();
    EXPECT_EQ(sharedKeys().KeyTabl, "P201100");
    EXPECT_EQ(sharedKeys().KeyNlpu, "10303");

    window.close();
    EXPECT_TRUE(readLines(GetProtocolTxtFileName("pokaz")).join(u' ').contains("Розрахунок показників завершено"));
    // Closing leaves this protocol empty and its text in the file, whereas the form 47 window
    // below still has its rows once closed.
    EXPECT_EQ(window.protocolPanel().protocol().rowCount(), 0);
    EXPECT_THAT(IniFile(GetFormStorageIniFileName("TPok")).keys("Pok"),
                testing::IsSupersetOf({"Panel1.Width", "Panel8.Height", "Panel9.Height", "ActionToolBar1.Visible",
                                       "AutoFitProtocolAct.Checked", "ShowEmptyAct.Checked", "ToolBarAct.Checked"}));
}

TEST_F(CalculatedWindows, Form47AsksAboutFacilitiesWithoutATypeBeforeItIsFormed)
{
    sql("insert into slpu (obl, ngr, ter, nlpu, nazv) values (1, 1, 1, 5, 'Пункт здоров’я')");
    settings().DefYear = 2026;
    TF47 window;
    showAndActivate(window);
    window.panel().networkTree().checkKeys({{1, 1, 1}});
    window.panel().formsTree().checkTables({"F471000"});

    // Cancel comes first because the table is still empty then: 0 rows proves that nothing was
    // formed, while the 4 rows left by OK would hide it.
    for (const auto& [button, rows] : {std::pair("CancelBtn", 0), std::pair("OkBtn", 4)}) {
        OnDialog<TdlgErroneousOrgType> answer([name = button](TdlgErroneousOrgType& dialog) {
            EXPECT_TRUE(child<QTextEdit>(dialog, "FacilityList").toPlainText().contains("Пункт здоров’я"));
            trigger(dialog, name);
        });
        trigger(window, "StartFormingAct");
        EXPECT_EQ(sqlInt("select count(*) from F471000"), rows);
    }

    QStringList protocolMenus;
    for (const QMenu* menu : window.findChildren<QMenu*>(Qt::FindChildrenRecursively)) {
        if (menu->title() == "Протокол")
            protocolMenus << menu->actions().first()->objectName();
    }
    EXPECT_THAT(protocolMenus, testing::UnorderedElementsAre("ClearProtocolAct", "AutoFitProtocolAct"));

    window.close();
    EXPECT_TRUE(readLines(GetProtocolTxtFileName("calcF47")).join(u' ').contains("Кінець формування"));
    EXPECT_GT(window.protocolPanel().protocol().rowCount(), 0);
}

TEST_F(Form47Editor, AnAlgorithmIsUniqueByTableRowsColumnAndKind)
{
    TEditSum47 window;
    window.tree().selectTable("F472000");
    EXPECT_EQ(listed(window, "NPP"), "40,41,42,43");

    // The copy keeps column 1 and kind 4 of algorithm 40. With its rows trimmed to 1:3 the table,
    // rows, column and kind all match, so a new number and expression do not save it from refusal.
    saveThrough(window, "CopyZ", {{"NPP", 44}, {"STR47", " 1:3 "}, {"ALG47", "F121000[1.0(1)]"}});
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Для таблиці F472000 рядка 1:3, графи 1 признак 4 алгоритм вже існує."));
    saveThrough(window, "CopyZ", {{"NPP", 44}, {"PRZN", 2}});
    // Kind 2 makes the copy unique, and it becomes the current record: the edit clears USLTYP of
    // 44, stored as null, and leaves 40 as it was.
    saveThrough(window, "EditZ", {{"USLTYP", ""}});
    EXPECT_THAT(sqlRows("select npp, przn, usltyp from sum47 where tabl = 'F472000' and gr47 = 1 order by 1"),
                ElementsAre("40|4|F203100[1(1)]", "44|2|null"));

    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteZ");
    EXPECT_EQ(listed(window, "NPP"), "40,41,42,43");
}

TEST_F(Form47Editor, TheColumnListsFollowTheTableAndGridEditingNeedsTheRight)
{
    TEditSum47 window;
    showAndActivate(window);
    {
        OnDialog<TEditSum47_Ed> look([](TEditSum47_Ed& dialog) {
            EXPECT_EQ(child<QComboBox>(dialog, "lcbGr47").currentText(), "1 - Кількість закладів");
            type(dialog, "dbeGr47", "4");
            // Changing the table alone must reload the list: column 4, typed just before, now
            // shows its caption from F472000.
            dialog.setValue("TABL", "F472000");
            EXPECT_EQ(child<QComboBox>(dialog, "lcbGr47").currentText(), "4 - У дітей, за зводами територій");
        });
        trigger(window, "EditZ");
    }

    Grid& grid = window.activePage()->grid();
    showAndActivate(window);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(window.tree().table(), "F471000");
    EXPECT_EQ(list(window).rowCount(), 13);

    // The action is a toggle: it turns editing on here and off further down, and the third
    // trigger, without the right, is refused and leaves the grid closed to edits.
    trigger(window, "act_grid_editing");
    grid.setCurrentField("GR47");
    OnDialog<directories::Tdrop_down_form_prototype> pick([](QDialog& dropDown) {
        Grid& columns = *dropDown.findChild<Grid*>();
        EXPECT_EQ(columns.table()->rowCount(), 6);
        QTest::keyClick(&columns, Qt::Key_Down);
        QTest::keyClick(&columns, Qt::Key_Return);
    });
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(grid.commitRow());
    EXPECT_EQ(sqlInt("select gr47 from sum47 where npp = 10"), 2);

    trigger(window, "act_grid_editing");
    settings().EditDov = false;
    trigger(window, "act_grid_editing");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не має прав для редагування!"));
    EXPECT_FALSE(grid.isEditable());
}
