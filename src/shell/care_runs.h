#pragma once

#include "platform/firebird/database.h"
#include "platform/firebird/database_error.h"
#include "platform/firebird/database_path.h"
#include "platform/firebird/service.h"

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

    /// Beside a server's database only: the file whose state the run changes, and why the run left it shut on
    /// purpose (a restore over the file that did not end), which no start undoes.
    QString database;
    QString keptShut;
};

/// The row that a run writes into the database before it changes the database's state, and takes out once it has
/// put the state back. A run that shuts a server's database writes it also into "CARE_RUNS.FDB" beside it, on an
/// attachment that stays open for the whole run: a shut database lists no attachment of a run that waits between
/// the services' calls, and a full one cannot be read at all, while this one is never shut. It is written on an
/// attachment of the record's own, which stays open for the record's life unless the run lets it go for a shutdown:
/// while it is open, the engine lists it in `MON$ATTACHMENTS`, and a kill of the run takes it away. The row also
/// travels inside a backup into the database restored from it, so that a run killed after its restore is still found.
/// Failures throw DatabaseError.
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
    /// Marks the run as having left the database shut on purpose, for the reason given; the row beside the
    /// database stays after the run, so that no start brings such a database online. Only logs a failure.
    void keepShut(const QString& reason);
    /// Takes the mark of keepShut off again. Only logs a failure.
    void releaseShut();
    /// The run takes over a state that it found the database in (a correction that goes on from a killed one's),
    /// which its end then brings back as its own; otherwise its end leaves a state it found as it was.
    void takeOver() { m_foundNormal = true; }
    /// Whether the run's row beside the database still stands (another start takes out only a gone run's row).
    bool rowStands();

    /// Before a restore over a server's file, which the run has shut in the single-user mode: makes the file
    /// read-only, shuts it fully and marks the row kept shut. A restore that reached the file leaves a database that
    /// is not read-only, so a start after a kill brings back the read-only original but never a partial restore.
    /// Throws DatabaseError; the database may then be single-user and read-only, and is not marked.
    void shutForRestore(int waitSeconds);
    /// After a failed restore over the file: when the file is still the read-only original, takes the mark off and
    /// brings it back online and writable, and gives true. A file that the restore began over keeps its mark and
    /// stays shut. Never throws.
    bool bringBackUntouched();
    /// Closes the attachment and leaves the row for a later start to judge, as a kill would: for a run that could not
    /// put the state back.
    void abandon();

private:
    friend QString endCareRun(std::unique_ptr<CareRunRecord>& record);
    void writeRow();

    QString m_database;
    Credentials m_credentials;
    CareRun m_run;
    std::unique_ptr<Database> m_attachment;
    /// The attachment to the database beside a server's, with its row.
    std::unique_ptr<Database> m_presence;
    CareRun m_presenceRun;
    bool m_keptShut = false;
    /// The database was online and writable when the run began.
    bool m_foundNormal = true;
    /// False when the database itself took no row.
    bool m_hasRow = true;
    bool m_finished = false;
};

/// The rows of `CARE_RUNS`, as `database` sees them; none where the table is missing.
std::vector<CareRun> recordedCareRuns(Database& database);

/// Whether the run of a row still lives. Its attachment still listed by the engine says yes, if it has the row's
/// process and was made before the row (a restored database numbers its attachments anew). A run whose record keeps
/// its attachment for the whole run (the monthly archive) is judged by that alone where the user sees every
/// attachment, since its program may run on after the run gave its record up. Otherwise, on this computer, a process
/// of that number that is still running and began before the row says yes too; this process's own number says yes
/// only while a record of this process holds the row. Only the administrator and the database's owner see every
/// attachment, so for anyone else the answer is nullopt unless the row is of this computer. Throws DatabaseError.
std::optional<bool> careRunIsAlive(Database& database, const CareRun& run);

/// Takes a run's row out, in a transaction of its own. Throws DatabaseError.
void forgetCareRun(Database& database, const CareRun& run);

/// Ends a run's record (a failure is logged) and, unless the run kept the database shut, makes sure that the
/// database is online and writable: a state that the run could not put back is settled as a start would, with the
/// program's connection closed for it and opened again. Gives what the user must be told, empty when all is well.
QString endCareRun(std::unique_ptr<CareRunRecord>& record);

/// The database beside a server's database where its shutting runs record themselves: "CARE_RUNS.FDB" in its folder;
/// empty for a name without a folder (an alias), which the runs first resolve through the server to the file it stands
/// for (a name that the server does not resolve is refused: it would land in the server's working folder).
QString careRunsBeside(const DatabasePath& database);

/// The rows of the runs that recorded themselves beside a server's database for its file, however a workstation
/// spelled it (see isSameDatabaseFile). Throws DatabaseError.
std::vector<CareRun> careRunsBesideOf(Database& beside, const QString& file);
/// Every row beside a server's database, of any file of its folder; none when the table is missing. Throws
/// DatabaseError.
std::vector<CareRun> everyCareRunBeside(Database& beside);
/// Whether two workstations' names of a file on the server are one spelling: `\` or `/`, doubled separators and
/// case aside. Aliases and links are not seen through, so a run that lives is judged by every row beside it.
bool isSameDatabaseFile(const QString& one, const QString& other);
/// The database beside a server's, open to read its rows; null for a file on this computer, a name without a
/// folder, or when nobody made it yet. Throws DatabaseError.
std::unique_ptr<Database> openBesideToRead(const DatabasePath& database, const Credentials& credentials);
/// Whether the engine refused the work for want of the administrator's or the owner's rights.
bool isRefusedRight(const DatabaseError& error);
/// What to tell the user when a run could not record itself, before it changed anything.
QString careRecordFailure(const DatabasePath& database, const DatabaseError& error);
/// Records a run of the working database, as the logged-on user, and lets its attachment go for the shutdown that
/// follows. Gives the record, or logs the failure and gives null with the text of careRecordFailure in `failure`.
std::unique_ptr<CareRunRecord> recordCareRun(CareRunKind kind, QString& failure, DatabaseError* error = nullptr);

/// The first run recorded beside a server's database that holds it or may: one that lives, or whose life these
/// credentials cannot see. `recorded` tells whether any run is recorded for it. Throws DatabaseError.
std::optional<CareRun> careRunHolding(const DatabasePath& database, const Credentials& credentials,
                                      bool* recorded = nullptr);

/// Brings a server's database from any state that care leaves back online and writable, through the services,
/// waiting while the engine still holds it in another mode. Throws DatabaseError.
void bringBackOnline(const DatabasePath& database, const Credentials& credentials);

/// "in the single-user mode, read-only" and the like, for a message.
QString describeState(const DatabaseState& state);

/// What a start found of a server's database that is shut or read-only, and did about it.
struct CareSettlement
{
    enum class Outcome {
        /// Online and writable; nothing was done.
        Normal,
        /// It was left by a run that is gone, and is online and writable again.
        Mended,
        /// A run that still lives, or may, holds it: it was left alone.
        Held,
        /// It was left, but this user cannot put it back, or putting it back failed.
        Waits,
    };
    Outcome outcome = Outcome::Normal;
    /// What the user is to be told; empty for Normal.
    QString text;
};

/// Reads the state of a server's database from its header; when it is shut or read-only, it judges the runs
/// recorded beside it. A state that a run recorded and that no live run holds is put back online and writable where
/// the credentials allow it, logged and said; one that no run recorded (an administrator may have made it by hand)
/// only when the administrator answers so (default "Ні"), and anyone else is told that it is the administrator's; a run
/// that lives, or whose life these credentials cannot see, is never disturbed, and the text says who holds the database
/// and what to do. The caller's connection to the database must be closed, as the single-user mode admits one
/// attachment. Never throws.
CareSettlement settleCareState(const DatabasePath& database, const Credentials& credentials);

/// Restores a backup over a server's file. The restore keeps its new database single-user until its last step, and
/// another attachment of the administrator may take it between the two: the engine then says "shutdown" though the
/// database is whole. Such a restore counts as done; its forced writes are set and it is brought online, which,
/// when even that is refused, is left to the end of the run's record. Throws DatabaseError for any other failure.
void restoreOverFile(const DatabasePath& database, const Credentials& credentials, const QString& backup,
                     const RestoreOptions& options, const Service::Output& output);

/// Makes `CARE_RUNS` where it is missing, and takes out the rows of runs that are gone once the database is online
/// (in it and beside it); the start calls it with the other repairs. Failures are only logged.
void CheckCareRunsTable();

} // namespace shell
