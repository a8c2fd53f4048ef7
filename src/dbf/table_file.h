#pragma once

#include "dbf/header.h"
#include "dbf/memo_file.h"
#include "dbf/record_store.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace dbf {

/// A table's file and its memo file on the disk: locked while in use, and replaced through copies beside them.
/// Failures throw an Error that does not name the file yet.
class TableFile
{
public:
    /// The path is looked up without regard to case.
    explicit TableFile(const QString& path);

    /// As it is spelt on the disk.
    const QString& path() const { return m_path; }
    /// Without its folder.
    QString name() const;
    bool isWritable() const { return m_copy.has_value(); }

    /// Locks the file and gives it to be read. Exclusive use makes it writable.
    QFile& open(bool exclusive);
    /// Makes it writable whether it exists or not, without reading it.
    void openToRewrite();
    QByteArray readMemos() const;

    void replace(const Header& header, const RecordStore& records, const std::optional<MemoFile>& memos);
    void release();

private:
    void lock(bool exclusive);
    QString memoPath() const;

    QString m_path;
    QFile m_locked;
    std::optional<QSaveFile> m_copy;
};

} // namespace dbf
