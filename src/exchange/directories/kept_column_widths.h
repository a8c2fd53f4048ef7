#pragma once

#include "exchange/directories/rows/row_set.h"

class Transaction;

namespace exchange {

/// The widths and decimals of table columns (SCOL) that an import would change, so that they can be put back.
/// Failures throw DatabaseError.
class KeptColumnWidths
{
public:
    KeptColumnWidths() = default;
    /// Takes the database's values wherever the file has others.
    KeptColumnWidths(Transaction& transaction, const RowSet& file);

    /// What restore() does, as SQL for the user to read.
    QStringList statements() const;
    void restore(Transaction& transaction) const;

private:
    std::vector<Row> m_kept;
};

} // namespace exchange
