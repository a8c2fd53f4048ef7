#pragma once

// What the files of the care runs share among themselves; nothing else includes it.

#include "shell/care_runs.h"

#include <functional>
#include <memory>
#include <vector>

namespace shell {

// The table of the runs (care_runs.cpp).
bool hasCareRunsTable(Transaction& transaction);
/// The rows of a CARE_RUNS table, in the database itself or beside it; the one beside also names the database and
/// the reason it was kept shut.
std::vector<CareRun> readCareRuns(Database& database, bool beside);

// The database beside a server's (care_runs_beside.cpp).
/// A name without a folder is an alias, which the server resolves to its file: the file beside it is in that file's
/// folder. Gives the path unchanged where the server does not say.
DatabasePath resolvedOnServer(const DatabasePath& database, const Credentials& credentials);
/// Opens the database beside a server's, making it and its table where they are missing; two runs may make them at
/// once. Throws DatabaseError, in words that say where the record could not be made.
std::unique_ptr<Database> openBeside(const DatabasePath& database, const Credentials& credentials);
/// Once the database is online and writable, no row of a run that is gone tells of its state any more, also not a
/// mark left by a restore over the file that the administrator put right by hand: left, it would explain a later
/// state wrongly. Failures are only logged.
void forgetStaleMarks(Database& beside, const DatabasePath& database, const Credentials& credentials);

// Whether a run lives (care_run_life.cpp): the rows of the records that this process holds.
void holdRun(const CareRun& run);
void releaseRun(const CareRun& run);

// The settling of a state (care_settlement.cpp).
/// Repeats work while the engine refuses it for a shutdown that another attachment holds, or for the other mode of
/// the attachment that has just left, spaced out more and more.
void whileHeld(const std::function<void()>& work);
/// From any state left behind to online and writable, one step at a time, each from the state read again: a full
/// shutdown refuses the change of the access mode, and the change needs the database alone, so it goes through the
/// single-user mode. `stillLeft` is asked before each step and throws when a run that lives holds the database now.
void bringBack(const DatabasePath& database, const Credentials& credentials,
               const std::function<void()>& stillLeft = {});

} // namespace shell
