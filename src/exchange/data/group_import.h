#pragma once

#include "core/report/key_rows_writer.h"
#include "core/report/row_code_checker.h"
#include "exchange/data/data_file.h"
#include "exchange/data/data_run.h"

namespace exchange {

/// Takes the key groups of an indexed file into a data table with the same columns. A group is replaced whole or not
/// at all: all questions about it come before its transaction, and when the file or the database refuses any of its
/// rows, or the user may not change its node, it keeps all its stored rows.
class GroupImport
{
public:
    enum class Outcome {
        Stored,
        /// Some of its rows were refused, or its transaction failed; the protocol names them.
        Refused,
        /// Missing from the file, skipped, cancelled or with nothing to store.
        Passed,
    };

    /// The answers for all last as long as the run.
    struct Questions
    {
        ConflictResolver stored;
        ConflictResolver duplicates;
    };

    /// Throws DatabaseError.
    GroupImport(const DataRun& run, Questions& questions, Transaction& reading, const TableCode& table, DataFile& file);

    /// A failure becomes a protocol line.
    Outcome take(const KeyGroup& group);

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
    /// Empty when the group has to be asked about, or tried step by step.
    std::optional<Outcome> storeUnasked(const KeyGroup& group, Intake& intake);
    Outcome store(const KeyGroup& group, const Intake& intake);
    /// Runs a step of storing rows; a refused row is named in the protocol.
    bool tried(const KeyGroup& group, const std::function<void()>& step) const;
    Outcome leaveAsItWas(const KeyGroup& group) const;
    void reportError(const KeyGroup& group, const QString& text) const;

    const DataRun& m_run;
    Questions& m_questions;
    DataFile& m_file;
    KeyRowsWriter m_writer;
    TShStrChecker m_rowCodes;
};

} // namespace exchange
