#pragma once

#include "platform/firebird/database.h"

#include <QStringList>

namespace shell {

/// Who has logged on from this program folder, as Ini/user.ini keeps it.
struct RecentUsers
{
    /// Newest first.
    QStringList names;
    /// The role that the newest one used.
    QString role;
};

// A file that cannot be read or written is logged, and never stands in the way of a log-on.

RecentUsers load_user_name_list();
void save_user_name_list(const Credentials& credentials);

} // namespace shell
