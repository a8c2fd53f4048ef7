#pragma once

#include "shell/care_timer.h"

#include <QDate>

namespace shell {

// The archives of the open database that the program makes by itself, beside the stored databases that the user
// keeps (database_storage.h).

/// Closes the connection and packs the database file into "gdb_old.zip" in the program folder; the caller
/// reconnects. Throws FileError.
void GdbToRar(CareTimer& timer);

/// The monthly archive of the start sequence, made when the last one is of an earlier month. False when the
/// connection could not be opened again afterwards, and the program has to end.
bool CheckMonthBackup(CareTimer& timer, QDate today = QDate::currentDate());

} // namespace shell
