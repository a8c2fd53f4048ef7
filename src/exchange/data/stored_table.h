#pragma once

#include "core/database/table_code.h"
#include "core/report/report_key.h"
#include "exchange/data/figure_row.h"
#include "platform/firebird/transaction.h"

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

/// Reads a data table key by key through its index, so that no selection, however large, has to become a condition.
/// Failures throw DatabaseError.
class StoredTable
{
public:
    StoredTable(Transaction& transaction, const TableCode& table, const QStringList& valueColumns = {});

    bool hasRows(const ReportKey& key);
    /// In the order of their codes.
    FigureRows rows(const ReportKey& key);

private:
    Statement m_probe;
    Statement m_select;
};

} // namespace exchange
