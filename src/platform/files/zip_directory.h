#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/// What a zip's central directory says of an entry's name that the archive reader does not tell: the system that
/// wrote it ("version made by") and whether it is flagged as UTF-8.
struct ZipNameFacts
{
    quint8 host = 0;
    bool utf8 = false;

    /// DOS, OS/2 and Windows (FAT, HPFS, NTFS, VFAT), whose archivers write a name in the OEM code page.
    bool isFromDos() const { return host == 0 || host == 6 || host == 11 || host == 14; }
};

/// The facts of every entry, by the bytes of its name, from the central directory of a zip; zip64 included. Empty for
/// a file that is no zip or whose directory does not read, which the archive reader then reports. Reads the directory
/// only, in bounded steps: at most as many entries as a zip can list.
QHash<QByteArray, ZipNameFacts> readZipNameFacts(const QString& path);
