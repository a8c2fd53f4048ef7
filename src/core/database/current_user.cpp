#include "core/database/current_user.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"

#include <QObject>
#include <QRegularExpression>

CurrentUser& currentUser()
{
    static CurrentUser user;
    return user;
}

void loadCurrentUser()
{
    Statement row = GetReadTransaction().query("select * from reg_users where upper(log_in) = upper(:name)",
                                               {{"name", TDBProperties::GetInstance().userName()}});
    const auto load = [&row](const char* flag, const char* column, bool& applies, QStringList& list) {
        applies = row[flag].toInt() == 1 && !row[column].isNull();
        if (applies)
            list = restrictionLines(row[column].toString());
    };

    CurrentUser user;
    if (row.next()) {
        user.User_ID = row["reg_users_id"].toInt();
        load("is_form_filtered", "form_filter", user.is_UserFormFilter, user.UserFormFilterList);
        load("is_pok_filtered", "pok_filter", user.is_UserPokFilter, user.UserPokFilterList);
        load("is_lpz_edit", "lpz_edit", user.is_UserEditLPZList, user.UserEditLPZList);
    }
    currentUser() = user;
}

QString restrictionText(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

QStringList restrictionLines(const QString& text)
{
    static const QRegularExpression lineEnd("[\r\n]");
    return text.split(lineEnd, Qt::SkipEmptyParts);
}

EditRights::EditRights(const CurrentUser& user)
{
    if (user.is_UserEditLPZList)
        m_nodes.emplace(user.UserEditLPZList.begin(), user.UserEditLPZList.end());
}

bool EditRights::allows(const NetworkKey& node) const
{
    return !m_nodes
           || m_nodes->contains(
               QString("%1|%2|%3|%4|%5").arg(node.obl).arg(node.ngr).arg(node.ter).arg(node.nlpu).arg(node.podr));
}

QString EditRights::refusal()
{
    return QObject::tr("Даний заклад заборонено редагувати.");
}

EditRights currentEditRights()
{
    return EditRights(currentUser());
}
