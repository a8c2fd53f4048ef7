/*
 * Computes a column expression over one stored row, writes the same expression out with the row's
 * figures, and recognises formulas that come down to one row. value() and text() walk the same
 * items and index row.values by the stored positions, which must lie within the row.
 */
#include "control/formula/parsed_formula.h"

#include "core/report/data_rows.h"

namespace control {

Value ColumnExpression::value(const DataRow& row, bool& invalid) const
{
    const auto sumOf = [&](int item) {
        const std::vector<int>& positions = columns.items[item];
        // A lone figure goes on unrounded. Sums are rounded after each step, so 0.1 and 0.2 give
        // exactly 0.3.
        if (positions.size() == 1)
            return Value(row.values[positions.front()]);

        double sum = 0;
        for (const int position : positions)
            sum = roundTo15Digits(sum + row.values[position]);
        return Value(sum);
    };
    return columns.expression.evaluate(sumOf, invalid);
}

QString ColumnExpression::text(const DataRow& row, bool parentheses) const
{
    const auto enclosed = [parentheses](const QString& text, size_t parts) {
        return parentheses && parts > 1 ? u'(' + text + u')' : text;
    };

    QString text;
    for (size_t item = 0; item < columns.items.size(); ++item) {
        text += columns.operators[item];
        QStringList figures;
        for (const int position : columns.items[item]) {
            const Value figure(row.values[position]);
            // Only a figure that opens the whole text counts as leading: an operator before the
            // first item already makes the text non-empty.
            const bool leads = !parentheses && text.isEmpty() && figures.isEmpty();
            figures << (leads ? figure.text() : Expression::operandText(figure));
        }
        text += figures.isEmpty() ? QStringLiteral("0") : enclosed(figures.join(u'+'), figures.size());
    }
    return enclosed(text, columns.items.size());
}

bool isSingleRow(const ParsedFormula& formula)
{
    // The size tests come before front(), which needs an element.
    if (!formula.errors.isEmpty() || formula.terms.items.size() != 1 || !formula.terms.expression.isFirstOperand())
        return false;
    const Term& term = formula.terms.items.front();
    if (!term.source.table || term.rows.items.size() != 1 || !term.rows.expression.isFirstOperand())
        return false;
    const RowItem& item = term.rows.items.front();
    return item.rows.size() == 1 && item.columns && item.columns->error.isEmpty();
}

} // namespace control
