/*
 * Builds the SQL conditions and bindings for the seven-part key of a data table. One array pairs
 * each column name with its ReportKey member, so that text, binding and reading keep the same
 * order.
 */
#include "core/report/key_sql.h"

#include <array>

namespace {

struct KeyColumn
{
    const char* name;
    int ReportKey::*code;
};

// The order must match keyColumns, since bindKey() and readKey() go by position alone.
constexpr std::array<KeyColumn, 7> columns = {{
    {"ogod", &ReportKey::ogod},
    {"roz", &ReportKey::roz},
    {"obl", &ReportKey::obl},
    {"ngr", &ReportKey::ngr},
    {"ter", &ReportKey::ter},
    {"nlpu", &ReportKey::nlpu},
    {"npodrazd", &ReportKey::npodrazd},
}};

} // namespace

QString keyCondition(const QString& alias, const QString& suffix)
{
    // Alias "t1" with suffix "1" gives "t1.ogod = :ogod1"; without an alias there is no dot.
    const QString prefix = alias.isEmpty() ? alias : alias + u'.';
    QStringList terms;
    for (const KeyColumn& column : columns)
        terms << prefix + column.name + " = :" + column.name + suffix;
    return terms.join(" and ");
}

Parameters keyParameters(const ReportKey& key, const QString& suffix)
{
    Parameters parameters;
    for (const KeyColumn& column : columns)
        parameters.insert(column.name + suffix, key.*column.code);
    return parameters;
}

Statement& bindKey(Statement& statement, const ReportKey& key)
{
    int index = 0;
    for (const KeyColumn& column : columns)
        statement.bind(index++, key.*column.code);
    return statement;
}

ReportKey readKey(const Statement& row, int firstColumn)
{
    ReportKey key;
    for (const KeyColumn& column : columns)
        key.*column.code = row[firstColumn++].toInt();
    return key;
}

QString insertRowSql(const TableCode& table, const QStringList& valueColumns)
{
    const QStringList columns = QString(keyColumns).split(", ") + QStringList("shstr") + valueColumns;
    // The separator carries the colon and the format supplies the first one: ":ogod, :roz" and so
    // on.
    return QString("insert into %1 (%2) values (:%3)").arg(table.text(), columns.join(", "), columns.join(", :"));
}
