#pragma once

class QFile;
class QString;

enum class FileLock { Shared, Exclusive };

/// Locks an open file against other users of this function until the file is closed. False when somebody else
/// holds a conflicting lock; a file system without locks grants every request.
bool tryLockFile(QFile& file, FileLock lock);

/// The file is marked read-only, whatever the rights of the user who asks.
bool isReadOnlyFile(const QString& path);
