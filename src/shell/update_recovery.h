#pragma once

#include "shell/care_timer.h"

#include <QString>

namespace shell {

/// Put after db_ver or spr_ver while a structure script or a directory package runs, and taken off only by the run
/// itself: found at a start, it means that the run was cut short, and the database of the safety copy is put back.
inline const QString unfinishedSign = QStringLiteral(".000");

/// The safety copy before a change to the database: two archives in the folder "Archive" for a file of this computer,
/// a backup through the server for any other. False after a box that said so.
bool arch_bckp_base(CareTimer& timer);

/// Puts back the database of the last safety copy. False after a box that said why; the database is then as it was.
bool rest_base(CareTimer& timer);

/// The first step of the start's update checks: puts back the database of the safety copy when db_ver or spr_ver
/// carries the sign of a run cut short. False when the program has to end.
bool check_for_updates_errors(CareTimer& timer);

/// Opens the connection again for the user who logged on; false after a warning and a line in the update log.
bool reconnectForUpdate();

} // namespace shell
