#pragma once

#include "exchange/directories/rows/row_set.h"

#include <map>
#include <set>

namespace exchange {

/// Chosen forms with their chosen tables, by code. A form without tables stands for the whole form.
using FormCriteria = std::map<QString, std::set<QString>>;

/// Adds typed criteria: form codes and ranges ("F12, F1-F3"), and those of the table codes that belong to them.
/// What is no valid code is passed over.
void AddCriteria(FormCriteria& criteria, const QString& formsText, const QString& tablesText);

/// Whether the rows of a directory belong to forms or tables. Other directories always travel whole.
bool IsTableInFilterOptions(const QString& directory);

/// Restricts directories to the rows of chosen forms and tables. Empty criteria let everything pass.
struct FormFilter
{
    FormCriteria criteria;
    /// The directories in which a row also passes when one of its formulas mentions a chosen code.
    QStringList algorithmTables = {};

    /// Where the rows are on their way. An export takes the table codes that begin with a whole form's code; an
    /// import, those that hold it anywhere, as the filter on a received file always has.
    enum class Use { Export, Import };

    /// Drops the rows that do not pass. Throws ExchangeError when the rows lack a column that it needs.
    void apply(const QString& directory, RowSet& set, Use use) const;
};

} // namespace exchange
