/*
 * Drives the table entry window with key presses, triggered actions and prepared answers to its
 * dialogs, then compares the grid, the protocol and the rows found by SQL. A fixture template
 * opens its tests on one table and one report key, over a sample database or, with another base
 * class, over a server that a second connection can reach. The tests keep three states of a figure
 * apart: text in an open cell editor, a pending change, and a saved row. Shared keys, the current
 * user and navigation handlers live outside the window, so their order around the checked step
 * matters.
 */
#include "control/ui/rules_window.h"
#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/database/db_properties.h"
#include "core/navigation.h"
#include "core/protocol/text_protocol_model.h"
#include "core/report/data_table_recreation.h"
#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/selection_panel.h"
#include "directories/frame/ui/directory_page.h"
#include "directories/frame/ui/table_tree.h"
#include "entry/ui/edit_form.h"
#include "entry/ui/live_check_panel.h"
#include "entry/ui/protocol_settings_dialog.h"
#include "entry/ui/save_table_changes_dialog.h"
#include "office/print_settings.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "platform/widgets/grid/grid.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"
#include "support/printers.h"
#include "support/round_trips.h"
#include "support/server_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using namespace entry;

// The values follow the key columns as the queries below name them: ogod, roz, obl, ngr, ter,
// nlpu, npodrazd. The hospital and the polyclinic differ in nlpu alone, so a move between them
// changes the facility and nothing else.
const ReportKey hospital{2026, 0, 1, 1, 1, 10301, 0};
const ReportKey polyclinic{2026, 0, 1, 1, 1, 20101, 0};
const ReportKey faulty{2026, 0, 3, 1, 1, 20103, 0};

/// Opens on F202100, which is empty, has four rows of four columns and the rules P2 <= P1 and row 1 >= rows 2 to 4.
template <class Sample>
class EditFormOn : public Sample
{
protected:
    // The base class depends on the template parameter, so its members need this->. The shared
    // keys are emptied before the first window is made, because a new window can find its table
    // through what an earlier one left behind.
    EditFormOn()
    {
        this->settings().CurSysDataLevel = dlGrp;
        this->settings().DefYear = 2026;
        this->settings().SameKeys = true;
        sharedKeys() = {};
        masterTrees().UpdateMainTrees();
        reopen();
        select("F202100", hospital);
    }

    // The body runs before the members are destroyed, so the window goes with a default user in
    // place. Without the reset, an edit limit set by one test would still hold for the next test
    // of the same process.
    ~EditFormOn() override { currentUser() = {}; }

    // Closing comes first because it does work of its own, such as asking about pending figures.
    // The explicit reset() then ends the old window before the new one is built; a plain
    // assignment would construct the new one while the old one still existed.
    void reopen()
    {
        if (window)
            window->close();
        window.reset();
        window = std::make_unique<TEditForm>();
        showAndActivate(*window);
    }

    // The form code is the first three characters of the table code, so F202100 gives F20 for both
    // form keys.
    void select(const QString& table, const ReportKey& key)
    {
        ReportKeys keys;
        keys.KeyForm = keys.KeyRozForm = table.left(3);
        keys.KeyTabl = table;
        keys.setKey(key);
        panel().PosTrees(keys);
    }

    SelectionPanel& panel() { return child<SelectionPanel>(*window, "AttributPanel"); }
    Grid& grid(const char* name = "Grid") { return child<Grid>(*window, name); }
    bool isOn(const char* action) { return child<QAction>(*window, action).isChecked(); }
    QString protocol()
    {
        return static_cast<TextProtocolModel*>(child<QAbstractItemView>(*window, "ControlProtocol").model())
            ->toPlainText();
    }

    /// Through the window system's door, so that shortcuts and the focus decide who gets it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Keys sent to an inactive window would miss its shortcuts. type() gets this check only
        // for its line feeds, so a test that types figures relies on the window being active
        // already.
        if (!window->isActiveWindow())
            showAndActivate(*window);
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    /// A line feed is Enter.
    void type(const std::string& text)
    {
        // Text without a final line feed stays in the open editor: type("8") leaves the figure
        // unentered, while type("8\n") enters it and moves the cursor as the current Enter mode
        // says.
        for (const char character : text) {
            if (character == '\n')
                press(Qt::Key_Return);
            else
                QTest::keyClick(window->windowHandle(), character);
        }
    }

    // Row counted from one, then the field name: the top left figure is "1P1".
    QString cursor() { return QString::number(grid().table()->currentRow() + 1) + grid().currentField(); }
    // Rows count from one here, as in cursor(), while the grid's content counts from zero. The
    // text is what the grid shows, saved or not.
    QString cell(int row, const char* field) { return grid().content().text(row - 1, grid().columnIndex(field)); }

    // Asks the grid's style hook directly, so the answer does not depend on a repaint. An empty
    // string means that the hook gave the cell no background.
    QString color(int row, const char* field)
    {
        GridCellStyle style;
        grid().hooks.style(row - 1, grid().columns()[grid().columnIndex(field)], style);
        return style.background.isValid() ? style.background.name() : QString();
    }

    // Pending figures do not appear here, which lets the tests tell typing from saving. Each row
    // is one string: 40 and 5 in the hospital's first row read "10301|1|40|5|0|0". The order by
    // facility and row number makes the lists comparable.
    static QStringList saved()
    {
        return Sample::sqlRows("select cast(nlpu as integer), shstr, p1, p2, p3, p4 from F202100 order by 1, 2");
    }

    // The flag becomes the dialog's result: true is 1 and false is 0, the values of
    // QDialog::Accepted and QDialog::Rejected. Keep the returned object in a variable over the
    // step that raises the question.
    static OnDialog<TdlgSaveTableChanges> answerSaving(bool yes)
    {
        return OnDialog<TdlgSaveTableChanges>([yes](QDialog& dialog) { dialog.done(yes); });
    }

    std::unique_ptr<TEditForm> window;
};

using EditForm = EditFormOn<SampleFixture>;

// Follows figures from the keyboard to the database with both live checks on. A broken row rule
// colours the row #f08080, a broken column rule colours the cell #80a080, and a cell hit by both
// is #f0f080.
TEST_F(EditForm, FiguresTypedWithLiveChecksAreSavedAndFoundAgain)
{
    press(Qt::Key_T, Qt::ControlModifier);
    // Editing is still off, so the 7 must leave the cell at 0.
    type("7\n");
    EXPECT_EQ(cell(1, "P1"), "0");
    press(Qt::Key_Home);
    press(Qt::Key_F4);
    press(Qt::Key_F2, Qt::ControlModifier);
    press(Qt::Key_F3, Qt::ControlModifier);

    // "+1.0" goes in as 10, as the right part below shows. Two figures and two empty Enters pass
    // the four columns, so the cursor lands on 2P1. With 12 in P2 and 10 in P1 the rule P2 <= P1
    // is broken by 2, and P3 is coloured although the rule does not name it.
    type("+1.0\n12\n\n\n");
    EXPECT_EQ(cursor(), "2P1");
    EXPECT_EQ(color(1, "P3"), "#f08080");
    EXPECT_EQ(QStringList({cell(1, "LPART"), cell(1, "RPART"), cell(1, "DIF")}), QStringList({"12", "10", "2"}));
    // 30 in row 2 exceeds the 10 in row 1, so P1 of row 1 now breaks a rule in each direction.
    type("30\n");
    EXPECT_EQ(color(1, "P1"), "#f0f080");

    // Enter left the cursor on 2P2, so Up leads to 1P2, where 5 replaces 12. As 5 <= 10, the row
    // error ends, and P1 keeps only the column error of 10 against 30.
    press(Qt::Key_Up);
    type("5\n");
    EXPECT_EQ(color(1, "P3"), "");
    EXPECT_EQ(color(1, "P1"), "#80a080");
    EXPECT_EQ(child<QLabel>(child(*window, "pnlInteractiveVC"), "errorCount").text(), "Помилок: 1");
    EXPECT_TRUE(saved().isEmpty());

    // The 40 has no Enter after it, so saving must first take it out of the open editor. 40
    // against 30 also ends the last error. Rows 3 and 4, in which nothing was typed, get no stored
    // row.
    press(Qt::Key_Home);
    type("40");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(color(1, "P1"), "");
    EXPECT_EQ(saved(), QStringList({"10301|1|40|5|0|0", "10301|2|30|0|0|0"}));
    EXPECT_EQ(panel().formsTree().tableAt(panel().formsTree().currentNode())->status, TableStatus::HasData);

    // No select() follows, so the new window has to find the table and the facility by itself.
    reopen();
    EXPECT_EQ(cell(1, "P1"), "40");
}

// Nine lines do not fit into a panel 100 pixels high, so there is something to scroll. With the
// bar at its end, a second display() must leave it off the top by default and return it to 0 when
// fromTop is set.
TEST(LiveCheckPanel, ShowsEachReportFromItsFirstLineWhereAsked)
{
    LiveCheckPanel panel("pnlInteractiveVC", "Верт. контроль:", Qt::green);
    panel.resize(400, 100);
    panel.show();
    const LiveChecks::Findings findings{.errorCount = 9, .report = QStringList(9, "P1 > P2")};
    for (const bool fromTop : {false, true}) {
        panel.display(findings, true);
        // The layout needs its events before the bar has a range. With a maximum of 0 the bar
        // would stand at the top in both cases and the comparison would fail for the default one.
        QApplication::processEvents();
        QScrollBar& scroller = *child<QScrollArea>(panel, {}).verticalScrollBar();
        scroller.setValue(scroller.maximum());
        panel.display(findings, true, fromTop);
        EXPECT_EQ(scroller.value() == 0, fromTop);
    }
}

TEST_F(EditForm, EnterFollowsItsModeAndLeadsToTheNextTable)
{
    press(Qt::Key_F4);
    trigger(*window, "rbEnterDown");
    // With four rows, Enter goes to 2P1, 3P1 and 4P1, and from the bottom to the top of the next
    // column, 1P2.
    type("\n\n\n\n");
    EXPECT_EQ(cursor(), "1P2");
    trigger(*window, "rbEnterStay");
    type("3\n");
    EXPECT_EQ(cursor(), "1P2");

    trigger(*window, "rbEnterRight");
    trigger(*window, "MoveToTheNextTableWarningAct");
    // Ctrl+End leads to the last cell, 4P4, where Enter would leave the table. The answer No must
    // keep the cursor there.
    press(Qt::Key_End, Qt::ControlModifier);
    user.willAnswer(Answer::No);
    type("\n");
    EXPECT_EQ(cursor(), "4P4");

    // Moving and confirming are both automatic now, so no answer is prepared. The move saves the 9
    // just typed together with the 3 still pending from the mode in which the cursor stays.
    trigger(*window, "MoveToTheNextTableAutoAct");
    settings().AutoConfirmTableChanges = true;
    type("9\n");
    EXPECT_EQ(sharedKeys().KeyTabl, "F203100");
    EXPECT_EQ(cursor(), "1P1");
    EXPECT_EQ(saved(), QStringList({"10301|1|0|3|0|0", "10301|4|0|0|0|9"}));

    // The table after F122000 belongs to another form, so this move asks. Messages of the earlier
    // steps are taken away first, which leaves the one question in the compared list.
    select("F122000", hospital);
    user.takeMessages();
    user.willAnswer(Answer::Yes);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(user.takeMessages(), QStringList("Перейти до наступної форми?"));
    EXPECT_EQ(sharedKeys().KeyTabl, "F201100");
}

// The test screen has no window manager, so nothing but the program itself gives the grid's window the keyboard
// back after the question; a key that then reaches the grid alone moves its cursor instead of the table.
TEST_F(EditForm, TableShortcutsWorkFromTheGridAfterTheSaveQuestion)
{
    // Unlike press(), this waits for the window to become active and never activates it, since
    // doing so would hide a lost focus. A failed ASSERT leaves only the lambda, not the test.
    const auto pressInPlace = [&](Qt::Key key) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), key, Qt::ControlModifier);
    };
    press(Qt::Key_F4);
    // One step to the next table and one back, each with an 8 whose saving is refused, so the
    // question comes up in both directions.
    const struct
    {
        Qt::Key key;
        QString table;
    } steps[] = {{Qt::Key_PageDown, "F203100"}, {Qt::Key_PageUp, "F202100"}};
    for (const auto& step : steps) {
        type("8");
        {
            const auto refuse = answerSaving(false);
            pressInPlace(step.key);
        }
        EXPECT_EQ(sharedKeys().KeyTabl, step.table);
    }
    // Nothing is pending now, so the shortcut must move without a question, using the focus as the
    // last refusal left it.
    pressInPlace(Qt::Key_PageDown);
    EXPECT_EQ(sharedKeys().KeyTabl, "F203100");
    EXPECT_EQ(cursor(), "1P1");
}

TEST_F(EditForm, EveryWayOfLeavingAsksAndARefusalShowsTheSavedFigures)
{
    // reopen() stands last because its new window has editing off, while the single F4 before the
    // loop serves all the ways. Each round starts with select(), which brings back the year and
    // the facility that the way before may have changed.
    const std::vector<std::function<void()>> ways{
        [&] { panel().networkTree().FocusLPZ_Tree(NetworkKey::of(polyclinic)); },
        [&] { panel().yearEdit().setValue(2025); },
        [&] { trigger(*window, "PreviousTableAct"); },
        [&] { trigger(*window, "SwitchExistingDataTbShtAct"); },
        [&] { trigger(*window, "CancelFilterAct"); },
        [&] { grid().toggleSort(grid().columnIndex("SHSTR1")); },
        [&] { reopen(); },
    };
    press(Qt::Key_F4);
    for (const auto& leave : ways) {
        select("F202100", hospital);
        press(Qt::Key_T, Qt::ControlModifier);
        type("8");
        {
            const auto refuse = answerSaving(false);
            leave();
        }
        // Whichever table or facility is on show now, the refused 8 must not be in it. Saving once
        // more and finding no row proves that the figure is not still pending out of sight.
        EXPECT_NE(cell(1, "P1"), "8");
        trigger(*window, "SaveChangesAct");
        EXPECT_TRUE(saved().isEmpty());
    }

    // The last way made a new window, so editing is turned on again. This time the question is
    // accepted, and the 8 must be stored under the hospital although the window has moved on to
    // the polyclinic.
    press(Qt::Key_F4);
    type("8");
    const auto agree = answerSaving(true);
    panel().networkTree().FocusLPZ_Tree(NetworkKey::of(polyclinic));
    EXPECT_EQ(saved(), QStringList("10301|1|8|0|0|0"));
}

TEST_F(EditForm, ARefreshNeitherSavesNorLosesPendingFigures)
{
    // With automatic confirmation, a refresh that went through saving would store the 8 without a
    // question, and saved() would show it below.
    settings().AutoConfirmTableChanges = true;
    press(Qt::Key_F4);
    type("8\n");
    for (const auto message : {WM_TABLES_CHANGED, WM_UPDATE_LPZ_TREE, WM_UPDATE_ROZ_TREE, WM_RELOAD_CONFIG})
        requestRefresh(message);
    settings().WriteConfigIni();
    QApplication::processEvents();

    // The handler plays the part of the window that the action opens: it changes a row title and
    // points the shared keys at another facility. The entry window must take the new title yet
    // stay with its own facility, whose 8 is still pending.
    navigation().setHandler(Command::SrasDov, [] {
        sql("update sras set naim = 'Інша назва' where nzap = 'F202100'");
        sharedKeys().setKey(polyclinic);
    });
    trigger(*window, "SrasDov");
    navigation().reset();
    EXPECT_EQ(cell(1, "NAIM"), "Інша назва");

    EXPECT_TRUE(saved().isEmpty());
    EXPECT_EQ(cell(1, "P1"), "8");
    EXPECT_EQ(cursor(), "1P2");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved().size(), 1);

    // A refresh drops the filter, and the next figure must still go into the row that the cursor was in.
    grid().setFilterText("SHSTR1", "3");
    panel().refresh(WM_TABLES_CHANGED);
    EXPECT_EQ(cursor(), "3P2");

    // With nothing pending the window holds no table.
    select("F202100", polyclinic);
    EXPECT_FALSE(GetTransaction().isActive());
}

TEST_F(EditForm, BadInputAndALostConnectionLeaveGridAndDatabaseAgreeing)
{
    press(Qt::Key_F4);
    type("5\n");
    press(Qt::Key_S, Qt::ControlModifier);
    // The 6 goes into P2 and the cursor waits in P3. Each refused text leaves the cursor there, so
    // all three meet the same cell. The compared string joins P2 "6", P3 "0" and the cursor "1P3".
    type("6\nabc\n12,5\n99999999999\n");
    EXPECT_EQ(user.takeMessages(), QStringList({"Не вірне числове значення: abc", "Не вірне числове значення: 12,5",
                                                "Число завелике для цієї графи: 99999999999"}));
    EXPECT_EQ(cell(1, "P2") + cell(1, "P3") + cursor(), "601P3");
    press(Qt::Key_S, Qt::ControlModifier);

    // What a reconnection does.
    type("4\n");
    // The rollback takes the pending 4 from the database while the grid still shows it. The next
    // action has to notice this, report it and read the saved figures again, so the later save
    // adds nothing to 5 and 6.
    GetTransaction().rollback();
    trigger(*window, "ConGAct");
    EXPECT_EQ(user.takeMessages(), QStringList("Незбережені зміни таблиці скасовано."));
    EXPECT_EQ(cell(1, "P3"), "0");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved(), QStringList("10301|1|5|6|0|0"));
}

// The rules of a table are kept from one facility to the next, and read again once the rule window has been open.
TEST_F(EditForm, LiveChecksTakeTheRulesLeftByTheRuleWindowAtTheNextFacility)
{
    // The live check is on before the rule is written, so the window already works with the
    // earlier rules of this table.
    press(Qt::Key_F4);
    press(Qt::Key_F2, Qt::ControlModifier);
    navigation().setHandler(Command::CONDov, [] {
        sql("insert into wcong (shifr, tabl, uslg) values ('F20', 'F202100', 'P3>P1')");
        const OnDialog<control::TEditConG> close([](QDialog& rules) { rules.reject(); });
        control::TEditConG::show_for_edit();
    });
    trigger(*window, "CONDov");
    navigation().reset();

    panel().networkTree().FocusLPZ_Tree(NetworkKey::of(polyclinic));
    grid().setFocus();
    // With 1, 0 and 5 in P1, P2 and P3 the stored condition P3>P1 is true, and that counts as the
    // error: the condition describes the case to report. P2 <= P1 holds for 0 and 1, so the error
    // count is 1.
    type("1\n0\n5\n");
    EXPECT_EQ(color(1, "P1"), "#f08080");
    EXPECT_TRUE(child<QLabel>(child(*window, "pnlInteractiveHC"), "errorCount").text().endsWith(" 1"));
}

TEST_F(EditForm, LiveChecksTakeARuleWrittenMeanwhileAtTheNextFacility)
{
    // As another workstation writes it: the window hears of nothing.
    press(Qt::Key_F4);
    press(Qt::Key_F2, Qt::ControlModifier);
    sql("insert into wcong (shifr, tabl, uslg) values ('F20', 'F202100', 'P3>P1')");

    panel().networkTree().FocusLPZ_Tree(NetworkKey::of(polyclinic));
    grid().setFocus();
    type("1\n0\n5\n");
    EXPECT_EQ(color(1, "P1"), "#f08080");
}

using EditFormOnServer = EditFormOn<ServerFixture>;

/// Two workstations on one server: the other one changes the hospital's first row and has not saved it yet.
TEST_F(EditFormOnServer, AFigureInAnotherWorkstationsRowIsRefusedAloneAndBothKeepTheirCells)
{
    press(Qt::Key_F4);
    type("5\n");
    press(Qt::Key_S, Qt::ControlModifier);
    Database otherWorkstation(settings().DBPath, administratorCredentials());
    // Holds the changed row until commit() below, so the window's writes to that row are refused
    // in between. It is declared after its database and therefore destroyed before it.
    Transaction other(otherWorkstation);
    other.execute("update F202100 set p4 = 1 where nlpu = 10301 and shstr = 1");

    // From 1P2, Down leads to 2P2, where the 2 becomes a pending change; Up enters it and returns.
    // The 3 then meets the held row. The expected "021P2" is 0 in row 1, the kept 2 in row 2, and
    // the cursor still in 1P2.
    press(Qt::Key_Down);
    type("2");
    press(Qt::Key_Up);
    type("3\n");
    EXPECT_EQ(user.takeMessages().value(0).section("\r\n", 0, 0),
              "Цей рядок зараз змінює інший користувач. Число в рядку 1, графі 2 не збережено; інші незбережені зміни "
              "залишилися.");
    EXPECT_EQ(cell(1, "P2") + cell(2, "P2") + cursor(), "021P2");
    // Clearing asks first, so the question is message 0 and the refusal message 1. The 5 in row 1
    // and the pending 2 in row 2 must both survive.
    user.willAnswer(Answer::Yes);
    trigger(*window, "ClearRowAct");
    EXPECT_TRUE(user.takeMessages().value(1).contains("Число в рядку 1, графі 1 не збережено"));
    EXPECT_EQ(cell(1, "P1") + cell(2, "P2"), "52");
    other.commit();

    // Only the column typed is written, so the other workstation's figure stays beside it.
    type("3\n");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved(), QStringList({"10301|1|5|3|0|1", "10301|2|0|2|0|0"}));
    EXPECT_EQ(cell(1, "P2") + cell(2, "P2"), "32");
}

/// Another workstation changes the columns of the table on show: the window says so in its own words and shows the
/// table anew, and a figure that it has not saved holds the table against the next change, whose workstation is told
/// who holds it.
TEST_F(EditFormOnServer, AnotherWorkstationsReshapeIsToldInTheProgramsWords)
{
    Database otherWorkstation(settings().DBPath, administratorCredentials());
    // kgraf sets how many columns the table gets: 3 takes away P4, and 2 takes away P3 as well.
    // The second connection makes the table anew while the window still shows the old columns.
    const auto reshape = [&](int columns) {
        sql(QString("update stables set kgraf = %1 where tabl = 'F202100'").arg(columns));
        recreateDataTable(otherWorkstation, TableCode("F202100"));
    };
    // Names p1 alone, because saved() also reads p2 to p4, and that select would fail once one of
    // these columns is gone.
    const auto stored = [] { return sqlRows("select cast(nlpu as integer), shstr, p1 from F202100 order by 1, 2"); };
    const int len = sqlInt("select len from stables where tabl = 'F202100'");
    press(Qt::Key_F4);
    reshape(3);
    // The new row is written by the columns on show, one of which has gone.
    type("5\n");
    EXPECT_EQ(user.takeMessages(), QStringList("Графи таблиці F202100 щойно змінили на іншому робочому місці. "
                                               "Незбережені зміни таблиці скасовано. Таблицю буде показано заново: "
                                               "введіть ці числа ще раз."));
    // The events must run before the columns are checked, so that the window can show the table
    // anew. An index below zero means that the grid has no such column.
    QApplication::processEvents();
    EXPECT_LT(grid().columnIndex("P4"), 0);
    EXPECT_GE(grid().columnIndex("P3"), 0);
    press(Qt::Key_Home);
    type("5\n");
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());

    // Pending, so that the table is held against a smaller precision, which takes a new table.
    sql(QString("update stables set kgraf = 4, len = %1 where tabl = 'F202100'").arg(len - 1));
    // The 5 is still pending, so the re-creation has to end in a DatabaseError; getting past the
    // call is the failure. The save that follows shows that the attempt did the pending figure no
    // harm.
    try {
        recreateDataTable(otherWorkstation, TableCode("F202100"));
        ADD_FAILURE() << "the re-creation went on beside a pending figure";
    } catch (const DatabaseError& error) {
        // With the name of the other workstation's computer.
        EXPECT_TRUE(error.message().startsWith("Таблицю F202100 тримають відкритою на іншому робочому місці (SYSDBA ("))
            << error.what();
        EXPECT_TRUE(error.message().endsWith("), тому змінити її зараз не можна. Попросіть там зберегти зміни в "
                                             "таблиці й закрити її, тоді повторіть."))
            << error.what();
    }
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(), QStringList("10301|1|5"));

    // A select made anew from the old columns ("Column unknown") takes the columns anew, without a word.
    sql(QString("update stables set len = %1 where tabl = 'F202100'").arg(len));
    reshape(2);
    trigger(*window, "EmptyStrings");
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
    EXPECT_LT(grid().columnIndex("P3"), 0);
    EXPECT_GE(grid().columnIndex("P2"), 0);
}

TEST_F(EditFormOnServer, AFigureOfAStoredRowUnderBothLiveChecksIsOneRoundTrip)
{
    press(Qt::Key_F4);
    press(Qt::Key_F2, Qt::ControlModifier);
    press(Qt::Key_F3, Qt::ControlModifier);
    // Saving these two figures makes the row a stored one, so the next figures change it instead
    // of inserting it. The 7 is entered before counting starts, which leaves out whatever the
    // first change after a save costs.
    type("5\n6\n");
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_Home);
    type("7\n");

    // The update travels with the test for a re-creation, and the checks take the row's figures from the grid.
    const RoundTrips trips(server);
    // 8 in P2 against 7 in P1 breaks P2 <= P1, so the single trip also covers a figure with a
    // finding. The saved row below shows that a finding does not prevent saving.
    type("8\n");
    EXPECT_EQ(trips.count(), 1);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved(), QStringList("10301|1|7|8|0|0"));
}

TEST_F(EditForm, ClearsARowAColumnAndTheTable)
{
    trigger(*window, "ClearTableAct");
    EXPECT_EQ(user.takeMessages(), QStringList("Для очистки таблиці - увімкніть режим редагування!"));

    press(Qt::Key_F4);
    // The nine figures fill row 1 with 1 to 4, row 2 with 5 to 8 and P1 of row 3 with 9, which
    // leaves the cursor in 3P2. Clearing therefore concerns row 3 and column P2, and a cleared row
    // disappears from the table instead of staying as zeros.
    type("1\n2\n3\n4\n5\n6\n7\n8\n9\n");
    const auto clear = [&](const char* action) {
        user.willAnswer(Answer::Yes);
        trigger(*window, action);
        trigger(*window, "SaveChangesAct");
        return saved();
    };
    EXPECT_EQ(clear("ClearRowAct"), QStringList({"10301|1|1|2|3|4", "10301|2|5|6|7|8"}));
    EXPECT_EQ(clear("ClearColumnAct"), QStringList({"10301|1|1|0|3|4", "10301|2|5|0|7|8"}));
    EXPECT_EQ(clear("ClearTableAct"), QStringList());
    EXPECT_EQ(cursor(), "3P2");
}

TEST_F(EditForm, NoPathOpensAnotherFacilityToALimitedUser)
{
    // The stored row lets the polyclinic appear among the existing data, and the file makes it a
    // favourite. The limit names the hospital by the last five values of its key, without ogod and
    // roz.
    sql("insert into F202100 values (2026, 0, 1, 1, 1, 20101, 0, 1, 1, 1, 1, 1)");
    writeFile(path("Ini/FavoritesTables.csv"), "F20;F202100;2026;0;1;1;1;20101;0\r\n");
    currentUser().is_UserEditLPZList = true;
    currentUser().UserEditLPZList = {"1|1|1|10301|0"};

    const std::vector<std::function<void()>> paths{
        [&] { panel().networkTree().FocusLPZ_Tree(NetworkKey::of(polyclinic)); },
        [&] { QTest::keyClick(&child<QComboBox>(*window, "cbNlpu"), Qt::Key_Down); },
        [&] {
            press(Qt::Key_I, Qt::ControlModifier);
            type("\n");
        },
        [&] {
            child<QTabWidget>(*window, "pcTablesGraph").setCurrentWidget(&child(*window, "tsFavoritesTables"));
            trigger(*window, "SelectFromFavoritesTablesAct");
        },
    };
    // Editing is allowed at the hospital, so F4 turns it on there. Arrival at the polyclinic must
    // turn it off again; otherwise the F4 of the next round would switch it off and the ASSERT
    // would stop the test.
    for (const auto& go : paths) {
        select("F202100", hospital);
        press(Qt::Key_F4);
        ASSERT_TRUE(grid().isEditable());
        go();
        EXPECT_EQ(sharedKeys().key(), polyclinic);
        EXPECT_TRUE(grid().isVisible());
        EXPECT_FALSE(isOn("EditAct") || grid().isEditable());
        EXPECT_TRUE(user.takeMessages().value(0).startsWith("Даний заклад заборонено редагувати."));
    }
    press(Qt::Key_F4);
    EXPECT_FALSE(isOn("EditAct"));

    select("F202100", hospital);
    press(Qt::Key_F4);
    // The only stored row is the polyclinic's, so this mode shows 20101 although the hospital was
    // selected. Neither editing nor the live check may be turned on here.
    trigger(*window, "AllLPZ");
    EXPECT_EQ(cell(1, "NLPU"), "20101");
    press(Qt::Key_F4);
    press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_FALSE(isOn("EditAct") || isOn("ConGAct") || grid().isEditable());

    // The names that this mode shows do not get into the remembered layout.
    trigger(*window, "AutoWidth");
    trigger(*window, "AllLPZ");
    EXPECT_FALSE(grid().columns()[grid().columnIndex("LPUN")].visible);
}

TEST_F(EditForm, ARightClickLeavesTheTableAndPlaceAloneButPicksAFacilityToCheck)
{
    const auto rightClick = [](CheckTree& tree, int node) {
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, tree.visualRect(tree.indexOf(node)).center());
    };
    NetworkTree& places = panel().networkTree();
    places.FocusLPZ_Tree(NetworkKey::of(polyclinic));
    // The click needs the node's number, which is found by going to the polyclinic and back. This
    // happens before the 8 is typed, as such a move would otherwise meet a pending figure.
    const int other = places.currentNode();
    places.FocusLPZ_Tree(NetworkKey::of(hospital));
    // If a right click did change the table or the facility, the 8 would be saved without a
    // question and saved() would reveal it.
    settings().AutoConfirmTableChanges = true;
    press(Qt::Key_F4);
    type("8");

    rightClick(panel().formsTree(), panel().formsTree().find("F20", "F203100"));
    rightClick(places, other);
    EXPECT_EQ(sharedKeys().KeyTabl, "F202100");
    EXPECT_EQ(sharedKeys().key(), hospital);
    EXPECT_EQ(cell(1, "P1"), "8");
    EXPECT_TRUE(saved().isEmpty());

    press(Qt::Key_K, Qt::ControlModifier);
    child<QComboBox>(*window, "cmbbLPZList").setCurrentIndex(1);
    rightClick(places, other);
    EXPECT_EQ(places.currentNode(), other);
}

TEST_F(EditForm, RemovesOnlyTheListedDuplicatesAndOnlyWhereTheUserMayEdit)
{
    // Four rows for one facility and row number, two in each year. Only the pair of 2026 belongs
    // to the report opened below; the pair of 2025 must stay.
    for (const int year : {2025, 2026}) {
        for (const int figure : {1, 2})
            sql(QString("insert into F202100 values (%1, 0, 1, 1, 1, 20101, 0, 3, %2, 0, 0, 0)").arg(year).arg(figure));
    }
    // The list of facilities is left empty, so this user may edit none. The box then has a single
    // button, offering no choice to remove anything, and the table stays hidden.
    currentUser().is_UserEditLPZList = true;
    select("F202100", polyclinic);
    EXPECT_EQ(user.takeBoxes().value(0).buttons.size(), 1);
    EXPECT_FALSE(grid().isVisible());

    currentUser() = {};
    user.willAnswer(Answer::Ok);
    select("F202100", polyclinic);
    EXPECT_EQ(user.takeMessages(),
              QStringList("В таблиці з заданими реквізитами знайдено дублікати рядків: \r\n3\r\nВидалити дублікати?"));
    EXPECT_EQ(sqlRows("select ogod, p1 from F202100 order by 1, 2"), QStringList({"2025|1", "2025|2", "2026|2"}));
    EXPECT_EQ(cell(3, "P1"), "2");
}

TEST_F(EditForm, ListsExistingDataAndKeepsFavorites)
{
    // Added twice on purpose: the file read further down must hold this entry once.
    trigger(*window, "AddToFavoritesTablesAct");
    trigger(*window, "AddToFavoritesTablesAct");
    select("F203100", faulty);
    trigger(*window, "AddToFavoritesTablesAct");

    press(Qt::Key_I, Qt::ControlModifier);
    const Grid& existing = grid("gExistingData");
    // The list has one line for each distinct set of keys, however many rows the table stores
    // under it, hence the count over a distinct select.
    EXPECT_EQ(existing.table()->rowCount(),
              sqlInt("select count(*) from (select distinct ogod, roz, obl, ngr, ter, nlpu, npodrazd from F203100)"));
    EXPECT_EQ(existing.table()->current("LPUN").toString(), "Сосногірська поліклініка");
    EXPECT_EQ(existing.content().text(existing.table()->currentRow(), existing.columnIndex("NLPU")), "20103");
    EXPECT_EQ(existing.columns()[existing.columnIndex("OBLN")].filterValues().size(), 3);

    QStringList recoded;
    navigation().recodeKeySet = [&](const QString& form, const QString& table, const TTablInfo& keys) {
        recoded << form << table << keys.ogod << keys.nlpu << keys.lpun;
    };
    trigger(*window, "RecodeExistingAct");
    EXPECT_EQ(recoded, QStringList({"F20", "F203100", "2026", "20103", "Сосногірська поліклініка"}));
    // A menu item of the recoding window that leads to another window takes this one along.
    navigation().recodeKeySet = [](const QString&, const QString&, const TTablInfo&) {
        navigation().PendingAction = Command::CopyTablAct;
    };
    trigger(*window, "RecodeExistingAct");
    EXPECT_FALSE(window->isVisible());
    // Reads the pending action and empties it in one step, so the window that is opened next does
    // not find it.
    EXPECT_EQ(std::exchange(navigation().PendingAction, std::nullopt), Command::CopyTablAct);

    reopen();
    EXPECT_EQ(readFile(path("Ini/FavoritesTables.csv")),
              "F20;F202100;2026;0;1;1;1;10301;0\r\nF20;F203100;2026;0;3;1;1;20103;0\r\n");
    child<QTabWidget>(*window, "pcTablesGraph").setCurrentWidget(&child(*window, "tsFavoritesTables"));
    EXPECT_EQ(grid("FavoritesTablesGrid").table()->current("NLPU_NAME").toString(), "Сосногірська поліклініка");
    trigger(*window, "DeleteFromFavoritesTablesAct");
    window->close();
    EXPECT_EQ(readFile(path("Ini/FavoritesTables.csv")), "F20;F202100;2026;0;1;1;1;10301;0\r\n");
}

TEST_F(EditForm, ControlPageChecksARegionAndKeepsItsChoices)
{
    press(Qt::Key_K, Qt::ControlModifier);
    // Returns what the window says when F3 starts the check, so an empty string means that it ran
    // without complaint. The steps below supply one choice after another: type of control, table,
    // facility, section.
    const auto warning = [&] {
        press(Qt::Key_F3);
        return user.takeMessages().join(u';');
    };
    EXPECT_EQ(warning(), "Оберіть тип контролю!");
    trigger(*window, "CheckBox9");
    EXPECT_EQ(warning(), "Не вибрано жодної таблиці!");
    FormsTree& tables = panel().formsTree();
    tables.setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(tables.checkedTables(), QStringList("F202100"));
    tables.checkTables({"F121000", "F203100"});
    EXPECT_EQ(warning(), "Не вибрано жодного ЛПЗ");
    panel().networkTree().FocusLPZ_Tree({3});
    trigger(*window, "SelectAllChildLPZAct");
    panel().sectionsTree().checkOnly({});
    EXPECT_TRUE(warning().endsWith("\" не обрано жодного розрізу!"));
    panel().sectionsTree().checkOnly({panel().sectionsTree().find("F12", 1)});

    reopen();
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(panel().selection().nodes.size(), 5u);
    EXPECT_EQ(panel().selection().forms.at(0).sections.at(0).roz, 1);
    EXPECT_EQ(warning(), "");
    EXPECT_TRUE(protocol().contains("P4>P3"));
    EXPECT_TRUE(protocol().section(u'\n', -1).startsWith("Тривалість: "));
    auto& lines = child<QAbstractItemView>(*window, "ControlProtocol");
    QTest::keyClick(&lines, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&lines, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), protocol());

    trigger(*window, "NotepadAct");
    EXPECT_EQ(readLines(user.opened.value(0), TextEncoding::Utf8).join(u'\n'), protocol());

    // The root node stands for no table, yet going back to the data page must keep F202100.
    panel().formsTree().setCurrentNode(Outline::Root);
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(sharedKeys().KeyTabl, "F202100");
    press(Qt::Key_K, Qt::ControlModifier);

    // A failure unlocks the window and does not pass for a finished check.
    sql("alter table WCONV alter column TABL to GONE");
    trigger(*window, "StartCheckAct");
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_TRUE(protocol().contains("[Помилка] "));
    EXPECT_TRUE(child<QAction>(*window, "StartCheckAct").isEnabled() && panel().isEnabled());
}

TEST_F(EditForm, RunsASingleRuleAndClosingCancelsARun)
{
    sql("delete from wcong where uslg = 'P3#P5+P6'");
    // A second condition that the figures of `faulty` also meet, so a run of one rule can be told
    // from a full run.
    sql("insert into wcong (shifr, tabl, uslg) values ('F20', 'F203100', 'P3>0')");
    press(Qt::Key_K, Qt::ControlModifier);
    panel().networkTree().checkKeys({NetworkKey::of(faulty)});
    child<QCheckBox>(*window, "CheckVC").setChecked(true);
    {
        const OnDialog<control::TEditConG> pick([](control::TEditConG& picker) {
            picker.tree().selectTable("F203100");
            picker.activePage()->grid().table()->locate("USLG", "P4>P3");
            trigger(picker, "SelectZ");
        });
        trigger(*window, "ExecContrAct");
    }
    EXPECT_TRUE(protocol().contains("P4>P3"));
    EXPECT_FALSE(protocol().contains("P3>0") || protocol().contains("ВЕРТИКАЛЬНОГО"));
    // The full run reports P3>0, which proves that its absence before came from the choice of a
    // single rule and not from the figures.
    trigger(*window, "StartCheckAct");
    EXPECT_TRUE(protocol().contains("P3>0"));

    // trigger() returns only when the run is over, so the closing has to be queued beforehand and
    // is delivered while the run handles events. The protocol must still get its final lines, and
    // the window disappears after that.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    trigger(*window, "StartCheckAct");
    EXPECT_TRUE(protocol().contains("Скасовано користувачем\nТривалість: "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
}

TEST_F(EditForm, ProtocolSettingsTakeOverOldWidthsAndOfferPresets)
{
    IniFile old(settings().ConfigFileName);
    // The width now stands only in the old section, so reopening has to carry the 14 over. The
    // check below reads the file through a new IniFile, because `old` was filled before the window
    // wrote to it.
    old.removeSection("ProtocolSettings");
    old.writeInteger("ConColWid", "ConVWide1", 14);
    old.save();
    reopen();
    EXPECT_EQ(IniFile(old.path()).readInteger("ProtocolSettings", "ConVWide1"), 14);

    const OnDialog<TColWidForTextControlProt> choose([](QDialog& dialog) {
        trigger(dialog, "LandscapeBtn");
        EXPECT_EQ(child<QLabel>(dialog, "ConGWide1Total").text(), "Повна довжина рядка: 123 знаків.");
        dialog.accept();
    });
    trigger(*window, "ProtocolSettingsAct");
    EXPECT_EQ(ReadProtocolSettings().widths.ConMTFWide1, 80);
}

TEST_F(EditForm, TheFiguresOfTheLiveCheckGoToTheSheetAsNumbers)
{
    press(Qt::Key_F4);
    press(Qt::Key_F2, Qt::ControlModifier);
    type("10\n12\n");
    ASSERT_EQ(QStringList({cell(1, "LPART"), cell(1, "RPART"), cell(1, "DIF")}), QStringList({"12", "10", "2"}));

    user.willAnswer(Answer::Yes);
    trigger(*window, "ToExcelAct");
    ASSERT_EQ(user.opened.size(), 1);
    const OpenedSheet sheet = openSpreadsheet(user.opened[0]).at(0);
    const QStringList lines = sheet.lines();
    // indexOf() gives -1 when no line matches, and adding one turns that into 0, so titles > 0
    // means found. Rows and columns of the sheet are counted from one.
    const auto titles = int(lines.indexOf(QRegularExpression(".*Л-знач.*"))) + 1;
    const auto figures = int(lines.indexOf(QRegularExpression("^1\\|.*"))) + 1;
    ASSERT_TRUE(titles > 0 && figures > titles) << lines.join('\n').toStdString();
    const int left = int(sheet.row(titles).indexOf("Л-знач.")) + 1;
    for (const auto& [offset, figure] : {std::pair(0, 12.0), {1, 10.0}, {2, 2.0}}) {
        const QVariant value = sheet.cell(figures, left + offset).value;
        EXPECT_EQ(value.typeId(), QMetaType::Double) << value.toString().toStdString();
        EXPECT_EQ(value.toDouble(), figure);
    }
}

TEST_F(EditForm, SpreadsheetOutputSavesFirst)
{
    press(Qt::Key_F4);
    type("4321");
    // The 4321 is still in the open editor. Cancel has to give up the output along with the
    // saving, while Yes below stores the figure and opens one spreadsheet.
    user.willAnswer(Answer::Cancel);
    trigger(*window, "ToExcelAct");
    EXPECT_TRUE(user.opened.isEmpty() && saved().isEmpty());

    user.willAnswer(Answer::Yes);
    trigger(*window, "ToExcelAct");
    EXPECT_EQ(saved().size(), 1);
    EXPECT_EQ(user.opened.size(), 1);

    // Without a template for the table, printing by template keeps the grid's titles above its numbering.
    office::printSettings().PrintTitleRowsFull = false;
    // Nothing is pending any more, so no answer is prepared. The numbering line is expected both
    // times, the line of titles above it only with ByTemplate set.
    for (const bool byTemplate : {true, false}) {
        office::printSettings().ByTemplate = byTemplate;
        user.opened.clear();
        trigger(*window, "ToExcelAct");
        ASSERT_EQ(user.opened.size(), 1);
        const QStringList lines = openSpreadsheet(user.opened[0]).at(0).lines();
        EXPECT_TRUE(lines.contains("А|Б|1|2|3|4"));
        EXPECT_EQ(lines.contains("№ п/п|Спеціальність лікаря|У поліклініці||Удома"), byTemplate);
    }
}

} // namespace
