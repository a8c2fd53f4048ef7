#pragma once

#include "core/report/row_code.h"

#include <QStringList>

#include <optional>
#include <vector>

struct TableFacts;

namespace control {

/// The rows that a text such as "1:5,7" or "#3" names; an empty text names all. Characters that
/// have no meaning in a list are skipped.
class TRowList
{
public:
    struct Row
    {
        /// In displayed form. A token that names no row stays as written, for the formula to report.
        QString text;
        std::optional<RowCode> code;
    };

    TRowList(const QString& expression, const TableFacts& table);

    const std::vector<Row>& rows() const { return m_rows; }
    /// An empty list contains every row.
    bool Contains(RowCode row) const;

private:
    void ExpandRange(const QString& token, const TableFacts& table);
    void Invert(const TableFacts& table);

    std::vector<Row> m_rows;
};

/// The column numbers that a text such as "P2:P4" or "#1" names; an empty text names all. A range
/// ends at the first column that the table lacks.
QStringList unfoldColumns(QString expression, const TableFacts& table);

/// The column numbers, up to `count`, of the list of a rule between years.
QStringList get_col_nums_list(const QString& text, int count);

} // namespace control
