#include "exchange/directories/rows/row_set.h"

#include "dbf/field_def.h"
#include "platform/data/sql_table.h"

#include <algorithm>

namespace exchange {

RowSet readRows(Statement statement)
{
    RowSet set{statement.columns(), {}};
    while (statement.next())
        set.rows.push_back(statement.values());
    return set;
}

int findColumn(const Columns& columns, const QString& name)
{
    const QString wanted = name.toUpper();
    auto found = std::ranges::find(columns, wanted, &SqlColumn::name);
    if (found == columns.end()) {
        found = std::ranges::find_if(columns, [&](const SqlColumn& column) {
            return column.name == dbf::storedFieldName(wanted) || dbf::storedFieldName(column.name) == wanted;
        });
    }
    return found == columns.end() ? -1 : int(found - columns.begin());
}

bool hasColumns(const Columns& columns, const QStringList& names)
{
    return std::ranges::all_of(names, [&](const QString& name) { return findColumn(columns, name) >= 0; });
}

std::vector<int> requireColumns(const Columns& columns, const QStringList& names)
{
    std::vector<int> positions;
    for (const QString& name : names) {
        positions.push_back(findColumn(columns, name));
        if (positions.back() < 0)
            throw ExchangeError(QObject::tr("відсутнє поле %1").arg(name));
    }
    return positions;
}

QStringList columnNames(const Columns& columns)
{
    QStringList names;
    for (const SqlColumn& column : columns)
        names << column.name;
    return names;
}

bool isText(const SqlColumn& column)
{
    return column.type == SqlColumn::Text || column.type == SqlColumn::Memo;
}

bool isNumber(const SqlColumn& column)
{
    return fieldOf(column).isNumber();
}

QStringList rowTexts(const Row& row)
{
    QStringList texts;
    for (const QVariant& value : row)
        texts << cellText(value);
    return texts;
}

RowConverter::RowConverter(const Columns& from, const Columns& to)
    : m_to(to)
{
    for (const SqlColumn& column : to)
        m_sources.push_back(findColumn(from, column.name));
}

Row RowConverter::operator()(const Row& row) const
{
    Row result(std::ssize(m_to));
    for (size_t i = 0; i < m_to.size(); ++i) {
        if (m_sources[i] < 0)
            continue;
        const QVariant& value = row[m_sources[i]];
        auto converted = fieldOf(m_to[i]).convert(value);
        if (!converted)
            throw ExchangeError(
                QObject::tr("значення \"%1\" не вміщується в поле %2").arg(cellText(value), m_to[i].name));
        result[i] = std::move(*converted);
    }
    return result;
}

} // namespace exchange
