#pragma once

#include "platform/files/code_page.h"

#include <QString>

class ProtocolModel;

/// Writes the protocol as a padded table with a heading and the totals of errors and warnings. The title names the
/// operation in the genitive; the file name comes from GetProtocolTxtFileName. Throws FileError.
void SaveProtocol(const ProtocolModel& protocol, const QString& fileName, const QString& title);

/// Writes a two-column protocol, its columns parted by tabs. A failure becomes an error line of the protocol and
/// gives false. A copy for an editor may be in UTF-8; the protocol file itself is ANSI (see setAnsiWritesUnicode).
bool SaveProtocolToFile(ProtocolModel& protocol, const QString& fileName, TextEncoding encoding = TextEncoding::Ansi);
