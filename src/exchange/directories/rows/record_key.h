#pragma once

#include "exchange/directories/rows/row_set.h"

#include <QHash>

namespace exchange {

/// A text as the import stores it: without blanks around it and, in the row lists and conditions of rules, with
/// the usual slips of typing repaired ("1.1.2" is "1.1,2", "5." is "5").
QString cleanText(const QString& column, const QString& text);

/// The columns that identify a record. Values that the import would store alike are equal: null, an empty text and
/// blanks are one value, and so are null and 0.
class RecordKey
{
public:
    /// Throws ExchangeError when a key field is not among the columns.
    RecordKey(const Columns& columns, const QStringList& keyFields);

    /// Equal for rows with equal keys.
    QString text(const Row& row) const;

    /// The numbers of the rows of each key.
    using Index = QHash<QString, std::vector<int>>;
    Index index(const std::vector<Row>& rows) const;

private:
    Columns m_columns;
    std::vector<int> m_positions;
};

} // namespace exchange
