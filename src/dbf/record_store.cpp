#include "dbf/record_store.h"

#include <QIODevice>

namespace dbf {

namespace {

constexpr int blockSize = 1 << 20;

} // namespace

RecordStore::RecordStore(int recordSize, QByteArray file, int offset, int count)
    : m_recordSize(recordSize)
{
    char* first = m_blocks.emplace_back(std::move(file)).data() + offset;
    m_records.reserve(count);
    for (qsizetype record = 0; record < count; ++record)
        m_records.push_back(first + record * recordSize);
}

char* RecordStore::append()
{
    if (m_freeInLastBlock < m_recordSize) {
        m_blocks.emplace_back(blockSize, Qt::Uninitialized);
        m_freeInLastBlock = blockSize;
    }
    m_records.push_back(m_blocks.back().data() + blockSize - m_freeInLastBlock);
    m_freeInLastBlock -= m_recordSize;
    return m_records.back();
}

bool RecordStore::removeFlagged(char flag)
{
    return std::erase_if(m_records, [flag](const char* record) { return *record == flag; }) > 0;
}

void RecordStore::writeTo(QIODevice& device) const
{
    for (size_t next = 0; next < m_records.size();) {
        const char* start = m_records[next];
        const char* end = start;
        for (; next < m_records.size() && m_records[next] == end; ++next)
            end += m_recordSize;
        device.write(start, end - start);
    }
}

} // namespace dbf
