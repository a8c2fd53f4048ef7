#include "platform/files/file_lock.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>

bool tryLockFile(QFile& file, FileLock lock)
{
    return flock(file.handle(), (lock == FileLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0
           || errno != EWOULDBLOCK;
}

bool isReadOnlyFile(const QString& path)
{
    return !QFile::permissions(path).testFlag(QFile::WriteOwner);
}

namespace {

/// Whether the open file is still the one under the path, and not one removed or replaced meanwhile.
bool isStillAt(QFile& file, const QString& path)
{
    struct stat open
    {
    };
    struct stat named
    {
    };
    return ::fstat(file.handle(), &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

bool openLockedForWriting(QFile& file)
{
    // A remover holds the lock for a moment and may take the path away between the open and the lock; the next open
    // makes the file anew. A writer holds it for as long as it writes.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!file.open(QIODevice::ReadWrite))
            return false;
        if (tryLockFile(file, FileLock::Exclusive) && isStillAt(file, file.fileName()))
            return file.resize(0);
        file.close();
        QThread::msleep(20);
    }
    return false;
}

bool removeUnlessLocked(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return !file.exists();
    // Removed while the lock is held, so that no writer can take the file in between.
    return tryLockFile(file, FileLock::Exclusive) && isStillAt(file, path) && QFile::remove(path);
}
