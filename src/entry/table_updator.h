#pragma once

#include "core/report/report_key.h"
#include "core/trees/report_forms.h"
#include "platform/firebird/transaction.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class MemTable;

namespace entry {

/// Writes each change of a value cell at once into the data table, on a transaction that stays pending until
/// CheckChanges() commits or rolls back all of it. The rows are those of GenerateSelectSQL(); they and the transaction
/// must outlive the updator.
class TTableUpdator
{
public:
    struct Callbacks
    {
        /// Asks whether the pending changes are to be saved.
        std::function<bool()> confirmSave;
        /// Follows every rollback: the rows on show, and any cached copy, hold discarded figures and must be read
        /// again.
        std::function<void()> rolledBack;
        /// Follows the rollback after a write that failed because another workstation changed the table's columns:
        /// the table must be described anew.
        std::function<void()> reshaped = {};
    };

    TTableUpdator(Transaction& transaction, MemTable& rows, Callbacks callbacks);

    /// Another table forgets that there are pending changes, so settle them with CheckChanges() first.
    void SetTable(const QString& table);
    const QString& Table() const { return m_table; }

    /// Stores the current row after its value in that field changed from `before`; a row without figures is deleted.
    /// A failure is logged and shown and gives false. When the engine refused only this figure (a row that another
    /// workstation is changing, a number too big for the column), the row is put back as it was and the other pending
    /// changes stay; any other failure rolls back every pending change.
    bool UpdateRecord(const QString& fieldName, const QVariant& before);

    bool isChanged() const { return m_changed; }
    /// The figures of the row as the last UpdateRecord() left it in the table, in the order of its value columns, when
    /// it updated a stored row; otherwise the row has to be read to learn them.
    const std::optional<std::vector<double>>& writtenFigures() const { return m_writtenFigures; }

    /// Commits the pending changes, after asking unless told not to or AutoConfirmTableChanges is on; a refusal rolls
    /// them back. True when it committed. A failed commit, or a new row that another workstation has saved
    /// meanwhile, is treated like a failed write.
    bool CheckChanges(bool withoutConfirmation);
    /// Whether the table held rows when the last CheckChanges() committed, as read in its transaction: so the trees
    /// learn it without another transaction.
    TableStatus savedStatus() const { return m_savedStatus; }
    /// To be called before anything else runs on the transaction, which would start it again. When a reconnection
    /// has ended it with changes pending, tells the user, acts as after a rollback and gives true.
    bool noticeLostChanges();

private:
    bool zeroLeadingBlanks(int row, const QStringList& fields);
    /// True when it has also tested for a re-creation, after the write.
    bool write(int row, const QString& fieldName);
    Statement& prepared(const QString& name, const std::function<QString()>& sql, int row);
    bool noticeRivalRows();
    void fail(const DatabaseError& error);
    void refuse(const DatabaseError& error, int row, const QString& field);
    void rollBack();
    /// Whether a write that was not tested together with its statement still needs the test for a re-creation: the
    /// first of the pending changes does, and every one that follows a re-creation that may have begun since the last
    /// test.
    bool mayBeRecreated();
    /// Throws TableBeingRecreated, through a statement prepared once.
    void refuseWhileRecreated();
    /// Of the database that the transaction is on now, which is learned from its name once.
    bool sendsInBlocks();

    /// With the indexes of its parameters for the row's keys, which every write binds.
    struct KeyedStatement
    {
        KeyedStatement(Transaction& transaction, const QString& sql);

        Statement statement;
        std::array<int, 8> keys;
    };

    Transaction& m_transaction;
    MemTable& m_rows;
    Callbacks m_callbacks;
    QString m_table;
    /// By a name that is quicker to make than their text.
    std::unordered_map<QString, KeyedStatement> m_statements;
    /// Whether the table has a row at all.
    std::optional<Statement> m_anyRow;
    std::optional<Statement> m_recreationProbe;
    /// What recreationsBegun() was at the last test.
    int m_testedAfter = 0;
    QString m_sendingFor;
    bool m_sendsInBlocks = false;
    /// The key of the pending changes, once they include a new row.
    std::optional<ReportKey> m_insertedUnder;
    bool m_changed = false;
    std::optional<std::vector<double>> m_writtenFigures;
    TableStatus m_savedStatus = TableStatus::HasData;
};

} // namespace entry
