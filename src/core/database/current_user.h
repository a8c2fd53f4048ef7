#pragma once

#include <QStringList>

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

/// Replaces currentUser() by what REG_USERS holds for the logged-on user. Throws DatabaseError.
void loadCurrentUser();

/// The form in which REG_USERS keeps a list: each line ends with CR LF.
QString restrictionText(const QStringList& lines);
QStringList restrictionLines(const QString& text);
