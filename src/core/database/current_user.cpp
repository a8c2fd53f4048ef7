#include "core/database/current_user.h"

CurrentUser& currentUser()
{
    static CurrentUser user;
    return user;
}
