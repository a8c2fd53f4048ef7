/*
 * Checks who may do what: the rules for a user record, the windows that make, restrict and delete
 * users, and the rights that follow from them. The window tests go the way a user would: they
 * trigger an action, play the dialog it opens, and then look at reg_users, the messages or the
 * trees. Handlers for dialogs and answers to questions are prepared before the action that needs
 * them. Static assertions add a rule kept at compile time: a run that stores data must be told
 * whose edit rights apply.
 */
#include "core/database/current_user.h"
#include "core/database/security_service.h"
#include "core/folders.h"
#include "core/trees/master_trees.h"
#include "core/trees/network.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_tree.h"
#include "exchange/data/data_run.h"
#include "maintenance/key_set_rows.h"
#include "maintenance/table_maintenance.h"
#include "platform/widgets/grid/grid.h"
#include "shell/ui/form_filter.h"
#include "shell/ui/users/edit_security.h"
#include "shell/ui/users/edit_security_ed.h"
#include "shell/ui/users/lpz_edit_for_user.h"
#include "shell/user_rules.h"
#include "summaries/calculated/form47_forming.h"
#include "summaries/calculated/indicator_calculation.h"
#include "summaries/previous_summary.h"
#include "summaries/table_output.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/server_fixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Holds when Run{arguments...} compiles. In an aggregate, members left out of the braces are
// initialized from {}, so a forgotten EditRights is caught only because that type refuses {}.
template <typename Run, typename... Arguments>
concept BracedFrom = requires(Arguments&&... arguments)
{
    Run{std::forward<Arguments>(arguments)...};
};

// A run that stores report data has no rights of its own to fall back on: a caller who does not say whose rights it
// works under, or gives {} for them, is refused by the compiler, so a restricted user's run cannot be opened to every
// node by forgetting.
static_assert(!std::is_default_constructible_v<EditRights> && !BracedFrom<EditRights>);
static_assert(
    !BracedFrom<summaries::SummarySaving, Database&, Transaction&, summaries::SummaryReport, summaries::AskToReplace>);
// The counterpart of the check above: the same arguments with rights added do compile, so it is
// the missing rights that are refused and not some other mismatch.
static_assert(BracedFrom<summaries::SummarySaving, Database&, Transaction&, summaries::SummaryReport,
                         summaries::AskToReplace, EditRights>);
static_assert(!BracedFrom<exchange::DataRun, Database&, ProtocolModel&, RunControl&, exchange::AskConflict>);
// The runs from here on are asked for their constructors: none may accept the list of arguments
// without rights.
static_assert(!std::is_constructible_v<summaries::TableOutput, Database&, ProtocolModel&, maintenance::AskToReplace>);
static_assert(!std::is_constructible_v<summaries::IndicatorCalculation, ProtocolModel&, RunControl&>);
static_assert(!std::is_constructible_v<summaries::Form47Forming, ProtocolModel&, RunControl&,
                                       summaries::Form47Forming::ConfirmUntyped>);
static_assert(!std::is_constructible_v<maintenance::KeySetRows, Database&, ProtocolModel&>);

TEST(UserRecordTest, RefusesTheFirstBrokenRule)
{
    const QString nameRule = "Ім'я користувача повинно складатися лише з латинських літер, цифр або символу '_'\nта "
                             "починатися з латинської літери!";
    struct Case
    {
        UserRecordInput input;
        QString message;
    };
    // Spaces around a name or password do not count: " ABC_1 " passes, and " a" matches "a ". An
    // empty password is refused only on a server, and only while the password can be entered.
    // Names clash regardless of case, but an existing record may keep its own name although it is
    // in the list.
    const Case cases[] = {
        {{.isNew = true, .name = "1ABC", .passwordEnabled = true}, nameRule},
        {{.isNew = true, .name = "ІВАН", .passwordEnabled = true}, nameRule},
        {{.isNew = true, .name = " ABC_1 ", .passwordEnabled = true}, {}},
        {{.isNew = true, .name = "ABC", .password = "a", .confirmation = "b", .passwordEnabled = true},
         "Паролі не співпадають!"},
        {{.isNew = true, .name = "ABC", .password = " a", .confirmation = "a ", .passwordEnabled = true}, {}},
        {{.isNew = true, .name = "ABC", .passwordEnabled = true}, {}},
        {{.isNew = true, .name = "ABC", .passwordEnabled = true, .onServer = true}, "Пароль не може бути пустим!"},
        {{.isNew = false, .name = "ABC", .passwordEnabled = false, .onServer = true}, {}},
        {{.isNew = true, .name = "OLHA", .passwordEnabled = true, .existingNames = {"olha"}},
         "Користувач з даним ім'ям вже існує"},
        {{.isNew = false, .name = "OLHA", .passwordEnabled = true, .existingNames = {"OLHA"}}, {}},
    };
    for (const Case& test : cases) {
        const auto fault = checkUserRecord(test.input);
        // No fault reads as an empty text, which is what the valid cases expect.
        EXPECT_EQ(fault ? fault->message : QString(), test.message) << test.input.name.toStdString();
    }
}

class UsersWindowTest : public SampleFixture
{
protected:
    // A node is a position in one tree's network, so it is looked up in the tree at hand and not
    // kept from another window.
    static int nodeOf(NetworkTree& tree, const NetworkKey& key) { return tree.network().GetLPZ_Node(key); }

    /// Makes a user through the windows, with the two facilities and no other restriction.
    void makeUser(TEditSecurity& window, const QString& name)
    {
        // The handlers nest like the dialogs: this one plays the record dialog that NewAct opens,
        // and the one inside it plays the facility dialog that FacilityFilterBtn opens.
        OnDialog<TEditSecurity_Ed> fill([&](TEditSecurity_Ed& dialog) {
            child<QLineEdit>(dialog, "UserNameEdit").setText(name);
            child<QLineEdit>(dialog, "PasswordEdit").setText("secret");
            child<QLineEdit>(dialog, "ConfirmationEdit").setText("secret");
            const QListWidget& roles = child<QListWidget>(dialog, "RolesList");
            // A new record comes with POWERADMIN ticked and no other role.
            for (int row = 0; row < roles.count(); ++row)
                EXPECT_EQ(roles.item(row)->checkState() == Qt::Checked, roles.item(row)->text() == "POWERADMIN");
            OnDialog<TLPZEditForUser> tick([&](TLPZEditForUser& facilities) {
                auto& tree = child<NetworkTree>(facilities, "LPZTree");
                // A ticked root means no restriction yet; the next line narrows it to the two
                // facilities.
                EXPECT_TRUE(tree.isChecked(Outline::Root));
                tree.checkOnly({nodeOf(tree, ownFacility), nodeOf(tree, otherFacility)});
                facilities.accept();
            });
            trigger(dialog, "FacilityFilterBtn");
            dialog.accept();
        });
        trigger(window, "NewAct");
    }

    const NetworkKey ownFacility{1, 1, 1, 10101, 0};
    const NetworkKey otherFacility{1, 1, 1, 10301, 0};
};

TEST_F(UsersWindowTest, SysdbaMakesAnAdministratorWhoEditsOnlyHisFacilitiesAndNotTheOthersUsers)
{
    settings().EditDov = true;
    {
        // The block closes SYSDBA's window before the connection passes to IVAN.
        TEditSecurity window;
        showAndActivate(window);
        EXPECT_TRUE(child<QAction>(window, "DeleteAct").isVisible());
        makeUser(window, "IVAN");
        EXPECT_THAT(user.takeMessages(), IsEmpty());
    }
    // The maker's name is kept with the record, and decides below who may change it.
    EXPECT_EQ(sqlText("select c_user from reg_users where log_in = 'IVAN'"), "SYSDBA");
    EXPECT_EQ(sqlInt("select count(*) from rdb$user_privileges where rdb$user = 'IVAN' "
                     "and rdb$relation_name = 'POWERADMIN'"),
              1);

    connectAs("IVAN");
    // The rights asked for next are those of the loaded user, so IVAN has to be loaded after he
    // connects.
    loadCurrentUser();
    EXPECT_TRUE(currentEditRights().allows(ownFacility));
    EXPECT_TRUE(currentEditRights().allows(otherFacility));
    // This facility was not among the two ticked, so the restriction holds for it.
    EXPECT_FALSE(currentEditRights().allows(NetworkKey{1, 1, 1, 20101, 0}));

    TEditSecurity window;
    showAndActivate(window);
    EXPECT_FALSE(child<QAction>(window, "DeleteAct").isVisible());
    auto& users = *child<Grid>(window, "UsersGrid").table();
    // His own record is SYSDBA's work, so he cannot lift his own restriction either.
    for (const char* name : {"IVAN", "SYSDBA"}) {
        // The actions work on the current row, so a failed search must stop the test, or they
        // would be tried on the wrong user.
        ASSERT_TRUE(users.locate("LOG_IN", name));
        for (const char* action : {"EditAct", "TableFilterAct", "FacilityFilterAct"}) {
            trigger(window, action);
            EXPECT_THAT(user.takeMessages(), ElementsAre("Відсутні права!")) << action;
        }
    }

    // What he makes is his to change.
    makeUser(window, "PETRO");
    ASSERT_TRUE(users.locate("LOG_IN", "PETRO"));
    EXPECT_EQ(users.current("C_USER").toString(), "IVAN");
    OnDialog<TLPZEditForUser> keepAll([](TLPZEditForUser& facilities) {
        // A click on the root with Ctrl ticks the whole tree. That lifts the restriction makeUser
        // gave, so is_lpz_edit ends as 0.
        child<NetworkTree>(facilities, "LPZTree").click(Outline::Root, Qt::ControlModifier);
        facilities.accept();
    });
    trigger(window, "FacilityFilterAct");
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(sqlInt("select is_lpz_edit from reg_users where log_in = 'PETRO'"), 0);
}

TEST_F(UsersWindowTest, ANewUserWithAWrongNameIsRefusedAndNothingIsStored)
{
    settings().EditDov = true;
    TEditSecurity window;
    showAndActivate(window);
    OnDialog<TEditSecurity_Ed> fill([&](TEditSecurity_Ed& dialog) {
        child<QLineEdit>(dialog, "UserNameEdit").setText("1ABC");
        // A refused record keeps the dialog open, so the entry can be corrected.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
    });
    trigger(window, "NewAct");
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("\nта починатися з латинської літери!"));
    EXPECT_EQ(sqlInt("select count(*) from reg_users where log_in = '1ABC'"), 0);
}

TEST_F(UsersWindowTest, DeletingAUserRemovesHisFilterFiles)
{
    settings().EditDov = true;
    TEditSecurity window;
    showAndActivate(window);
    makeUser(window, "IVAN");
    // Read before the deletion, since the file names contain the id and the row will be gone.
    const QString id = sqlText("select reg_users_id from reg_users where log_in = 'IVAN'");
    for (const QString& name : {"FormListUser" + id, "PokListUser" + id}) {
        // Opening for writing is enough to create the file; it may stay empty.
        QFile file(GetFormStorageIniFileName(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(child<Grid>(window, "UsersGrid").table()->locate("LOG_IN", "IVAN"));
    // Answers the confirmation that DeleteAct asks for.
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteAct");
    (void)user.takeMessages();
    EXPECT_EQ(sqlInt("select count(*) from reg_users where log_in = 'IVAN'"), 0);
    EXPECT_FALSE(QFile::exists(GetFormStorageIniFileName("FormListUser" + id)));
    EXPECT_FALSE(QFile::exists(GetFormStorageIniFileName("PokListUser" + id)));
}

TEST_F(UsersWindowTest, SpaceWithAltTicksTheLevelAndNothingTickedAsksFirst)
{
    // The five parts of a network key joined by bars; this one is ownFacility, so it must come up
    // ticked.
    QStringList list{"1|1|1|10101|0"};
    OnDialog<TLPZEditForUser> tick([&](TLPZEditForUser& facilities) {
        auto& tree = child<NetworkTree>(facilities, "LPZTree");
        EXPECT_EQ(tree.checkedNodes(), std::vector<int>{nodeOf(tree, ownFacility)});
        tree.setCurrentNode(nodeOf(tree, {2, 0, 0, 0, 0}));
        // Only {2,0,0,0,0} is current, yet {3,0,0,0,0} gets ticked too: with Alt, Space works on
        // the level and not on the single node.
        QTest::keyClick(&tree, Qt::Key_Space, Qt::AltModifier);
        EXPECT_EQ(tree.checkedNodes().size(), 4U);
        EXPECT_TRUE(tree.isChecked(nodeOf(tree, {3, 0, 0, 0, 0})));

        tree.checkOnly({});
        // Accepting with nothing ticked asks first: Cancel keeps the dialog open, Ok lets the
        // second attempt close it. That makes the two messages counted at the end.
        user.willAnswer(Answer::Cancel);
        facilities.accept();
        EXPECT_TRUE(facilities.isVisible());
        user.willAnswer(Answer::Ok);
        facilities.accept();
    });
    // Nothing ticked is a restriction to nothing.
    EXPECT_TRUE(TLPZEditForUser::show_for_edit(list, true));
    EXPECT_THAT(list, IsEmpty());
    EXPECT_EQ(user.takeMessages().size(), 2);
}

using ServerUsersTest = ServerFixture;

TEST_F(ServerUsersTest, SysdbaOnAServerMayNotDeleteAndMustGiveAPassword)
{
    settings().EditDov = true;
    TEditSecurity window;
    showAndActivate(window);
    // The same user has this action on the local sample; on a server it is hidden even from
    // SYSDBA.
    EXPECT_FALSE(child<QAction>(window, "DeleteAct").isVisible());
    OnDialog<TEditSecurity_Ed> fill([&](TEditSecurity_Ed& dialog) {
        // The name is valid, so the empty password is the first rule to break.
        child<QLineEdit>(dialog, "UserNameEdit").setText("ABC_1");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
    });
    trigger(window, "NewAct");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Пароль не може бути пустим!"));
}

TEST_F(ServerUsersTest, TheLoggedOnUsersOwnTableFilterNarrowsTheTreesAtOnceEvenWithoutARowBefore)
{
    // A user of the server may have no row of restrictions yet; the first filter gives him one.
    sql("delete from reg_users where log_in = 'SYSDBA'");
    // Rebuilds the trees without the deleted row, so that the count below is that of an
    // unrestricted user.
    masterTrees().UpdateMainFormsTree();
    const size_t tables = masterTrees().forms(FormKind::Report).front().tables.size();
    // With a single table, unticking one would leave the form empty instead of narrowed.
    ASSERT_GT(tables, 1U);

    TEditSecurity window;
    showAndActivate(window);
    ASSERT_TRUE(child<Grid>(window, "UsersGrid").table()->locate("LOG_IN", "SYSDBA"));
    OnDialog<TFormFilter> untick([](TFormFilter& filter) {
        auto& tree = child<FormsTree>(filter, "tvForms");
        // The tables start ticked, so one click takes F122000 out and leaves the rest.
        tree.click(tree.find("F12", "F122000"));
        trigger(filter, "OkBtn");
    });
    trigger(window, "TableFilterAct");
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    // Neither a new connection nor a reload comes between: saving the filter has to update the
    // running session and its trees by itself.
    EXPECT_TRUE(currentUser().is_UserFormFilter);
    EXPECT_EQ(masterTrees().forms(FormKind::Report).front().tables.size(), tables - 1);
}

} // namespace
