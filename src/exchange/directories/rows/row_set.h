#pragma once

#include "platform/firebird/statement.h"

#include <stdexcept>
#include <vector>

namespace exchange {

using Columns = std::vector<SqlColumn>;
/// An invalid variant is null.
using Row = QVariantList;

/// A file, a column or a value that directory exchange cannot use. The message is fit for the protocol.
class ExchangeError : public std::runtime_error
{
public:
    explicit ExchangeError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// Rows of a directory, from a query or from a file. A source is read whole, so that a damaged one shows before
/// anything is changed.
struct RowSet
{
    Columns columns;
    std::vector<Row> rows;
};

/// The remaining rows of an executed statement.
RowSet readRows(Statement statement);

/// A column's position, or -1. Case does not count, and a name that a dBASE file has cut to ten characters matches
/// the whole one.
int findColumn(const Columns& columns, const QString& name);
bool hasColumns(const Columns& columns, const QStringList& names);
/// The positions of columns that must be there; throws ExchangeError.
std::vector<int> requireColumns(const Columns& columns, const QStringList& names);
QStringList columnNames(const Columns& columns);

bool isText(const SqlColumn& column);
bool isNumber(const SqlColumn& column);

QStringList rowTexts(const Row& row);

/// Puts the values of one set of columns into the order and the types of another, matching them by name.
class RowConverter
{
public:
    RowConverter(const Columns& from, const Columns& to);

    /// A column that the source lacks is null. Throws ExchangeError for a value that its column cannot hold, such
    /// as a fraction in a column of whole numbers.
    Row operator()(const Row& row) const;

private:
    Columns m_to;
    std::vector<int> m_sources;
};

} // namespace exchange
