#pragma once

#include <QString>

namespace directories {

/// Whether other directories still use a code, which then may not be changed or deleted. When they do, the message
/// for the user is filled. "_" and "%" in a code are wildcards. Both throw DatabaseError.
class TDirectoryDependencies
{
public:
    static bool isFormDirectoryDependenciesExists(const QString& formCode, QString& message);
    static bool isTableDirectoryDependenciesExists(const QString& tableCode, QString& message);
};

} // namespace directories
