/*
 * Deletes or drops what the table checks found, box by box: undescribed tables first, then double
 * rows, foreign rows, misshapen tables and faulty keys. The undescribed tables are looked up again
 * at that moment, while the other steps work from the lists that the last check left and empty
 * them afterwards. Statements go through one helper that gives each its own transaction, so a
 * failure undoes nothing done before it. A table dropped by one step may still be listed for a
 * later one, so those steps first ask whether it exists.
 */
#include "shell/database_check/table_checks.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/report/data_table.h"
#include "core/report/row_code_checker.h"
#include "core/run_control.h"
#include "core/trees/refresh.h"
#include "exchange/directories/rows/table_sink.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/key_columns.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

using exchange::quotedName;

/// Runs one statement in a transaction of its own; a failure is logged and handed on.
bool executeAlone(const QString& sql, const QVariantList& values, const std::function<void(const QString&)>& failed,
                  Transaction::Mode mode = Transaction::Write)
{
    try {
        Transaction transaction(GetDatabase(), mode);
        Statement statement(transaction, sql);
        // Values are bound by position, so their order must be that of the question marks in the
        // SQL.
        for (int i = 0; i < values.size(); ++i)
            statement.bind(i, values[i]);
        statement.execute();
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        // The handler gets the text of the statement; the reason for the failure goes only to the
        // log.
        failed(sql);
        return false;
    }
}

/// Whether the table is still there; an error counts as no.
bool stillExists(const QString& table)
{
    try {
        return TableExists(table);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

/// The valid row codes of a table, each bound as the stored float, in lists short enough for IN.
std::pair<QString, QVariantList> foreignRowsCondition(const QString& table)
{
    Transaction transaction(GetDatabase(), Transaction::Read);
    TShStrChecker checker(transaction);
    checker.LoadShStrs(table);
    constexpr int longestList = 1'500;
    QStringList lists;
    QVariantList values;
    // With 3200 codes this makes three lists, of 1500, 1500 and 200.
    for (qsizetype first = 0; first < checker.codes().size(); first += longestList) {
        const qsizetype count = std::min<qsizetype>(longestList, checker.codes().size() - first);
        lists << "SHSTR not in (" + QStringList(count, "?").join(u',') + ")";
        for (qsizetype i = first; i < first + count; ++i)
            values << QVariant(checker.codes()[i].value());
    }
    // Without any valid code every row goes.
    if (lists.isEmpty())
        return {{}, {}};
    // The lists are joined by "and" because a row is foreign only if its code is in none of them;
    // with "or", a valid code from the first list would count as foreign for missing in the
    // second. Null needs its own test, since "not in" is never true for it.
    return {" where SHSTR is null or (" + lists.join(" and ") + ")", values};
}

/// Whether the rights allow every node of the table; a table whose nodes cannot be read is no restricted user's.
bool allowsWhole(const QString& table, const EditRights& rights)
{
    if (!rights.restricts())
        return true;
    const std::optional<TableCode> code = TableCode::parse(table);
    if (!code)
        return false;
    try {
        Transaction reading(GetDatabase(), Transaction::Read);
        return allowsWholeTable(reading, *code, rights);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

} // namespace

QStringList TableChecks::cleanUp(const CheckChoices& choices, const EditRights& rights, RunControl& control,
                                 const std::function<void(const QString&)>& failed,
                                 const std::function<void()>& dropFailed)
{
    QStringList refused;
    // Asking also records a refusal, so the later steps test that the table exists first: one that
    // is already gone is not reported as left for the rights.
    const auto mayChange = [&](const QString& table) {
        if (allowsWhole(table, rights))
            return true;
        if (!refused.contains(table))
            refused << table;
        return false;
    };
    bool dropped = false;
    if (choices[13]) {
        Transaction transaction(GetDatabase(), Transaction::Read);
        QStringList tables;
        for (const auto& fault : undescribedTables(transaction)) {
            // One table can have several faults, and a second drop of it would fail and end the
            // loop.
            if (!tables.contains(fault.first))
                tables << fault.first;
        }
        transaction.commit();
        for (const QString& table : tables) {
            control.setProgressText(table);
            if (!mayChange(table))
                continue;
            // The handler is empty because dropFailed reports this failure instead.
            if (!executeAlone(
                    "drop table " + quotedName(table), {}, [](const QString&) {}, Transaction::Schema)) {
                dropFailed();
                break;
            }
            dropped = true;
        }
    }
    if (choices[14]) {
        QStringList equal;
        // Unlike "=", this comparison treats two nulls as equal, so rows that share a null code
        // also count as double.
        for (const QString& column : keyColumns)
            equal << QString("b.%1 is not distinct from a.%1").arg(column);
        for (const QString& table : m_doubleRows) {
            control.setProgressText(table);
            // Of equal rows the one with the highest rdb$db_key stays: with keys 5, 8 and 9, the
            // first two go.
            if (stillExists(table) && mayChange(table))
                executeAlone(QString("delete from %1 a where exists (select 1 from %1 b where %2 "
                                     "and b.rdb$db_key > a.rdb$db_key)")
                                 .arg(quotedName(table), equal.join(" and ")),
                             {}, failed);
        }
        m_doubleRows.clear();
    }
    if (choices[21]) {
        for (const QString& table : m_foreignRows) {
            control.setProgressText(table);
            if (!stillExists(table) || !mayChange(table))
                continue;
            // Reading the valid codes can fail before there is a delete to run, so that error is
            // caught here and its own SQL handed on; the next table still gets its turn.
            try {
                const auto [condition, values] = foreignRowsCondition(table);
                executeAlone("delete from " + quotedName(table) + condition, values, failed);
            } catch (const DatabaseError& error) {
                logDatabaseError(error);
                failed(error.sql());
            }
        }
        m_foreignRows.clear();
    }
    if (choices[15]) {
        for (const QString& table : m_badStructure) {
            control.setProgressText(table);
            if (stillExists(table) && mayChange(table)
                && executeAlone("drop table " + quotedName(table), {}, failed, Transaction::Schema))
                dropped = true;
        }
        m_badStructure.clear();
    }
    if (choices[16]) {
        for (const QString& line : m_badKeys) {
            QStringList pieces = line.split(u'|');
            for (QString& piece : pieces)
                piece = piece.trimmed();
            // Any other number of pieces would pair codes with the wrong columns.
            if (pieces.size() != CodeCount + 1 || !stillExists(pieces[0]))
                continue;
            if (rights.restricts()) {
                // A code of the node that is null or no whole number names no node that the rights could allow.
                std::array<int, 5> node{};
                bool numbers = true;
                for (int level = 0; level < 5; ++level) {
                    bool number = false;
                    // The node's five levels are pieces 3 to 7, after the table and the first two
                    // codes. An empty piece converts to 0, so the flag is what tells a null from a
                    // real code 0.
                    node[level] = pieces[level + 3].toInt(&number);
                    numbers = numbers && number;
                }
                if (!numbers || !rights.allows(NetworkKey{node[0], node[1], node[2], node[3], node[4]})) {
                    if (!refused.contains(pieces[0]))
                        refused << pieces[0];
                    continue;
                }
            }
            QStringList conditions;
            QVariantList values;
            for (int column = 0; column < CodeCount; ++column) {
                // A null adds a condition but no value, which keeps values and question marks in
                // step: seven codes with one empty give six values.
                if (pieces[column + 1].isEmpty()) {
                    conditions << keyColumns[column] + " is null";
                } else {
                    conditions << keyColumns[column] + " = ?";
                    values << pieces[column + 1];
                }
            }
            // The condition names a key, not a single row, so all rows that bear it go.
            executeAlone("delete from " + quotedName(pieces[0]) + " where " + conditions.join(" and "), values, failed);
        }
        m_badKeys.clear();
    }
    // One refresh serves both steps that drop tables; deleted rows alone ask for none.
    if (dropped)
        requestRefresh(WM_UPDATE_FORM_TREE);
    check(choices, control);
    return refused;
}

} // namespace shell
