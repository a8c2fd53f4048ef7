#pragma once

#include "core/database/current_user.h"
#include "platform/data/mem_table.h"

#include <QStringList>
#include <functional>

class RunControl;
class Transaction;

namespace shell {

struct CheckChoices;

/// The check of the report data tables: tables that no directory describes, tables whose columns differ from their
/// description, rows stored twice, rows whose row code the table's layout lacks, and rows whose key names a missing
/// network level or section. Each table is read once, by its key columns. A clean-up acts on the lists of the last
/// check, not on a new one.
class TableChecks
{
public:
    TableChecks();

    /// NAME and TEXT.
    MemTable& faults() { return m_faults; }
    /// TABL, OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD and NAZV.
    MemTable& keyFaults() { return m_keyFaults; }

    /// The tables of the last check with rows of equal keys, with rows outside their layout, and of the wrong shape.
    const QStringList& TablesWithDoubleStr() const { return m_doubleRows; }
    const QStringList& TablesWithStrNotInSpr() const { return m_foreignRows; }
    const QStringList& TablesWithBadStructure() const { return m_badStructure; }
    /// Each key fault as the table and its seven codes joined by "|", an empty piece for null.
    const QStringList& bad_props_in_tables() const { return m_badKeys; }

    /// Runs the ticked checks. Throws DatabaseError.
    void check(const CheckChoices& choices, RunControl& control);

    /// Deletes what the last check found under the ticked boxes. Each statement runs and commits on its own, and one
    /// that fails is handed to `failed` and rolled back, except that the first table that cannot be dropped for
    /// want of a description ends those drops and is handed to `dropFailed`. A table that holds rows of a node that
    /// the rights do not allow, or whose nodes cannot be read, is left alone, and so is a faulty key of such a node.
    /// Then checks again. Returns the tables that were left for the rights, each once.
    QStringList cleanUp(const CheckChoices& choices, const EditRights& rights, RunControl& control,
                        const std::function<void(const QString&)>& failed, const std::function<void()>& dropFailed);

private:
    struct Scan;

    void settleRecreations();
    void checkUndescribed(Transaction& transaction);
    void checkStructure(Transaction& transaction);
    void scanTables(const CheckChoices& choices, Transaction& transaction, RunControl& control);

    MemTable m_faults;
    MemTable m_keyFaults;
    QStringList m_doubleRows;
    QStringList m_foreignRows;
    QStringList m_badStructure;
    QStringList m_badKeys;
    /// Tables whose interrupted re-creation could not be finished: they may be half dropped and are not read.
    QStringList m_unsettled;
};

/// The undescribed tables: each F or P table of the database but PMAKET that no row of STABLES names, or whose form
/// is missing from SFORMS, with the text of each fault, by name. Throws DatabaseError.
QList<std::pair<QString, QString>> undescribedTables(Transaction& transaction);

} // namespace shell
