#pragma once

#include "platform/files/code_page.h"

#include <QStringList>
#include <stdexcept>
#include <system_error>

/// A file could not be read or written. The message names the file and is fit to show.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// The path as it is spelt on the disk. Each part that does not exist as given is looked up without regard to
/// case, and stays as given when there is none.
QString resolvePath(const QString& path);

/// What tells the file at the path apart from every other file of its disk while it exists, and stays with it through
/// a rename; empty when there is none. The path is not resolved.
QString fileIdentity(const QString& path);

/// Whether there is a file at the path, without regard to case.
bool fileExists(const QString& path);

/// Puts the file `from` in the place of `to` by a rename, after its contents are on the disk, and puts the rename
/// itself on the disk, so that a power failure leaves either file whole under the name `to`. Neither path is
/// resolved.
std::error_code replaceFile(const QString& from, const QString& to);

// The functions below resolve their path, and throw FileError.

QByteArray readFile(const QString& path);
/// Writes aside and renames, so that a failure leaves the old file as it was.
void writeFile(const QString& path, QByteArrayView bytes);

/// Lines may end with CR LF or with LF.
QStringList readLines(const QString& path, TextEncoding encoding = TextEncoding::Ansi);
/// Ends every line with CR LF, also where a line holds a break of its own.
void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding = TextEncoding::Ansi);
