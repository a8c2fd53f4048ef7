/*
 * Puts the question to the current user's edit rights at each call.
 */
#include "entry/edit_rights.h"

#include "core/database/current_user.h"

namespace entry {

bool mayEdit(const NetworkKey& node)
{
    return currentEditRights().allows(node);
}

} // namespace entry
