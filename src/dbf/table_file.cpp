/*
 * Keeps a table's file locked while it is in use and builds the new contents in a copy beside it,
 * which then takes the file's place. open() or openToRewrite() has to come first: they lock
 * through lock() and, for writing, create the copy that replace() fills and commits. release()
 * drops the copy and closes the locked file. Qt reports file errors by return values and error
 * states; the code here turns them into Error.
 */
#include "dbf/table_file.h"

#include "dbf/error.h"
#include "platform/files/file_io.h"
#include "platform/files/file_lock.h"

#include <QDir>
#include <QFileInfo>

namespace dbf {

namespace {

// readAll() returns what it got even when reading stopped early, so the error state is checked
// before the bytes are handed on. Running out of memory becomes an Error as well, so callers have
// one kind of failure to handle.
QByteArray readWhole(QFile& file)
{
    try {
        QByteArray contents = file.readAll();
        if (file.error() != QFile::NoError)
            throw Error(file.errorString());
        return contents;
    } catch (const std::bad_alloc&) {
        throw Error(QObject::tr("файл завеликий"));
    }
}

void openAside(QSaveFile& copy)
{
    if (!copy.open(QIODevice::WriteOnly))
        throw Error(copy.errorString());
}

void commit(QSaveFile& copy)
{
    if (!copy.commit())
        throw Error(copy.errorString());
}

} // namespace

// m_locked is built from m_path, so m_path has to stay declared before it in the class.
TableFile::TableFile(const QString& path)
    : m_path(resolvePath(path))
    , m_locked(m_path)
{
}

QString TableFile::name() const
{
    return QFileInfo(m_path).fileName();
}

QFile& TableFile::open(bool exclusive)
{
    // The lock comes before the copy, so a table that is refused leaves no temporary file beside
    // it.
    lock(exclusive);
    if (exclusive)
        openAside(m_copy.emplace(m_path));
    return m_locked;
}

void TableFile::openToRewrite()
{
    // Only an existing file is locked, because lock() refuses a missing one, and here the table
    // may be about to be created.
    if (QFileInfo(m_path).isFile())
        lock(true);
    openAside(m_copy.emplace(m_path));
}

QByteArray TableFile::readMemos() const
{
    QFile source(memoPath());
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly))
        throw Error(QObject::tr("не вдається відкрити файл приміток %1").arg(QFileInfo(source).fileName()));
    return readWhole(source);
}

void TableFile::replace(const Header& header, const RecordStore& records, const std::optional<MemoFile>& memos)
{
    // value() throws std::bad_optional_access when the table was not opened for writing.
    QSaveFile& copy = m_copy.value();
    copy.write(header.serialize());
    records.writeTo(copy);
    copy.write(&Header::endOfFile, 1);
    // A full disk has to show before the memos are replaced.
    if (!copy.flush() || copy.error() != QFile::NoError)
        throw Error(copy.errorString());
    // The memos are committed while the table's copy is still pending: if this step throws, the
    // old table stays in place.
    if (memos) {
        QSaveFile memoCopy(memoPath());
        openAside(memoCopy);
        memoCopy.write(memos->contents());
        commit(memoCopy);
    }
    commit(copy);
}

void TableFile::release()
{
    // A QSaveFile destroyed without commit() discards its temporary file and leaves the target
    // untouched.
    m_copy.reset();
    m_locked.close();
}

void TableFile::lock(bool exclusive)
{
    if (!QFileInfo(m_path).isFile())
        throw Error(QObject::tr("файл не знайдено"));
    if (exclusive && isReadOnlyFile(m_path))
        throw Error(QObject::tr("файл має атрибут \"тільки для читання\""));
    // ExistingOnly keeps ReadWrite from creating an empty file if the table vanished after the
    // check above.
    if (!m_locked.open(exclusive ? QIODevice::ReadWrite | QIODevice::ExistingOnly : QIODevice::ReadOnly))
        throw Error(m_locked.errorString());
    if (!tryLockFile(m_locked, exclusive ? FileLock::Exclusive : FileLock::Shared))
        throw Error(QObject::tr("файл використовується іншим користувачем"));
}

QString TableFile::memoPath() const
{
    // completeBaseName() cuts only the last suffix: for "a.b.dbf" the memo file is "a.b.dbt".
    const QFileInfo info(m_path);
    return resolvePath(info.dir().filePath(info.completeBaseName() + ".dbt"));
}

} // namespace dbf
