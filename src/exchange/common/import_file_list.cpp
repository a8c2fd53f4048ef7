/*
 * Gathers the chosen files into a hash from upper-case base name to path, then answers look-ups
 * from it. The disk is searched only in the constructor; later only GetDbfTableName() looks at it
 * again.
 */
#include "exchange/common/import_file_list.h"

#include "core/protocol/protocol_model.h"

#include <QDir>

namespace exchange {

TImportFileList::TImportFileList(const PathChoice& choice, const QString& extension)
    : m_extension(extension)
{
    // With nothing picked, the folder itself is the single entry. A path that is not a folder is
    // added without a test that it exists.
    for (const QString& path : choice.entries.isEmpty() ? QStringList{choice.folder} : choice.entries) {
        if (QFileInfo(path).isDir())
            SearchFolder(path, choice.recursive);
        else
            AddFoundFile(path);
    }
}

bool TImportFileList::IsTableInImportFileList(const QString& baseName, ProtocolModel& protocol) const
{
    const bool listed = !find(baseName).isEmpty();
    if (!listed)
        protocol.AddProtocolLine(LineKind::Error, QObject::tr("Відсутня таблиця!"), baseName);
    return listed;
}

QString TImportFileList::GetDbfTableName(const QString& baseName, ProtocolModel& protocol) const
{
    const QString path = find(baseName);
    // An unlisted name gives an empty path, which is no file either, so one test covers both
    // failures.
    if (QFileInfo(path).isFile())
        return path;
    protocol.AddProtocolLine(LineKind::Error, QObject::tr("Не вдається визначити шлях файла імпорту!"), baseName);
    return {};
}

void TImportFileList::SearchFolder(const QString& folder, bool recursive)
{
    const QDir dir(folder);
    // Files go in before any sub-folder is entered, which gives a folder's own files precedence.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden))
        AddFoundFile(file.filePath());
    if (!recursive)
        return;
    // Links are not followed, for they may lead in a circle.
    for (const QFileInfo& below : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        SearchFolder(below.filePath(), true);
}

void TImportFileList::AddFoundFile(const QString& path)
{
    // Only the last extension is cut off: "data.old.dbf" is listed as "DATA.OLD".
    const QString name = QFileInfo(path).completeBaseName().toUpper();
    if (path.endsWith(m_extension, Qt::CaseInsensitive) && !m_paths.contains(name))
        m_paths.insert(name, path);
}

} // namespace exchange
