#include "shell/update_recovery.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "platform/files/scratch_folder.h"
#include "shell/care_runs.h"
#include "shell/database_storage.h"
#include "shell/monthly_archive.h"
#include "shell/program_database.h"
#include "shell/update_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <filesystem>

namespace shell {
namespace {

const QString serverSafetyBackup = QStringLiteral("ZENTRAV0.gbk");
constexpr int restorePageBuffers = 3000;

QString archiveFolder()
{
    return GetAppDir() + "Archive/";
}

QString safetyArchive()
{
    return archiveFolder() + "before_upd.zip";
}

bool isLocalFile()
{
    return is_local(TDBProperties::GetInstance().databaseName().trimmed()) == 1;
}

/// Puts the connection back as it was when it goes.
class ConnectionState
{
public:
    ConnectionState()
        : m_wasOpen(GetDatabase().isOpen())
    {
        disconnectDatabase();
    }
    Q_DISABLE_COPY_MOVE(ConnectionState)
    ~ConnectionState()
    {
        if (m_wasOpen && !GetDatabase().isOpen()) {
            try {
                TDBProperties::GetInstance().DbCurrentUserConnect();
            } catch (const DatabaseError& error) {
                logDatabaseError(error);
            }
        }
    }

private:
    bool m_wasOpen;
};

std::string nativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

/// The files of the two safety archives are written aside and renamed by the archiver.
bool gdb_to_arch(const QString& archive, CareTimer& timer)
{
    upd_log(QObject::tr("Архівування бази."));
    const std::optional<QString> file = get_local_db_path();
    if (!isLocalFile() || !file)
        return false;
    const ConnectionState state;
    QFile::remove(resolvePath(archive));
    try {
        packArchive(archive, {{*file, QFileInfo(*file).fileName()}}, [&timer] { timer.pump(); });
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        return false;
    }
    return fileExists(archive);
}

QString serverSafetyFile()
{
    return TDBProperties::GetInstance().DBPath() + serverSafetyBackup;
}

/// The server's own error is said; one that only the output shows gives false without a box.
bool runService(const std::function<void()>& work, const QString& failure)
{
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        if (error.code() != 0)
            upd_message(failure + error.message(), MessageKind::Error);
        return false;
    }
}

/// Records the run before it shuts the database; false after a line in the update log and a box.
bool recordRun(std::unique_ptr<CareRunRecord>& record, CareRunKind kind)
{
    QString failure;
    record = recordCareRun(kind, failure);
    if (!record)
        upd_message(failure, MessageKind::Error);
    return record != nullptr;
}

/// Ends the record, and says what the database was left in when the run could not put it back.
void endRun(std::unique_ptr<CareRunRecord>& record)
{
    if (const QString said = endCareRun(record); !said.isEmpty())
        upd_message(said, MessageKind::Warning);
}

bool backup_db(CareTimer& timer)
{
    upd_log(QObject::tr("Початок бекапу."));
    const TDBProperties& properties = TDBProperties::GetInstance();
    const QString database = properties.DBName();
    const QString server = properties.path().server();
    // A table whose drop was cut short may stop its reader; its rows wait aside, and a restore makes it anew.
    const BackupOptions options{.skipData = tablesNotToBackUp(GetDatabase())};
    const ConnectionState state;
    if (refuseUnderBackupLock())
        return false;
    std::unique_ptr<CareRunRecord> record;
    if (!recordRun(record, CareRunKind::UpdateSafetyCopy))
        return false;
    const auto end = qScopeGuard([&] { endRun(record); });
    if (!shutdown_db(database, server))
        return false;
    const auto online = qScopeGuard([&] {
        if (!online_db(database, server))
            upd_log(QObject::tr("Не вдалося повернути базу даних %1 у звичайний режим.").arg(database));
    });
    const bool done = runService(
        [&] {
            // The backup ignores checksums, so it waits until the server lets go of the database after the shutdown.
            whenReleased(
                [&] {
                    CreateServiceWitAuth().backup(database, serverSafetyFile(), options,
                                                  [&timer](const QString&) { timer.pump(); });
                },
                std::chrono::seconds(30), [&timer] { timer.pump(); });
        },
        QObject::tr("Помилка при бекапі: "));
    if (done)
        upd_log(QObject::tr("Бекап виконано."));
    return done;
}

bool restore_db(bool trial, CareTimer& timer)
{
    upd_log(QObject::tr("Початок відновлення з бекапу."));
    const TDBProperties& properties = TDBProperties::GetInstance();
    const QString database = properties.DBName();
    const QString server = properties.path().server();
    const ConnectionState state;
    if (!trial && refuseUnderBackupLock())
        return false;
    std::unique_ptr<CareRunRecord> record;
    if (!trial && !recordRun(record, CareRunKind::UpdateRestore))
        return false;
    const auto end = qScopeGuard([&] { endRun(record); });
    if (!trial && !shutdown_db(database, server))
        return false;
    if (!trial) {
        // The original is made read-only before the restore over it, so that a failure can tell whether it stands.
        try {
            record->shutForRestore(10);
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            upd_message(QObject::tr("Помилка при відновленні з бекапу: ") + error.message(), MessageKind::Error);
            try {
                bringBackOnline(properties.path(), properties.credentials());
            } catch (const DatabaseError& again) {
                logDatabaseError(again);
            }
            return false;
        }
    }
    RestoreOptions options;
    options.replace = true;
    options.pageBuffers = restorePageBuffers;
    options.pageSize = 4096;
    const bool done = runService(
        [&] {
            const auto output = [&timer](const QString&) { timer.pump(); };
            if (trial)
                CreateServiceWitAuth().restore(serverSafetyFile(), database + ".bak", options, output);
            else
                restoreOverFile(properties.path(), properties.credentials(), serverSafetyFile(), options, output);
        },
        QObject::tr("Помилка при відновленні з бекапу: "));
    if (done) {
        upd_log(QObject::tr("Відновлення виконано."));
        if (record)
            record->releaseShut();
    } else if (record && record->bringBackUntouched()) {
        upd_log(QObject::tr("Відновлення не почало роботу над файлом бази: база залишилася такою, як була."));
    } else if (record) {
        // What the restore left is no whole database, and no start may open it.
        record->keepShut(QStringLiteral("the restore over the file failed"));
        upd_message(QObject::tr("Базу даних %1 не відновлено з резервної копії %2, і вона залишається закритою.\n"
                                "Поряд з нею лежить перевірена копія %1.bak. Адміністратор має відновити базу з "
                                "резервної копії або поставити перевірену копію на місце бази.")
                        .arg(database, serverSafetyFile()),
                    MessageKind::Error);
    }
    return done;
}

/// Unpacks the archive's database beside the working one and checks that it opens, then keeps the working file as
/// "<file>.sprupd" and puts the unpacked one in its place by a rename, so that the path always holds a database.
bool restoreLocalFile(const QString& archive, const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    ScratchFolder unpacked(folder + "/.restore-XXXXXX");
    if (!unpacked.isValid())
        return false;
    try {
        unpackArchive(archive, unpacked.path(), {}, noUnpackCeiling, storedDatabaseExpansion);
        const QString restored = resolvePath(unpacked.path() + "/" + QFileInfo(file).fileName());
        if (!QFileInfo(restored).isFile())
            throw FileError(QObject::tr("Архів не містить файлу бази %1.").arg(QFileInfo(file).fileName()));
        if (const auto foreign = foreignDatabaseReason(restored))
            throw FileError(QObject::tr("Файл %1 з архіву %2 не є базою даних програми: %3.")
                                .arg(QFileInfo(restored).fileName(), archive, *foreign));

        const QString kept = file + ".sprupd";
        std::error_code error;
        std::filesystem::remove(nativeName(kept), error);
        std::filesystem::create_hard_link(nativeName(file), nativeName(kept), error);
        if (error)
            std::filesystem::copy_file(nativeName(file), nativeName(kept), error);
        if (error) {
            upd_message(QObject::tr("Помилка при переіменуванні файлу ") + file + "!", MessageKind::Error);
            return false;
        }
        error = replaceFile(restored, file);
        if (error)
            throw FileError(QString::fromStdString(error.message()));
        return true;
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        return false;
    }
}

/// The safety backup lies in the server's folder, where anyone who may write there could have put another: its trial
/// copy has to be a database of the program before it is restored over the working one.
bool isProgramTrialCopy()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    std::optional<QString> foreign;
    try {
        // The administrator who logged on, whose password may not be the one of the settings.
        foreign =
            foreignDatabaseReason(properties.path().nameOf(properties.DBName() + ".bak"), properties.credentials());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        foreign = error.message();
    }
    if (foreign)
        upd_message(QObject::tr("Резервна копія %1 не є копією бази даних програми: %2. Базу даних не відновлено.")
                        .arg(serverSafetyFile(), *foreign),
                    MessageKind::Error);
    return !foreign;
}

bool restoreThroughServer(CareTimer& timer)
{
    if (Msg_Dlg(QObject::tr("База має бути відновлена з бекапу.\r\n") + QObject::tr("Відновити?"),
                MessageKind::Information, {Answer::Yes, Answer::No}, Answer::Yes)
        != Answer::Yes)
        return false;
    if (!restore_db(true, timer) || !isProgramTrialCopy() || !restore_db(false, timer)) {
        upd_message(QObject::tr("Помилка при відновленні бази!"), MessageKind::Error);
        return false;
    }
    return reconnectForUpdate();
}

} // namespace

bool reconnectForUpdate()
{
    if (reconnectOrWarn())
        return true;
    upd_log(QObject::tr("Не вдається з'єднатися з базою даних!"));
    return false;
}

bool arch_bckp_base(CareTimer& timer)
{
    upd_log(QObject::tr("Стоврення резервної копії бази."));
    QDir().mkpath(archiveFolder());
    if (isLocalFile()) {
        const QString version = get_param("db_ver").value_or(QString());
        if (!gdb_to_arch(safetyArchive(), timer)
            || !gdb_to_arch(archiveFolder() + "before_upd_" + version + ".zip", timer)) {
            upd_message(QObject::tr("Не вдалося зробити архів бази!"), MessageKind::Error);
            return false;
        }
        return true;
    }
    if (!backup_db(timer)) {
        upd_message(QObject::tr("Не вдалося зробити бекап бази!"), MessageKind::Error);
        return false;
    }
    return true;
}

bool rest_base(CareTimer& timer)
{
    if (!isLocalFile())
        return restoreThroughServer(timer);
    const QString archive = resolvePath(safetyArchive());
    if (!QFileInfo::exists(archive)) {
        upd_message(
            QObject::tr("Архів з базою відсутній!\r\nЗверніться до адміністратора. База може бути відновлена з бекапу.")
                + "\r\n" + GetAppDir() + "before_upd.gbk",
            MessageKind::Warning);
        return false;
    }
    const std::optional<QString> file = get_local_db_path();
    if (!file)
        return false;
    disconnectDatabase();
    if (!restoreLocalFile(archive, *file)) {
        reconnectForUpdate();
        upd_message(QObject::tr("Помилка при розархівуванні архіву ") + archive + "!", MessageKind::Error);
        return false;
    }
    upd_message(QObject::tr("Відновлення бази пройшло успішно!"), MessageKind::Information);
    return reconnectForUpdate();
}

bool check_for_updates_errors(CareTimer& timer)
{
    // A database without the parameter table is met by the first-run step, which makes it.
    try {
        if (!TableExists("V_PARAM_VALUES"))
            return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
    const std::optional<QString> structure = get_param("db_ver");
    if (!structure) {
        upd_message(QObject::tr("Помилка при перевірці наявної версії бази!"), MessageKind::Error);
        return false;
    }
    if (structure->endsWith(unfinishedSign)) {
        upd_message(QObject::tr("Минуле оновлення структури бази пройшло з помилками!\r\n"
                                "Буде запущена процедура відновлення старої бази."),
                    MessageKind::Warning);
        if (!rest_base(timer))
            return false;
    }
    const std::optional<QString> directories = get_param("spr_ver");
    if (!directories) {
        upd_message(QObject::tr("Помилка при перевірці наявної версії довідників!"), MessageKind::Error);
        return false;
    }
    if (directories->endsWith(unfinishedSign)) {
        upd_message(QObject::tr("Минуле оновлення довідників пройшло з помилками!\r\n"
                                "Буде запущена процедура відновлення старої бази."),
                    MessageKind::Warning);
        return rest_base(timer);
    }
    return true;
}

} // namespace shell
