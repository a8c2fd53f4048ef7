#pragma once

#include "core/database/table_code.h"
#include "core/trees/network_key.h"
#include "platform/firebird/statement.h"
#include "summaries/figure_rows.h"

#include <QStringList>

namespace summaries {

/// The rows that the nodes of one level have in a branch of the network. With both levels equal, that is the node's
/// own rows; otherwise only nodes that their directory lists count.
struct Branch
{
    NetworkKey top;
    NetworkLevel topLevel = NetworkLevel::Root;
    NetworkLevel dataLevel = NetworkLevel::Root;
};

/// Adds up rows of one data table, row code by row code. Its statements are prepared once. Failures throw
/// DatabaseError.
class RowSummer
{
public:
    RowSummer(Transaction& transaction, const TableCode& table);

    /// Over every branch in every section.
    FigureRows sum(int year, const std::vector<int>& sections, const std::vector<Branch>& branches);

private:
    Statement& statementFor(const Branch& branch);
    QString sumSql(const Branch& branch) const;

    Transaction& m_transaction;
    TableCode m_table;
    QStringList m_valueColumns;
    std::map<std::pair<NetworkLevel, NetworkLevel>, Statement> m_statements;
};

} // namespace summaries
