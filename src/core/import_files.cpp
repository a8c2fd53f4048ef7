/*
 * Gathers DBF files from a mixed choice of files and folders into one list, in the order they are
 * met. A file chosen both by itself and through its folder appears twice.
 */
#include "core/import_files.h"

#include <QDir>
#include <QFileInfo>

namespace {

void AddToImpFileList(QList<ImportFile>& list, const QFileInfo& file)
{
    // Folders that were not entered also arrive here, and isFile drops them, even one named
    // "x.dbf". The name "a.b.dbf" is kept as "a.b".
    if (file.isFile() && file.suffix().compare("dbf", Qt::CaseInsensitive) == 0)
        list << ImportFile{file.completeBaseName(), file.absoluteFilePath()};
}

void RecursiveGetFileName(QList<ImportFile>& list, const QString& folder, bool recursive)
{
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // A link to a folder may lead round in a circle.
        if (entry.isDir() && recursive && !entry.isSymLink())
            RecursiveGetFileName(list, entry.filePath(), recursive);
        else
            AddToImpFileList(list, entry);
    }
}

} // namespace

QList<ImportFile> FillImpFileList(const QStringList& chosen, bool recursive)
{
    QList<ImportFile> list;
    for (const QString& path : chosen) {
        const QFileInfo entry(path);
        if (entry.isDir())
            RecursiveGetFileName(list, path, recursive);
        else
            AddToImpFileList(list, entry);
    }
    return list;
}
