#pragma once

class QFile;
class QString;

enum class FileLock { Shared, Exclusive };

/// Locks an open file against other users of this function until the file is closed. False when somebody else
/// holds a conflicting lock; a file system without locks grants every request.
bool tryLockFile(QFile& file, FileLock lock);

/// The file is marked read-only, whatever the rights of the user who asks.
bool isReadOnlyFile(const QString& path);

/// Opens the file for writing, emptied, and holds a lock on it until it is closed, so that removeUnlessLocked leaves it
/// alone. False when somebody else holds it, or it cannot be opened (the file's error string says why).
bool openLockedForWriting(QFile& file);

/// Removes the file unless a writer holds it (openLockedForWriting). True when no file is left under the path.
bool removeUnlessLocked(const QString& path);
