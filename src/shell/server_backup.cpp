#include "shell/server_backup.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "shell/care_runs.h"
#include "shell/monthly_archive.h"
#include "shell/program_database.h"

#include <QScopeGuard>

namespace shell {
namespace {

constexpr int restorePageBuffers = 3000;
/// How long the full shutdown before a restore over the file waits for another attachment to leave.
constexpr int restoreShutdownWait = 10;

void sayServerError(const DatabaseError& error)
{
    ShowErr(QObject::tr("При здійсненні операції виникла помилка!") + "\n\r" + QObject::tr("Код: ")
            + QString::number(error.code()) + "\n\r" + QObject::tr("Повідомлення:") + "\n\r" + error.message());
}

/// Runs one piece of the service's work. A failure that the server reports is said at once; one that only the output
/// tells of is left to the caller. False after either.
bool runService(CareTimer& timer, const std::function<void(const Service::Output&)>& work)
{
    try {
        work([&timer](const QString&) { timer.pump(); });
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        timer.stop();
        if (isRefusedRight(error))
            ShowWarn(QObject::tr("Ви не маєте прав для здійснення операції!"));
        else if (error.has(DatabaseError::CannotOpenBackup))
            ShowWarn(QObject::tr("Відсутній резервний файл!"));
        else if (error.has(DatabaseError::Shutdown))
            // Another workstation of the administrator took the one attachment of the shut database.
            ShowWarn(QObject::tr("Не вдається перевести БД у монопольний режим!\nМожливо до неї під'єднані інші "
                                 "користувачі."));
        else if (error.code() != 0)
            sayServerError(error);
        return false;
    }
}

/// One restore: into the trial copy or over the database.
bool restoreInto(const QString& target, const QString& backup, const RestoreOptions& options, CareTimer& timer)
{
    return runService(
        timer, [&](const Service::Output& output) { CreateServiceWitAuth().restore(backup, target, options, output); });
}

/// The trial copy has to be a database of this program before it is restored over the working one.
bool isProgramDatabase(const QString& trialCopy, const QString& backup, CareTimer& timer)
{
    std::optional<QString> foreign;
    try {
        // The administrator who logged on, whose password may not be the one of the settings.
        foreign = foreignDatabaseReason(trialCopy, TDBProperties::GetInstance().credentials());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        foreign = error.message();
    }
    if (!foreign)
        return true;
    timer.stop();
    ShowErr(QObject::tr("Резервна копія %1 не є копією бази даних програми: %2. Базу даних не відновлено.")
                .arg(backup, *foreign));
    return false;
}

/// Records the run before it shuts the database; false after a box that said why.
bool recordRun(std::unique_ptr<CareRunRecord>& record, CareRunKind kind)
{
    QString failure;
    DatabaseError error{QString()};
    record = recordCareRun(kind, failure, &error);
    if (record)
        return true;
    if (isRefusedRight(error))
        ShowWarn(QObject::tr("Ви не маєте прав для здійснення операції!") + '\n' + failure);
    else
        ShowErr(failure);
    return false;
}

/// Brings back a database that the run shut or made read-only before it touched the file; only logs a failure,
/// which the end of the run's record then settles or says.
void putBack()
{
    try {
        bringBackOnline(TDBProperties::GetInstance().path(), TDBProperties::GetInstance().credentials());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

/// Ends the record, and says what the database was left in when the run could not put it back.
void endRun(std::unique_ptr<CareRunRecord>& record)
{
    if (const QString said = endCareRun(record); !said.isEmpty())
        ShowWarn(said);
}

} // namespace

QString serverBackupFile(const QString& database)
{
    qsizetype end = database.size();
    while (end > 0 && database[end - 1] != u'/' && database[end - 1] != u'\\')
        --end;
    return database.left(std::max<qsizetype>(end - 1, 0)) + "Zentrav_gdb.gbk";
}

bool ServerBackup(const BackupOptions& options, CareTimer& timer)
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    const QString database = properties.DBName();
    const QString server = properties.path().server();
    if (refuseUnderBackupLock())
        return false;
    BackupOptions backup = options;
    // A table whose drop was cut short may stop its reader; its rows wait aside, and a restore makes it anew.
    backup.skipData = tablesNotToBackUp(GetDatabase());
    disconnectDatabase();
    std::unique_ptr<CareRunRecord> record;
    if (!recordRun(record, CareRunKind::ServerBackup))
        return false;
    const auto end = qScopeGuard([&] { endRun(record); });
    if (!shutdown_db(database, server))
        return false;

    timer.start(true);
    const auto online = qScopeGuard([&] {
        timer.finish(false);
        if (!online_db(database, server))
            LogStr(QObject::tr("Не вдалося повернути базу даних %1 у звичайний режим.").arg(database));
    });
    bool reported = true;
    const bool done = runService(timer, [&](const Service::Output& output) {
        try {
            // A backup that ignores checksums waits until the server lets go of the database after the shutdown.
            whenReleased([&] { CreateServiceWitAuth().backup(database, serverBackupFile(database), backup, output); });
        } catch (const DatabaseError& error) {
            reported = error.code() != 0;
            throw;
        }
    });
    if (!done && !reported)
        ShowErr(QObject::tr("При виконанні операції вібулася помилка!") + "\n\r"
                + QObject::tr("Операція не виконана!"));
    return done;
}

bool ServerRestore(RestoreOptions options, CareTimer& timer)
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    const QString database = properties.DBName();
    const QString server = properties.path().server();
    const QString backup = serverBackupFile(database);
    options.pageSize = 4096;
    options.pageBuffers = restorePageBuffers;
    // The trial copy of an earlier restore is in the way of this one.
    RestoreOptions trial = options;
    trial.replace = true;
    if (refuseUnderBackupLock())
        return false;

    disconnectDatabase();
    timer.start(false);
    const auto close = qScopeGuard([&timer] { timer.finish(false); });
    if (!restoreInto(database + ".bak", backup, trial, timer)) {
        timer.stop();
        ShowWarn(QObject::tr("Виникла помилка при відновлені бази даних!"));
        return false;
    }
    if (!isProgramDatabase(properties.path().nameOf(database + ".bak"), backup, timer))
        return false;
    std::unique_ptr<CareRunRecord> record;
    if (!recordRun(record, CareRunKind::ServerRestore))
        return false;
    const auto end = qScopeGuard([&] { endRun(record); });
    if (!shutdown_db(database, server)) {
        timer.stop();
        ShowWarn(QObject::tr("Виникла помилка при відновлені бази даних!"));
        return false;
    }
    // The original is made read-only before the restore over it, so that a failure can tell whether it still stands.
    try {
        record->shutForRestore(restoreShutdownWait);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        timer.stop();
        putBack();
        ShowWarn(QObject::tr("Не вдається перевести БД у монопольний режим!\nМожливо до неї під'єднані інші "
                             "користувачі."));
        return false;
    }
    const bool restored = runService(timer, [&](const Service::Output& output) {
        restoreOverFile(properties.path(), properties.credentials(), backup, options, output);
    });
    if (!restored) {
        timer.stop();
        if (record->bringBackUntouched()) {
            ShowWarn(QObject::tr("Базу даних %1 не відновлено: відновлення не змогло почати роботу над її файлом. "
                                 "База залишилася такою, як була, і знову доступна для роботи.")
                         .arg(database));
            return false;
        }
        record->keepShut(QStringLiteral("the restore over the file failed"));
        ShowErr(QObject::tr("Критичка помилка при відновленні бази даних!\n\rАдміністратор БД має відновити базу з "
                            "бекапу, або перейменувати базу, що була відновлена в тестовому режимі (знаходиться там же "
                            "де і основна база, до її імені додано розширення '.bak')"));
        return false;
    }
    record->releaseShut();
    return true;
}

} // namespace shell
