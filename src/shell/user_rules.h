#pragma once

#include "core/trees/network_key.h"
#include "shell/table_filter.h"

#include <QStringList>
#include <optional>

class TSecurityService;

namespace shell {

/// What the record dialog of a user was given.
struct UserRecordInput
{
    bool isNew = false;
    QString name;
    QString password;
    QString confirmation;
    /// Whether the password is to be set: always for a new user, and after "Змінити" for another.
    bool passwordEnabled = false;
    /// The users of a server must have a password; those of a local database may have none.
    bool onServer = false;
    QStringList existingNames;
};

/// The first rule that the input breaks, and the field that the user is to mend.
struct UserRecordFault
{
    enum Field { Name, Password };
    Field field;
    QString message;
};

std::optional<UserRecordFault> checkUserRecord(const UserRecordInput& input);

/// The three restrictions of one user while they are being edited.
struct UserRestrictions
{
    TableFilter forms;
    TableFilter indicators;
    /// Off means every facility.
    bool facilitiesOn = false;
    /// Each node's five codes joined by "|", zeros below its level.
    QStringList facilities;
};

QString facilityKeyLine(const NetworkKey& key);

/// The restrictions of the user on whom the service's list stands. A switched-on restriction without a list is
/// switched off in the database. Returns false when that failed.
bool loadRestrictions(TSecurityService& service, UserRestrictions& restrictions);

/// Stores the two table filters of that user, or clears those that are off. When the user is the one logged on,
/// the trees follow at once. False when the service failed.
bool SaveFilter(TSecurityService& service, UserRestrictions& restrictions);
/// The same for the facilities whose data the user may edit.
bool SaveEditLPZ(TSecurityService& service, UserRestrictions& restrictions);

} // namespace shell
