/*
 * Serves fixed-size records through one window of memory that lies over either the table's file or
 * a scratch file. Reading loads the window that holds the record; changing first moves the store
 * to the scratch file, then marks the window dirty. A dirty window must be flushed before it moves
 * and before the file is read around it, as removeFlagged and writeTo do. source and positionOf
 * both switch on m_scratch, so file and offset stay in step.
 */
#include "dbf/record_store.h"

#include "dbf/error.h"

#include <QObject>

#include <algorithm>

namespace dbf {

namespace {

constexpr qint64 windowBytes = 256 << 10;
constexpr qint64 copyBytes = 1 << 20;

[[noreturn]] void failOn(const QFile& file)
{
    throw Error(file.errorString().isEmpty() ? QObject::tr("файл неповний") : file.errorString());
}

void readAt(QFile& file, qint64 position, char* into, qint64 size)
{
    if (!file.seek(position) || file.read(into, size) != size)
        failOn(file);
}

void writeAt(QFile& file, qint64 position, const char* from, qint64 size)
{
    if (!file.seek(position) || file.write(from, size) != size)
        failOn(file);
}

} // namespace

RecordStore::RecordStore(int recordSize, const QString& path, qint64 offset, int count)
    : m_recordSize(recordSize)
    , m_count(count)
    , m_offset(offset)
{
    // A whole number of records, at least one even if it is larger than windowBytes. Records of
    // 100 bytes give 2621 of them, or 262100 bytes.
    m_window.resize(std::max<qint64>(1, windowBytes / recordSize) * recordSize);
    if (path.isEmpty()) {
        useScratch();
        return;
    }
    // A handle of our own, so that the lock on the table's file stays with the table.
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly))
        failOn(*m_file);
}

RecordStore::RecordStore(RecordStore&&) noexcept = default;
RecordStore& RecordStore::operator=(RecordStore&&) noexcept = default;
RecordStore::~RecordStore() = default;

const char* RecordStore::operator[](int record) const
{
    load(record);
    return m_window.constData() + qint64(record - m_first) * m_recordSize;
}

char* RecordStore::change(int record)
{
    // Comes before the window is marked dirty, since flush writes to the scratch file only.
    useScratch();
    load(record);
    m_dirty = true;
    return m_window.data() + qint64(record - m_first) * m_recordSize;
}

char* RecordStore::append()
{
    useScratch();
    const int record = m_count;
    const int capacity = int(m_window.size() / m_recordSize);
    // The new record must directly follow the loaded ones, because flush writes the window as a
    // single run. If it does not, its window is loaded up to that point: with a capacity of 2621,
    // record 3000 first brings in the 379 records from 2621 on.
    if (record < m_first || record >= m_first + capacity || m_first + m_loaded != record) {
        flush();
        m_first = record - record % capacity;
        m_loaded = record - m_first;
        readAt(source(), positionOf(m_first), m_window.data(), qint64(m_loaded) * m_recordSize);
    }
    // The new bytes still hold whatever the window had there, so the caller must fill the whole
    // record.
    ++m_loaded;
    ++m_count;
    m_dirty = true;
    return m_window.data() + qint64(record - m_first) * m_recordSize;
}

bool RecordStore::removeFlagged(char flag)
{
    // Looking for the first flagged record only reads, so a store without any is not copied to a
    // scratch file.
    int kept = 0;
    while (kept < m_count && *(*this)[kept] != flag)
        ++kept;
    if (kept == m_count)
        return false;

    useScratch();
    // The loop below reads the file directly, so changes must be there first. The window is then
    // emptied, as its records are about to move.
    flush();
    m_loaded = 0;
    // Each record moves towards the start, never over one that is still to be read.
    QByteArray chunk(std::max<qint64>(1, copyBytes / m_recordSize) * m_recordSize, Qt::Uninitialized);
    const int chunkRecords = int(chunk.size() / m_recordSize);
    for (int first = kept; first < m_count; first += chunkRecords) {
        const int records = std::min(chunkRecords, m_count - first);
        readAt(*m_scratch, positionOf(first), chunk.data(), qint64(records) * m_recordSize);
        int keptHere = 0;
        for (int record = 0; record < records; ++record) {
            const char* bytes = chunk.constData() + qint64(record) * m_recordSize;
            // Kept records close up inside the chunk before it is written: of five with the second
            // and fourth flagged, the first, third and fifth end up side by side.
            if (*bytes != flag)
                std::copy_n(bytes, m_recordSize, chunk.data() + qint64(keptHere++) * m_recordSize);
        }
        writeAt(*m_scratch, positionOf(kept), chunk.constData(), qint64(keptHere) * m_recordSize);
        kept += keptHere;
    }
    m_count = kept;
    if (!m_scratch->resize(positionOf(m_count)))
        failOn(*m_scratch);
    return true;
}

void RecordStore::writeTo(QIODevice& device) const
{
    // The chunks come from the file and not from the window, whose changes would otherwise be
    // missing.
    flush();
    QByteArray chunk(std::max<qint64>(1, copyBytes / m_recordSize) * m_recordSize, Qt::Uninitialized);
    const int chunkRecords = int(chunk.size() / m_recordSize);
    for (int first = 0; first < m_count; first += chunkRecords) {
        const qint64 size = qint64(std::min(chunkRecords, m_count - first)) * m_recordSize;
        readAt(source(), positionOf(first), chunk.data(), size);
        device.write(chunk.constData(), size);
    }
}

void RecordStore::load(int record) const
{
    if (record >= m_first && record < m_first + m_loaded)
        return;
    // Must run before m_first changes, as it writes the old window to its old place.
    flush();
    const int capacity = int(m_window.size() / m_recordSize);
    // Windows start at multiples of the capacity: with 2621, record 5000 loads from 2621 on. The
    // last one may be shorter.
    m_first = record - record % capacity;
    m_loaded = std::min(capacity, m_count - m_first);
    readAt(source(), positionOf(m_first), m_window.data(), qint64(m_loaded) * m_recordSize);
}

void RecordStore::flush() const
{
    if (!m_dirty)
        return;
    writeAt(*m_scratch, positionOf(m_first), m_window.constData(), qint64(m_loaded) * m_recordSize);
    m_dirty = false;
}

void RecordStore::useScratch()
{
    if (m_scratch)
        return;
    m_scratch = std::make_unique<QTemporaryFile>();
    if (!m_scratch->open())
        throw Error(QObject::tr("не вдається створити тимчасовий файл: %1").arg(m_scratch->errorString()));
    if (!m_file)
        return;

    // m_scratch is already set, so positionOf would give scratch positions; the source offset is
    // therefore added by hand. Only m_count records are copied, without the header or anything
    // after them.
    QByteArray chunk(copyBytes, Qt::Uninitialized);
    const qint64 size = qint64(m_count) * m_recordSize;
    for (qint64 done = 0; done < size; done += chunk.size()) {
        const qint64 part = std::min<qint64>(chunk.size(), size - done);
        readAt(*m_file, m_offset + done, chunk.data(), part);
        writeAt(*m_scratch, done, chunk.constData(), part);
    }
    // From here on source() uses the scratch file, and the table's file is no longer needed.
    m_file.reset();
}

QFile& RecordStore::source() const
{
    return m_scratch ? *m_scratch : *m_file;
}

qint64 RecordStore::positionOf(int record) const
{
    return (m_scratch ? 0 : m_offset) + qint64(record) * m_recordSize;
}

} // namespace dbf
