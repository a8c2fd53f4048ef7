#pragma once

#include <QString>
#include <optional>

namespace shell {

/// Whether a database file is one of this program's, before a restore lets it take the working one's place: it holds
/// the structure version row and the directories and descriptions that every version has delivered. Nothing when it
/// is; otherwise what it lacks, in words for the user. A file that does not open as a database throws DatabaseError.
std::optional<QString> foreignDatabaseReason(const QString& databaseName);

} // namespace shell
