#pragma once

#include "core/database/table_code.h"
#include "core/report/report_key.h"
#include "core/report/section_stream.h"
#include "exchange/data/figure_row.h"
#include "platform/firebird/transaction.h"

#include <map>
#include <memory>

namespace exchange {

/// The columns that a data table really has, whatever its description says.
struct TableStructure
{
    /// Throws DatabaseError.
    static TableStructure read(Transaction& transaction, const TableCode& table);

    bool exists() const { return !columns.isEmpty(); }
    QStringList valueColumns() const;

    QStringList columns;
    /// The precision and scale of P1; 0 when it has none.
    int len = 0;
    int kzpt = 0;
};

/// Reads a data table key by key, so that no selection, however large, has to become a condition. Failures throw
/// DatabaseError.
class StoredTable
{
public:
    enum class Reading {
        /// A select for each key, through the index: for a few keys.
        ByKey,
        /// One select for each year and section, read in the order of the keys as they are asked for: for many keys
        /// in that order. A key asked for out of order is read by itself.
        BySection,
    };

    StoredTable(Transaction& transaction, const TableCode& table, const QStringList& valueColumns = {},
                Reading reading = Reading::ByKey);

    /// The way to read so many keys of each section.
    static Reading readingFor(size_t keysOfSection)
    {
        return keysOfSection < size_t(sectionStreamMinKeys) ? Reading::ByKey : Reading::BySection;
    }

    bool hasRows(const ReportKey& key);
    /// In the order of their codes.
    FigureRows rows(const ReportKey& key);

private:
    Transaction* m_transaction;
    TableCode m_table;
    QString m_columns;
    Reading m_reading;
    Statement m_probe;
    Statement m_select;
    std::map<std::pair<int, int>, std::unique_ptr<SectionStream>> m_sections;
};

} // namespace exchange
