#include "platform/files/scratch_folder.h"

#include "platform/files/file_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>

namespace {

const QString ownerFile = QStringLiteral(".owner");
/// A folder is made under its name with this ending, takes its lock, and is then renamed to its name.
const QString unfinishedEnding = QStringLiteral(".new");
constexpr int attempts = 100;

QString randomPart()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

/// Holds the lock of the folder's owner while it removes the folder, so that an owner that has just made the folder
/// and not yet locked cannot take it afterwards and go on in a folder that is gone: its lock fails, or its rename
/// does, and it begins again under another name.
void removeIfAbandoned(const QFileInfo& folder, bool unfinished)
{
    const QString path = folder.filePath();
    QFile owner(QDir(path).filePath(ownerFile));
    if (!owner.exists()) {
        // An unfinished folder without its file may be a moment old: only an empty one goes, and an owner that
        // finds it gone begins again. A named one lost its file to a removal cut short.
        if (unfinished)
            QDir().rmdir(path);
        else
            QDir(path).removeRecursively();
        return;
    }
    if (!owner.open(QIODevice::ReadOnly) || !tryLockFile(owner, FileLock::Exclusive))
        return;
    QDir(path).removeRecursively();
}

} // namespace

void ScratchFolder::removeAbandoned(const QString& pattern)
{
    const QFileInfo info(pattern);
    const QString prefix = info.fileName().chopped(6);
    const QDir parent = info.absoluteDir();
    for (const QFileInfo& entry : parent.entryInfoList({prefix + "??????", prefix + "??????" + unfinishedEnding},
                                                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        removeIfAbandoned(entry, entry.fileName().endsWith(unfinishedEnding));
}

ScratchFolder::ScratchFolder(const QString& pattern)
{
    removeAbandoned(pattern);
    const QString stem = QFileInfo(pattern).absoluteFilePath().chopped(6);
    for (int attempt = 0; attempt < attempts && m_path.isEmpty(); ++attempt) {
        const QString named = stem + randomPart();
        const QString unfinished = named + unfinishedEnding;
        std::error_code error;
        if (QFileInfo::exists(named) || !std::filesystem::create_directory(nativePath(unfinished), error))
            continue;
        m_owner.setFileName(unfinished + u'/' + ownerFile);
        if (m_owner.open(QIODevice::WriteOnly | QIODevice::NewOnly) && tryLockFile(m_owner, FileLock::Exclusive)) {
            std::filesystem::rename(nativePath(unfinished), nativePath(named), error);
            if (!error) {
                m_path = named;
                break;
            }
        }
        m_owner.close();
        QDir(unfinished).removeRecursively();
    }
}

ScratchFolder::~ScratchFolder()
{
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}
