#include "shell/start_sequence.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/log_on.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"

#include "shell/auxiliary_db.h"
#include "shell/care_runs.h"
#include "shell/database_storage.h"
#include "shell/internet_update.h"
#include "shell/structure_fixups.h"
#include <QScopeGuard>

namespace shell {
namespace {

/// The reports of a year are gathered in the first two months of the next.
constexpr int firstMonthOfNewReports = 3;

void CheckEmptyTable()
{
    try {
        if (!GetReadTransaction().hasRows("select * from empty") && !executeWriteQuery("insert into empty values (1)"))
            ShowErr(QObject::tr("Не вдається виконати оновлення таблиці \"Empty\"!"));
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        ShowErr(QObject::tr("Не вдається перевірити дані таблиці \"Empty\"!"));
    }
}

/// Tells of an update that failed last time, and clears the mark in the settings file so that it is told once.
void checkFailedProgramUpdate()
{
    t_program_settings& settings = get_program_settings();
    if (!settings.failedProgramUpdate)
        return;
    QString text = QObject::tr("Оновлення програми було проведено невдало!\n"
                               "Спробуйте повторити процедуру оновлення. "
                               "У разі повторної невдачі, зверніться до технічної підтримки.");
    if (!settings.Contacts.isEmpty())
        text += u'\n' + QObject::tr("Тел. ") + settings.Contacts;
    ShowWarn(text + "\n\n"
             + QObject::tr("Причиною невдалого оновлення може бути антивірус, наприклад Аваст.\n"
                           "Детальніше, про антивірус Аваст, дивіться посібник користувача, пункт №5."));
    settings.failedProgramUpdate = false;
    settings.WriteConfigIni();
}

/// Offers the installer that another workstation stored on the server. True when it has started.
bool installStoredUpdate()
{
    const auto free = qScopeGuard([] { TAuxiliaryDb::FreeInstance(); });
    return TAuxiliaryDb::GetInstance().IsNeedUpdate()
           && ShowQuestion(QObject::tr("Знайдено нову версію програми. Встановити оновлення?"))
           && TAuxiliaryDb::GetInstance().ExecuteUpdate();
}

/// The internet checks that the settings ask for at start. True when the program has to end.
bool checkSiteAtStart()
{
    const t_program_settings& settings = get_program_settings();
    const UpdateSite site = UpdateSite::fromSettings();
    if (!site.isSet())
        return false;
    return (settings.CheckForInetUpdates && CheckForProgramInetUpdate(site, false, false))
           || (settings.CheckForDirectoryInetUpdates && CheckForDirectoryInetUpdate(site, false, false));
}

/// A table that the engine left damaged when its drop was cut short comes back whole only through a backup that skips
/// it and a restore: the correction. Its rows wait aside until then, and the next start puts them back.
void offerRebuild(const QStringList& damaged, const std::function<void()>& runCorrection)
{
    if (damaged.isEmpty())
        return;
    const QString text = damaged.join("\n\n");
    if (!runCorrection) {
        ShowWarn(text);
        return;
    }
    if (!ShowQuestion(text + "\n\n" + QObject::tr("Виконати корегування бази даних зараз?"), Answer::Yes))
        return;
    runCorrection();
    if (const QStringList still = SettleInterruptedRecreations(); !still.isEmpty())
        ShowWarn(still.join("\n\n"));
}

} // namespace

void settleShutDatabasesAtLogOn()
{
    setShutDatabaseHandler([](const QString& name, const Credentials& credentials) -> ShutDatabaseAnswer {
        const CareSettlement settlement = settleCareState(DatabasePath::parse(name), credentials);
        if (settlement.outcome == CareSettlement::Outcome::Mended)
            ShowInf(settlement.text);
        // Normal: it came online meanwhile.
        return {settlement.outcome == CareSettlement::Outcome::Normal
                    || settlement.outcome == CareSettlement::Outcome::Mended,
                settlement.text};
    });
}

bool settleLeftCareState()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    if (properties.IsLocalConnect())
        return true;
    try {
        if (CreateServiceWitAuth().state(properties.DBName()).isNormal())
            return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return true;
    }
    // The single-user mode admits this connection alone, and a run that waits between two calls needs it gone.
    disconnectDatabase();
    const CareSettlement settlement = settleCareState(properties.path(), properties.credentials());
    if (settlement.outcome == CareSettlement::Outcome::Held) {
        ShowWarn(settlement.text);
        return false;
    }
    if (!settlement.text.isEmpty())
        (settlement.outcome == CareSettlement::Outcome::Mended ? ShowInf : ShowWarn)(settlement.text);
    try {
        whenReleased([&] { properties.DbCurrentUserConnect(); });
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        ShowErr(QObject::tr("Не вдається з'єднатися з базою даних!") + '\n' + error.message());
        return false;
    }
}

bool prepareForWork(const StartWindows& windows)
{
    if (!settleLeftCareState())
        return false;
    // Before the updates, whose safety copy and recovery restore the backup lock of a gone packer would refuse.
    MonthlyArchive::settleInterrupted();
    UpdateWindows updates = windows.updates;
    if (!updates.timer)
        updates.timer = windows.archiveTimer;
    if (!CheckForBaseUpdates(updates) || installStoredUpdate() || checkSiteAtStart())
        return false;
    navigation().setAllowed(Command::EditUsers, mayManageUsers());
    RemoveAbandonedRestores();
    clearStaleDownloads();
    ReadConfigGBack();
    CheckEmptyTable();
    CheckDosStagingTables();
    UpgradeDirectoryTables();
    CheckRecreationTables();
    CheckCareRunsTable();
    offerRebuild(SettleInterruptedRecreations(), windows.runCorrection);
    CheckUndescribedTables(windows.dropUndescribedTables ? windows.dropUndescribedTables
                                                         : Confirm([](const QString&) { return false; }));
    CheckIsEmptyTableProc();
    if (windows.monthlyArchive) {
        windows.monthlyArchive->start();
    } else {
        MonthlyArchive archive;
        archive.start();
        archive.wait();
    }
    if (windows.runCorrection)
        remindOfCorrection(windows.runCorrection);
    masterTrees().UpdateMainTrees();
    checkCurrentYear();
    checkFailedProgramUpdate();
    return true;
}

void remindOfCorrection(const std::function<void()>& runCorrection, QDate today)
{
    const CorrectionSchedule& schedule = correctionSchedule();
    if (schedule.GBackDate.daysTo(today) < schedule.GBackPeriod)
        return;
    const TDBProperties& properties = TDBProperties::GetInstance();
    if (!properties.IsLocalConnect() && !properties.IsSysdba()) {
        ShowInf(QObject::tr("Давно не відбувалось корегування бази даних.\n"
                            "Для виконаня корегування - увійдіть до програми під користовачем SYSDBA?"));
        return;
    }
    if (ShowQuestion(QObject::tr("Давно не відбувалось корегування бази даних.\nВиконати корегування?"), Answer::Yes))
        runCorrection();
}

void checkCurrentYear(QDate today)
{
    t_program_settings& settings = get_program_settings();
    if (settings.DefYear >= today.year() || settings.skipYearToCheck == today.year()
        || today.month() < firstMonthOfNewReports)
        return;

    const Answer answer =
        Msg_Dlg(QObject::tr("Рік звітності встановлений в програмі відрізняється від встановленого на комп’ютері!\n"
                            "Змінити рік звітності в програмі?"),
                MessageKind::Question, {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes);
    if (answer == Answer::Cancel)
        return;
    (answer == Answer::Yes ? settings.DefYear : settings.skipYearToCheck) = today.year();
    settings.WriteConfigIni();
}

} // namespace shell
