#pragma once

#include "platform/firebird/service.h"

#include <chrono>
#include <functional>

/// The services manager that serves the working database: that of its server under the logged-on user's name, or the
/// embedded engine's under the administrator's. Throws DatabaseError.
Service CreateServiceWitAuth();

// The exclusive mode of the working database. The server is "host[/port]" as DatabasePath::server() gives it; the
// connection's user asks. Neither throws.

/// Shuts the database, waiting up to 10 seconds for the others to leave. When they do not, a box names them and the
/// result is false. The single-user mode is for a backup, the full one for a restore over the file.
bool shutdown_db(const QString& database, const QString& server, Service::Shutdown mode = Service::Shutdown::Single);
/// Brings the database online, trying up to 6 times, and for up to 30 seconds while another attachment holds a
/// single-user database.
bool online_db(const QString& database, const QString& server);
/// Runs work that attaches to a database and repeats it while the engine refuses the attachment for the mode of the
/// one that has just left: an attachment that ignores checksums (the mending validation, such a backup) and one that
/// does not exclude each other, and the engine lets go of a database a little after its last attachment has gone, the
/// later the busier the computer. Other errors, and that one after the wait, are thrown; pump runs between attempts.
void whenReleased(const std::function<void()>& work, std::chrono::milliseconds wait = std::chrono::seconds(30),
                  const std::function<void()>& pump = {});
/// The pause before the next of attempts that the server refuses while a database is shut or held: each is an
/// attachment that it has to turn away, so they are spaced out more and more, up to half a second.
std::chrono::milliseconds attemptPause(int attempt);
/// The users attached to the working database besides the program, one a line; empty when that cannot be read. It
/// opens the connection to ask and closes it again.
QString GetUserList();
