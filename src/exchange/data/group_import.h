#pragma once

#include "core/report/key_rows_writer.h"
#include "core/report/row_code_checker.h"
#include "exchange/data/data_file.h"
#include "exchange/data/data_run.h"
#include "exchange/data/stored_table.h"

namespace exchange {

/// Takes the key groups of an indexed file into a data table with the same columns. All questions about a group come
/// before its transaction, so a cancel, a skip or a failure leaves the stored rows as they were. Where the
/// database refuses a row, the stored row of that code stays.
class GroupImport
{
public:
    /// The answers for all last as long as the run.
    struct Questions
    {
        ConflictResolver stored;
        ConflictResolver duplicates;
    };

    /// Throws DatabaseError.
    GroupImport(const DataRun& run, Questions& questions, Transaction& reading, const TableCode& table, DataFile& file);

    /// True when the table has changed. A failure becomes a protocol line.
    bool take(const KeyGroup& group);

private:
    /// The rows of a group that are to be stored.
    struct Intake
    {
        FigureRows rows;
        /// The file has a row of this table's layout, if only one of zeros.
        bool hasKnownRow = false;
        bool hasErrors = false;
    };

    std::optional<bool> hasStoredRows(const KeyGroup& group);
    bool mayReplace(const KeyGroup& group);
    Intake readIntake(const KeyGroup& group);
    bool settleDuplicates(const KeyGroup& group, FigureRows& rows);
    bool goesAhead(const KeyGroup& group, ConflictAnswer answer) const;
    bool store(const KeyGroup& group, const Intake& intake);
    bool insert(KeyRowsWriter::Change& change, const KeyGroup& group, const FigureRow& row) const;
    void keepStoredRows(KeyRowsWriter::Change& change, const ReportKey& key, const QSet<RowCode>& codes);
    void reportError(const KeyGroup& group, const QString& text) const;

    const DataRun& m_run;
    Questions& m_questions;
    DataFile& m_file;
    KeyRowsWriter m_writer;
    /// Sees what is committed, and so still has the rows that are being replaced.
    StoredTable m_stored;
    TShStrChecker m_rowCodes;
};

} // namespace exchange
