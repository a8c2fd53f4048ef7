#include "shell/table_filter.h"

#include "core/database/connection.h"
#include "core/trees/master_trees.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace shell {

QStringList TableFilter::codes() const
{
    QStringList result = entries;
    std::ranges::transform(result, result.begin(), unquotedTableCode);
    return result;
}

QString describeFilter(const TableFilter& filter)
{
    if (!filter.enabled)
        return QObject::tr("всі форми");
    if (filter.entries.isEmpty())
        return QObject::tr("не вибрано жодної таблиці");

    struct Tables
    {
        int listed = 0;
        int all = 0;
    };
    const QStringList codes = filter.codes();
    const QSet<QString> listed(codes.begin(), codes.end());
    std::map<QString, Tables> forms;
    for (const Statement& row : GetReadTransaction().query("select shifr, tabl from stables")) {
        Tables& tables = forms[row[0].toString()];
        ++tables.all;
        tables.listed += listed.contains(row[1].toString());
    }

    QStringList parts;
    for (const auto& [form, tables] : forms) {
        if (tables.listed > 0)
            parts << (tables.listed == tables.all ? form : form + QObject::tr("(частк.)"));
    }
    return parts.join(u',');
}

} // namespace shell
