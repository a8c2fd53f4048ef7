/*
 * Looks for row codes stored more than once under a report key and deletes the surplus rows.
 * find() reads in the caller's transaction through a statement kept for reuse, while remove()
 * opens its own on the same database.
 */
#include "entry/duplicate_rows.h"

#include "core/report/data_table_recreation.h"
#include "core/report/key_sql.h"
#include "platform/firebird/transaction.h"

namespace entry {

DuplicateRows::DuplicateRows(Transaction& transaction, const TableCode& table)
    : m_database(transaction.database())
    , m_table(table)
    , m_select(transaction, QString("select shstr from %1 where %2 and shstr is not null "
                                    "group by shstr having count(*) > 1 order by shstr")
                                .arg(table.text(), keyCondition()))
{
}

QList<RowCode> DuplicateRows::find(const ReportKey& key)
{
    QList<RowCode> codes;
    for (const Statement& row : bindKey(m_select, key).execute())
        codes << RowCode(row[0].toDouble());
    return codes;
}

void DuplicateRows::remove(const ReportKey& key, const QList<RowCode>& codes) const
{
    Transaction transaction(m_database);
    // A row goes if a twin has a greater rdb$db_key, so of three equal rows the two lower ones are
    // deleted and the highest stays.
    Statement removal(transaction,
                      QString("delete from %1 a where %2 and a.shstr = :shstr and exists (select 1 from %1 b "
                              "where %3 and b.shstr = a.shstr and b.rdb$db_key > a.rdb$db_key)")
                          .arg(m_table.text(), keyCondition("a"), keyCondition("b")));
    for (const RowCode code : codes)
        bindKey(removal, key).bind("shstr", code.value()).execute();
    // Stands before the commit, so that an exception here leaves the deletions uncommitted.
    refuseWhileRecreated(transaction, m_table);
    transaction.commit();
}

} // namespace entry
