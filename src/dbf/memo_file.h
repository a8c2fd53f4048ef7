#pragma once

#include <QByteArray>

namespace dbf {

/// The contents of a .dbt file. Memos are only ever added, so the block numbers in an older table stay valid.
class MemoFile
{
public:
    /// An empty file of the dBASE IV form.
    MemoFile();
    MemoFile(QByteArray contents, bool oldForm);

    /// Throws Error when the block is not in the file or the memo is cut short.
    QByteArray read(qint64 block) const;
    /// Returns the memo's block number.
    qint64 append(const QByteArray& text);

    const QByteArray& contents() const { return m_contents; }

private:
    qint64 blockCount() const;

    QByteArray m_contents;
    bool m_oldForm = false;
    int m_blockSize = 512;
};

} // namespace dbf
