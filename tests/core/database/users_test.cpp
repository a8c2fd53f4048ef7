/*
 * Checks the life of a user account: adding, restricting, changing and deleting it, and who may do
 * so. TSecurityService works through the current connection, so logging on as somebody else
 * changes what the same service object is allowed to do. A local connection keeps a password hash
 * in REG_USERS, while with a server the account lives there and the row has no password. Tests
 * that hold for both engines are typed and run on each; the others use the one fixture they need.
 */
#include "core/database/current_user.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/log_on.h"
#include "core/database/password.h"
#include "core/database/security_service.h"
#include "support/server_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds the list of role changes that AddUser and ModifyUser take: one entry for each role, in
// the order of dbRoles(), all "not change" but one. The role has to be among dbRoles(), because
// its index there selects the entry.
TRoleActions only(const TSecurityService& service, const QString& role, TGrantMode mode)
{
    TRoleActions actions(service.dbRoles().size(), grantNotChange);
    actions[service.dbRoles().indexOf(role)] = mode;
    return actions;
}

template <typename Fixture>
class UserLifeTest : public Fixture
{
protected:
    /// What the user is told; empty when the log-on succeeds.
    QString refusalOf(const Credentials& credentials)
    {
        // Whether the log-on succeeds or fails, the connection must agree with its result: open
        // after success, closed after failure.
        const bool succeeded = logOn(credentials);
        EXPECT_EQ(GetDatabase().isOpen(), succeeded);
        return this->user.takeMessages().join(u'\n');
    }
};

using Engines = testing::Types<SampleFixture, ServerFixture>;
// Each typed test runs once on the sample and once against a server, so the expectations have to
// hold for both or branch on IsLocalConnect().
TYPED_TEST_SUITE(UserLifeTest, Engines);

TYPED_TEST(UserLifeTest, AUserIsAddedRestrictedChangedAndDeleted)
{
    // Longer than 31 characters, so that a password cut at that length would be noticed: below,
    // the same text without its last letter must be refused.
    const QString password = "довгий пароль, значно довший за тридцять один знак";
    TSecurityService service;
    ASSERT_TRUE(service.AddUser("olena", password, only(service, "POWERADMIN", grantOn))) << this->logText();
    // AddUser leaves the new user as the current row, and the filter saved below goes to that row.
    EXPECT_EQ(service.Users().current("C_USER"), "SYSDBA");
    EXPECT_EQ(service.GetUserWithPrivilegesCount(), 2);
    QStringList forms = {"'F121000'", "'F201100'"};
    EXPECT_TRUE(service.UserFilter(sfkForm, sfmSave, forms));

    const QString stored = this->sqlText("select pass_word from reg_users where log_in = 'OLENA'");
    EXPECT_TRUE(TDBProperties::GetInstance().IsLocalConnect() ? isPasswordHash(stored) : stored.isEmpty());
    // Names are compared without regard to case, so "Olena" is the OLENA that exists.
    EXPECT_FALSE(service.AddUser("Olena", "other", {}));
    EXPECT_THAT(this->user.takeMessages(), ElementsAre("Користувач з даним ім'ям вже існує"));

    EXPECT_THAT(this->refusalOf({"OLENA", password.chopped(1), "POWERADMIN"}), HasText("парол"));
    // The password is right, but without a role the user has no access, and the message speaks of
    // the role.
    EXPECT_THAT(this->refusalOf({"OLENA", password}), HasText("імені користувача або ролі"));
    ASSERT_EQ(this->refusalOf({"olena", password, "POWERADMIN"}), "");
    EXPECT_FALSE(TDBProperties::GetInstance().IsSysdba());
    EXPECT_TRUE(currentUser().is_UserFormFilter);
    EXPECT_EQ(currentUser().UserFormFilterList, forms);

    ASSERT_EQ(this->refusalOf(administratorCredentials()), "");
    // The filter belongs to the user who logged on and must not linger for the next one.
    EXPECT_FALSE(currentUser().is_UserFormFilter);
    // The third argument tells whether the password changes. The next call passes an empty
    // password with false, and "new" still works afterwards.
    ASSERT_TRUE(service.ModifyUser("OLENA", "new", true, only(service, "SCHEDULER", grantOn)));
    ASSERT_TRUE(service.ModifyUser("OLENA", "", false, only(service, "POWERADMIN", grantOff)));
    EXPECT_THAT(service.GetUserPrivilege("OLENA"), ElementsAre("SCHEDULER"));
    // Only the revoked role causes this refusal, as the same password is accepted once the role is
    // granted again.
    EXPECT_THAT(this->refusalOf({"OLENA", "new", "POWERADMIN"}), HasText("імені користувача або ролі"));

    ASSERT_EQ(this->refusalOf(administratorCredentials()), "");
    ASSERT_TRUE(service.ModifyUser("OLENA", "", false, only(service, "POWERADMIN", grantOn)));
    ASSERT_EQ(this->refusalOf({"OLENA", "new", "POWERADMIN"}), "");

    ASSERT_EQ(this->refusalOf(administratorCredentials()), "");
    EXPECT_FALSE(service.DeleteUser("SYSDBA"));
    ASSERT_TRUE(service.DeleteUser("OLENA"));
    EXPECT_THAT(TSecurityService().GetUserList(), ElementsAre("SYSDBA"));
    EXPECT_THAT(service.GetUserPrivilege("OLENA"), IsEmpty());
    EXPECT_NE(this->refusalOf({"OLENA", "new", "POWERADMIN"}), "");
}

// The rule is the service's, not only its window's: an administrator whom SYSDBA made changes neither himself nor the
// users that he did not make, and nothing of theirs is changed.
TYPED_TEST(UserLifeTest, AnAdministratorChangesOnlyTheUsersThatHeMade)
{
    {
        // This service acts for SYSDBA, so both users are recorded as made by SYSDBA, and IVAN
        // gets a filter that he will later fail to clear.
        TSecurityService service;
        ASSERT_TRUE(service.AddUser("IVAN", "ivan's", only(service, "POWERADMIN", grantOn))) << this->logText();
        QStringList nodes = {"1|1|1|1|0"};
        ASSERT_TRUE(service.UserFilter(sfkClinic, sfmSave, nodes));
        ASSERT_TRUE(service.AddUser("PETRO", "petro's", only(service, "POWERADMIN", grantOn)));
    }
    ASSERT_EQ(this->refusalOf({"IVAN", "ivan's", "POWERADMIN"}), "");
    const QStringList before = this->sqlRows("select log_in, c_user, is_lpz_edit, pass_word from reg_users");

    // Created after IVAN's log-on, so its list of users is the one that he sees.
    TSecurityService service;
    // He may not touch his own account in any way: neither gain a role, nor give one up, nor
    // change the password.
    EXPECT_FALSE(service.ModifyUser("IVAN", "", false, only(service, "SCHEDULER", grantOn)));
    EXPECT_FALSE(service.ModifyUser("IVAN", "", false, only(service, "POWERADMIN", grantOff)));
    EXPECT_FALSE(service.ModifyUser("IVAN", "mine now", true, {}));
    EXPECT_FALSE(service.ModifyUser("PETRO", "", false, only(service, "SCHEDULER", grantOn)));
    EXPECT_FALSE(service.ModifyUser("PETRO", "taken over", true, {}));
    EXPECT_FALSE(service.DeleteUser("PETRO"));
    QStringList none;
    // A server lists to him only what its accounts let him see.
    for (const QString name : {"IVAN", "PETRO"}) {
        service.Locate(name);
        // UserFilter works on the current row, hence the Locate before it.
        EXPECT_FALSE(service.UserFilter(sfkClinic, sfmClear, none)) << name;
        EXPECT_FALSE(service.UserFilter(sfkForm, sfmSave, none)) << name;
    }
    // The return values alone would not show a change made before the refusal, so the stored rows
    // and the roles are compared too.
    EXPECT_EQ(this->sqlRows("select log_in, c_user, is_lpz_edit, pass_word from reg_users"), before);
    EXPECT_THAT(service.GetUserPrivilege("IVAN"), ElementsAre("POWERADMIN"));
    EXPECT_THAT(service.GetUserPrivilege("PETRO"), ElementsAre("POWERADMIN"));

    // Only a local administrator manages users at all; there he changes and deletes the users that he made.
    if (TDBProperties::GetInstance().IsLocalConnect()) {
        // MARKO is made by IVAN himself, so the same calls that failed for PETRO succeed for him.
        ASSERT_TRUE(service.AddUser("MARKO", "", only(service, "SCHEDULER", grantOn))) << this->logText();
        EXPECT_TRUE(service.ModifyUser("MARKO", "marko's", true, only(service, "POWERADMIN", grantOn)));
        EXPECT_TRUE(service.UserFilter(sfkClinic, sfmSave, none));
        EXPECT_TRUE(service.DeleteUser("MARKO"));
    } else {
        EXPECT_FALSE(service.AddUser("MARKO", "marko's", {}));
    }
    // Logging on with the first passwords proves that "taken over" and "mine now" reached neither
    // the database nor the server.
    ASSERT_EQ(this->refusalOf({"PETRO", "petro's", "POWERADMIN"}), "");
    ASSERT_EQ(this->refusalOf({"IVAN", "ivan's", "POWERADMIN"}), "");
}

using LocalUsersTest = DatabaseFixture;

TEST_F(LocalUsersTest, UnsafeNamesAreRefusedAndLeaveNothingBehind)
{
    TSecurityService service;
    // The name ends up in a grant, where "X TO PUBLIC" would change its meaning. Names of roles,
    // PUBLIC and the empty name are refused as well.
    for (const QString name : {"X TO PUBLIC", "A\"; --", "1ABC", "PUBLIC", "POWERADMIN", ""})
        EXPECT_FALSE(service.AddUser(name, "secret", only(service, "POWERADMIN", grantOn))) << name;
    EXPECT_THAT(sqlRows("select log_in from reg_users"), ElementsAre("SYSDBA"));
    // The procedure checks the name itself, so calling it past the service doesn't help.
    EXPECT_THROW(sql("execute procedure pr_user_privilege('X TO PUBLIC', 'POWERADMIN', 1)"), DatabaseError);
}

TEST_F(LocalUsersTest, APowerAdministratorManagesRolesThatOthersGranted)
{
    connectAs("IVAN");
    // PETRO gets the role without a row in REG_USERS, which is why AddUser can still add him
    // below.
    sql("execute procedure pr_user_privilege('PETRO', 'POWERADMIN', 1)");
    connectAs("OLENA");
    TSecurityService service;
    ASSERT_TRUE(service.AddUser("PETRO", "", only(service, "SCHEDULER", grantOn))) << logText();
    EXPECT_EQ(service.Users().current("C_USER"), "OLENA");
    // The role was granted by IVAN, and a plain revoke takes back only the grants of the one who
    // issues it, so this has to work across grantors.
    ASSERT_TRUE(service.ModifyUser("PETRO", "", false, only(service, "POWERADMIN", grantOff))) << logText();
    EXPECT_THAT(service.GetUserPrivilege("PETRO"), ElementsAre("SCHEDULER"));
    // Managing roles doesn't extend to RDB$ADMIN, Firebird's administrator role.
    EXPECT_FALSE(service.ModifyUser("PETRO", "", false, only(service, "RDB$ADMIN", grantOn)));

    connectAs("PETRO", "SCHEDULER");
    // The same service object now acts for PETRO as SCHEDULER, and he can't regain the role taken
    // from him.
    EXPECT_FALSE(service.ModifyUser("PETRO", "", false, only(service, "POWERADMIN", grantOn)));
}

TEST_F(LocalUsersTest, AScrambledPasswordIsAcceptedOnceAndThenHashed)
{
    // The old scrambled form of the password "arc". The first log-on accepts it and puts a hash in
    // its place, and the second one is checked against that hash.
    sql("update reg_users set pass_word = 'bpb'");
    ASSERT_TRUE(logOn({"SYSDBA", "arc"}));
    const QString hash = sqlText("select pass_word from reg_users");
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_TRUE(logOn({"SYSDBA", "arc"}));

    // Were the stored hash still compared as a scrambled password, this text could pass for it; it
    // must be refused like any wrong password.
    EXPECT_FALSE(logOn({"SYSDBA", CryptString(hash)}));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Невірний пароль або ім'я користувача!"));
    // After a refused log-on the administrative connection must not open the database either.
    EXPECT_THROW(TDBProperties::GetInstance().DbLocalAdminConnect(), DatabaseError);
}

using ServerUsersTest = ServerFixture;

TEST_F(ServerUsersTest, AFilterOfAnAccountWithoutARowIsKept)
{
    // The account is made on the server alone, so the service lists IVAN with no REG_USERS_ID.
    CreateServiceWitAuth().addUser("IVAN", "secret");
    TSecurityService service;
    ASSERT_TRUE(service.Locate("IVAN"));
    EXPECT_TRUE(service.Users().current("REG_USERS_ID").isNull());

    QStringList nodes = {"5|2|0|0|0"};
    // Saving the filter has to create the missing row; an update alone would match nothing and
    // lose the filter.
    EXPECT_TRUE(service.UserFilter(sfkClinic, sfmSave, nodes));
    // Each node is stored as a line ending in CR LF, which loading takes off again.
    EXPECT_THAT(sqlRows("select is_lpz_edit, lpz_edit from reg_users where log_in = 'IVAN'"),
                ElementsAre("1|5|2|0|0|0\r\n"));
    QStringList loaded;
    service.UserFilter(sfkClinic, sfmLoad, loaded);
    EXPECT_EQ(loaded, nodes);
}

TEST_F(ServerUsersTest, AChangeThatTheServerRefusesIsNotMadeInTheDatabase)
{
    // The service is created before IVAN appears on the server, so his name is refused by the
    // server and not by the service's own list.
    TSecurityService service;
    CreateServiceWitAuth().addUser("IVAN", "added elsewhere meanwhile");
    EXPECT_FALSE(service.AddUser("PETRO", "", {}));
    EXPECT_FALSE(service.AddUser("IVAN", "secret", only(service, "POWERADMIN", grantOn)));
    // Neither the row nor the role may remain after the refusal, or the database would know a user
    // whom the service never managed to add.
    EXPECT_THAT(sqlRows("select log_in from reg_users"), ElementsAre("SYSDBA"));
    EXPECT_THAT(service.GetUserPrivilege("IVAN"), IsEmpty());

    ASSERT_TRUE(service.ModifyUser("SYSDBA", "changed", true, {})) << logText();
    // The program has to remember the new password of its own user, or the next reconnection would
    // use the old one and fail.
    EXPECT_NO_THROW(TDBProperties::GetInstance().DbCurrentUserConnect());
}

} // namespace
