#pragma once

#include <QFile>
#include <QTemporaryDir>

/// A folder of its own for a large piece of work beside the file it will replace, removed when the work ends. A
/// process that is killed cannot remove its folder, so each new one first removes those of the same name whose owner
/// has gone: the owner holds a lock on a file inside as long as it lives.
class ScratchFolder
{
public:
    /// `pattern` is the folder's path ending in "XXXXXX", as for QTemporaryDir.
    explicit ScratchFolder(const QString& pattern);

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QFile m_owner;
};
