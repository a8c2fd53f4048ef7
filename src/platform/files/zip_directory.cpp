/*
 * Reads a zip's central directory straight from the file and collects the host system and the
 * UTF-8 flag by entry name. findDirectory() looks for the end record from the back of the file,
 * going on to the zip64 records when the ordinary fields are full; readZipNameFacts() then walks
 * the entry headers from the offset found. A read that comes up short gives an empty result, not a
 * partial one.
 */
#include "platform/files/zip_directory.h"

#include <QFile>
#include <QtEndian>
#include <optional>

namespace {

constexpr quint32 endSignature = 0x06054B50;
constexpr quint32 zip64EndSignature = 0x06064B50;
constexpr quint32 zip64LocatorSignature = 0x07064B50;
constexpr quint32 entrySignature = 0x02014B50;
constexpr qint64 endSize = 22;
constexpr qint64 zip64LocatorSize = 20;
constexpr qint64 zip64EndSize = 56;
constexpr qint64 entrySize = 46;
/// The end record is followed by a comment of at most 64 KiB.
constexpr qint64 endSearch = endSize + 0xFFFF;
/// More than any archive of ours holds, and few enough for memory.
constexpr quint64 mostEntries = 1'000'000;

// Checks no range, like the two below: the caller first makes sure that the block is long enough.
quint16 at16(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 at32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint64 at64(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint64>(bytes.constData() + offset);
}

// Gives all `size` bytes or none, so a caller need only test for empty. Where `size` may be 0, as
// for a name, it has to compare the sizes instead.
QByteArray readAt(QFile& file, qint64 offset, qint64 size)
{
    if (offset < 0 || !file.seek(offset))
        return {};
    QByteArray bytes = file.read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

struct Directory
{
    quint64 offset = 0;
    quint64 entries = 0;
};

std::optional<Directory> findDirectory(QFile& file)
{
    const qint64 size = file.size();
    const qint64 tailStart = std::max<qint64>(0, size - endSearch);
    const QByteArray tail = readAt(file, tailStart, size - tailStart);
    // Starts at the last place where a whole record fits and goes back over a possible comment.
    // For a file under 22 bytes `end` is negative at once.
    for (qsizetype end = tail.size() - endSize; end >= 0; --end) {
        if (at32(tail, end) != endSignature)
            continue;
        Directory directory{at32(tail, end + 16), at16(tail, end + 10)};
        // A field with all bits set means that the true value stands in the zip64 record. Its
        // locator lies directly before this end record and holds the record's offset at byte 8.
        if (directory.offset != 0xFFFFFFFF && directory.entries != 0xFFFF)
            return directory;
        const QByteArray locator = readAt(file, tailStart + end - zip64LocatorSize, zip64LocatorSize);
        if (locator.isEmpty() || at32(locator, 0) != zip64LocatorSignature)
            return std::nullopt;
        const QByteArray record = readAt(file, qint64(at64(locator, 8)), zip64EndSize);
        if (record.isEmpty() || at32(record, 0) != zip64EndSignature)
            return std::nullopt;
        return Directory{at64(record, 48), at64(record, 32)};
    }
    return std::nullopt;
}

} // namespace

QHash<QByteArray, ZipNameFacts> readZipNameFacts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Directory> directory = findDirectory(file);
    // Checked before the offset is turned into a signed number.
    if (!directory || directory->entries > mostEntries || directory->offset > quint64(file.size()))
        return {};
    QHash<QByteArray, ZipNameFacts> facts;
    qint64 offset = qint64(directory->offset);
    for (quint64 entry = 0; entry < directory->entries; ++entry) {
        const QByteArray header = readAt(file, offset, entrySize);
        if (header.isEmpty() || at32(header, 0) != entrySignature)
            return {};
        const quint16 nameSize = at16(header, 28);
        const QByteArray name = readAt(file, offset + entrySize, nameSize);
        if (name.size() != nameSize)
            return {};
        // The high byte of "version made by" is the host, so 0x031E gives 3. Of entries with the
        // same name the last one counts.
        facts.insert(name, {quint8(at16(header, 4) >> 8), (at16(header, 8) & 0x0800) != 0});
        // The name, the extra field and the comment follow the 46 fixed bytes: with lengths 8, 24
        // and 0 the next header is 78 bytes on.
        offset += entrySize + nameSize + at16(header, 30) + at16(header, 32);
    }
    return facts;
}
