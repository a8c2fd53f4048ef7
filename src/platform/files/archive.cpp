#include "platform/files/archive.h"

#include "platform/files/file_io.h"
#include "platform/files/zip_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QStringDecoder>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <memory>
#include <optional>

namespace {

constexpr qint64 blockSize = archiveBlockSize;

using Reader = std::unique_ptr<struct archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<struct archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

QString reason(struct archive* archive)
{
    const char* text = archive_error_string(archive);
    return text ? QString::fromLocal8Bit(text) : QObject::tr("невідома помилка");
}

[[noreturn]] void failWriting(const QString& path, const QString& why)
{
    throw FileError(QObject::tr("Не вдалося записати архів %1: %2").arg(path, why));
}

[[noreturn]] void failReading(const QString& path, const QString& why)
{
    throw FileError(QObject::tr("Не вдалося розпакувати архів %1: %2").arg(path, why));
}

/// A failure of the writer, in words: a full disk names the folder that has no room, the archive's own or the one of
/// the work file that the 7z writer compresses into.
[[noreturn]] void failWriting(const QString& path, struct archive* writer, const QSaveFile& output)
{
    QString full;
    const QString folder = QFileInfo(path).absolutePath();
    // The file device does not always tell a full disk from another failure of a write.
    if (output.error() == QFileDevice::ResourceError
        || (output.error() != QFileDevice::NoError && QStorageInfo(folder).bytesAvailable() < blockSize))
        full = folder;
    else if (archive_errno(writer) == ENOSPC)
        full = QDir::tempPath();
    if (!full.isEmpty())
        failWriting(path, QObject::tr("на диску немає місця в каталозі %1 (вільно %2 МБ)")
                              .arg(QDir::toNativeSeparators(full))
                              .arg(QStorageInfo(full).bytesAvailable() >> 20));
    failWriting(path, output.error() != QFileDevice::NoError ? output.errorString() : reason(writer));
}

la_ssize_t writeToFile(struct archive*, void* file, const void* bytes, size_t size)
{
    return static_cast<QSaveFile*>(file)->write(static_cast<const char*>(bytes), qint64(size));
}

/// The name of an entry as a relative path below the folder, or empty for the folder itself. Archives made elsewhere
/// separate with backslashes; a name that would reach outside the folder is refused.
QString relativeName(const QString& archivePath, QString name)
{
    name.replace(u'\\', u'/');
    const bool isAbsolute = name.startsWith(u'/') || (name.size() > 1 && name[1] == u':');
    QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (isAbsolute || parts.contains(QStringLiteral("..")))
        failReading(archivePath, QObject::tr("шлях \"%1\" виходить за межі каталогу").arg(name));
    return parts.join(u'/');
}

/// The name of an entry. 7z and rar names, and zip names with the UTF-8 flag, come as UTF-8. A zip name without the
/// flag is in the OEM code page (CP866 here) when a DOS, OS/2 or Windows archiver wrote it, whatever its bytes; one
/// from elsewhere is UTF-8 when it reads as UTF-8, as the Unix tools write it, and else in that code page too.
QString entryName(archive_entry* entry, const QHash<QByteArray, ZipNameFacts>& zipFacts)
{
    const char* raw = archive_entry_pathname(entry);
    if (!raw) {
        const char* utf8 = archive_entry_pathname_utf8(entry);
        return utf8 ? QString::fromUtf8(utf8) : QString();
    }
    const QByteArray bytes(raw);
    const auto facts = zipFacts.constFind(bytes);
    if (facts != zipFacts.cend() && !facts->utf8 && facts->isFromDos())
        return QStringDecoder("IBM866").decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString name = utf8(bytes);
    return utf8.hasError() ? QStringDecoder("IBM866").decode(bytes) : name;
}

/// Two entries that would be one file: the same name, or names that differ only by case, which meet in one file
/// wherever files are found without regard to case, as this program finds them.
class EntryNames
{
public:
    explicit EntryNames(const QString& archivePath)
        : m_archivePath(archivePath)
    {
    }

    void add(const QString& name)
    {
        const QString key = name.toCaseFolded();
        const auto earlier = m_names.constFind(key);
        if (earlier == m_names.cend()) {
            m_names.insert(key, name);
            return;
        }
        if (*earlier == name)
            failReading(m_archivePath, QObject::tr("у ньому два файли з іменем \"%1\"").arg(name));
        failReading(m_archivePath,
                    QObject::tr("у ньому файли \"%1\" і \"%2\", імена яких різняться лише великими й малими літерами")
                        .arg(*earlier, name));
    }

private:
    QString m_archivePath;
    QHash<QString, QString> m_names;
};

/// What is left to write. The free space is taken once, less a margin that keeps the disk usable for the
/// database's own work; a file written meanwhile by somebody else only makes the disk fill sooner, which writing
/// reports. Where an expansion is given, the archive may unpack to at most that many times its own size.
class WriteBound
{
public:
    /// The archive is named as the caller gave it, for the messages, and measured where it was found.
    WriteBound(const QString& archivePath, const QString& foundPath, const QString& folder, qint64 ceiling,
               int expansion)
        : m_archivePath(archivePath)
    {
        const QStorageInfo disk(folder);
        const qint64 free = disk.isValid() ? disk.bytesAvailable() - freeSpaceMargin : ceiling;
        m_byDisk = free < ceiling;
        m_left = std::max<qint64>(std::min(free, ceiling), 0);
        if (expansion > 0) {
            m_archiveSize = QFileInfo(foundPath).size();
            m_expansion = expansion;
            if (m_archiveSize < m_left / expansion) {
                m_left = m_archiveSize * expansion;
                m_byExpansion = true;
            }
        }
    }

    /// Refuses an entry that says it is larger than what is left, before any of it is written.
    void admit(const QString& name, qint64 declaredSize) const
    {
        if (declaredSize > m_left)
            refuse(name);
    }

    void take(const QString& name, qint64 bytes)
    {
        if (bytes > m_left)
            refuse(name);
        m_left -= bytes;
    }

private:
    static constexpr qint64 freeSpaceMargin = qint64(256) << 20;

    [[noreturn]] void refuse(const QString& name) const
    {
        if (m_byExpansion)
            failReading(m_archivePath,
                        QObject::tr("він розпаковується у понад %1 разів більше місця, ніж займає сам (%2 байт; файл "
                                    "\"%3\"): база даних програми так не стискається, тож архів пошкоджений або "
                                    "підроблений")
                            .arg(m_expansion)
                            .arg(m_archiveSize)
                            .arg(name));
        failReading(m_archivePath, m_byDisk
                                       ? QObject::tr("файл \"%1\" розпаковується у більше місця, ніж є вільного на "
                                                     "диску (із запасом %2 МБ для роботи бази даних)")
                                             .arg(name)
                                             .arg(freeSpaceMargin >> 20)
                                       : QObject::tr("файл \"%1\" розпаковується у більше місця, ніж дозволено "
                                                     "для такого архіву")
                                             .arg(name));
    }

    QString m_archivePath;
    qint64 m_left = 0;
    bool m_byDisk = false;
    bool m_byExpansion = false;
    qint64 m_archiveSize = 0;
    int m_expansion = 0;
};

void extractData(struct archive* reader, const QString& archivePath, const QString& name, const QString& target,
                 WriteBound& bound, const ArchiveProgress& progress)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        failReading(archivePath, file.errorString());
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const la_ssize_t read = archive_read_data(reader, block.data(), size_t(block.size()));
        if (read < 0)
            failReading(archivePath, reason(reader));
        if (read == 0)
            break;
        // Counted before it is written: the sizes an archive declares are not to be trusted.
        bound.take(name, read);
        if (file.write(block.constData(), read) != read)
            failReading(archivePath, file.errorString());
        if (progress)
            progress();
    }
    if (!file.flush())
        failReading(archivePath, file.errorString());
}

} // namespace

void packArchive(const QString& archivePath, const QList<ArchiveMember>& members, const ArchiveProgress& progress)
{
    // An archive of the name in another case is the one replaced, as it is the one any later look-up finds.
    QSaveFile output(resolvePath(archivePath));
    if (!output.open(QIODevice::WriteOnly))
        failWriting(archivePath, output.errorString());

    const Writer writer(archive_write_new(), archive_write_free);
    if (archive_write_set_format_7zip(writer.get()) != ARCHIVE_OK
        || archive_write_set_format_option(writer.get(), "7zip", "compression", "lzma1") != ARCHIVE_OK
        // Level 3 keeps the encoder to a 4 MiB dictionary with a hash chain, some 32 MiB, where the normal level 5
        // takes three times as much; the monthly archive packs beside the open windows.
        || archive_write_set_format_option(writer.get(), "7zip", "compression-level", "3") != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(writer.get(), 1) != ARCHIVE_OK
        || archive_write_open2(writer.get(), &output, nullptr, writeToFile, nullptr, nullptr) != ARCHIVE_OK)
        failWriting(archivePath, writer.get(), output);

    QByteArray block(blockSize, Qt::Uninitialized);
    for (const ArchiveMember& member : members) {
        QFile file(resolvePath(member.path));
        if (!file.open(QIODevice::ReadOnly))
            failWriting(archivePath, QObject::tr("%1: %2").arg(member.path, file.errorString()));
        const Entry entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), member.name.toUtf8().constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), file.size());
        archive_entry_set_mtime(entry.get(), QFileInfo(file).lastModified().toSecsSinceEpoch(), 0);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
            failWriting(archivePath, writer.get(), output);
        for (qint64 read, offset = 0; (read = file.read(block.data(), block.size())) > 0; offset += read) {
            if (member.adjust)
                member.adjust(block.data(), read, offset);
            if (archive_write_data(writer.get(), block.constData(), size_t(read)) != read)
                failWriting(archivePath, writer.get(), output);
            if (progress)
                progress();
        }
        if (file.error() != QFile::NoError)
            failWriting(archivePath, QObject::tr("%1: %2").arg(member.path, file.errorString()));
    }
    // The 7z writer compresses into a work file and writes the archive only when it is closed.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        failWriting(archivePath, writer.get(), output);
    if (!output.commit())
        failWriting(archivePath, writer.get(), output);
}

QStringList unpackArchive(const QString& archivePath, const QString& folder, const ArchiveProgress& progress,
                          qint64 ceiling, int expansion)
{
    const QString path = resolvePath(archivePath);
    const Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(reader.get());
    archive_read_support_format_zip(reader.get());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    archive_read_support_filter_all(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), size_t(blockSize)) != ARCHIVE_OK)
        failReading(archivePath, reason(reader.get()));

    const QDir target(folder);
    WriteBound bound(archivePath, path, folder, ceiling, expansion);
    EntryNames entryNames(archivePath);
    std::optional<QHash<QByteArray, ZipNameFacts>> zipFacts;
    QStringList names;
    QStringList written;
    QStringList folders;
    // Nothing of a refused archive stays: the files it wrote are removed, and the folders of its names once empty.
    auto removeWritten = qScopeGuard([&] {
        for (const QString& name : std::as_const(written))
            QFile::remove(target.filePath(name));
        for (const QString& name : std::as_const(folders)) {
            for (QString path = name; path != u'.' && !path.isEmpty() && target.rmdir(path);)
                path = QFileInfo(path).path();
        }
    });
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            failReading(archivePath, reason(reader.get()));

        if (!zipFacts) {
            const bool isZip = (archive_format(reader.get()) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
            zipFacts = isZip ? readZipNameFacts(path) : QHash<QByteArray, ZipNameFacts>();
        }
        const QString name = relativeName(archivePath, entryName(entry, *zipFacts));
        const auto type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR))
            failReading(archivePath, QObject::tr("\"%1\" не є звичайним файлом").arg(name));
        if (name.isEmpty())
            continue;
        if (type == AE_IFDIR) {
            target.mkpath(name);
            folders << name;
            continue;
        }
        entryNames.add(name);
        if (archive_entry_size_is_set(entry))
            bound.admit(name, archive_entry_size(entry));
        folders << QFileInfo(name).path();
        if (!target.mkpath(QFileInfo(name).path()))
            failReading(archivePath, QObject::tr("не вдалося створити каталог для %1").arg(name));
        written << name;
        extractData(reader.get(), archivePath, name, target.filePath(name), bound, progress);
        names << name;
    }
    // A 7z archive keeps its list at the end, and one cut short reads as an empty one.
    if (names.isEmpty())
        failReading(archivePath, QObject::tr("архів порожній або пошкоджений"));
    removeWritten.dismiss();
    return names;
}
