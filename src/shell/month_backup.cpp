/*
 * Packs the file of the open database into an archive, either on request or once a month at the
 * start. Both functions close the program's connection first; CheckMonthBackup opens it again
 * itself.
 */
#include "shell/month_backup.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/settings.h"
#include "shell/database_storage.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace shell {

void GdbToRar(CareTimer& timer)
{
    const QString database = TDBProperties::GetInstance().DBName();
    disconnectDatabase();
    ArchiveExecute(timer, GetAppDir() + "gdb_old.zip", {{database, QFileInfo(database).fileName()}}, false);
}

bool CheckMonthBackup(CareTimer& timer, QDate today)
{
    t_program_settings& settings = get_program_settings();
    const QDate last = settings.LastDBBackup;
    // Year and month are compared, not days: an archive of 31 January is followed by one on 1
    // February. A last date in the future also counts as done.
    if (last.year() > today.year() || (last.year() == today.year() && last.month() >= today.month()))
        return true;
    const TDBProperties& properties = TDBProperties::GetInstance();
    const int place = is_local(properties.databaseName().trimmed());
    if (place == 0)
        return true;

    const QString database = properties.DBName();
    const QString archive = GetArcDir() + QStringLiteral("month_backup_%1.7z").arg(today.month());
    disconnectDatabase();
    try {
        // A server goes on writing while a reader copies its file, so the copy waits until it has the file alone.
        const bool onServer = place < 0;
        if (onServer)
            CreateServiceWitAuth().shutDown(database, 0);
        // Runs when the block is left, also by an exception from the packing, so a server's
        // database does not stay shut down.
        const auto online = qScopeGuard([&] {
            if (onServer)
                online_db(database, properties.path().server());
        });
        ArchiveExecute(timer, archive, {{database, QFileInfo(database).fileName()}}, false);
        // Recorded only after the packing succeeded, so a failed archive is tried again at a later
        // start.
        settings.LastDBBackup = today;
        settings.WriteConfigIni();
    } catch (const std::exception& error) {
        LogStr(QObject::tr("Не вдалося створити місячний архів %1: %2").arg(archive, QString::fromUtf8(error.what())));
    }
    return reconnectOrWarn();
}

} // namespace shell
