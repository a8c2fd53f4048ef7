#pragma once

#include "core/database/connection.h"
#include "exchange/directories/directory_item.h"
#include "exchange/directories/rows/row_set.h"

/// The least that storing a directory file's rows costs: one prepared delete of each row's key and one prepared
/// insert, in one transaction.
inline void replaceDirectoryRows(const exchange::TSysTableItem& item, const exchange::RowSet& set)
{
    using namespace exchange;
    const std::vector<int> key = requireColumns(set.columns, item.KeyFlds);
    Transaction transaction(GetDatabase());
    Statement remove(transaction, QString("delete from %1 where %2 is not distinct from ?")
                                      .arg(item.SysTableName, item.KeyFlds.join(" is not distinct from ? and ")));
    Statement insert(transaction, QString("insert into %1 values (%2)")
                                      .arg(item.SysTableName, QStringList(std::ssize(set.columns), "?").join(u',')));
    for (const Row& row : set.rows) {
        for (int i = 0; i < std::ssize(key); ++i)
            remove.bind(i, row[key[i]]);
        remove.execute();
        for (int i = 0; i < row.size(); ++i)
            insert.bind(i, row[i]);
        insert.execute();
    }
    transaction.commit();
}
