#pragma once

#include "platform/firebird/database.h"

#include <functional>

/// One attempt to log on to the database that the settings name: connects, checks the password where the engine
/// does not, and loads currentUser(). When it fails it tells the user why, leaves the connection closed and gives
/// false.
bool logOn(const Credentials& credentials);

/// What the program makes of a log-on that the engine refused because the database is shut.
struct ShutDatabaseAnswer
{
    /// The database has been brought back (and the user told): the log-on is tried once more.
    bool tryAgain = false;
    /// Said in place of the usual text, when not empty.
    QString text;
};
using ShutDatabaseHandler = std::function<ShutDatabaseAnswer(const QString& database, const Credentials&)>;
/// The shell judges a shut database by the runs of its care, which live above this layer.
void setShutDatabaseHandler(ShutDatabaseHandler handler);

/// Whether the logged-on user may open the list of users: SYSDBA, or a power administrator of a local database.
bool mayManageUsers();
