#pragma once

#include "core/database/table_code.h"
#include "core/report/report_key.h"
#include "core/report/row_code.h"
#include "platform/firebird/statement.h"

#include <QList>

class Database;

namespace entry {

/// Finds and removes the rows that a data table holds more than once under one key. Throws DatabaseError.
class DuplicateRows
{
public:
    DuplicateRows(Transaction& transaction, const TableCode& table);

    /// Their codes, in ascending order.
    QList<RowCode> find(const ReportKey& key);
    /// Leaves one row of each of these codes under the key, and commits that in a transaction of its own.
    void remove(const ReportKey& key, const QList<RowCode>& codes) const;

private:
    Database& m_database;
    TableCode m_table;
    Statement m_select;
};

} // namespace entry
