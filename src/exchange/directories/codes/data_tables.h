#pragma once

#include <QString>

namespace exchange {

class CodeProtocol;

// A table code comes from a directory that any file can fill, and may name any table of the database. Only a table
// that has the key columns of report data is ever dropped or copied here. Failures are red lines of the protocol.

/// Whether the database has a table of this code, of whatever kind. Throws DatabaseError.
bool hasTableOfCode(const QString& code);

bool dropDataTable(const QString& code, const CodeProtocol& protocol);

/// Makes the table of the new code as it is described, copies the rows if asked to, and only then drops the old one.
bool renameDataTable(const QString& oldCode, const QString& newCode, bool keepData, const CodeProtocol& protocol);

} // namespace exchange
