#pragma once

#include "core/database/current_user.h"
#include "core/database/table_code.h"
#include "core/protocol/protocol_model.h"
#include "core/report/report_key.h"
#include "core/report/shared_keys.h"
#include "core/run_control.h"
#include "maintenance/replace_question.h"

#include <QStringList>

class Database;
class KeyRowsWriter;

namespace maintenance {

// Each of these changes one table in one transaction of the writer's own, so a table either has the whole change or
// none of it. They return the number of rows of the key set they took, and throw DatabaseError. Without
// `mayReplace`, rows that `to` has got since the caller looked are not replaced: nothing is changed and they throw.

/// The rows of `to` become those of `from`, read before the old rows of `to` go: a key set copied onto itself keeps
/// its rows. `database` is the writer's.
int copyKeyRows(Database& database, KeyRowsWriter& writer, const ReportKey& from, const ReportKey& to, bool mayReplace);
/// The rows of `from` replace those of `to` and leave `from`, in the same transaction. The keys must differ. When rows
/// of `from` come or go while it runs, nothing is changed and it throws.
int moveKeyRows(KeyRowsWriter& writer, const ReportKey& from, const ReportKey& to, bool mayReplace);
/// The rows of the key go.
int deleteKeyRows(KeyRowsWriter& writer, const ReportKey& key);

enum class KeySetJob { Copy, Recode, Delete };

/// Copies, recodes or deletes the rows of a key set in a list of data tables, one table after another, and notes each
/// in the protocol. A table that is not created, or has no rows under the key set, is a protocol line and the run goes
/// on; so is a table that fails. Before rows of a key set that has some are replaced, the question is asked.
class KeySetRows
{
public:
    KeySetRows(Database& database, ProtocolModel& protocol, EditRights rights);

    /// The protocol's columns.
    static QStringList captions();

    /// `to` is not used for deleting. Cancelled when the question was cancelled or the control was.
    RunResult run(KeySetJob job, const QStringList& tables, const TTablInfo& from, const TTablInfo& to,
                  ReplaceQuestion& question, RunControl& control);

    /// The tables whose rows have changed in the runs so far.
    const QStringList& changedTables() const { return m_changed; }

private:
    enum class Outcome { Done, Skipped, Cancelled, Failed };

    Outcome runTable(KeySetJob job, const QString& table, const TTablInfo& from, const TTablInfo& to,
                     ReplaceQuestion& question);
    void addLine(LineKind kind, const QString& role, const QString& table, const TTablInfo& set, const QString& note);

    Database& m_database;
    ProtocolModel& m_protocol;
    EditRights m_rights;
    QStringList m_changed;
};

} // namespace maintenance
