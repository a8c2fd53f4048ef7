#include "platform/files/archive.h"

#include "platform/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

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

QString entryName(archive_entry* entry)
{
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    const char* raw = archive_entry_pathname(entry);
    return raw ? QString::fromLocal8Bit(raw) : QString();
}

void extractData(struct archive* reader, const QString& archivePath, const QString& target,
                 const ArchiveProgress& progress)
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
    QSaveFile output(archivePath);
    if (!output.open(QIODevice::WriteOnly))
        failWriting(archivePath, output.errorString());

    const Writer writer(archive_write_new(), archive_write_free);
    if (archive_write_set_format_7zip(writer.get()) != ARCHIVE_OK
        || archive_write_set_format_option(writer.get(), "7zip", "compression", "lzma1") != ARCHIVE_OK
        || archive_write_set_format_option(writer.get(), "7zip", "compression-level", "5") != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(writer.get(), 1) != ARCHIVE_OK
        || archive_write_open2(writer.get(), &output, nullptr, writeToFile, nullptr, nullptr) != ARCHIVE_OK)
        failWriting(archivePath, reason(writer.get()));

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
            failWriting(archivePath, reason(writer.get()));
        for (qint64 read, offset = 0; (read = file.read(block.data(), block.size())) > 0; offset += read) {
            if (member.adjust)
                member.adjust(block.data(), read, offset);
            if (archive_write_data(writer.get(), block.constData(), size_t(read)) != read)
                failWriting(archivePath, reason(writer.get()));
            if (progress)
                progress();
        }
        if (file.error() != QFile::NoError)
            failWriting(archivePath, QObject::tr("%1: %2").arg(member.path, file.errorString()));
    }
    // The 7z writer compresses into a work file and writes the archive only when it is closed.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        failWriting(archivePath, reason(writer.get()));
    if (!output.commit())
        failWriting(archivePath, output.errorString());
}

QStringList unpackArchive(const QString& archivePath, const QString& folder, const ArchiveProgress& progress)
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
    QStringList names;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            failReading(archivePath, reason(reader.get()));

        const QString name = relativeName(archivePath, entryName(entry));
        const auto type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR))
            failReading(archivePath, QObject::tr("\"%1\" не є звичайним файлом").arg(name));
        if (name.isEmpty())
            continue;
        if (type == AE_IFDIR) {
            target.mkpath(name);
            continue;
        }
        if (!target.mkpath(QFileInfo(name).path()))
            failReading(archivePath, QObject::tr("не вдалося створити каталог для %1").arg(name));
        extractData(reader.get(), archivePath, target.filePath(name), progress);
        names << name;
    }
    // A 7z archive keeps its list at the end, and one cut short reads as an empty one.
    if (names.isEmpty())
        failReading(archivePath, QObject::tr("архів порожній або пошкоджений"));
    return names;
}
