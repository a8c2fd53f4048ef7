#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <memory>

class QIODevice;

namespace dbf {

/// The records of a table, read from its file through a window of a few hundred kilobytes, so that a table of any
/// size costs the same memory. The table's own file is only ever read: the first change copies its records to a
/// scratch file in the system's temporary folder, which holds them from then on and is dropped with the store (on Linux
/// it has no name, so that not even a killed run leaves it behind).
///
/// A record's bytes stay valid until another record is asked for. Failures of the disk throw Error.
class RecordStore
{
public:
    RecordStore() = default;
    /// Reads the records that stand in the file from the offset on; without a path the store starts empty.
    RecordStore(int recordSize, const QString& path = {}, qint64 offset = 0, int count = 0);
    RecordStore(RecordStore&&) noexcept;
    RecordStore& operator=(RecordStore&&) noexcept;
    ~RecordStore();

    int count() const { return m_count; }
    int recordSize() const { return m_recordSize; }
    const char* operator[](int record) const;
    /// The record's bytes, for the caller to change.
    char* change(int record);
    /// A new last record, for the caller to fill.
    char* append();
    /// Drops the records whose first byte is the flag; true when there were any.
    bool removeFlagged(char flag);
    /// The device keeps its own failures; a failure to read the records throws.
    void writeTo(QIODevice& device) const;

private:
    /// The records of the window hold the one asked for.
    void load(int record) const;
    void flush() const;
    void useScratch();
    QFile& source() const;
    qint64 positionOf(int record) const;

    int m_recordSize = 0;
    int m_count = 0;
    std::unique_ptr<QFile> m_file;
    qint64 m_offset = 0;
    std::unique_ptr<QTemporaryFile> m_scratch;

    /// Records [m_first, m_first + m_loaded) of the source, changed when dirty.
    mutable QByteArray m_window;
    mutable int m_first = 0;
    mutable int m_loaded = 0;
    mutable bool m_dirty = false;
};

} // namespace dbf
