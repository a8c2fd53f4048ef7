#pragma once

#include <QByteArray>

#include <deque>
#include <vector>

class QIODevice;

namespace dbf {

/// The records of a table in memory. Their bytes never move, so neither adding nor packing copies a large table.
class RecordStore
{
public:
    RecordStore() = default;
    /// Takes the records that stand in the file's contents from the offset on.
    RecordStore(int recordSize, QByteArray file = {}, int offset = 0, int count = 0);

    int count() const { return int(m_records.size()); }
    int recordSize() const { return m_recordSize; }
    char* operator[](int record) const { return m_records[record]; }

    /// A new last record, for the caller to fill.
    char* append();
    /// Drops the records whose first byte is the flag; true when there were any.
    bool removeFlagged(char flag);
    /// The device keeps any failure.
    void writeTo(QIODevice& device) const;

private:
    int m_recordSize = 0;
    std::deque<QByteArray> m_blocks;
    std::vector<char*> m_records;
    int m_freeInLastBlock = 0;
};

} // namespace dbf
