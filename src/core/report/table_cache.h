#pragma once

#include "core/report/data_rows.h"
#include "core/report/report_key.h"
#include "core/report/section_stream.h"
#include "core/report/table_facts.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class Statement;
class Transaction;

/// One report table in memory: its facts, and the stored rows of every key asked for so far. Rows
/// are fetched key by key through the table's index with a statement that is prepared once; a key
/// without rows is remembered as such. Database errors are thrown and leave nothing half read.
///
/// A reference to the rows of a key stays valid until that key is refreshed or forgotten.
class TCachedTable
{
public:
    TCachedTable(Transaction& transaction, const QString& table);
    ~TCachedTable();

    const TableFacts& facts() const { return m_facts; }

    /// Lets a described table whose data table is missing pass for created, with the value columns that it will get.
    /// Only for work that reads no rows.
    void assumeCreated();

    /// The stored rows of a key; none when the data table does not exist.
    const DataRows& rows(const ReportKey& key) { return editableRows(key); }
    /// The same rows, to be changed in memory only, as a calculated form does while it is formed.
    DataRows& editableRows(const ReportKey& key);
    /// No rows for the key, to be filled in memory in place of the stored ones, which are not read.
    DataRows& replacedRows(const ReportKey& key);

    /// From now on a key is read from one select of its year and section in key order, which serves the keys that are
    /// asked for in ascending order; a key asked for out of order, or refreshed, is fetched by itself. For a run over
    /// many keys: unlike loadSection() it keeps in memory only the keys asked for. Called again, it starts each
    /// section anew, for another pass over the keys.
    void readSectionsInKeyOrder();

    /// Fetches a whole year and section with one query, unless that was done before, so that none
    /// of its keys costs a round trip. Keys that are already in memory stay as they are.
    void loadSection(int ogod, int roz);
    /// The keys of a year and section that have rows, in ascending order; loads the section.
    std::vector<ReportKey> keys(int ogod, int roz);

    /// The rows of the key will be read again when they are next asked for.
    void refresh(const ReportKey& key);
    /// Reads one row again, if its key is in memory.
    void refreshRow(const ReportKey& key, RowCode code);
    /// The same for a row that was just written and whose figures are known, which is not read.
    void putRow(const ReportKey& key, const DataRow& row);
    /// Drops all rows and keeps the facts and the prepared statements.
    void forgetRows();

private:
    DataRows fetch(const ReportKey& key);
    QString selectList() const;
    QString selectOfKey() const;
    DataRow currentRow(const Statement& statement) const;

    Transaction& m_transaction;
    TableFacts m_facts;
    std::unordered_map<ReportKey, DataRows> m_rows;
    /// A check asks for the same key thousands of times in a row, or for two keys by turns, as one that compares a
    /// year with the one before does. The latest first.
    std::array<std::pair<const ReportKey, DataRows>*, 2> m_lastFound{};
    std::set<std::pair<int, int>> m_loadedSections;
    /// Refreshed keys of a loaded section, whose absence from memory does not mean that they have no rows.
    std::set<ReportKey> m_stale;
    std::unique_ptr<Statement> m_selectKey;
    std::unique_ptr<Statement> m_selectRow;
    bool m_streamSections = false;
    /// Kept across forgetRows(); a section without a stream is read key by key.
    std::map<std::pair<int, int>, std::unique_ptr<SectionStream>> m_streams;
};

/// The report tables that a calculation or a check has touched. It reads on the given transaction,
/// which must outlive it: the default one shows the user's unsaved figures.
class TTableCache
{
public:
    explicit TTableCache(Transaction& transaction);

    /// The table of that code in any letter case; the reference is valid until Clear(). When its
    /// facts cannot be read the error is thrown and nothing is kept.
    TCachedTable& GetCachedTable(const QString& table);

    /// These two do nothing for a table or key that was never asked for.
    void RefreshTable(const QString& table, const ReportKey& key);
    void refreshRow(const QString& table, const ReportKey& key, RowCode code);
    void putRow(const QString& table, const ReportKey& key, const DataRow& row);

    /// Drops the rows of every table and keeps facts and statements: call it after each facility.
    void forgetRows();
    /// TCachedTable::readSectionsInKeyOrder() for every table, now and later.
    void readSectionsInKeyOrder();
    void Clear();

private:
    TCachedTable* find(const QString& table);

    Transaction& m_transaction;
    std::unordered_map<QString, TCachedTable> m_tables;
    bool m_streamSections = false;
};

/// The program's own cache on the default transaction. It empties itself when the connection closes; clear it
/// when a table's description has changed.
TTableCache& DataTableCache();

/// TableFacts::ConvertRow() and UnconvertRow() of a table in that cache.
QString ConvertStr(RowCode code, const QString& table, bool appendDot);
RowCode UnConvertStr(QStringView dotRow, const QString& table);
