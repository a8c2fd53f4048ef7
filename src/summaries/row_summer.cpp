/*
 * Adds up a table's figures by row code over sections and branches of the network. sum() asks
 * statementFor for the branch's statement, which is built by sumSql on first use and kept, and
 * binds the codes of the branch's top node to it.
 */
#include "summaries/row_summer.h"

#include "core/report/data_table.h"
#include "core/report/key_sql.h"

namespace summaries {
namespace {

struct LevelNames
{
    const char* column;
    const char* directory;
    const char* directoryColumn;
};

/// By depth.
constexpr LevelNames levelNames[NetworkLevelCount] = {
    {},
    {"obl", "sobl", "obl"},
    {"ngr", "sgrup", "ngr"},
    {"ter", "ster", "ter"},
    {"nlpu", "slpu", "nlpu"},
    {"npodrazd", "spodrazd", "podrazd"},
};

/// The outer join makes the engine walk the directory and find each node's rows by their whole key, whatever it
/// believes about the data table's index.
QString listedRows(const QString& table, const Branch& branch)
{
    const int dataDepth = depthOf(branch.dataLevel);
    QString join = "t.ogod = :ogod and t.roz = :roz";
    // Leaves out directory entries with a zero code at the data level.
    QString filter = QString("d.%1 <> 0").arg(levelNames[dataDepth].directoryColumn);
    // For a region as top and territories as data, t.obl, t.ngr and t.ter follow the directory,
    // t.nlpu and t.npodrazd must be 0, and only d.obl is bound to the key.
    for (int depth = 1; depth < NetworkLevelCount; ++depth) {
        const LevelNames& names = levelNames[depth];
        const QString listed = QString("d.") + names.directoryColumn;
        join += QString(" and t.%1 = %2").arg(names.column, depth <= dataDepth ? listed : "0");
        if (depth <= depthOf(branch.topLevel))
            filter += QString(" and %1 = :%2").arg(listed, names.column);
    }
    return QString("%1 d left join %2 t on %3 where %4").arg(levelNames[dataDepth].directory, table, join, filter);
}

} // namespace

RowSummer::RowSummer(Transaction& transaction, const TableCode& table)
    : m_transaction(transaction)
    , m_table(table)
    , m_valueColumns(readValueColumns(transaction, table.text()).value_or(QStringList()))
{
    // A missing table fails here once, and not for every node.
    statementFor({});
}

FigureRows RowSummer::sum(int year, const std::vector<int>& sections, const std::vector<Branch>& branches)
{
    FigureRows sums;
    for (const int section : sections) {
        // A branch given twice, or two that overlap, adds its rows twice.
        for (const Branch& branch : branches) {
            const Parameters key = keyParameters(branch.top.reportKey(year, section));
            for (const Statement& row : statementFor(branch).execute(key)) {
                std::vector<Decimal>& figures = sums[RowCode(row[0].toFloat())];
                // Gives a newly met code its zeros and changes nothing for one already there.
                figures.resize(m_valueColumns.size());
                for (int column = 0; column < m_valueColumns.size(); ++column)
                    figures[column] += row[column + 1].toDecimal();
            }
        }
    }
    return sums;
}

Statement& RowSummer::statementFor(const Branch& branch)
{
    // Only the two levels shape the SQL, so branches that differ just in their codes share one
    // statement.
    const std::pair levels(branch.topLevel, branch.dataLevel);
    auto found = m_statements.find(levels);
    if (found == m_statements.end())
        found = m_statements.try_emplace(levels, m_transaction, sumSql(branch)).first;
    return found->second;
}

QString RowSummer::sumSql(const Branch& branch) const
{
    QString columns = "t.shstr";
    for (const QString& column : m_valueColumns)
        columns += QString(", sum(t.%1)").arg(column);
    // With equal levels the node's own rows are read by their key, without the directory.
    const QString rows = branch.topLevel == branch.dataLevel ? m_table.text() + " t where " + keyCondition("t")
                                                             : listedRows(m_table.text(), branch);
    // A listed node without rows comes out of the outer join with a null shstr; the count drops
    // that group.
    return QString("select %1 from %2 group by t.shstr having count(t.shstr) > 0").arg(columns, rows);
}

} // namespace summaries
