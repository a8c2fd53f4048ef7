#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace copier {

/// The three arguments that Zentrav passes: the unpacked update, the program folder, and the program file to start
/// afterwards.
struct CopyArguments
{
    QString packageFolder;
    QString programFolder;
    QString programFile;

    /// Nothing is copied unless both folders and the program file exist.
    bool isValid() const;
};

/// Puts an unpacked update over the program folder. Each replaced file is kept as "<name>.bak" until its copy has
/// succeeded, and put back when it has not; the user's own settings in a package folder named "ini" are left out.
/// Folders of the package land in the program's folders of the same name spelt in any case.
class UpdateCopy
{
public:
    explicit UpdateCopy(CopyArguments arguments);

    /// The files of the package: each folder's files before those of its sub-folders. Makes the program's
    /// counterparts of the sub-folders as it goes.
    QStringList CollectFiles();
    /// Copies every file that it should; `progress` is told of each. False when any copy or folder failed; the
    /// others are still copied.
    bool run(const std::function<void(int done, int total)>& progress = {});

    /// Whether the package's file is one of the user's settings that the update leaves alone.
    static bool isKeptSetting(const QString& relativePath);
    /// The program folder's path for a path inside the package, taking existing folders in any case.
    QString targetOf(const QString& relativePath) const;

private:
    bool copyFile(const QString& source, const QString& target);

    CopyArguments m_arguments;
    bool m_isOk = true;
};

} // namespace copier
