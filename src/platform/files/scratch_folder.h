#pragma once

#include <QFile>
#include <QString>

/// A folder of its own for a large piece of work beside the file it will replace, removed with everything in it when
/// the work ends. A process that is killed cannot remove its folder, so each new one first removes those of the same
/// name whose owner has gone. The owner holds a lock on a file inside from before the folder appears under its name
/// until it is removed, so that a folder without a held lock is always one to clear, whatever its age.
class ScratchFolder
{
public:
    /// `pattern` is the folder's path ending in "XXXXXX", as for QTemporaryDir.
    explicit ScratchFolder(const QString& pattern);
    ~ScratchFolder();
    Q_DISABLE_COPY_MOVE(ScratchFolder)

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + u'/' + name; }

    /// Removes the folders of the pattern, and their unfinished beginnings, whose owner has gone.
    static void removeAbandoned(const QString& pattern);

private:
    QString m_path;
    QFile m_owner;
};
