/*
 * Copies an unpacked package file by file over the program folder, undoing a failed file on its
 * own rather than the whole update. run first has CollectFiles list the files and make missing
 * target folders, then passes each file that is not a kept setting to copyFile. Both steps record
 * a failure in m_isOk and go on. targetOf maps a path one part at a time, so that on a
 * case-sensitive file system existing names are reused, not doubled.
 */
#include "copier/update_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace copier {
namespace {

const QString backupSuffix = QStringLiteral(".bak");

void note(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

/// The entry of the folder whose name matches in any case, or the name as given when there is none.
QString entryInAnyCase(const QString& folder, const QString& name)
{
    // An exact match wins, so the folder is listed only when the letter case differs or the name
    // is new.
    if (QFileInfo::exists(folder + '/' + name))
        return name;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

bool CopyArguments::isValid() const
{
    return QFileInfo(packageFolder).isDir() && QFileInfo(programFolder).isDir() && QFileInfo(programFile).isFile();
}

UpdateCopy::UpdateCopy(CopyArguments arguments)
    : m_arguments(std::move(arguments))
{
}

bool UpdateCopy::isKeptSetting(const QString& relativePath)
{
    // The leading slash lets a top-level folder match too: ini/a.ini becomes /ini/a.ini. The file
    // readonlycolumns.ini is the exception that an update does replace.
    const QString path = '/' + QDir::fromNativeSeparators(relativePath);
    const QString name = QFileInfo(path).fileName();
    return QFileInfo(name).suffix().compare("ini", Qt::CaseInsensitive) == 0 && path.contains("/ini/")
           && name.compare("readonlycolumns.ini", Qt::CaseInsensitive) != 0;
}

QString UpdateCopy::targetOf(const QString& relativePath) const
{
    QString target = m_arguments.programFolder;
    for (const QString& part : QDir::fromNativeSeparators(relativePath).split(u'/', Qt::SkipEmptyParts))
        target += '/' + entryInAnyCase(target, part);
    return target;
}

QStringList UpdateCopy::CollectFiles()
{
    QStringList files;
    QStringList folders{m_arguments.packageFolder};
    const QDir package(m_arguments.packageFolder);
    // Depth first, as the folders are met: a folder's own files, then each sub-folder in turn.
    std::function<void(const QString&)> walk = [&](const QString& folder) {
        const QDir here(folder);
        const QDir::Filters all = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& entry : here.entryInfoList(QDir::Files | all, QDir::Name))
            files << entry.filePath();
        for (const QFileInfo& entry : here.entryInfoList(QDir::Dirs | all, QDir::Name)) {
            const QString target = targetOf(package.relativeFilePath(entry.filePath()));
            if (!QFileInfo(target).isDir() && !QDir().mkpath(target)) {
                note("The folder " + target + " could not be made.");
                m_isOk = false;
            }
            walk(entry.filePath());
        }
    };
    walk(m_arguments.packageFolder);
    return files;
}

bool UpdateCopy::copyFile(const QString& source, const QString& target)
{
    const QString backup = target + backupSuffix;
    const bool hadTarget = QFileInfo::exists(target);
    // Packages do not carry execute bits, so a program file keeps those of the file it replaces.
    constexpr QFile::Permissions execute = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions kept = hadTarget ? QFile::permissions(target) & execute : QFile::Permissions();
    if (hadTarget) {
        // QFile::rename and QFile::copy do not overwrite, so an old backup, and further down an
        // old aside file, must go first.
        QFile::remove(backup);
        QFile::rename(target, backup);
    }
    // Written aside and renamed, so that the target is never half a file.
    const QString aside = target + ".new";
    QFile::remove(aside);
    if (QFile::copy(source, aside) && QFile::setPermissions(aside, QFile::permissions(aside) | kept)
        && QFile::rename(aside, target)) {
        QFile::remove(backup);
        QFile::remove(source);
        return true;
    }
    note("The file " + target + " could not be replaced.");
    QFile::remove(aside);
    // Without a backup the old file was not moved away, so the target is left alone.
    if (hadTarget && QFileInfo::exists(backup)) {
        QFile::remove(target);
        QFile::rename(backup, target);
    }
    return false;
}

bool UpdateCopy::run(const std::function<void(int, int)>& progress)
{
    QFile::remove(m_arguments.programFolder + "/Swapkin" + backupSuffix);
    // Set before CollectFiles, which clears it when a folder cannot be made.
    m_isOk = true;
    const QStringList files = CollectFiles();
    const QDir package(m_arguments.packageFolder);
    int done = 0;
    for (const QString& file : files) {
        // Kept settings are counted too, so the last call has done equal to total.
        if (progress)
            progress(++done, int(files.size()));
        const QString relative = package.relativeFilePath(file);
        if (isKeptSetting(relative))
            continue;
        if (!copyFile(file, targetOf(relative)))
            m_isOk = false;
    }
    return m_isOk;
}

} // namespace copier
