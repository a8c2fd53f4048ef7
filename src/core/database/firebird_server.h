#pragma once

#include "platform/firebird/service.h"

/// The services manager that serves the working database: that of its server under the logged-on user's name, or the
/// embedded engine's under the administrator's. Throws DatabaseError.
Service CreateServiceWitAuth();

// The exclusive mode of the working database. The server is "host[/port]" as DatabasePath::server() gives it; the
// connection's user asks. Neither throws.

/// Denies new attachments, waiting up to 10 seconds for the others to leave. When they do not, a box names them and
/// the result is false.
bool shutdown_db(const QString& database, const QString& server);
/// Brings the database online, trying up to 6 times.
bool online_db(const QString& database, const QString& server);
/// The users attached to the working database besides the program, one a line; empty when that cannot be read. It
/// opens the connection to ask and closes it again.
QString GetUserList();
