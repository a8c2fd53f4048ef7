/*
 * Turns the row and column lists written in rules into explicit rows and column numbers. A regular
 * expression first cuts the text into single numbers and ranges; these are then resolved against
 * the table's layout or its value columns. A "#" anywhere in a row or column expression turns the
 * result into its complement, while get_col_nums_list(), which works from a bare count, looks for
 * it only at the start.
 */
#include "control/rules/token_list.h"

#include "core/report/table_facts.h"

#include <QRegularExpression>

#include <algorithm>

namespace control {

namespace {

QStringList tokensOf(const QString& expression)
{
    // The range alternative comes first, or "1:5" would fall apart into "1" and "5". Either side
    // of the colon may be empty. "1:5,7" gives "1:5" and "7".
    static const QRegularExpression token(QStringLiteral("[0-9.I]*:[0-9.I]*|[0-9.I]+"));
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(expression))
        tokens << match.captured();
    return tokens;
}

std::optional<RowCode> storedCode(const QString& text, const TableFacts& table)
{
    try {
        return table.UnconvertRow(text);
    } catch (const RowCodeError&) {
        return std::nullopt;
    }
}

/// The ends of "a:b", or a single number twice; nothing unless they are integers.
std::optional<std::pair<int, int>> integerRange(QStringView token)
{
    // Without a colon the index is -1, so both views cover the whole token: "7" gives 7 and 7,
    // "2:4" gives 2 and 4. "2:" gives nothing, as an empty end is no integer.
    const auto colon = token.indexOf(u':');
    bool firstOk = false;
    bool lastOk = false;
    const int first = token.first(colon < 0 ? token.size() : colon).toInt(&firstOk);
    const int last = token.mid(colon + 1).toInt(&lastOk);
    return firstOk && lastOk ? std::optional(std::pair(first, last)) : std::nullopt;
}

QStringList without(QStringList all, const QStringList& excluded)
{
    all.removeIf([&excluded](const QString& item) { return excluded.contains(item); });
    return all;
}

} // namespace

TRowList::TRowList(const QString& expression, const TableFacts& table)
{
    for (const QString& token : tokensOf(expression)) {
        if (token.contains(u':'))
            ExpandRange(token, table);
        else
            m_rows.push_back({token, storedCode(token, table)});
    }
    // Inverting an empty list yields all rows of the layout.
    if (m_rows.empty())
        Invert(table);
    // For "#3" the list holds row 3 at this point and ends up with all the others. Tokens that
    // name no row drop out here, because only layout rows are taken over.
    if (expression.contains(u'#'))
        Invert(table);
}

bool TRowList::Contains(RowCode row) const
{
    return m_rows.empty() || std::ranges::find(m_rows, row, &Row::code) != m_rows.end();
}

void TRowList::ExpandRange(const QString& token, const TableFacts& table)
{
    const auto start = storedCode(token.section(u':', 0, 0), table);
    const auto end = storedCode(token.section(u':', 1), table);
    // Only the start has to be a row of the layout; the end merely has to be a readable code.
    const auto first = start && end ? table.layout.find(*start) : std::nullopt;
    if (!first) {
        m_rows.push_back({token, std::nullopt});
        return;
    }

    const auto& rows = table.layout.rows();
    // The first row is taken even when its code is above the end, so a reversed range gives its
    // start alone. The walk follows the layout and stops at the first larger code.
    for (qsizetype i = *first; i == *first || (i < rows.size() && rows[i].code <= *end); ++i)
        m_rows.push_back({rows[i].shstr1, rows[i].code});
}

void TRowList::Invert(const TableFacts& table)
{
    std::vector<Row> others;
    for (const LayoutRow& row : table.layout.rows()) {
        // Contains() answers true for an empty list, so emptiness has to be tested first.
        if (m_rows.empty() || !Contains(row.code))
            others.push_back({row.shstr1, row.code});
    }
    m_rows = std::move(others);
}

QStringList unfoldColumns(QString expression, const TableFacts& table)
{
    QStringList all;
    for (const QString& name : table.valueColumns)
        all << name.mid(1);

    QStringList columns;
    for (const QString& token : tokensOf(expression.remove(u'P'))) {
        const auto range = integerRange(token);
        columns << (range ? QString::number(range->first) : token);
        // The last number added is tested before the next one follows. With columns 1 to 3, "2:6"
        // gives 2, 3 and 4, and the 4 ends it.
        for (int column = range ? range->first : 0; range && column < range->second && all.contains(columns.last());)
            columns << QString::number(++column);
    }
    if (columns.isEmpty())
        columns = all;
    return expression.contains(u'#') ? without(all, columns) : columns;
}

QStringList get_col_nums_list(const QString& text, int count)
{
    const auto numbers = [count](int first, int last) {
        QStringList list;
        for (int number = std::max(first, 0); number <= std::min(last, count); ++number)
            list << QString::number(number);
        return list;
    };

    const QString list = text.trimmed();
    if (list.isEmpty())
        return numbers(1, count);

    const bool excludes = list.startsWith(u'#');
    QStringList named;
    for (const QString& piece : list.mid(excludes).split(u',', Qt::SkipEmptyParts)) {
        const auto range = integerRange(piece);
        // Integers are cut to 0..count: with a count of 5, "2:9" gives 2 to 5 and "7" gives
        // nothing. Text that is no integer is kept as written.
        named << (range ? numbers(range->first, range->second) : QStringList{piece.trimmed()});
    }
    return excludes ? without(numbers(1, count), named) : named;
}

} // namespace control
