#include "platform/files/file_lock.h"

#include <QFile>

#include <cerrno>
#include <sys/file.h>

bool tryLockFile(QFile& file, FileLock lock)
{
    return flock(file.handle(), (lock == FileLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0
           || errno != EWOULDBLOCK;
}

bool isReadOnlyFile(const QString& path)
{
    return !QFile::permissions(path).testFlag(QFile::WriteOwner);
}
