#pragma once

#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "entry/duplicate_rows.h"
#include "entry/live_checks.h"
#include "entry/table_updator.h"
#include "platform/data/mem_table.h"

#include <functional>
#include <optional>

namespace entry {

/// The report table on show in the data-entry window: its rows under one key, the figures typed since the last save,
/// and the live checks. The rows always agree with what the transaction sees, since every rollback reads them again.
/// While nothing is pending the transaction is not kept open, so that it holds no table against a change of structure.
class EditedTable
{
public:
    /// `confirmSave` asks whether pending changes are to be kept.
    EditedTable(Transaction& transaction, std::function<bool()> confirmSave);
    /// Discards what is pending.
    ~EditedTable();

    /// Chooses the table. What the directories say is read only when it is another one, or after forgetDescription();
    /// a structure that differs from the description is warned of each time. Throws DatabaseError.
    const TableFacts& describe(const QString& table);
    void forgetDescription() { m_isDescribed = false; }
    /// Called when the rows can no longer be read again as described, since another workstation changed the table's
    /// columns meanwhile: the table is then closed and its description forgotten, and the window shows it anew.
    void onReshaped(std::function<void()> reshaped) { m_reshaped = std::move(reshaped); }
    const TableFacts& facts() const { return m_facts; }
    /// Of the chosen table, which must exist.
    DuplicateRows& duplicates();

    /// Reads the chosen table's rows, unsorted, and checks them. Pending changes stay pending, so settle them before
    /// another table or key. Throws DatabaseError.
    void open(const ReportKey& key, int nodeType, ReportRows which);
    void close();
    bool isOpen() const { return m_isOpen; }
    MemTable& rows() { return m_rows; }
    /// The code under which the data table keeps a row.
    RowCode rowCode(int row) const;
    /// Whether two of the rows have one code, as they have where the data table holds a row twice under the key.
    bool hasRepeatedRows() const;

    /// Writes the current row's cell, which has just been changed from `before`. False, after a message, when it was
    /// not taken; the rows then agree with the database again.
    bool store(const QString& field, const QVariant& before);
    /// Gives each of the fields in the rows from `first` to `last` the next value. Stops at a failure, which is shown.
    void fill(int first, int last, const QStringList& fields, const std::function<int()>& nextValue);
    bool isChanged() const { return m_updator.isChanged(); }
    /// See TTableUpdator.
    bool CheckChanges(bool withoutConfirmation) { return m_updator.CheckChanges(withoutConfirmation); }
    TableStatus savedStatus() const { return m_updator.savedStatus(); }

    const LiveChecks& checks() const { return m_checks; }
    void setChecks(bool horizontal, bool vertical);
    /// Clears the checks' caches and checks the whole table again. A failure is shown.
    void ResetLiveChecks();
    /// Tells the checks that the cursor stands in this field of the current row.
    void setCursorField(const QString& field);
    LiveChecks::Cell cursor() const;

private:
    void read();
    void reread();
    void reshaped();
    /// Keeps the checks' caches.
    void checkTable();
    bool fitsColumn(const QVariant& value) const;
    void releaseTransaction();

    Transaction& m_transaction;
    MemTable m_rows;
    TTableUpdator m_updator;
    LiveChecks m_checks;
    TableFacts m_facts;
    std::optional<DuplicateRows> m_duplicates;
    /// Kept prepared, as it serves one facility after the other.
    std::optional<Statement> m_select;
    ReportQuery m_query;
    /// What m_query was made for.
    ReportRows m_queriedRows = ReportRows::Stored;
    bool m_queriedFlagged = false;
    ReportKey m_key;
    QString m_cursorField;
    int m_nodeType = 0;
    std::function<void()> m_reshaped;
    bool m_isDescribed = false;
    bool m_isOpen = false;
};

} // namespace entry
