#pragma once

#include "core/database/connection.h"
#include "exchange/directories/directory_item.h"
#include "exchange/directories/rows/row_set.h"
#include "exchange/directories/rows/table_sink.h"
#include "platform/firebird/row_sending.h"

#include <map>

namespace directory_floor {

/// The delete of one row's key, compared so, with its parameters, for a block of such deletes.
inline std::pair<QString, QString> keyDeleteText(const exchange::TSysTableItem& item, int row,
                                                 const QString& comparison = "=")
{
    using exchange::quotedName;
    const QString table = quotedName(item.SysTableName);
    QStringList parameters;
    QStringList conditions;
    for (int i = 0; i < std::ssize(item.KeyFlds); ++i) {
        parameters
            << QString("k%1_%2 type of column %3.%4 = ?").arg(row).arg(i).arg(table, quotedName(item.KeyFlds[i]));
        conditions << QString("%1 %2 :k%3_%4").arg(quotedName(item.KeyFlds[i]), comparison).arg(row).arg(i);
    }
    return {parameters.join(u','), QString("delete from %1 where %2;").arg(table, conditions.join(" and "))};
}

/// The delete of one row's key and the insert of the row, with their parameters, for a block of such rows.
inline std::pair<QString, QString> rowText(const exchange::TSysTableItem& item, const exchange::Columns& columns,
                                           int row)
{
    using exchange::quotedName;
    const QString table = quotedName(item.SysTableName);
    auto [parameters, statements] = keyDeleteText(item, row, "is not distinct from");
    QStringList values;
    for (int i = 0; i < std::ssize(columns); ++i) {
        parameters +=
            QString(",c%1_%2 type of column %3.%4 = ?").arg(row).arg(i).arg(table, quotedName(columns[i].name));
        values << QString(":c%1_%2").arg(row).arg(i);
    }
    return {parameters, statements + QString(" insert into %1 values (%2);").arg(table, values.join(u','))};
}

} // namespace directory_floor

/// The least that deleting the rows of the listed keys costs, in one transaction: through a server as many deletes in
/// one EXECUTE BLOCK as the engine's limits allow, embedded one prepared delete for each key.
inline void deleteDirectoryKeys(const exchange::TSysTableItem& item, const exchange::RowSet& listed)
{
    using namespace exchange;
    const std::vector<int> key = requireColumns(listed.columns, item.KeyFlds);
    Transaction transaction(GetDatabase());
    const int blockRows = [&] {
        if (!sendsInBlocks(RowSending::ByConnection, GetDatabase()))
            return 1;
        const auto [parameters, statements] = directory_floor::keyDeleteText(item, 999);
        return blockRowsWithin(64, 0, parameters.size() + statements.size() + 2, int(key.size()), 1);
    }();
    std::map<int, Statement> statements;
    for (qsizetype first = 0; first < std::ssize(listed.rows); first += blockRows) {
        const int rows = int(std::min<qsizetype>(blockRows, std::ssize(listed.rows) - first));
        auto statement = statements.find(rows);
        if (statement == statements.end()) {
            QString sql;
            if (rows == 1) {
                sql = QString("delete from %1 where %2 = ?").arg(item.SysTableName, item.KeyFlds.join(" = ? and "));
            } else {
                QStringList parameters;
                QStringList deletes;
                for (int row = 0; row < rows; ++row) {
                    const auto [rowParameters, rowDelete] = directory_floor::keyDeleteText(item, row);
                    parameters << rowParameters;
                    deletes << rowDelete;
                }
                sql = QString("execute block (%1) as begin %2 end").arg(parameters.join(u','), deletes.join(u' '));
            }
            statement = statements.emplace(rows, Statement(transaction, sql)).first;
        }
        int parameter = 0;
        for (qsizetype row = first; row < first + rows; ++row) {
            for (const int column : key)
                statement->second.bind(parameter++, listed.rows[row][column]);
        }
        statement->second.execute();
    }
    transaction.commit();
}

/// The least that storing a directory file's rows costs, in one transaction: through a server, where each statement
/// is a round trip, the delete of each row's key and its insert for as many rows in one EXECUTE BLOCK as the engine's
/// limits allow; embedded, one prepared delete and one prepared insert for each row, which the engine runs faster.
inline void replaceDirectoryRows(const exchange::TSysTableItem& item, const exchange::RowSet& set)
{
    using namespace exchange;
    const std::vector<int> key = requireColumns(set.columns, item.KeyFlds);
    Transaction transaction(GetDatabase());
    if (!sendsInBlocks(RowSending::ByConnection, GetDatabase())) {
        Statement remove(transaction, QString("delete from %1 where %2 is not distinct from ?")
                                          .arg(item.SysTableName, item.KeyFlds.join(" is not distinct from ? and ")));
        Statement insert(transaction,
                         QString("insert into %1 values (%2)")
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
        return;
    }

    const auto [longestParameters, longestStatements] = directory_floor::rowText(item, set.columns, 999);
    const int blockRows = blockRowsWithin(64, 0, longestParameters.size() + longestStatements.size() + 2,
                                          int(key.size() + set.columns.size()), 2);
    std::map<int, Statement> blocks;
    for (qsizetype first = 0; first < std::ssize(set.rows); first += blockRows) {
        const int rows = int(std::min<qsizetype>(blockRows, std::ssize(set.rows) - first));
        auto block = blocks.find(rows);
        if (block == blocks.end()) {
            QStringList parameters;
            QStringList statements;
            for (int row = 0; row < rows; ++row) {
                const auto [rowParameters, rowStatements] = directory_floor::rowText(item, set.columns, row);
                parameters << rowParameters;
                statements << rowStatements;
            }
            block = blocks
                        .emplace(rows, Statement(transaction, QString("execute block (%1) as begin %2 end")
                                                                  .arg(parameters.join(u','), statements.join(u' '))))
                        .first;
        }
        int parameter = 0;
        for (qsizetype row = first; row < first + rows; ++row) {
            for (const int column : key)
                block->second.bind(parameter++, set.rows[row][column]);
            for (const QVariant& value : set.rows[row])
                block->second.bind(parameter++, value);
        }
        block->second.execute();
    }
    transaction.commit();
}
