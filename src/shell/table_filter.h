#pragma once

#include <QStringList>

namespace shell {

/// Which report tables, or which indicator tables, the trees show.
struct TableFilter
{
    /// Off means all tables, whatever the list holds.
    bool enabled = false;
    /// Table codes as quotedTableCode() writes them.
    QStringList entries;

    QStringList codes() const;
};

/// The filter in words: the forms that it lets through, wholly or in part. Throws DatabaseError.
QString describeFilter(const TableFilter& filter);

} // namespace shell
