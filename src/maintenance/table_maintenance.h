#pragma once

#include "core/database/current_user.h"
#include "core/database/table_code.h"
#include "core/protocol/protocol_model.h"
#include "core/run_control.h"

#include <QStringList>

class Database;

namespace maintenance {

enum class TableJob { Create, Clear, Drop, Recreate };

/// Creates, clears, drops or re-creates the data tables of report tables, one after another, and notes each in the
/// protocol. A table that is already as asked, or is not there to work on, is a protocol line and the run goes on; so
/// is a table that fails. No failure or kill loses a row that was not to go: clearing is one transaction, a table is
/// emptied before it is dropped, and re-creating keeps the rows (core/report/data_table_recreation.h). A table that
/// holds rows of a node that the rights do not allow is neither cleared nor dropped.
class TableMaintenance
{
public:
    TableMaintenance(Database& database, ProtocolModel& protocol, EditRights rights);

    static QStringList captions();

    /// `confirmDrop` is asked before a table that holds rows is dropped, with the table's code; false keeps it.
    RunResult run(TableJob job, const QStringList& tables, RunControl& control, const Confirm& confirmDrop = {});

    /// The tables that have changed in the runs so far.
    const QStringList& changedTables() const { return m_changed; }

private:
    void runTable(TableJob job, const QString& table, const Confirm& confirmDrop);
    void note(LineKind kind, const QString& table, const QString& text);

    Database& m_database;
    ProtocolModel& m_protocol;
    const EditRights m_rights;
    QStringList m_changed;
};

/// Deletes every row of a data table in one transaction. Throws DatabaseError, also while the table is re-created.
int clearDataTable(Database& database, const TableCode& table);

} // namespace maintenance
