#pragma once

#include "core/database/table_code.h"
#include "platform/firebird/database_error.h"

#include <QStringList>

#include <functional>

class Statement;

class Database;
class Transaction;

/// A write into a data table refused because the table is being re-created, or its re-creation was interrupted.
class TableBeingRecreated : public DatabaseError
{
public:
    explicit TableBeingRecreated(const TableCode& table);
};

/// Whether a statement on a data table failed because another workstation changed the table's columns since the
/// statement was prepared or the table's facts were read: a column or the table that it names is gone.
bool isReshapedMeanwhile(const DatabaseError& error);
/// Whether a statement waited in vain for a table that another workstation holds to change its shape.
bool isHeldForReshape(const DatabaseError& error);
/// What the user is told of such a failure in place of the engine's words, which go to the log.
QString reshapedMeanwhile(const TableCode& table);
QString heldForReshape(const TableCode& table);

// A data table whose change the engine cannot make in place gets its new shape by being dropped and created anew, and
// the engine cannot be trusted with a table whose drop was cut short: it may stay defined without its pages, and with
// an index it can then be neither read nor dropped. So the rows are first set aside in SET_ASIDE_ROWS, a table that is
// never dropped, and RECREATIONS records in the same commit which step a re-creation has reached. Whatever stops it,
// the committed step alone says how to go on, and the half-dropped table is never read.

/// Brings a data table to the shape that STABLES describes, keeping its rows: new columns get 0, surplus ones go. A
/// table already in that shape is left as it is, and one that is missing is created. Where the engine can make the
/// change in place (columns added or dropped at the end, a type that holds every old value), it does so in one
/// commit, with no drop and no copy; otherwise the table is dropped and created anew. An earlier re-creation of the
/// table that was interrupted is finished first. Only one workstation at a time re-creates a table; another waits for
/// it. Throws DatabaseError, with a text for the user when the shape is refused or another workstation is at it; the
/// rows are then either in the old table or set aside, and the next settling puts them back. A table that is not a
/// data table (one of the program's own, or one without the key columns of report data) is refused untouched.
void recreateDataTable(Database& database, const TableCode& table);

/// Drops a data table: its index first, each in a transaction of its own. Throws DatabaseError, also for a table that
/// is not a data table.
void dropDataTable(Database& database, const TableCode& table);

/// Throws TableBeingRecreated when a re-creation of the table has begun and not ended. Every writer of a data table
/// calls it after its first write into the table and before its commit, and rolls back when it throws. Its
/// transaction holds the engine's write lock on the table from its first write to its end, and the re-creation
/// reserves the table against writers when it sets the rows aside and when it puts them back. So either this
/// transaction commits before the rows are set aside, and its rows go aside with the others, or the re-creation's
/// step is committed before this read, which sees what is committed even in a snapshot transaction.
void refuseWhileRecreated(Transaction& writing, const TableCode& table);
/// The same through a statement of recreationProbeSql that the writer prepared once on its transaction, which does not
/// read a snapshot.
void refuseWhileRecreated(Statement& probe, const TableCode& table);
inline constexpr char recreationProbeSql[] = "select 1 from recreations where tabl = :tabl";
/// What the two above do when they find the table being re-created: logs and throws TableBeingRecreated.
[[noreturn]] void refuseAsRecreated(const TableCode& table);

/// How many re-creations this process has begun. A database that the embedded engine holds is this process's alone, so
/// there a writer that has tested its transaction once needs to test again only when this count has moved.
int recreationsBegun();

/// Whether a re-creation of the table was interrupted and its rows still wait to be put back. Throws DatabaseError.
bool hasUnsettledRecreation(Database& database, const TableCode& table);

/// Finishes the interrupted re-creation of a table, if there is one, and tells whether there was. Throws DatabaseError
/// when it cannot, also when another workstation is re-creating the table now.
bool settleRecreation(Database& database, const TableCode& table);

/// The tables whose re-creation was interrupted. Throws DatabaseError.
QStringList unsettledRecreations(Database& database);

/// The tables whose drop of a re-creation has begun and not ended. Such a table may be half dropped, and nothing reads
/// it, a backup included: its rows wait aside. Throws DatabaseError.
QStringList tablesBeingDropped(Database& database);

/// The tables whose rows a backup skips: those of tablesBeingDropped, whose rows wait aside and are backed up there,
/// and whose pages may stop a reader. Nothing when the database cannot tell; the error is logged.
QStringList tablesNotToBackUp(Database& database);

/// A settle refused because the engine cannot drop a table whose drop was cut short: its pages are damaged. A backup
/// that skips the table's rows and a restore rebuild it, and the next settle then puts its rows back.
class DamagedRecreatedTable : public DatabaseError
{
public:
    DamagedRecreatedTable(const TableCode& table, const DatabaseError& cause);
};

/// Called with the name of each step of a re-creation once it is committed: "added" and "altered" for a change in
/// place, or "set aside", "index dropped", "dropping", "late rows set aside", "table dropped", "created" and "put
/// back"; and with "drop commit" just before the drop of the emptied table is committed. For tests that stop a
/// re-creation there; empty by default.
void setRecreationStepHook(std::function<void(const char* step)> hook);
