#pragma once

#include "platform/data/mem_table.h"

#include <QStringList>
#include <functional>

class Transaction;

enum TGrantMode { grantOff, grantOn, grantNotChange };
/// One for each role, in the order of TSecurityService::dbRoles(); missing ones change nothing.
using TRoleActions = QList<TGrantMode>;

enum TSaveFilterMode { sfmSave, sfmLoad, sfmClear };
enum TSaveFilterKind { sfkForm, sfkRate, sfkClinic };

/// Whether the logged-on user may change, or change the restrictions of, a user whom `creator` made: SYSDBA may
/// change anyone, every other user only those he made himself, and so never himself.
bool mayActOnUserOf(const QString& creator);

/// The users of the working database, with their roles and restrictions. The users of a local database are the rows
/// of REG_USERS; those of a server are its accounts, to which REG_USERS only adds the restrictions.
///
/// Make one for each use, so that it never describes an earlier connection. A change is made whole or not at all;
/// a failure is logged and gives false. After a change the list is read anew and stands on the changed user.
/// Every change but the adding of a user obeys mayActOnUserOf() with the creator that the database holds.
class TSecurityService
{
public:
    /// Reads the roles and the users. Throws DatabaseError.
    TSecurityService();

    /// LOG_IN, C_USER, HAS_PRIVILEGE, REG_USERS_ID (null without a row), IS_FORM_FILTERED, IS_POK_FILTERED,
    /// IS_LPZ_EDIT, FORM_FILTER, POK_FILTER and LPZ_EDIT, sorted by name.
    MemTable& Users() { return m_users; }
    const QStringList& dbRoles() const { return m_roles; }

    QStringList GetUserList() const;
    int GetUserWithPrivilegesCount() const;
    bool Locate(const QString& userName);
    /// The roles that the user holds.
    QStringList GetUserPrivilege(const QString& userName) const;

    /// Tells the user when the name is taken.
    bool AddUser(const QString& userName, const QString& password, const TRoleActions& actions);
    bool ModifyUser(const QString& userName, const QString& password, bool passwordChanged,
                    const TRoleActions& actions);
    /// SYSDBA is never deleted.
    bool DeleteUser(const QString& userName);

    /// Stores, reads or clears a restriction of the user on which the list stands, and says whether the database was
    /// changed. For the logged-on user, currentUser() follows.
    bool UserFilter(TSaveFilterKind kind, TSaveFilterMode mode, QStringList& list);

private:
    void readUsers();
    enum class Target { New, Existing };
    bool change(const QString& userName, Target target, const std::function<void(Transaction&)>& work);
    void applyRoles(Transaction& transaction, const QString& userName, const TRoleActions& actions) const;

    MemTable m_users;
    QStringList m_roles;
};
