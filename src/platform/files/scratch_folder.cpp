#include "platform/files/scratch_folder.h"

#include "platform/files/file_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ownerFile = QStringLiteral(".owner");

/// A folder younger than this may belong to a process that has not yet taken its lock.
constexpr qint64 settlingSeconds = 600;

void removeAbandoned(const QString& pattern)
{
    const QFileInfo info(pattern);
    const QString prefix = info.fileName().chopped(6);
    QDir parent = info.absoluteDir();
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-settlingSeconds);
    for (const QFileInfo& entry :
         parent.entryInfoList({prefix + "??????"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.lastModified() > settled)
            continue;
        QFile owner(QDir(entry.filePath()).filePath(ownerFile));
        if (owner.exists() && (!owner.open(QIODevice::ReadOnly) || !tryLockFile(owner, FileLock::Exclusive)))
            continue;
        owner.close();
        QDir(entry.filePath()).removeRecursively();
    }
}

} // namespace

ScratchFolder::ScratchFolder(const QString& pattern)
    : m_folder((removeAbandoned(pattern), pattern))
{
    m_owner.setFileName(m_folder.filePath(ownerFile));
    if (m_folder.isValid() && m_owner.open(QIODevice::WriteOnly))
        tryLockFile(m_owner, FileLock::Exclusive);
}
