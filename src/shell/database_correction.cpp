#include "shell/database_correction.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "platform/files/file_io.h"
#include "platform/firebird/service.h"
#include "platform/firebird/transaction.h"
#include "shell/care_runs.h"
#include "shell/database_storage.h"
#include "shell/monthly_archive.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

namespace shell {
namespace {

const TDBProperties& properties()
{
    return TDBProperties::GetInstance();
}

QString cannotShutDown()
{
    return QObject::tr("Не вдається перевести базу даних у монопольний режим!\nМожливо під'єднані інші користувачі.");
}

QString leftShut()
{
    return QObject::tr("База даних перебуває в монопольному режимі, в якому її залишило перерване корегування або "
                       "оновлення.\nЯкщо зараз на іншому комп'ютері не виконується корегування чи оновлення бази, "
                       "корегування поверне базу в звичайний режим.\nПродовжити?");
}

/// Closes the connection and packs the database file into "gdb_old.zip" in the program folder; the caller
/// reconnects. Throws FileError.
void GdbToRar(CareTimer& timer)
{
    const QString database = TDBProperties::GetInstance().DBName();
    disconnectDatabase();
    ArchiveExecute(timer, GetAppDir() + "gdb_old.zip", {{database, QFileInfo(database).fileName()}}, false);
}

/// The shutdown mode and the access mode of the program's database, read through its connection.
struct DatabaseMode
{
    bool singleUser = false;
    bool readOnly = false;
};

DatabaseMode databaseMode()
{
    try {
        Transaction reading(GetDatabase(), Transaction::Read);
        return {reading.value("select mon$shutdown_mode from mon$database").toInt() == 2,
                reading.value("select mon$read_only from mon$database").toInt() == 1};
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        return {};
    }
}

} // namespace

TGBack::TGBack(CorrectionView& view, CareTimer& timer)
    : m_view(view)
    , m_timer(timer)
{
}

TGBack::~TGBack() = default;

QString TGBack::backupFileName(QDate today)
{
    return QStringLiteral("ZENTRAV%1.gbk").arg(today.month());
}

bool TGBack::Execute(QDate today)
{
    log("TGBak.Execute start");
    m_errorCode = CorrectionError::None;
    m_isShut = m_isFull = m_isReadOnly = false;
    m_isNeedArc = properties().IsLocalConnect() || properties().IsLocalDB();
    const QString file = backupFileName(today);

    const auto end = qScopeGuard([this] { endRecord(); });
    if (!backupPhase(file)) {
        bringOnline();
        reconnect();
        return false;
    }
    for (QDeadlineTimer pause(pauseBeforeRestore); !pause.hasExpired();) {
        m_view.pump();
        QThread::msleep(20);
    }
    if (!restorePhase(file))
        return false;
    if (!WriteGBackDate())
        LogStr("Error: the date of the correction was not stored");
    return true;
}

bool TGBack::backupPhase(const QString& file)
{
    const bool onServer = !properties().IsLocalConnect();
    if (onServer && !properties().IsSysdba()) {
        m_errorCode = CorrectionError::NotAllowed;
        return false;
    }
    // A table whose drop was cut short may be damaged past reading; its rows wait aside, and it is restored empty.
    m_unreadTables = tablesNotToBackUp(GetDatabase());
    // A server writes on while a reader copies its file, so on a server of this computer the copy waits for the
    // exclusive mode.
    const auto archive = [this] {
        try {
            GdbToRar(m_timer);
            m_view.pump();
            return true;
        } catch (const FileError& error) {
            LogStr(QString::fromUtf8(error.what()));
            ShowErr(QObject::tr("Не вдається створити архівну копію БД!\nКорегування БД перервано!"));
            return false;
        }
    };
    if (m_isNeedArc && !onServer && !archive())
        return false;
    // A correction cut short before its restore leaves the database in the single-user mode, and read-only from its
    // backup on; the engine refuses to shut it again, so this one goes on from there and brings it back at the end.
    // Another workstation's correction between its backup and its restore looks the same, and what this one let in
    // then would be lost by that restore: the administrator is asked.
    const DatabaseMode mode = onServer ? databaseMode() : DatabaseMode{};
    if (mode.singleUser || mode.readOnly) {
        log(QStringLiteral("The database was left%1%2 by an earlier run")
                .arg(mode.singleUser ? " in the single-user mode" : "", mode.readOnly ? " read-only" : ""));
        // A run that recorded itself is judged by its life; only a state that no run recorded needs the question.
        bool recorded = false;
        std::optional<CareRun> holder;
        try {
            holder = careRunHolding(properties().path(), properties().credentials(), &recorded);
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            recorded = true;
            holder = CareRun{};
        }
        if (holder) {
            ShowErr(QObject::tr("Базу даних тримає інша робота: %1.\nКорегування не виконано; зачекайте, поки та "
                                "робота закінчиться.")
                        .arg(holder->attachment ? holder->describe() : QObject::tr("невідома")));
            m_errorCode = CorrectionError::ExclusiveMode;
            return false;
        }
        if (!recorded && !ShowQuestion(leftShut(), Answer::No)) {
            log("Error: Shutdown not comlited...");
            m_errorCode = CorrectionError::ExclusiveMode;
            return false;
        }
    }
    m_isReadOnly = mode.readOnly;
    disconnectDatabase();
    if (!onServer) {
        validate();
        return backup(file);
    }
    // The run records itself before it shuts the database, so that any start can tell a state it leaves behind.
    QString failure;
    m_record = recordCareRun(CareRunKind::Correction, failure);
    if (!m_record) {
        ShowErr(failure);
        m_errorCode = CorrectionError::ExclusiveMode;
        return false;
    }
    // A state that it found and went on from is its own to bring back.
    m_record->takeOver();
    // The administrator's other workstations still attach to a database in the single-user mode, between the
    // services' calls, so the file is made read-only for the copy and from the backup to the restore over it: what
    // they commit then would be lost.
    if (!takeExclusiveMode(mode.singleUser))
        return false;
    if (m_isNeedArc && !(setReadOnly(true) && archive() && setReadOnly(false)))
        return false;
    validate();
    return setReadOnly(true) && backup(file);
}

bool TGBack::refuseExclusiveMode()
{
    ShowErr(cannotShutDown());
    m_errorCode = CorrectionError::ExclusiveMode;
    return false;
}

bool TGBack::setReadOnly(bool readOnly)
{
    try {
        whenAlone([&] { CreateServiceWitAuth().setReadOnly(properties().DBName(), readOnly); });
        m_isReadOnly = readOnly;
        return true;
    } catch (const DatabaseError& error) {
        log("Error: the access mode was not changed\n" + error.message());
    }
    return refuseExclusiveMode();
}

bool TGBack::takeExclusiveMode(bool alreadyShut)
{
    const QString state = QObject::tr("Переведення БД в монопольний режим...");
    m_view.setState(state);
    m_view.addLine(state);
    if (alreadyShut) {
        m_isShut = true;
        return true;
    }
    // A refusal can come at once (under the engine's backup lock, say), so the question is asked a few times at most,
    // and a box that nobody answers ends it.
    constexpr int mostAttempts = 5;
    for (int attempt = 1; attempt <= mostAttempts; ++attempt) {
        try {
            Service service = CreateServiceWitAuth();
            service.shutDown(properties().DBName(), shutdownWaitSeconds);
            m_isShut = true;
            return true;
        } catch (const DatabaseError& error) {
            log("Error: Shutdown not comlited...\n" + error.message());
        }
        if (attempt == mostAttempts)
            break;
        // The engine refuses every shutdown under the backup lock, whoever is attached.
        const std::optional<QString> locked = backupLockNote();
        const QString users = locked ? QString() : GetUserList();
        const QString question =
            users.isEmpty()
                ? (locked ? QObject::tr("Не вдається перевести БД у монопольний режим!") + '\n' + *locked
                          : cannotShutDown())
                      + '\n' + QObject::tr("Спробувати ще раз?")
                : cannotShutDown() + '\n' + QObject::tr("Список користувачів, що під'єднані до бази даних:\n")
                      + GetUserList() + '\n'
                      + QObject::tr("Для продовження оновлення,\nвсім іншим користувачам необхідно вийти з "
                                    "програми.\nПродовжити?");
        if (!ShowQuestion(question, Answer::No))
            break;
    }
    log("Error: Shutdown not comlited...");
    m_errorCode = CorrectionError::ExclusiveMode;
    return false;
}

void TGBack::validate()
{
    const QString database = properties().DBName();
    for (const Service::Validation validation :
         {Service::Validation::Check, Service::Validation::Mend, Service::Validation::Check}) {
        try {
            whenAlone([&] { CreateServiceWitAuth().validate(database, validation, protocolOutput()); });
        } catch (const DatabaseError& error) {
            log("Error: Validate complited with errors");
            LogStr(error.message());
            m_errorCode = CorrectionError::Validation;
        }
    }
}

bool TGBack::backup(const QString& file)
{
    const QString target = properties().DBPath() + file;
    log("Backup  starting... to " + target);
    m_view.setState(QObject::tr("Зачекайте... Відбувається корегування бази (.gdb >>> .gbk)"));
    try {
        if (!m_unreadTables.isEmpty())
            log("Backup without the rows of " + m_unreadTables.join(", "));
        whenAlone([&] {
            CreateServiceWitAuth().backup(properties().DBName(), target, {.skipData = m_unreadTables},
                                          protocolOutput());
        });
        return true;
    } catch (const DatabaseError& error) {
        log("Error: Backup complited with errors");
        LogStr(error.message());
        m_errorCode = CorrectionError::Backup;
        return false;
    }
}

bool TGBack::restorePhase(const QString& file)
{
    disconnectDatabase();
    m_errorCode = CorrectionError::Restoring;
    const QString database = properties().DBName();
    const QString trial = database + ".bak";
    const bool onServer = !properties().IsLocalConnect();

    bool restored = false;
    if (onServer) {
        restored = restore(file, trial, true) && shutOut() && restore(file, database, false);
    } else if (restore(file, trial, false)) {
        // A local database is replaced in one step, and only by a whole restore.
        const std::error_code error = replaceFile(trial, database);
        if (error) {
            log("Error: Restore complited with errors");
            LogStr(QString::fromStdString(error.message()));
            m_errorCode = CorrectionError::Restore;
        }
        restored = !error;
    }

    if (m_errorCode == CorrectionError::Restoring) {
        // The restored file is a new database, writable, and online unless the restore said otherwise.
        m_errorCode = CorrectionError::None;
        m_isFull = m_isReadOnly = false;
        if (m_record)
            m_record->releaseShut();
        bringOnline();
        return reconnect() && restored;
    }
    if (m_errorCode == CorrectionError::TrialRestore || m_errorCode == CorrectionError::ExclusiveMode) {
        if (m_record)
            m_record->releaseShut();
        bringOnline();
        reconnect();
    } else if (onServer && m_record) {
        // The restore began over the file: what is there now is no whole database, and no start may open it.
        m_record->keepShut(QStringLiteral("the restore over the file failed"));
        ShowErr(QObject::tr("Базу даних %1 не відновлено з резервної копії %2, і вона залишається закритою.\n"
                            "Поряд з нею лежить перевірена копія %1.bak. Адміністратор має відновити базу з резервної "
                            "копії або поставити перевірену копію на місце бази.")
                    .arg(database, properties().DBPath() + file));
    }
    return false;
}

/// Another attachment of the administrator may have taken the single-user database to read it: the shutdown waits
/// for it to leave, and is refused when it stays. Sending it away by force would not do, as the server lets go of
/// such an attachment later than the restore needs the file.
bool TGBack::shutOut()
{
    try {
        whenReleased([&] {
            CreateServiceWitAuth().shutDown(properties().DBName(), shutdownWaitSeconds, Service::Shutdown::Full);
        });
        m_isFull = true;
        // The file is read-only: a start after a kill brings back what is still read-only, the original, and never
        // what the restore began over.
        if (m_record)
            m_record->keepShut(QStringLiteral("a restore over the file is under way"));
    } catch (const DatabaseError& error) {
        log("Error: the full shutdown was refused\n" + error.message());
        return refuseExclusiveMode();
    }
    // Another start may have taken this run for a gone one and let the others write since the backup, which the
    // restore would lose.
    if (originalStands() && (!m_record || m_record->rowStands()))
        return true;
    log("Error: the database is no longer the read-only one of the backup, or the run's row is gone");
    ShowErr(QObject::tr("Корегування зупинено перед відновленням бази з копії: база даних вже не в тому стані, в якому "
                        "її залишила копія (її повернули в звичайний режим, або зник запис про це корегування).\n"
                        "Відновлення втратило б те, що записали після копії. Базу даних залишено такою, як є."));
    m_errorCode = CorrectionError::ExclusiveMode;
    return false;
}

bool TGBack::restore(const QString& file, const QString& target, bool trial)
{
    m_view.setState(QObject::tr("Зачекайте... Відбувається корегування бази (.gdb <<< .gbk)"));
    const QString backup = properties().DBPath() + file;
    log((trial ? "Test Restore starting... from " : "Restore starting... from ") + backup + " to " + target);
    RestoreOptions options;
    options.replace = true;
    options.pageSize = 4096;
    // The server closes the file a moment after the full shutdown, and until then the restore over it is refused
    // before it writes anything. Nobody else can attach meanwhile.
    const bool overServersFile = !trial && !properties().IsLocalConnect();
    const QDeadlineTimer deadline(releaseWait);
    try {
        for (;;) {
            try {
                if (overServersFile) {
                    restoreOverFile(properties().path(), properties().credentials(), backup, options, protocolOutput());
                    m_isShut = false;
                } else {
                    CreateServiceWitAuth().restore(backup, target, options, protocolOutput());
                }
                return true;
            } catch (const DatabaseError& error) {
                // Only a restore that could not even make its file is tried again: one that went further may have
                // put a database in place that others have written to since.
                // "in use" alone comes when attachments knocking at the shut file kept the restore from it; the file
                // is then still the read-only database of the backup.
                const bool held = error.message().contains("object DATABASE is in use")
                                  && (error.message().contains("failed to create database") || originalStands());
                if (!overServersFile || !held || deadline.hasExpired())
                    throw;
                log("The server still holds the database; waiting to restore over it\n" + error.message());
            }
            // Each attempt is a refused attachment to the shut file: they are spaced out, so as not to crowd the
            // server.
            for (const QDeadlineTimer pause(1000); !pause.hasExpired();) {
                m_view.pump();
                QThread::msleep(20);
            }
        }
    } catch (const DatabaseError& error) {
        log("Error: Restore complited with errors");
        LogStr(error.message());
        m_errorCode = trial ? CorrectionError::TrialRestore : CorrectionError::Restore;
        if (overServersFile && (error.message().contains("failed to create database") || originalStands())) {
            // Attachments knocking at the shut file kept the restore from making its own: the database is as it was.
            ShowErr(cannotShutDown());
            m_errorCode = CorrectionError::ExclusiveMode;
        }
        return false;
    }
}

bool TGBack::reconnect()
{
    if (GetDatabase().isOpen())
        return true;
    try {
        whenReleased([] { properties().DbCurrentUserConnect(); });
        return true;
    } catch (const DatabaseError& error) {
        log(QStringLiteral("EFIBError code = %1 - %2").arg(error.code()).arg(error.message()));
        if (error.code() != DatabaseError::LockConflict)
            throw;
        return refuseExclusiveMode();
    }
}

void TGBack::bringOnline()
{
    if (m_isReadOnly) {
        // A full shutdown refuses the change; the single-user mode lets it through.
        try {
            if (std::exchange(m_isFull, false))
                whenReleased([&] { CreateServiceWitAuth().bringToSingleUser(properties().DBName()); });
        } catch (const DatabaseError& error) {
            log("Error: the database was not brought to the single-user mode\n" + error.message());
        }
        try {
            whenAlone([&] { CreateServiceWitAuth().setReadOnly(properties().DBName(), false); });
            m_isReadOnly = false;
        } catch (const DatabaseError& error) {
            log("Error: the database was left read-only\n" + error.message());
        }
    }
    if (std::exchange(m_isShut, false) && !online_db(properties().DBName(), properties().path().server()))
        log("Error: the database was not brought online");
}

bool TGBack::originalStands()
{
    try {
        return CreateServiceWitAuth().state(properties().DBName()).readOnly;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

void TGBack::endRecord()
{
    if (const QString said = endCareRun(m_record); !said.isEmpty())
        ShowWarn(said);
}

void TGBack::whenReleased(const std::function<void()>& work)
{
    // The mending validation ignores checksums and the validations, the backup and the reconnection around it do not.
    ::whenReleased(work, releaseWait, [this] { m_view.pump(); });
}

void TGBack::whenAlone(const std::function<void()>& work)
{
    const QDeadlineTimer deadline(releaseWait);
    for (int attempt = 0;; ++attempt) {
        try {
            whenReleased(work);
            return;
        } catch (const DatabaseError& error) {
            if (!error.has(DatabaseError::Shutdown) || deadline.hasExpired())
                throw;
        }
        // Each attempt is an attachment that the server refuses; they are spaced out more and more.
        for (const QDeadlineTimer pause(attemptPause(attempt)); !pause.hasExpired();) {
            m_view.pump();
            QThread::msleep(10);
        }
    }
}

std::function<void(const QString&)> TGBack::protocolOutput()
{
    return [this](const QString& line) {
        if (!line.isNull())
            m_view.addLine(line);
        m_view.pump();
    };
}

void TGBack::log(const QString& text)
{
    LogStr(text);
}

} // namespace shell
