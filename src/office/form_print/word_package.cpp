/*
 * Reads a ZIP archive into memory part by part and writes such parts out as a new archive. Reading
 * starts from the end record, follows the central directory to each entry, and checks sizes,
 * signatures and checksum before a part is kept; any mismatch throws, so no half-read package
 * comes into being. Writing builds the whole archive in memory first and then hands it to the disk
 * in one step. The path that was read is remembered only to derive the output name.
 */
#include "office/form_print/word_package.h"

#include "platform/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <zlib.h>

namespace {

// What a template may hold at most. Real templates are a few hundred kilobytes; the bound is against archives that
// unpack into far more than they weigh, since a document part can cost forty times its size once read into a tree.
constexpr qint64 MaxPartSize = 4 << 20;
constexpr qint64 MaxPackageSize = 16 << 20;
constexpr int MaxParts = 10'000;

// ZIP numbers are little-endian, so 0x04034b50 stands in the file as the bytes 50 4b 03 04, which
// begin with "PK".
constexpr quint32 LocalHeader = 0x04034b50;
constexpr quint32 CentralHeader = 0x02014b50;
constexpr quint32 EndOfDirectory = 0x06054b50;

FileError broken(const QString& path)
{
    return FileError(QObject::tr("Файл %1 не є документом Word, або пошкоджений.").arg(path));
}

QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1 << 20), 'f', 1);
}

FileError tooLarge(const QString& path, const QString& part, qint64 size)
{
    if (part.isEmpty())
        return FileError(QObject::tr("Файл %1 завеликий для шаблону: %2 МБ, а допустимо не більше %3 МБ.")
                             .arg(path, mebibytes(size), mebibytes(MaxPackageSize)));
    return FileError(QObject::tr("Файл %1 завеликий для шаблону: його частина %2 має %3 МБ, а допустимо не більше "
                                 "%4 МБ.")
                         .arg(path, part, mebibytes(size), mebibytes(MaxPartSize)));
}

// Reads numbers and byte ranges with a bounds check on each access, so a bad offset in the archive
// ends in the error for a broken file. It keeps references, so the bytes and the path must outlive
// it.
class Reader
{
public:
    Reader(const QByteArray& bytes, const QString& path)
        : m_bytes(bytes)
        , m_path(path)
    {
    }

    quint32 u16(qint64 at) const { return quint32(byte(at)) | quint32(byte(at + 1)) << 8; }
    quint32 u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }
    QByteArray bytes(qint64 at, qint64 count) const
    {
        check(at, count);
        return m_bytes.mid(at, count);
    }

private:
    uchar byte(qint64 at) const
    {
        check(at, 1);
        return uchar(m_bytes[at]);
    }
    void check(qint64 at, qint64 count) const
    {
        // Offsets are sums of fields of at most 32 bits held in 64 bits, so the addition does not
        // overflow.
        if (at < 0 || count < 0 || at + count > m_bytes.size())
            throw broken(m_path);
    }

    const QByteArray& m_bytes;
    const QString& m_path;
};

// Unpacks into a buffer of exactly the claimed size and accepts nothing else. If 100 bytes are
// claimed, a stream of 150 runs out of room before its end, and one of 80 ends with the wrong
// total; both throw.
QByteArray inflated(const QByteArray& packed, qint64 size, const QString& path)
{
    QByteArray result(size, Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits select raw deflate data, since ZIP entries carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw broken(path);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.total_out == uLong(size);
    // The stream state is freed before the throw below, which would otherwise leak it.
    inflateEnd(&stream);
    if (!whole)
        throw broken(path);
    return result;
}

QByteArray deflated(const QByteArray& content)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the largest size the packed data can take, so a single call with
    // Z_FINISH is enough; the buffer is cut to the real length afterwards.
    QByteArray result(qsizetype(deflateBound(&stream, uLong(content.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    deflate(&stream, Z_FINISH);
    result.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result;
}

void put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xff)).append(char(value >> 8 & 0xff));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

/// A suite keeps "~lock." or ".~lock.<name>#" beside a file it has open.
bool isHeldOpen(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.path() + '/';
    if (QFileInfo::exists(folder + ".~lock." + file.fileName() + '#')
        || QFileInfo::exists(folder + "~$" + file.fileName()))
        return true;
    // Append mode keeps the content of an existing file, which plain WriteOnly would empty. A file
    // that does not exist is created empty by this.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    return false;
}

} // namespace

WordPackage::WordPackage(const QString& path)
    : m_fileName(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QObject::tr("Не вдається відкрити файл %1: %2").arg(path, file.errorString()));
    // The size is tested before readAll(), so an oversized file is never loaded.
    if (file.size() > MaxPackageSize)
        throw tooLarge(path, {}, file.size());
    const QByteArray bytes = file.readAll();
    const Reader read(bytes, path);

    // The end record stands last, followed at most by a comment of up to 65,535 bytes.
    qint64 end = bytes.size() - 22;
    // The end record is at least 22 bytes long. For a file of 10 bytes `end` is -12 and `lowest`
    // is 0, so the loop reads nothing and the file is rejected below.
    const qint64 lowest = qMax<qint64>(0, end - 0xffff);
    while (end >= lowest && read.u32(end) != EndOfDirectory)
        --end;
    if (end < lowest)
        throw broken(path);
    const int count = int(read.u16(end + 10));
    qint64 at = read.u32(end + 16);
    // ZIP64 archives put 0xffff or 0xffffffff here and keep the real values in another record;
    // they are refused.
    if (count > MaxParts || read.u16(end + 10) == 0xffff || read.u32(end + 16) == 0xffffffff)
        throw broken(path);

    qint64 total = 0;
    for (int i = 0; i < count; ++i) {
        if (read.u32(at) != CentralHeader)
            throw broken(path);
        const quint32 method = read.u16(at + 10);
        const quint32 crc = read.u32(at + 16);
        const qint64 packedSize = read.u32(at + 20);
        const qint64 size = read.u32(at + 24);
        const qint64 nameLength = read.u16(at + 28);
        const qint64 skipped = nameLength + read.u16(at + 30) + read.u16(at + 32);
        const qint64 local = read.u32(at + 42);
        const QString name = QString::fromUtf8(read.bytes(at + 46, nameLength));
        // A directory entry has 46 fixed bytes, then name, extra field and comment. For
        // "word/document.xml" with neither of the last two, the next entry is 46 + 17 = 63 bytes
        // on.
        at += 46 + skipped;

        // The sizes are those the directory claims; inflating checks that the part holds no more.
        total += size;
        // Both limits must be tested before inflated() runs, because it allocates the claimed size
        // at once.
        if (size > MaxPartSize)
            throw tooLarge(path, name, size);
        if (total > MaxPackageSize)
            throw tooLarge(path, {}, total);
        if (read.u32(local) != LocalHeader)
            throw broken(path);
        // The local header's own sizes may be 0, followed by a data descriptor: only its name and extra
        // lengths are taken from it.
        const qint64 data = local + 30 + read.u16(local + 26) + read.u16(local + 28);
        const QByteArray packed = read.bytes(data, packedSize);
        // Method 0 is stored and 8 is deflated. Other methods, and a stored part whose two sizes
        // differ, count as broken.
        QByteArray content;
        if (method == 0 && packedSize == size)
            content = packed;
        else if (method == 8)
            content = inflated(packed, size, path);
        else
            throw broken(path);
        // The checksum covers the unpacked content, so it can only be tested here.
        if (crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())) != crc)
            throw broken(path);
        m_parts.push_back({name, content});
    }
}

QStringList WordPackage::partNames() const
{
    QStringList names;
    for (const auto& part : m_parts)
        names.append(part.name);
    return names;
}

// The first match wins if two parts have names that differ only in case.
WordPackage::Part* WordPackage::find(const QString& name)
{
    for (auto& part : m_parts)
        if (part.name.compare(name, Qt::CaseInsensitive) == 0)
            return &part;
    return nullptr;
}

const QByteArray* WordPackage::part(const QString& name) const
{
    // The cast only lets the const method share the lookup, which changes nothing. The pointer
    // returned stays valid as long as the package does, since no parts are added after
    // construction, but setPart() changes what it points to.
    const auto* found = const_cast<WordPackage*>(this)->find(name);
    return found ? &found->content : nullptr;
}

void WordPackage::setPart(const QString& name, const QByteArray& content)
{
    // An unknown name is ignored without an error, so a caller that needs the part must check for
    // it first.
    if (auto* found = find(name))
        found->content = content;
}

void WordPackage::save(const QString& path) const
{
    QList<QPair<QString, QByteArray>> parts;
    for (const auto& part : m_parts)
        parts.append({part.name, part.content});
    write(path, parts);
}

// Collects the entries in `out` and, in step with them, their directory records in `directory`,
// which can only be appended once all entries are in place. The fixed fields must keep the widths
// the constructor relies on: 30 bytes for a local header, 46 for a directory record and 22 for the
// end record.
void WordPackage::write(const QString& path, const QList<QPair<QString, QByteArray>>& parts)
{
    QByteArray out;
    QByteArray directory;
    // 1 January 2000, midnight: the time does not matter to any reader, and a fixed one keeps saves alike.
    constexpr quint32 dosDate = (20 << 9) | (1 << 5) | 1;
    for (const auto& [partName, content] : parts) {
        const QByteArray name = partName.toUtf8();
        const QByteArray packed = deflated(content);
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size()));
        // Taken before the header is written, since the directory must point to the start of the
        // entry.
        const quint32 offset = quint32(out.size());

        put32(out, LocalHeader);
        put16(out, 20);
        put16(out, 0x0800); // names in UTF-8
        put16(out, 8);
        put16(out, 0);
        put16(out, dosDate);
        put32(out, crc);
        put32(out, quint32(packed.size()));
        put32(out, quint32(content.size()));
        put16(out, quint32(name.size()));
        put16(out, 0);
        out.append(name).append(packed);

        put32(directory, CentralHeader);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0x0800);
        put16(directory, 8);
        put16(directory, 0);
        put16(directory, dosDate);
        put32(directory, crc);
        put32(directory, quint32(packed.size()));
        put32(directory, quint32(content.size()));
        put16(directory, quint32(name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory.append(name);
    }
    // The end record needs the place where the directory begins, so it is noted before the append.
    const quint32 directoryAt = quint32(out.size());
    out.append(directory);
    put32(out, EndOfDirectory);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(parts.size()));
    put16(out, quint32(parts.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);

    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure at any
    // of these steps leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        throw FileError(QObject::tr("Не вдається записати файл %1: %2").arg(path, file.errorString()));
}

QString WordPackage::MakeOutputName(const QString& folder) const
{
    const QFileInfo source(m_fileName);
    // Only the last extension is split off: "form.v2.dotx" gives the base "form.v2" and, for k =
    // 1, the name "form.v2_1.dotx".
    const QString base = QDir(folder).filePath(source.completeBaseName());
    const QString suffix = source.suffix().isEmpty() ? QString() : '.' + source.suffix();
    QString candidate;
    for (int k = 0; k <= 9; ++k) {
        candidate = k == 0 ? base + suffix : base + '_' + QString::number(k) + suffix;
        if (!isHeldOpen(candidate))
            return candidate;
    }
    return candidate;
}
