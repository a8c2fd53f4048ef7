#include "shell/database_correction.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "platform/files/file_io.h"
#include "platform/firebird/service.h"
#include "shell/month_backup.h"

#include <QDeadlineTimer>
#include <QFile>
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

} // namespace

TGBack::TGBack(CorrectionView& view, CareTimer& timer)
    : m_view(view)
    , m_timer(timer)
{
}

QString TGBack::backupFileName(QDate today)
{
    return QStringLiteral("ZENTRAV%1.gbk").arg(today.month());
}

bool TGBack::Execute(QDate today)
{
    log("TGBak.Execute start");
    m_errorCode = CorrectionError::None;
    m_isShut = false;
    m_isNeedArc = properties().IsLocalConnect() || properties().IsLocalDB();
    const QString file = backupFileName(today);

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
    m_unreadTables.clear();
    try {
        m_unreadTables = tablesBeingDropped(GetDatabase());
    } catch (const DatabaseError& error) {
        LogStr(error.message());
    }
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
    disconnectDatabase();
    if (onServer && !takeExclusiveMode())
        return false;
    if (m_isNeedArc && onServer && !archive())
        return false;
    validate();
    return backup(file);
}

bool TGBack::takeExclusiveMode()
{
    const QString state = QObject::tr("Переведення БД в монопольний режим...");
    m_view.setState(state);
    m_view.addLine(state);
    for (;;) {
        try {
            Service service = CreateServiceWitAuth();
            service.shutDown(properties().DBName(), shutdownWaitSeconds);
            m_isShut = true;
            return true;
        } catch (const DatabaseError& error) {
            log("Error: Shutdown not comlited...\n" + error.message());
        }
        const QString users = GetUserList();
        const QString question =
            users.isEmpty()
                ? cannotShutDown() + '\n' + QObject::tr("Спробувати ще раз?")
                : cannotShutDown() + '\n' + QObject::tr("Список користувачів, що під'єднані до бази даних:\n")
                      + GetUserList() + '\n'
                      + QObject::tr("Для продовження оновлення,\nвсім іншим користувачам необхідно вийти з "
                                    "програми.\nПродовжити?");
        if (!ShowQuestion(question))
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
            whenReleased([&] { CreateServiceWitAuth().validate(database, validation, protocolOutput()); });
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
        whenReleased([&] {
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
        restored = restore(file, trial, true) && restore(file, database, false);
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
        m_errorCode = CorrectionError::None;
        m_isShut = false;
        return reconnect() && restored;
    }
    if (m_errorCode == CorrectionError::TrialRestore) {
        bringOnline();
        reconnect();
    }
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
    try {
        CreateServiceWitAuth().restore(backup, target, options, protocolOutput());
        return true;
    } catch (const DatabaseError& error) {
        log("Error: Restore complited with errors");
        LogStr(error.message());
        m_errorCode = trial ? CorrectionError::TrialRestore : CorrectionError::Restore;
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
        ShowErr(cannotShutDown());
        m_errorCode = CorrectionError::ExclusiveMode;
        return false;
    }
}

void TGBack::bringOnline()
{
    if (std::exchange(m_isShut, false) && !online_db(properties().DBName(), properties().path().server()))
        log("Error: the database was not brought online");
}

void TGBack::whenReleased(const std::function<void()>& work)
{
    // The mending validation ignores checksums and the validations, the backup and the reconnection around it do not.
    ::whenReleased(work, releaseWait, [this] { m_view.pump(); });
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
