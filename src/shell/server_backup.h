#pragma once

#include "platform/firebird/service.h"
#include "shell/care_timer.h"

namespace shell {

/// The backup file of a database on a server: its folder glued to "Zentrav_gdb.gbk" (D:\Base\z.gdb gives
/// D:\BaseZentrav_gdb.gbk), as installations have always found it.
QString serverBackupFile(const QString& database);

/// The backup of the Service menu for a database on a server. It shuts the database to others, writes the backup
/// beside it and brings it online again, also after a failure. The connection is left closed. False after a failure,
/// which a box has reported.
bool ServerBackup(const BackupOptions& options, CareTimer& timer);

/// The restore of the Service menu for a database on a server: into a trial copy beside it first, and over the
/// database only when that succeeded. The connection is left closed; after a failed final restore the database stays
/// shut and the trial copy ("<file>.bak") stays beside it. False after a failure, which a box has reported.
bool ServerRestore(RestoreOptions options, CareTimer& timer);

} // namespace shell
