#pragma once

#include "core/report/row_code_checker.h"
#include "exchange/data/stored_table.h"
#include "exchange/data/table_export.h"
#include "exchange/data/user_requisites.h"

namespace exchange {

/// Writes the key groups of one table into its open file. The failure of a group becomes its protocol line.
class GroupExport
{
public:
    struct Source
    {
        Transaction& transaction;
        TableCode table;
        StoredTable& stored;
    };

    /// Throws DatabaseError when the table's description cannot be read.
    GroupExport(const DataRun& run, const ExportRequest& request, ConflictResolver& conflicts, Source source,
                DataFile& file, Recoding recoding);

    void write(const KeyGroup& group);

    /// Some figure was too wide and went into the file as 0.
    bool replacedFigures() const { return m_replacedFigures; }

private:
    FigureRows withZeroRows(const FigureRows& stored) const;
    bool mayWrite(const KeyGroup& group);
    void store(const KeyGroup& group, FigureRows rows, bool isIncomplete);
    bool dropFractionalRows(const KeyGroup& group, FigureRows& rows) const;
    void zeroWideFigures(const KeyGroup& group, FigureRows& rows);
    void reportError(const KeyGroup& group, const QString& text) const;

    const DataRun& m_run;
    const ExportRequest& m_request;
    ConflictResolver& m_conflicts;
    Source m_source;
    DataFile& m_file;
    Recoding m_recoding;
    TShStrChecker m_rowCodes;
    int m_wholeDigits;
    bool m_replacedFigures = false;
};

} // namespace exchange
