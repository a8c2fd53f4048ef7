#pragma once

#include "control/formula/expression.h"
#include "core/report/report_key.h"
#include "core/report/row_code.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TCachedTable;
struct DataRow;

namespace control {

/// Items joined by operators: the shape of a formula, of a row list and of a column expression.
template <typename Item>
struct Sequence
{
    std::vector<Item> items;
    /// The operator before each item; the first is mostly empty.
    QStringList operators;
    /// Takes the value of each item as an operand.
    Expression expression;
};

struct ColumnExpression
{
    /// Each item sums these positions in the values of a row.
    Sequence<std::vector<int>> columns;
    /// Reported, and the reference counts as 0, only once a stored row is met.
    QString error;

    Value value(const DataRow& row, bool& invalid) const;
    /// The expression with the row's figures written in. The worked form of the protocols has no
    /// parentheses.
    QString text(const DataRow& row, bool parentheses) const;
};

/// One row or a range of rows, summed.
struct RowItem
{
    std::vector<RowCode> rows;
    /// The place of the first of them in the table's layout.
    size_t position = 0;
    std::shared_ptr<const ColumnExpression> columns;
};

/// What stands before the "[" of a reference: which table, of which year and section.
struct TableSource
{
    /// Null when the table could not be made out.
    TCachedTable* table = nullptr;
    bool previousYear = false;
    bool previousSection = false;
    std::optional<int> section;

    ReportKey keyFor(ReportKey key) const
    {
        key.ogod -= previousYear;
        key.roz = section.value_or(key.roz - previousSection);
        return key;
    }
};

/// A number, or a reference to cells of a table. A faulty reference is the number 0.
struct Term
{
    QString number;
    Expression constant;
    TableSource source;
    Sequence<RowItem> rows;
};

/// A formula whose tables, rows and columns are all looked up. It points into the table cache that
/// it was parsed against.
struct ParsedFormula
{
    Sequence<Term> terms;
    /// Reported at each evaluation.
    QStringList errors;
    /// Set for a formula without faults whose one term refers to one row, such as "F101000[5(1)+(2)]", the most
    /// frequent kind in checks: its value is the column expression over that row, or 0 without the row.
    bool singleRow = false;
};

/// Whether the formula is such a reference.
bool isSingleRow(const ParsedFormula& formula);

/// The tables that a formula names, with the messages for those it names wrongly.
struct FormulaTables
{
    std::vector<TableSource> sources;
    QStringList errors;
};

} // namespace control
