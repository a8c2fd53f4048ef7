#pragma once

#include "dbf/field_def.h"

#include <QByteArray>

class QIODevice;

namespace dbf {

/// The head of a table file: what the records look like and where they are.
struct Header
{
    static constexpr char endOfFile = 0x1A;
    static constexpr char liveRecord = ' ';
    static constexpr char deletedRecord = '*';

    /// The head of a new, empty dBASE IV file. Throws Error when no file can hold such fields.
    static Header create(const TDBaseFieldDefs& defs);
    /// Reads the head of a file and checks it against the records that follow. Throws Error.
    static Header parse(QIODevice& file);

    /// Dated today, and without the mark of an index file, which a change by us would leave stale.
    QByteArray serialize() const;

    int recordSize() const;
    bool hasMemo() const;
    /// Memos are in the dBASE III form.
    bool hasOldMemo() const;
    bool isDosCodePage() const;

    quint8 version = 0;
    quint8 language = 0;
    TDBaseFieldDefs fields;
    int recordCount = 0;
    int firstRecordOffset = 0;
};

} // namespace dbf
