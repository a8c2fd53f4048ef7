/*
 * Checks the data entered for a user and carries that user's three restrictions between the
 * security service and a UserRestrictions. checkUserRecord works from its input alone and stops at
 * the first broken rule. Loading and saving go through one helper each and concern the user on
 * whom the service's list stands, so the caller has to select that row first.
 */
#include "shell/user_rules.h"

#include "core/database/current_user.h"
#include "core/database/security_service.h"
#include "core/trees/refresh.h"

#include <QObject>
#include <QRegularExpression>

namespace shell {

std::optional<UserRecordFault> checkUserRecord(const UserRecordInput& input)
{
    // Case-sensitive, so the name must begin with an upper-case letter: "ADMIN_1" passes, "1ADMIN"
    // and an empty name do not.
    static const QRegularExpression nameRule("^([A-Z])+\\w*$");
    const QString name = input.name.trimmed();
    if (!nameRule.match(name).hasMatch())
        return UserRecordFault{UserRecordFault::Name,
                               QObject::tr("Ім'я користувача повинно складатися лише з латинських літер, цифр або "
                                           "символу '_'")
                                   + "\n" + QObject::tr("та починатися з латинської літери!")};
    // Spaces at either end do not count here, and a password of spaces alone is empty for the next
    // rule.
    if (input.password.trimmed() != input.confirmation.trimmed())
        return UserRecordFault{UserRecordFault::Password, QObject::tr("Паролі не співпадають!")};
    if (input.onServer && input.passwordEnabled && input.password.trimmed().isEmpty())
        return UserRecordFault{UserRecordFault::Password, QObject::tr("Пароль не може бути пустим!")};
    // Names that differ only in case are duplicates: "Anna" blocks "ANNA". An edited user skips
    // this, as the list may hold his own name.
    if (input.isNew && std::ranges::any_of(input.existingNames, [&](const QString& existing) {
            return existing.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        }))
        return UserRecordFault{UserRecordFault::Name, QObject::tr("Користувач з даним ім'ям вже існує")};
    return {};
}

QString facilityKeyLine(const NetworkKey& key)
{
    return QString("%1|%2|%3|%4|%5").arg(key.obl).arg(key.ngr).arg(key.ter).arg(key.nlpu).arg(key.podr);
}

namespace {

struct Kind
{
    TSaveFilterKind kind;
    const char* flag;
    const char* list;
};

// Leaves the restriction off and the list empty unless the flag is 1 and a list is stored; being
// off counts as success.
bool loadOne(TSecurityService& service, const Kind& kind, bool& on, QStringList& list)
{
    const MemTable& users = service.Users();
    on = false;
    list.clear();
    if (users.isEmpty() || users.current(kind.flag).toInt() != 1)
        return true;
    // Flag set but no list: the stored restriction is cleared and stays off here, and the result
    // tells whether the clearing worked.
    if (users.current(kind.list).isNull()) {
        QStringList none;
        return service.UserFilter(kind.kind, sfmClear, none);
    }
    service.UserFilter(kind.kind, sfmLoad, list);
    on = true;
    return true;
}

bool saveOne(TSecurityService& service, TSaveFilterKind kind, bool on, QStringList& list)
{
    return service.UserFilter(kind, on ? sfmSave : sfmClear, list);
}

bool isLoggedOn(TSecurityService& service)
{
    const QVariant id = service.Users().current("REG_USERS_ID");
    return !id.isNull() && id.toInt() == currentUser().User_ID;
}

} // namespace

bool loadRestrictions(TSecurityService& service, UserRestrictions& restrictions)
{
    bool ok = loadOne(service, {sfkForm, "IS_FORM_FILTERED", "FORM_FILTER"}, restrictions.forms.enabled,
                      restrictions.forms.entries);
    // The call stands before "&& ok", so a failure above does not keep the remaining restrictions
    // from being loaded.
    ok = loadOne(service, {sfkRate, "IS_POK_FILTERED", "POK_FILTER"}, restrictions.indicators.enabled,
                 restrictions.indicators.entries)
         && ok;
    ok = loadOne(service, {sfkClinic, "IS_LPZ_EDIT", "LPZ_EDIT"}, restrictions.facilitiesOn, restrictions.facilities)
         && ok;
    return ok;
}

bool SaveFilter(TSecurityService& service, UserRestrictions& restrictions)
{
    bool ok = saveOne(service, sfkForm, restrictions.forms.enabled, restrictions.forms.entries);
    ok = saveOne(service, sfkRate, restrictions.indicators.enabled, restrictions.indicators.entries) && ok;
    // The service has given the logged-on user his new lists; the trees are built from them. Asked only now, since
    // a user without a restriction row has no number until the first save gives him one.
    if (isLoggedOn(service))
        requestRefresh(WM_UPDATE_FORM_TREE);
    return ok;
}

bool SaveEditLPZ(TSecurityService& service, UserRestrictions& restrictions)
{
    return saveOne(service, sfkClinic, restrictions.facilitiesOn, restrictions.facilities);
}

} // namespace shell
