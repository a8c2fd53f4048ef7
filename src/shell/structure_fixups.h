#pragma once

#include "core/run_control.h"

#include <QStringList>

// Repairs of what older versions of the program, imports or manual work have left in the database.

namespace shell {

/// A table or a column that the start makes in a database of an older version where it is missing, so that a database
/// lacking it is no less one of the program's.
struct StartAddition
{
    QString table;
    /// Empty for the whole table.
    QString column = {};
    /// "TABLE.COLUMN" of an older version, beside any of which the start makes this column; none where it makes it
    /// wherever it is missing.
    QStringList olderColumns = {};
};

/// Everything that the start makes where it is missing, kept beside the repairs that make it.
const QList<StartAddition>& startAdditions();

/// Splits the single widths of STABLES and SCOL into those for the screen and for print, when the old columns are
/// still there. A statement that fails is shown, and the rest still run.
void UpgradeDirectoryTables();

/// Asks through `dropThem`, naming them, whether to drop the data tables that STABLES does not describe, and drops
/// all of them or, after a failure, none.
void CheckUndescribedTables(const Confirm& dropThem);

/// Makes the procedure ISEMPTYTABLE and its grants where they are missing. Failures are only logged.
void CheckIsEmptyTableProc();

/// Makes the tables in which a DOS directory set is staged, where they are missing. Comes before
/// UpgradeDirectoryTables, whose procedure reads WTABL.
void CheckDosStagingTables();

/// Makes the tables in which re-creations keep their rows and their progress, where they are missing.
void CheckRecreationTables();

/// Finishes every re-creation of a data table that was interrupted, and tells the user which were and which could not
/// be finished. Gives the messages of the tables that only a correction of the database can rebuild, which the caller
/// shows with its offer of one.
QStringList SettleInterruptedRecreations();

} // namespace shell
