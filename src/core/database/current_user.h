#pragma once

#include "core/trees/network_key.h"

#include <QSet>
#include <QStringList>

#include <optional>

/// What the logged-on user is restricted to, as the log-on read it from REG_USERS. A list applies only while its
/// switch is on. The name and the role are in TDBProperties.
struct CurrentUser
{
    /// 0 when the user has no row.
    int User_ID = 0;

    /// The tables that the user may see, each code written as an SQL string literal.
    bool is_UserFormFilter = false;
    QStringList UserFormFilterList;
    bool is_UserPokFilter = false;
    QStringList UserPokFilterList;

    /// The nodes whose data the user may edit, each as its five codes joined by "|".
    bool is_UserEditLPZList = false;
    QStringList UserEditLPZList;
};

CurrentUser& currentUser();

/// The nodes whose figures a user may change, taken as a value when a run starts, so that data entry and every run
/// that stores report data obey one rule. A node on the list opens none below it. There is no default: a run is
/// given the rights of the user it works for (currentEditRights()), or everyNode() where no user's rights apply, so
/// that a caller who forgets them does not compile rather than writing everywhere.
class EditRights
{
public:
    explicit EditRights(const CurrentUser& user);
    /// Every node may be changed: for tools and tests that work for no logged-on user.
    static EditRights everyNode() { return EditRights(); }

    bool allows(const NetworkKey& node) const;
    bool allows(const ReportKey& key) const { return allows(NetworkKey::of(key)); }
    /// Some node may not be changed.
    bool restricts() const { return m_nodes.has_value(); }

    /// The reason of a refusal, for a protocol line.
    static QString refusal();

private:
    EditRights() = default;

    /// Each node as its five codes joined by "|", as the list holds it; none when the user is not restricted.
    std::optional<QSet<QString>> m_nodes;
};

/// The rights of the user who is logged on.
EditRights currentEditRights();

/// Replaces currentUser() by what REG_USERS holds for the logged-on user. Throws DatabaseError.
void loadCurrentUser();

/// The form in which REG_USERS keeps a list: each line ends with CR LF.
QString restrictionText(const QStringList& lines);
QStringList restrictionLines(const QString& text);
