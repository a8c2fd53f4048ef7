/*
 * Reads and writes whole files, over a layer of path handling and POSIX calls. Reading and writing
 * first pass the path through resolvePath, so a name in the wrong case still finds its file, and a
 * failure is thrown as a FileError that names the path as the caller gave it. The line functions
 * sit on top of the byte functions and leave the character set to encodeText and decodeText.
 * replaceFile and fileIdentity take the path literally and report through their return value
 * instead.
 */
#include "platform/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code syncPath(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return {errno, std::system_category()};
    const int result = ::fsync(descriptor);
    // Kept before the close, which may set errno itself.
    const int error = errno;
    ::close(descriptor);
    return result == 0 ? std::error_code() : std::error_code(error, std::system_category());
}

} // namespace

QString resolvePath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // A trailing slash would leave an empty name to look up, so it is taken off for the search and
    // put back.
    if (path.endsWith(u'/'))
        return resolvePath(path.chopped(1)) + u'/';

    // The folder is put right first, since it can be listed only under its real name. The
    // recursion ends at a path that exists or is empty; for a bare name the folder is empty and
    // the current directory is listed.
    const QString folder = resolvePath(path.left(slash + 1));
    const QString name = path.mid(slash + 1);
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return folder + name;
}

std::error_code replaceFile(const QString& from, const QString& to)
{
    if (const std::error_code error = syncPath(from, O_RDONLY))
        return error;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return {errno, std::system_category()};
    // A rename changes the folder's entries, so the folder has to be synced too. An error from
    // here comes after the rename has taken place.
    return syncPath(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY);
}

QString fileIdentity(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

bool fileExists(const QString& path)
{
    return QFileInfo(resolvePath(path)).isFile();
}

QByteArray readFile(const QString& path)
{
    QFile file(resolvePath(path));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw FileError(QObject::tr("Не вдалося прочитати файл %1: %2").arg(path, file.errorString()));
    return bytes;
}

void writeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(resolvePath(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        throw FileError(QObject::tr("Не вдалося записати файл %1: %2").arg(path, file.errorString()));
}

QStringList readLines(const QString& path, TextEncoding encoding)
{
    QStringList lines = decodeText(readFile(path), encoding).replace("\r\n", "\n").split(u'\n');
    // The text after the final break is no line of its own: "a\nb\n" splits into a, b and an empty
    // string. An empty file gives no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    // Encoded a batch of lines at a time, so that a long file costs little more than its bytes. A batch ends with a
    // line's break, so no CR LF is ever cut in two.
    constexpr qsizetype batchCharacters = 1 << 20;
    // What an empty text encodes to stands once at the head of the file; its length is cut from
    // the front of each encoded batch.
    QByteArray bytes = encodeText({}, encoding);
    const qsizetype signature = bytes.size();
    QString batch;
    const auto encodeBatch = [&] {
        // CR LF is first brought down to LF, so that a break already in the text does not become
        // CR CR LF.
        bytes +=
            QByteArrayView(encodeText(batch.replace("\r\n", "\n").replace("\n", "\r\n"), encoding)).sliced(signature);
        batch.clear();
    };
    for (const QString& line : lines) {
        batch += line;
        batch += u'\n';
        if (batch.size() >= batchCharacters)
            encodeBatch();
    }
    encodeBatch();
    writeFile(path, bytes);
}
