#pragma once

#include "directories/frame/directory.h"
#include "platform/data/sql_table.h"

namespace directories {

/// The rows of a directory, read on the main connection, and the writing of its records. Every write is committed at
/// once and leaves the rows in memory alone; reopenAt() or reopen() shows it.
class DirectoryTable : public SqlTable
{
    Q_OBJECT

public:
    /// It reads nothing yet.
    explicit DirectoryTable(Directory directory, QObject* parent = nullptr);

    const Directory& directory() const { return m_directory; }

    /// With the directory's defaults.
    DirectoryRecord newRecord() const;
    /// These two need a current row.
    DirectoryRecord currentRecord() const { return recordAt(currentRow()); }
    DirectoryRecord copyOfCurrent() const;
    /// The records that pass the filters.
    std::vector<DirectoryRecord> listedRecords() const;

    /// Checks the record and writes it. Nothing is thrown or shown.
    std::optional<Refusal> save(DirectoryRecord& record) const;
    /// Deletes all of these records or none. Throws, also when one is no longer as it was read.
    void erase(const std::vector<DirectoryRecord>& records) const;

    /// Reads the rows again and stands on this record, if the filters let it pass. Throws DatabaseError.
    void reopenAt(const DirectoryRecord& record);

private:
    /// A field of the list that is a column of the written table.
    struct StoredField
    {
        QString name;
        QString column;
    };
    using StoredFields = QList<StoredField>;

    DirectoryRecord recordAt(int row) const { return {fields(), record(row), record(row)}; }
    std::optional<Refusal> verify(DirectoryRecord& record) const;
    void insertRecord(const DirectoryRecord& record) const;
    void updateRecord(const DirectoryRecord& record) const;
    const StoredFields& storedFields() const;
    StoredFields keyFields() const;
    QString oneRowCondition() const;
    Parameters keyValues(const DirectoryRecord& record) const;

    Directory m_directory;
    mutable StoredFields m_storedFields;
};

} // namespace directories
