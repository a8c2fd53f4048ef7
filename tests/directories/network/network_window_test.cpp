/*
 * Plays a user of the network directory: adds, copies, edits and deletes regions, groups,
 * territories, facilities and subdivisions, picks types and nodes, and prints. The tree, the five
 * level pages and the page with everything share one position, so tests move one and look at the
 * others. Dialogs are scripted before the action that opens them, and the answers to questions are
 * queued in advance. Results are read from the database and from the messages shown, and a freshly
 * read browser serves as the measure for a window that has updated itself.
 */
#include "../structure/editor_fixture.h"
#include "core/settings.h"
#include "core/ui/trees/network_tree.h"
#include "directories/network/facility_codes.h"
#include "directories/network/flat_network.h"
#include "directories/network/ui/facility_dialog.h"
#include "directories/network/ui/network_browser.h"
#include "directories/network/ui/network_window.h"
#include "directories/network/ui/type_windows.h"

#include <QLabel>
#include <QTabWidget>

using namespace directories;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The delivered database, whose network is empty.
class NetworkWindowTest : public DatabaseFixture
{
protected:
    // Parents come before their children. The facilities get no LPU_TYPE, and 20001 belongs to a
    // type, 200, that is not added; the tests on types depend on both.
    static void addNetwork()
    {
        for (const char* row :
             {"STYPLPU values (105, 'ЦРЛ')", "STYPLPU values (106, 'РЛ')", "SPODRTYPE values (1, 'Стаціонар')",
              "SOBL values (1, 'Північна', 1)", "SOBL values (5, 'Південна', 2)", "SGRUP values (1, 1, 'Райони', 1)",
              "SGRUP values (5, 1, 'Райони', 1)", "STER values (1, 1, 1, 'Лісова', 1)",
              "STER values (5, 1, 7, 'Степова', 1)",
              "SLPU (OBL, NGR, TER, NLPU, NAZV, NUM) values (1, 1, 1, 10501, 'Перша', 1)",
              "SLPU (OBL, NGR, TER, NLPU, NAZV, NUM) values (5, 1, 7, 10560, 'Друга', 1)",
              "SLPU (OBL, NGR, TER, NLPU, NAZV, NUM) values (5, 1, 7, 20001, 'Третя', 2)",
              "SPODRAZD values (5, 1, 7, 10560, 1, 'Терапія', 1, 1)"})
            sql(QString("insert into ") + row);
    }

    // Pages 0 to 4 are the levels from region to subdivision, and 5 is the page with everything.
    static void showPage(const TEditLPZ& window, int page)
    {
        child<QTabWidget>(window, "LPZPgCntrl").setCurrentIndex(page);
    }

    /// What the window shows in its tree and on the page "Всі" must be what a new reading gives.
    static void expectUpToDate(const TEditLPZ& window)
    {
        // Captions and cells are listed in display order, so a node that is right but in the wrong
        // place is noticed too.
        const auto shown = [](const NetworkBrowser& browser) {
            QStringList lines;
            for (int node = 0; node < browser.tree().outline().size(); ++node)
                lines << browser.tree().outline().caption(node);
            for (const MemTable::Record& record : browser.flatPage().table().allRecords()) {
                for (const QVariant& value : record)
                    lines << cellText(value);
            }
            return lines.join('|');
        };
        EXPECT_EQ(shown(window.browser()), shown(NetworkBrowser()));
    }

    // Taking the messages also clears them; some tests call this just to discard what came before.
    std::string told() { return user.takeMessages().join('\n').toStdString(); }
};

TEST_F(NetworkWindowTest, BuildsAllFiveLevelsFromNothing)
{
    // The delivered types would otherwise be there already, and the test creates its own.
    sql("delete from STYPLPU");
    sql("delete from SPODRTYPE");
    TEditLPZ window;
    showAndActivate(window);
    showPage(window, 1);
    // A group needs a region above it, so the window refuses before any dialog opens.
    trigger(window, "NewZ");
    EXPECT_THAT(told(), HasSubstr("Спочатку необхідно створити область!"));

    // Each save leaves the new node current, and it becomes the parent for the next page.
    for (const int page : {0, 1, 2}) {
        showPage(window, page);
        saveThrough(window, "NewZ", {{"NAZV", "Рівень " + QString::number(page)}});
    }
    showPage(window, 3);
    {
        OnDialog<TEditLPZ_Ed> fill([](TEditLPZ_Ed& dialog) {
            {
                // Nested script: the type window opens from inside the facility dialog, creates
                // type 105 and returns it.
                OnDialog<TEditLpzType> pick([](TEditLpzType& types) {
                    saveThrough(types, "NewZ", {{"TYPLPU", 105}, {"NAMETYP", "ЦРЛ"}});
                    trigger(types, "SelectZ");
                });
                trigger(dialog, "btnType");
            }
            // The description of the code appears with the focus, which the dialog can have only
            // once it is shown and active.
            showAndActivate(dialog);
            child(dialog, "CodeEdit").setFocus();
            // The code is offered from the chosen type: 105 and number 1 make 10501, the value
            // stored further down.
            EXPECT_EQ(child<QLabel>(dialog, "CodeDescription").text(), "Тип ЛПЗ: 105; номер: 1");
            dialog.setValue("NAZV", "Лікарня");
            dialog.setValue("COMMENT", "Примітка");
            trigger(dialog, "SaveAndExitAction");
        });
        trigger(window, "NewZ");
    }
    showPage(window, 4);
    {
        OnDialog<TEditPodr_Ed> fill([](TEditPodr_Ed& dialog) {
            OnDialog<TEditPodrazdType> pick([](TEditPodrazdType& types) {
                saveThrough(types, "NewZ", {{"NAME", "Стаціонар"}});
                trigger(types, "SelectZ");
            });
            trigger(dialog, "btnType");
            dialog.setValue("NAME", "Терапія");
            trigger(dialog, "SaveBtn");
        });
        trigger(window, "NewZ");
    }

    EXPECT_EQ(told(), "");
    EXPECT_THAT(sqlRows("select o, g, t, l, p, n from getalllpz"),
                ElementsAre("1|0|0|0|0|1", "1|1|0|0|0|1", "1|1|1|0|0|1", "1|1|1|10501|0|10501", "1|1|1|10501|1|1"));
    // Both tables hold a single row, so the join without a condition gives one line.
    EXPECT_THAT(sqlRows("select LPU_TYPE, l.COMMENT, PODRTYPE from SLPU l, SPODRAZD"), ElementsAre("105|Примітка|1"));
    EXPECT_EQ(window.browser().tree().currentKey(), (NetworkKey{1, 1, 1, 10501, 1}));
    expectUpToDate(window);
    window.close();
    // Looked up after closing: by then the shared network tree must know the new facility as well.
    EXPECT_NE(masterTrees().network()->GetLPZ_Node({1, 1, 1, 10501, 0}), Outline::None);
}

TEST_F(NetworkWindowTest, TreeAndPagesFollowEachOther)
{
    addNetwork();
    TEditLPZ window;
    showAndActivate(window);
    NetworkBrowser& browser = window.browser();
    EXPECT_EQ(browser.tree().currentKey(), NetworkKey{1});

    // The filter hides region 5 on its page, and the tree must still be able to reach a facility
    // below that region.
    browser.page(NetworkLevel::Region).grid().setFilterText("OBL", "=1");
    browser.tree().FocusLPZ_Tree({5, 1, 7, 20001});
    EXPECT_EQ(window.activePage(), &browser.page(NetworkLevel::Facility));
    EXPECT_EQ(browser.currentKey(*window.activePage()), (NetworkKey{5, 1, 7, 20001}));
    // Now the other way round: a move on the page takes the tree along.
    window.activePage()->table().setCurrentRow(0);
    EXPECT_EQ(browser.tree().currentKey(), (NetworkKey{5, 1, 7, 10560}));

    showPage(window, 5);
    EXPECT_EQ(browser.tree().currentKey(), (NetworkKey{5, 1, 7, 10560}));
    // Row 2 is the territory of region 1, after the region and its group. The territory page
    // follows, and a new record made here is a sibling at the same level.
    window.activePage()->table().setCurrentRow(2);
    EXPECT_EQ(browser.currentKey(browser.page(NetworkLevel::Territory)), (NetworkKey{1, 1, 1}));
    saveThrough(window, "NewZ", {{"NAZV", "Нова"}});
    EXPECT_EQ(browser.tree().currentKey(), (NetworkKey{1, 1, 2}));

    // The root is no record, so the four actions do nothing and say nothing.
    browser.tree().setCurrentNode(Outline::Root);
    for (const char* action : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
        trigger(window, action);
    EXPECT_EQ(told(), "");
}

TEST_F(NetworkWindowTest, ShowsEachChangeWithoutReadingTheRestAgain)
{
    addNetwork();
    TEditLPZ window;
    showAndActivate(window);
    NetworkTree& tree = window.browser().tree();

    tree.FocusLPZ_Tree({5});
    saveThrough(window, "EditZ", {{"NAZV", "Приморська"}});
    expectUpToDate(window);
    // The code goes to 9 and back to 5, so the nodes below must move with it both times. An answer
    // is queued for the first change only.
    for (const int code : {9, 5}) {
        if (code == 9)
            user.willAnswer(Answer::Yes);
        saveThrough(window, "EditZ", {{"OBL", code}});
        expectUpToDate(window);
    }
    EXPECT_THAT(told(), HasSubstr("Змінити код?"));

    user.willAnswer(Answer::Yes);
    // Confirmed, yet refused, because region 5 still has nodes below it.
    trigger(window, "DeleteZ");
    EXPECT_THAT(told(), HasSubstr("Спочатку необхідно видалити підлеглі вузли!"));
    tree.FocusLPZ_Tree({5, 1, 7, 10560, 1});
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteZ");
    told();
    // After a deletion the parent becomes current.
    EXPECT_EQ(tree.currentKey(), (NetworkKey{5, 1, 7, 10560}));
    expectUpToDate(window);

    // Added behind the window's back. It must stay unseen after the copy, which shows that the
    // window inserts its own change and does not read the network again; for that reason
    // expectUpToDate() is not called here.
    sql("insert into SOBL values (3, 'Чужа', 3)");
    tree.FocusLPZ_Tree({1});
    saveThrough(window, "CopyZ", {{"OBL", 2}});
    EXPECT_EQ(tree.currentKey(), NetworkKey{2});
    EXPECT_EQ(tree.network().GetLPZ_Node({3}), Outline::None);
}

TEST_F(NetworkWindowTest, ANodeThatWasDeletedElsewhereDoesNotStandForItsNeighbour)
{
    addNetwork();
    TEditLPZ window;
    showAndActivate(window);
    // The window still shows both records. Deleting the one that is gone must not fall through to
    // 20001, the next in the same territory.
    sql("delete from SLPU where NLPU = 10560");
    sql("delete from SPODRAZD");

    window.browser().tree().setFocus();
    window.browser().tree().FocusLPZ_Tree({5, 1, 7, 10560});
    trigger(window, "DeleteZ");
    EXPECT_EQ(told(), "");
    EXPECT_EQ(sqlText("select NAZV from SLPU where NLPU = 20001"), "Третя");
}

TEST_F(NetworkWindowTest, ChecksAFacilityInOrderAndFocusesTheFault)
{
    addNetwork();
    TEditLPZ window;
    showAndActivate(window);
    showPage(window, 3);
    OnDialog<TEditLPZ_Ed> fill([this](TEditLPZ_Ed& dialog) {
        // Values stay in the dialog from step to step, so each step mends or breaks one thing and
        // shows which check comes next. The seven-digit KOD_EDRPOU from the first step is reported
        // only once code, type and name are right, and a missing NUM is reported before it. The
        // duplicate code comes last, since 10501 is already in the network.
        const struct
        {
            const char* field;
            QVariant value;
            const char* message;
            const char* focus;
        } steps[] = {
            {"KOD_EDRPOU", "1234567", "Потрібно ввести код ЛПЗ!", "CodeEdit"},
            {"NLPU", 0, "Код ЛПЗ повинен бути більше нуля!", "CodeEdit"},
            {"LPU_TYPE", 104, "Код ЛПЗ повинен бути більше нуля!", "CodeEdit"},
            {"NLPU", 10501, "Даний код типу ЛПЗ відсутній", "dbeType"},
            {"LPU_TYPE", 106, "Код ЛПЗ не відповідає вказаному типу", "dbeType"},
            {"LPU_TYPE", 105, "Потрібно ввести назву ЛПЗ!", "NameEdit"},
            {"NAZV", "Лікарня", "8-10 цифр", "EdrpouEdit"},
            {"NUM", {}, "Потрібно ввести № п/п ЛПЗ!", "NumEdit"},
            {"NUM", 2, "8-10 цифр", "EdrpouEdit"},
            {"KOD_EDRPOU", "9999999999", "вже присутній в довіднику", "CodeEdit"},
        };
        showAndActivate(dialog);
        for (const auto& step : steps) {
            dialog.setValue(step.field, step.value);
            trigger(dialog, "SaveAndExitAction");
            EXPECT_THAT(told(), HasSubstr(step.message));
            EXPECT_EQ(dialog.focusWidget()->objectName(), step.focus) << step.message;
        }
    });
    trigger(window, "NewZ");
}

TEST_F(NetworkWindowTest, TypesComeFromTruncatedCodesAndFreeCodesFromTheWholeNetwork)
{
    addNetwork();
    TEditLPZ window;
    user.willAnswer(Answer::Yes);
    trigger(window, "SetLPUTypesAct");
    told();
    // The type is the code without its last two digits: 10501 and 10560 give 105, while 20001
    // gives 200, which is not a known type, so the field stays null.
    EXPECT_THAT(sqlRows("select LPU_TYPE from SLPU order by NLPU"), ElementsAre("105", "105", "null"));

    EXPECT_EQ(getLPUNumber(105), 10502);
    // These rows lie in a place that has no region record, yet their codes count as taken. With
    // 10501 to 10599 used up, type 105 has no free number left.
    for (int code = 10501; code <= 10599; ++code)
        sql("insert into SLPU (OBL, NGR, TER, NLPU) values (9, 9, 9, :code)", {{"code", code}});
    EXPECT_EQ(getLPUNumber(105), std::nullopt);
}

TEST_F(NetworkWindowTest, OnlyASubdivisionTypeInUseIsKept)
{
    // Cleared first, so that the windows below open on the types from addNetwork() and the last
    // query shows no others.
    sql("delete from STYPLPU");
    sql("delete from SPODRTYPE");
    addNetwork();
    // Gives two facilities type 105, so the facility type deleted next is in use and still goes;
    // the subdivision type in use is refused.
    fillMissingFacilityTypes();
    user.willAnswer(Answer::Yes);
    trigger(TEditLpzType(), "DeleteZ");
    user.willAnswer(Answer::Yes);
    trigger(TEditPodrazdType(), "DeleteZ");
    EXPECT_THAT(told(), HasSubstr("Цей тип, використовується"));
    EXPECT_THAT(sqlRows("select TYPLPU, PODRTYPE from STYPLPU, SPODRTYPE"), ElementsAre("106|1"));
}

TEST_F(NetworkWindowTest, ATypeIsOfferedTheHighestCodePlusOneAndADuplicateIsRefusedEitherWay)
{
    sql("delete from STYPLPU");
    sql("delete from SPODRTYPE");
    const QString duplicate = "Запис із заданим кодом вже присутній в довіднику! ";
    TEditLpzType facilityTypes;
    saveThrough(facilityTypes, "NewZ", {{"NAMETYP", "Перший"}});
    // Leaves a gap after 1 and is not made through the window: the next code offered must be 8 and
    // not 2.
    sql("insert into STYPLPU values (7, 'Сьомий')");
    saveThrough(facilityTypes, "NewZ", {{"NAMETYP", "Восьмий"}});
    // The copy keeps code 8, so saving it unchanged is refused and nothing is added.
    saveThrough(facilityTypes, "CopyZ", {});
    EXPECT_EQ(told(), duplicate.toStdString());
    EXPECT_THAT(sqlRows("select TYPLPU || NAMETYP from STYPLPU order by 1"),
                ElementsAre("1Перший", "7Сьомий", "8Восьмий"));

    TEditPodrazdType subdivisionTypes;
    saveThrough(subdivisionTypes, "NewZ", {{"NAME", "Стаціонар"}});
    saveThrough(subdivisionTypes, "CopyZ", {});
    EXPECT_EQ(told(), duplicate.toStdString());
    EXPECT_THAT(sqlRows("select PODRTYPE || NAME from SPODRTYPE"), ElementsAre("1Стаціонар"));

    // Closed without a choice, the picker hands back what it was given, an empty field too.
    for (QString code : {QString(), QString("5")}) {
        const QString given = code;
        OnDialog<TEditLpzType> close([](TEditLpzType& window) {
            // Neither an empty code nor the unknown 5 can be found, so the window opens on the
            // first row in both cases.
            EXPECT_EQ(cellText(window.activePage()->table().current("TYPLPU")), "1");
            trigger(window, "CloseAct");
        });
        TEditLpzType::select_lpu_type_id(code);
        EXPECT_EQ(code, given);
    }
}

TEST_F(NetworkWindowTest, NothingChangesWithEditingSwitchedOff)
{
    addNetwork();
    // Set before the windows are created, and addNetwork() writes by SQL, so it is not affected.
    get_program_settings().EditDov = false;
    const auto expectRefusal = [this](const QWidget& window, const char* action) {
        trigger(window, action);
        EXPECT_THAT(told(), HasSubstr("Не має прав для редагування!")) << action;
    };
    TEditLPZ network;
    for (const char* action : {"NewZ", "CopyZ", "EditZ", "DeleteZ"}) {
        expectRefusal(TEditLpzType(), action);
        expectRefusal(TEditPodrazdType(), action);
        for (int page = 0; page < 6; ++page) {
            showPage(network, page);
            expectRefusal(network, action);
            EXPECT_FALSE(network.activePage()->grid().isEditable());
        }
    }
    expectRefusal(network, "SetLPUTypesAct");
    // count() of a column skips nulls, so 0 means that the action gave no facility a type.
    EXPECT_EQ(sqlInt("select count(LPU_TYPE) from SLPU"), 0);
}

TEST_F(NetworkWindowTest, PicksANodeOrTheRoot)
{
    addNetwork();
    NetworkChoice choice{{5, 1, 7, 10560}};
    // Returns whether a node was chosen; the key and the names come back through choice, which
    // carries over from one call to the next.
    const auto pick = [&](const std::function<void(TEditLPZ&)>& script) {
        OnDialog<TEditLPZ> act(script);
        return TEditLPZ::select_lpz(choice);
    };
    EXPECT_FALSE(pick([](TEditLPZ& window) { trigger(window, "CloseAct"); }));
    // Nothing is moved in the window, so the names prove that it opened on the key passed in. The
    // fifth name is empty because a facility has no subdivision part.
    EXPECT_TRUE(pick([](TEditLPZ& window) { trigger(window, "SelectZ"); }));
    EXPECT_THAT(choice.names, ElementsAre("Південна", "Райони", "Степова", "Друга", ""));
    // The root counts as a choice: the result is true, with an empty key and empty names.
    EXPECT_TRUE(pick([](TEditLPZ& window) {
        window.browser().tree().setCurrentNode(Outline::Root);
        trigger(window, "SelectZ");
    }));
    EXPECT_EQ(choice.key, NetworkKey());
    EXPECT_EQ(choice.names[0], "");
}

TEST_F(NetworkWindowTest, PrintsEveryPageAndTheStructureWithEachNameOnce)
{
    addNetwork();
    MemTable rows;
    readStructure(rows);
    QStringList lines;
    // The first four rows are region 1 down to its facility, so the check starts at region 5. A
    // name stands only in the row of its own node, which is why "Третя" follows without its
    // parents.
    for (int row = 4; row < rows.rowCount(); ++row) {
        QStringList names;
        for (const char* field : {"O_N", "G_N", "T_N", "L_N", "P_N"})
            names << rows.text(row, field);
        lines << names.join('|');
    }
    EXPECT_THAT(lines,
                ElementsAre("Південна||||", "|Райони|||", "||Степова||", "|||Друга|", "||||Терапія", "|||Третя|"));

    get_program_settings().OfficePackage = OfficeSuite::MicrosoftOffice;
    TEditLPZ window;
    // From the deepest node each level page has a current branch to print.
    window.browser().tree().FocusLPZ_Tree({5, 1, 7, 10560, 1});
    for (int page = 0; page < 6; ++page) {
        showPage(window, page);
        trigger(window, "PrintExcelAct");
    }
    trigger(window, "PrintExcelStructureAct");
    EXPECT_EQ(told(), "");
    // Six pages and the structure make seven documents.
    EXPECT_EQ(user.opened.size(), 7);
}

} // namespace
