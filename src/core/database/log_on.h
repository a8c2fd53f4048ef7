#pragma once

#include "platform/firebird/database.h"

/// One attempt to log on to the database that the settings name: connects, checks the password where the engine
/// does not, and loads currentUser(). When it fails it tells the user why, leaves the connection closed and gives
/// false.
bool logOn(const Credentials& credentials);

/// Whether the logged-on user may open the list of users: SYSDBA, or a power administrator of a local database.
bool mayManageUsers();
