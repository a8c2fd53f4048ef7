#pragma once

#include "platform/firebird/database.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace shell {

/// The runs of database care that put the database into a state of their own: the monthly archive's backup lock,
/// the single-user or full shutdown and the read-only mode of a correction, a server's backup or restore, and the
/// updates' safety copy or its putting back. The stored numbers are those of `CARE_RUNS.RUN`.
enum class CareRunKind {
    MonthlyArchive = 1,
    Correction = 2,
    ServerBackup = 3,
    ServerRestore = 4,
    UpdateSafetyCopy = 5,
    UpdateRestore = 6,
};

/// One run as its row of `CARE_RUNS` tells it: which run, from which computer and process, on which attachment of
/// the engine, and since when.
struct CareRun
{
    CareRunKind kind = CareRunKind::MonthlyArchive;
    /// `MON$ATTACHMENT_ID` of the attachment that wrote the row.
    qint64 attachment = 0;
    QString host;
    qint64 process = 0;
    QDateTime started;

    /// The run, its computer and process and its start, for a log line or a message.
    QString describe() const;
    /// True when the row was written by a process of this computer.
    bool isOfThisComputer() const;
};

/// The row that a run writes into the database before it changes the database's state, and takes out once it has
/// put the state back. It is written on an attachment of the record's own, which stays open for the record's life
/// unless the run lets it go for a shutdown: while it is open, the engine lists it in `MON$ATTACHMENTS`, and a kill
/// of the run takes it away. The row also travels inside a backup into the database restored from it, so that a run
/// killed after its restore is still found. Failures throw DatabaseError.
class CareRunRecord
{
public:
    CareRunRecord(const QString& database, const Credentials& credentials, CareRunKind kind);
    /// Takes the row out, or only logs when it cannot: a later start judges it by its attachment and process.
    ~CareRunRecord();
    Q_DISABLE_COPY_MOVE(CareRunRecord)

    const CareRun& run() const { return m_run; }
    /// The record's own attachment, for the run's statements that the row has to outlive (the backup lock's). Throws
    /// DatabaseError once the record is detached.
    Database& attachment();
    /// Closes the record's attachment and keeps the row, for a step that needs the database alone (a shutdown).
    void detach();
    /// Takes the row out on a fresh attachment, and detaches. Throws DatabaseError; the row stays then.
    void finish();
    /// Closes the attachment and leaves the row for a later start to judge, as a kill would: for a run that could not
    /// put the state back.
    void abandon();

private:
    QString m_database;
    Credentials m_credentials;
    CareRun m_run;
    std::unique_ptr<Database> m_attachment;
    bool m_finished = false;
};

/// The rows of `CARE_RUNS`, as `database` sees them; none where the table is missing.
std::vector<CareRun> recordedCareRuns(Database& database);

/// Whether the run of a row still lives. Its attachment still listed by the engine says yes, if it has the row's
/// process and was made before the row (a restored database numbers its attachments anew); on this computer, a
/// process of that number that is still running says yes too. Only the administrator and the database's owner see
/// every attachment, so for anyone else the answer is nullopt unless the row is of this computer. Throws
/// DatabaseError.
std::optional<bool> careRunIsAlive(Database& database, const CareRun& run);

/// Takes a run's row out, in a transaction of its own. Throws DatabaseError.
void forgetCareRun(Database& database, const CareRun& run);

/// Makes `CARE_RUNS` where it is missing; the start calls it with the other repairs. Failures are only logged.
void CheckCareRunsTable();

} // namespace shell
