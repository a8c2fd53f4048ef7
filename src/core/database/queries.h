#pragma once

#include "core/database/table_code.h"
#include "platform/firebird/statement.h"

#include <QHash>

// Small questions to the working database. They throw DatabaseError unless they say otherwise.

/// Whether there is a user table or view of exactly this name; names are stored in upper case.
bool TableExists(const QString& name);
bool isDataTableEmpty(const TableCode& table);
/// The number of the table's columns whose names begin with "P".
int GetPFldCount(const QString& table);

/// Runs one statement and commits it. A failure is logged and gives false.
bool executeWriteQuery(const QString& sql, const Parameters& parameters = {});

/// The error box of a failed query, with its text.
void MsgErrQuery(const QString& sql);
/// The same for the statement that raised the error, whose own message goes to the log.
void MsgErrQuery(const DatabaseError& error);
/// The one-line form of that box, with a colon before the statement.
void showQueryFailure(const DatabaseError& error);
void logDatabaseError(const DatabaseError& error);

/// Whether the data table has the columns and decimals that STABLES describes; warns when it has not. A failing
/// query is reported and counts as a match.
bool CheckConsistensy(const QString& table);

/// Lets POWERADMIN reach the tables made since the last call. A failure is logged and gives false.
bool SetRolePrivilege();

/// The state of every table that STABLES describes, as it is at construction.
class TTablesState
{
public:
    enum State { Empty = 0, Filled = 1, Missing = 2, NotDescribed = 3 };

    /// The tables whose states are given are not looked into again.
    explicit TTablesState(const QHash<QString, State>& known = {});

    State GetState(const QString& table) const { return FStates.value(table, NotDescribed); }

private:
    QHash<QString, State> FStates;
};
