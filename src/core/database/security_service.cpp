/*
 * Keeps the list of users with their roles and restrictions, and changes it. Reading joins the
 * names, taken from reg_users or from the server's accounts, with the role memberships and the
 * rows of reg_users. Every change passes through change(), which checks the right to make it,
 * opens a transaction, runs the work given as a lambda, commits and reads the list anew. Work
 * reports a refusal by throwing, which leaves the transaction uncommitted.
 */
#include "core/database/security_service.h"

#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/log_on.h"
#include "core/database/password.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"

#include <array>

namespace {

// A pair of column names, used alike for reg_users and for the in-memory list: the flag says
// whether the restriction applies, the list holds its text.
struct Restriction
{
    QString flag;
    QString list;
};

/// By TSaveFilterKind.
const std::array<Restriction, 3> restrictions = {
    {{"IS_FORM_FILTERED", "FORM_FILTER"}, {"IS_POK_FILTERED", "POK_FILTER"}, {"IS_LPZ_EDIT", "LPZ_EDIT"}}};

// Starts with a space and ends inside the where clause, so a caller puts the selected columns
// before it and may add a further "and".
const QString memberships =
    " from rdb$user_privileges where rdb$privilege = 'M' and rdb$user_type = 8 and rdb$object_type = 13";
// A statement that ends with this must bind :name. Both sides are raised to upper case, so the
// spelling of the stored name does not matter.
const QString ofUser = " where upper(log_in) = upper(:name)";

const TDBProperties& properties()
{
    return TDBProperties::GetInstance();
}

QList<Field> userFields()
{
    QList<Field> fields = {{"LOG_IN", FieldType::Text, 31},
                           {"C_USER", FieldType::Text, 31},
                           {"HAS_PRIVILEGE", FieldType::Boolean},
                           {"REG_USERS_ID", FieldType::Integer}};
    // All flags come before all lists, giving 4 + 3 + 3 columns. userRecord() fills its values by
    // position and has to keep the same order.
    for (const Restriction& restriction : restrictions)
        fields << Field{restriction.flag, FieldType::Integer};
    for (const Restriction& restriction : restrictions)
        fields << Field{restriction.list, FieldType::Text};
    return fields;
}

/// The row is that of REG_USERS, where the user has one.
MemTable::Record userRecord(const QString& name, bool hasPrivilege, const Statement* row)
{
    MemTable::Record record = {name, row ? (*row)["c_user"].toString().trimmed() : QString(), hasPrivilege,
                               row ? (*row)["reg_users_id"].toInt64() : QVariant()};
    // Gathered apart and appended at the end, because one pass over the restrictions yields a flag
    // and a list each time.
    QVariantList lists;
    for (const Restriction& restriction : restrictions) {
        const qint64 flag = row ? (*row)[restriction.flag].toInt64() : 0;
        // A flag other than 0 implies that there is a row, so the pointer may be followed here. A
        // text left under a flag of 0 is shown as null.
        const bool hasList = flag != 0 && !(*row)[restriction.list].isNull();
        record << flag;
        lists << (hasList ? (*row)[restriction.list].toString() : QVariant());
    }
    return record + lists;
}

QStringList rolesOf(Transaction& transaction, const QString& name)
{
    // The same role may have been granted by several users, each grant being a row; distinct gives
    // it once.
    return transaction.texts("select distinct rdb$relation_name" + memberships + " and rdb$user = upper(:name)",
                             {{"name", name}});
}

void setRole(Transaction& transaction, const QString& name, const QString& role, TGrantMode mode)
{
    // This also stops DeleteUser() for a user who holds such a role, as it revokes every role
    // through this function.
    if (role.startsWith("RDB$") && !properties().IsSysdba())
        throw DatabaseError("Only SYSDBA may grant or revoke the role " + role + '.');
    // Anything but grantOn revokes, so grantNotChange must be filtered out before the call, as
    // applyRoles() does.
    transaction.execute("execute procedure pr_user_privilege(:user_name, :role_name, :grant_on_off)",
                        {{"user_name", name}, {"role_name", role}, {"grant_on_off", mode == grantOn ? 1 : 0}});
}

void ensureRow(Transaction& transaction, const QString& name)
{
    if (transaction.hasRows("select 1 from reg_users" + ofUser, {{"name", name}}))
        return;
    // The creator is the logged-on user by name, not the user of the connection, since change()
    // may be working through the administrator's. Later refuseAnotherCreators() decides by this
    // value.
    transaction.execute("insert into reg_users (log_in, c_user, c_date) values (:name, :creator, :today)",
                        {{"name", name}, {"creator", properties().userName()}, {"today", QDate::currentDate()}});
}

void storePassword(Transaction& transaction, const QString& name, const QString& password)
{
    // An update that finds no row changes nothing and raises no error, so the callers run
    // ensureRow() first.
    transaction.execute("update reg_users set pass_word = :hash" + ofUser,
                        {{"name", name}, {"hash", hashPassword(password)}});
}

/// A server account without a row has no known creator, so only SYSDBA may change it.
void refuseAnotherCreators(Transaction& transaction, const QString& name)
{
    // Read in the transaction of the change itself, not from the list in memory, which may be out
    // of date.
    const QString creator = transaction.value("select c_user from reg_users" + ofUser, {{"name", name}}).toString();
    if (!mayActOnUserOf(creator))
        throw DatabaseError(properties().userName() + " may not change the user " + name + ", whom "
                            + (creator.trimmed().isEmpty() ? QString("nobody known") : creator.trimmed()) + " made.");
}

} // namespace

bool mayActOnUserOf(const QString& creator)
{
    return properties().IsSysdba() || creator.trimmed() == properties().userName();
}

TSecurityService::TSecurityService()
    : m_users(userFields())
    , m_roles(GetReadTransaction().texts("select rdb$role_name from rdb$roles"))
{
    m_users.sort({{m_users.fieldIndex("LOG_IN")}});
    readUsers();
}

void TSecurityService::readUsers()
{
    Transaction& reading = GetReadTransaction();
    // A local database has no server accounts, so there the rows of reg_users are the users. On a
    // server an account is listed even without a row.
    const QStringList names = properties().IsLocalConnect() ? reading.texts("select trim(log_in) from reg_users")
                                                            : CreateServiceWitAuth().users();
    // The administrator needs no membership to have privileges and is therefore added by hand.
    const QStringList members = reading.texts("select distinct rdb$user" + memberships) << administratorName;

    // Prepared once and executed anew for each name. userRecord() takes the values out of the row
    // before the next execution replaces it.
    Statement row(reading, "select * from reg_users" + ofUser);
    std::vector<MemTable::Record> records;
    for (const QString& name : names) {
        const bool hasRow = row.bind("name", name).execute().next();
        records.push_back(userRecord(name, members.contains(name, Qt::CaseInsensitive), hasRow ? &row : nullptr));
    }
    m_users.reset(userFields(), std::move(records));
}

QStringList TSecurityService::GetUserList() const
{
    QStringList names;
    for (const MemTable::Record& record : m_users.allRecords())
        names << record[m_users.fieldIndex("LOG_IN")].toString();
    names.sort();
    return names;
}

int TSecurityService::GetUserWithPrivilegesCount() const
{
    const int column = m_users.fieldIndex("HAS_PRIVILEGE");
    return int(
        std::ranges::count_if(m_users.allRecords(), [column](const auto& record) { return record[column].toBool(); }));
}

bool TSecurityService::Locate(const QString& userName)
{
    return m_users.locate("LOG_IN", userName);
}

QStringList TSecurityService::GetUserPrivilege(const QString& userName) const
{
    try {
        return rolesOf(GetReadTransaction(), userName);
    } catch (const DatabaseError& error) {
        // An empty list can therefore mean a logged failure as well as a user without roles.
        logDatabaseError(error);
        return {};
    }
}

bool TSecurityService::AddUser(const QString& userName, const QString& password, const TRoleActions& actions)
{
    const QString name = userName.trimmed().toUpper();
    // Asked before change(), so that a taken name gets a box of its own instead of only a line in
    // the log.
    if (GetUserList().contains(name, Qt::CaseInsensitive)) {
        ShowInf(QObject::tr("Користувач з даним ім'ям вже існує"));
        return false;
    }
    return change(name, Target::New, [&](Transaction& transaction) {
        // A role granted to PUBLIC is everybody's, and the engine lets nobody in under a role's name.
        if (!isIdentifier(name) || name == u"PUBLIC" || m_roles.contains(name))
            throw InvalidName(userName);
        // The row comes first: storePassword() needs one to update, and for a server account it
        // records who made the user.
        ensureRow(transaction, name);
        applyRoles(transaction, name, actions);
        if (properties().IsLocalConnect())
            storePassword(transaction, name, password);
        else
            CreateServiceWitAuth().addUser(name, password);
    });
}

bool TSecurityService::ModifyUser(const QString& userName, const QString& password, bool passwordChanged,
                                  const TRoleActions& actions)
{
    return change(userName, Target::Existing, [&](Transaction& transaction) {
        if (!GetUserList().contains(userName))
            throw DatabaseError("There is no user " + userName + '.');
        applyRoles(transaction, userName, actions);
        // Leaves only the lambda; change() still commits the roles applied above.
        if (!passwordChanged)
            return;
        ensureRow(transaction, userName);
        if (properties().IsLocalConnect())
            storePassword(transaction, userName, password);
        else
            CreateServiceWitAuth().setPassword(userName, password);
        // The connection properties must follow the new password, or later connections made with
        // them would use the old one.
        if (userName == properties().userName())
            TDBProperties::GetInstance().SetNewPassword(password);
    });
}

bool TSecurityService::DeleteUser(const QString& userName)
{
    if (userName.trimmed().toUpper() == administratorName)
        return false;
    return change(userName, Target::Existing, [&](Transaction& transaction) {
        // Grants are kept by name and outlive the account, so a later user of the same name would
        // inherit those not revoked here.
        for (const QString& role : rolesOf(transaction, userName))
            setRole(transaction, userName, role, grantOff);
        transaction.execute("delete from reg_users" + ofUser, {{"name", userName}});
        if (!properties().IsLocalConnect())
            CreateServiceWitAuth().deleteUser(userName);
    });
}

bool TSecurityService::UserFilter(TSaveFilterKind kind, TSaveFilterMode mode, QStringList& list)
{
    // The kind is the index, so the enum and the array must keep the same order: sfkRate is 1 and
    // gives IS_POK_FILTERED with POK_FILTER.
    const Restriction& restriction = restrictions[kind];
    if (mode == sfmLoad) {
        // Loading reads the record in memory, without a query; false means that the database was
        // not changed.
        list = restrictionLines(m_users.current(restriction.list).toString());
        return false;
    }
    if (m_users.isEmpty())
        return false;

    // A copy, as change() still needs the name after readUsers() has replaced the records.
    const QString name = m_users.current("LOG_IN").toString();
    const bool applies = mode == sfmSave;
    return change(name, Target::Existing, [&](Transaction& transaction) {
        // Clearing needs no row: without one there is no restriction, and the update simply finds
        // nothing.
        if (applies)
            ensureRow(transaction, name);
        transaction.execute(
            "update reg_users set " + restriction.flag + " = :flag, " + restriction.list + " = :list" + ofUser,
            {{"name", name}, {"flag", applies}, {"list", applies ? restrictionText(list) : QVariant()}});
    });
}

/// What cannot be rolled back, a change on the server, comes last in the work.
bool TSecurityService::change(const QString& userName, Target target, const std::function<void(Transaction&)>& work)
{
    try {
        if (!mayManageUsers())
            throw DatabaseError(properties().userName() + " may not manage users.");

        // The engine lets a user grant only the roles that he holds, and revoke only his own grants.
        Database asAdministrator;
        // mayManageUsers() has let through only SYSDBA and the power administrator of a local
        // database, so this second connection is always to a local one.
        if (!properties().IsSysdba())
            asAdministrator.open(properties().databaseName(), administratorCredentials());
        // Declared after asAdministrator and so destroyed before it: the transaction ends while
        // its connection is still open.
        Transaction transaction(asAdministrator.isOpen() ? asAdministrator : GetDatabase());
        if (target == Target::Existing)
            refuseAnotherCreators(transaction, userName);
        work(transaction);
        transaction.commit();

        const MemTable::Batch batch(m_users);
        const int position = m_users.currentRow();
        // Must follow the commit, since the reading goes through another transaction than the
        // change.
        readUsers();
        // After a deletion the name is not found, and the list stays at the row number where it
        // stood.
        if (!Locate(userName))
            m_users.setCurrentRow(position);
        if (userName == properties().userName())
            loadCurrentUser();
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    } catch (const std::exception& error) {
        LogStr(error.what());
    }
    return false;
}

void TSecurityService::applyRoles(Transaction& transaction, const QString& userName, const TRoleActions& actions) const
{
    // The shorter list sets the end: with roles A, B, C and the actions grantOn, grantNotChange, A
    // is granted while B and C stay as they are.
    for (qsizetype i = 0; i < std::min(actions.size(), m_roles.size()); ++i) {
        if (actions[i] != grantNotChange)
            setRole(transaction, userName, m_roles[i], actions[i]);
    }
}
