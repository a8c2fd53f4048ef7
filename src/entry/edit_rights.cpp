#include "entry/edit_rights.h"

#include "core/database/current_user.h"

namespace entry {

bool mayEdit(const NetworkKey& node)
{
    const CurrentUser& user = currentUser();
    const QString entry =
        QString("%1|%2|%3|%4|%5").arg(node.obl).arg(node.ngr).arg(node.ter).arg(node.nlpu).arg(node.podr);
    return !user.is_UserEditLPZList || user.UserEditLPZList.contains(entry);
}

} // namespace entry
