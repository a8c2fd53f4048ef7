#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <limits>

/// Archives of whole files: written as 7z with LZMA at level 3, read as 7z, zip or rar, told apart by their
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

/// No bound on an unpacking but the free space.
constexpr qint64 noUnpackCeiling = std::numeric_limits<qint64>::max();

/// Unpacks every file into the folder, replacing files of the same name, and returns the names unpacked. An entry
/// with an absolute name, a ".." part or a link is refused before anything of it is written, and so is a second entry
/// of a name met before, compared without regard to case. What the archive expands to is counted while it is written
/// and bounded by the ceiling, by the folder's free space less a margin, and, where an expansion is given, by that
/// many times the archive's own size. A zip entry's name without the UTF-8 flag is read in the DOS code page when the
/// zip says that a DOS or Windows archiver wrote it, and otherwise as UTF-8 when it is valid UTF-8, else in the DOS
/// code page. A failure removes what the unpacking wrote; a file of the same name that was there before may be lost,
/// so unpack into a folder of your own. An archive without files is a failure.
QStringList unpackArchive(const QString& archivePath, const QString& folder, const ArchiveProgress& progress = {},
                          qint64 ceiling = noUnpackCeiling, int expansion = 0);
