#pragma once

#include <QHash>
#include <QStringList>

class ProtocolModel;

namespace exchange {

/// Where the user said the files to import are.
struct PathChoice
{
    QString folder;
    /// Full paths of the files and folders picked in that folder; none means the folder itself.
    QStringList entries = {};
    bool recursive = false;

    /// As the path field shows it.
    QString ClientPath() const { return entries.isEmpty() ? folder : entries.join(u';'); }
};

/// The files of a choice by their names without extension, as they were when the list was made. Names and extensions
/// match without regard to case; of two files with one name the first found wins, and a folder's own files come
/// before those of its sub-folders.
class TImportFileList
{
public:
    TImportFileList() = default;
    /// The extension has its point: ".DBF".
    TImportFileList(const PathChoice& choice, const QString& extension);

    /// The full path; empty when there is no such file.
    QString find(const QString& baseName) const { return m_paths.value(baseName.toUpper()); }

    /// Writes an error line when the list has no such name.
    bool IsTableInImportFileList(const QString& baseName, ProtocolModel& protocol) const;
    /// The full path, or an empty text and an error line when the file is not listed or is gone.
    QString GetDbfTableName(const QString& baseName, ProtocolModel& protocol) const;

private:
    void SearchFolder(const QString& folder, bool recursive);
    void AddFoundFile(const QString& path);

    QString m_extension;
    QHash<QString, QString> m_paths;
};

} // namespace exchange
