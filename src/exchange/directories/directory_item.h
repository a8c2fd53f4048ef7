#pragma once

#include <QList>
#include <QStringList>

namespace exchange {

enum TExportFileType { eftDbf, eftXml };

/// ".DBF" or ".XML"
QString fileExtension(TExportFileType type);

/// A directory as the exchange knows it. Its name is always one of the catalogue, so it may stand in SQL.
class TSysTableItem
{
public:
    /// Throws std::invalid_argument for a table that the catalogue lacks.
    explicit TSysTableItem(const QString& table);

    /// The base name of its exchange file, or of the file of rows to delete.
    QString stFileName(bool forDelete = false) const { return SysTableName + (forDelete ? "_S_DEL" : "_S"); }

    QString SysTableName;
    /// The columns that identify a record.
    QStringList KeyFlds;
    /// The columns of the index and of a file's row order, separated by commas.
    QString IdxFlds;
    QString Caption;
    QString CaptionLong;
};

/// The twenty directories that travel, in the order in which they are listed and processed.
QList<TSysTableItem> exchangedDirectories();

} // namespace exchange
