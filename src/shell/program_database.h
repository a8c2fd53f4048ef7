#pragma once

#include "core/database/db_properties.h"

#include <QString>
#include <optional>

namespace shell {

/// Whether a database file is one of this program's, before a restore or a switch lets it take the working one's
/// place: it holds every table of the delivered database with every column, but for what the start makes in an older
/// database where it is missing (startAdditions), and the structure version row. Nothing when it is; otherwise what it
/// lacks, by name, in words for the user. A file that does not open as a database throws DatabaseError.
std::optional<QString> foreignDatabaseReason(const QString& databaseName,
                                             const Credentials& credentials = administratorCredentials());

} // namespace shell
