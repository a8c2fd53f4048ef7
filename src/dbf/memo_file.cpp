/*
 * Holds a whole .dbt file in memory as a run of equal blocks. Block 0 starts with the number of
 * the next free block, and each memo starts on a block boundary, so its block number is all that a
 * table needs to find it. Reading accepts both memo forms, while appending writes the form the
 * file was opened with.
 */
#include "dbf/memo_file.h"

#include "dbf/error.h"

#include <QObject>
#include <QtEndian>

#include <array>

namespace dbf {

namespace {

constexpr int blockSizeOffset = 20;
constexpr char oldTerminator = 0x1A;

/// A dBASE IV memo begins with this mark and its length, which counts these eight bytes too.
constexpr quint32 memoMark = 0x0008FFFF;
constexpr int memoHeadSize = 8;

Error damagedMemo()
{
    return Error(QObject::tr("файл приміток (.dbt) пошкоджений"));
}

} // namespace

MemoFile::MemoFile()
{
    // An empty file is the header block alone, so the first memo goes to block 1.
    m_contents.fill('\0', m_blockSize);
    qToLittleEndian<quint32>(1, m_contents.data());
    qToLittleEndian<quint16>(m_blockSize, m_contents.data() + blockSizeOffset);
}

MemoFile::MemoFile(QByteArray contents, bool oldForm)
    : m_contents(std::move(contents))
    , m_oldForm(oldForm)
{
    // The old form needs only the 4-byte block number; the other must reach past the 2-byte block
    // size at 20.
    if (m_contents.size() < (oldForm ? 4 : blockSizeOffset + 2))
        throw damagedMemo();
    if (oldForm)
        return;
    // Writers of the old form have been seen to leave 0 or 1 here.
    if (const int size = qFromLittleEndian<quint16>(m_contents.constData() + blockSizeOffset); size > 1)
        m_blockSize = size;
}

QByteArray MemoFile::read(qint64 block) const
{
    // Block 0 is the header and never a memo.
    if (block < 1 || block >= blockCount())
        throw damagedMemo();

    const auto rest = QByteArrayView(m_contents).sliced(block * m_blockSize);
    // The memo's own mark decides how it is read, not m_oldForm, so a file may mix both forms.
    if (rest.size() >= memoHeadSize && qFromLittleEndian<quint32>(rest.data()) == memoMark) {
        // A length of 8 is an empty memo; less could not cover the head itself.
        const qint64 size = qFromLittleEndian<quint32>(rest.data() + 4);
        if (size < memoHeadSize || size > rest.size())
            throw damagedMemo();
        return rest.sliced(memoHeadSize, size - memoHeadSize).toByteArray();
    }
    const auto end = rest.indexOf(oldTerminator);
    if (end < 0)
        throw damagedMemo();
    return rest.first(end).toByteArray();
}

qint64 MemoFile::append(const QByteArray& text)
{
    const auto fillLastBlock = [this] { m_contents.append(blockCount() * m_blockSize - m_contents.size(), '\0'); };

    // Loaded contents may end inside a block, and the new memo must start on a boundary: 1100
    // bytes are padded to 1536 and the memo gets block 3.
    fillLastBlock();
    const qint64 block = blockCount();
    if (m_oldForm) {
        m_contents.append(text).append(2, oldTerminator);
    } else {
        std::array<char, memoHeadSize> head;
        qToLittleEndian<quint32>(memoMark, head.data());
        qToLittleEndian<quint32>(text.size() + memoHeadSize, head.data() + 4);
        m_contents.append(head.data(), head.size()).append(text);
    }
    fillLastBlock();
    qToLittleEndian<quint32>(blockCount(), m_contents.data());
    return block;
}

qint64 MemoFile::blockCount() const
{
    // Rounds up, so a partly filled last block counts.
    return (m_contents.size() + m_blockSize - 1) / m_blockSize;
}

} // namespace dbf
