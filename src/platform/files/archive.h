#pragma once

#include <QList>
#include <QString>
#include <functional>

/// Archives of whole files: written as 7z with LZMA at normal strength, read as 7z, zip or rar, told apart by their
/// content whatever their extension. Failures are FileError.
/// Called every few blocks, so that a window can stay alive. Packing calls it once for each block that it has read,
/// of archiveBlockSize bytes but for the last of a file.
using ArchiveProgress = std::function<void()>;
inline constexpr qint64 archiveBlockSize = 1 << 20;

struct ArchiveMember
{
    /// The file on the disk.
    QString path;
    /// Its name in the archive.
    QString name;
    /// Changes each block read from the file, which starts at the offset, before it is packed: for an archive that
    /// must hold the file somewhat otherwise than the disk does.
    std::function<void(char* block, qint64 size, qint64 offset)> adjust = {};
};

/// Writes beside the archive and renames, so that a failure leaves an older archive as it was.
void packArchive(const QString& archivePath, const QList<ArchiveMember>& members, const ArchiveProgress& progress = {});

/// Unpacks every file into the folder, replacing files of the same name, and returns the names unpacked. An entry
/// with an absolute name, a ".." part or a link is refused before anything of it is written. After a failure the
/// folder may hold part of the archive, so unpack into a folder of your own. An archive without files is a failure.
QStringList unpackArchive(const QString& archivePath, const QString& folder, const ArchiveProgress& progress = {});
