/*
 * Runs the program from its main window: it logs on, prepares the database and carries out the
 * commands that archive, restore, correct or update it. The paths that change to another database
 * meet in logOnAndPrepare(), which disconnects, asks for the account and runs the start sequence;
 * a failure there closes the window. Care commands cancel the monthly archive before they touch
 * the database. Whatever may open the entry windows does so as its last step, after menus and
 * trees have been brought up to date.
 */
#include "shell/ui/main_window.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/command_menus.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/progress_windows.h"
#include "core/version.h"
#include "exchange/directories/ui/update_window.h"
#include "shell/internet_update.h"
#include "shell/program_update.h"
#include "shell/server_backup.h"
#include "shell/settings_change.h"
#include "shell/start_sequence.h"
#include "shell/ui/archive_time_form.h"
#include "shell/ui/command_handlers.h"
#include "shell/ui/correction_window.h"
#include "shell/ui/log_on_form.h"
#include "shell/ui/note_edit_form.h"
#include "shell/ui/update_dialogs.h"
#include "shell/ui/update_wait_window.h"
#include "shell/update_log.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <utility>

namespace shell {
namespace {

/// They show the rows of the database that is being left, and may hold figures that it has not got yet. False when one
/// refuses.
bool closeOpenWindows()
{
    // Closing one modal window uncovers the next, so the loop goes on until none is left. A window
    // that refuses must end it, or the same window would be asked forever; those closed before it
    // stay closed.
    while (QWidget* window = QApplication::activeModalWidget()) {
        if (!window->close())
            return false;
    }
    return true;
}

// Puts back only the two settings that choose the database and writes them out again; the other
// changes made in the dialog remain.
void stayWithDatabaseOf(const t_program_settings& before)
{
    t_program_settings& settings = get_program_settings();
    settings.UseProgramDBPath = before.UseProgramDBPath;
    settings.DBPath = before.DBPath;
    settings.WriteConfigIni();
    ShowWarn(TForm1::tr("Розташування бази даних не змінено, оскільки не всі вікна закрито."));
}

/// Returns only when the user has left the report windows, and possibly the program, so nothing may follow it.
void openEntryIfSet()
{
    if (get_program_settings().ShowEditForm)
        navigation().run(Command::ShowTables);
}

} // namespace

// The class declares m_archiveTime before m_storage, so the form already exists when the storage
// is given it. Swapping the declarations would pass on an uninitialised pointer.
TForm1::TForm1()
    : m_archiveTime(new TArchiveTimeForm(this))
    , m_storage(*m_archiveTime)
    , m_archiveState(new QLabel)
{
    settleShutDatabasesAtLogOn();
    setWindowTitle(windowCaption());
    buildMenu();
    setWindowFlags(Qt::Window);
    resize(1000, 640);

    setCommandHandlers(*this);
    // The parent is looked up each time a panel is made, so it belongs to the window then in
    // front, or to this one when there is none.
    masterTrees().setWaitPanel([this] { return std::make_shared<TWaitForm>(frontWindow() ? frontWindow() : this); });
    masterTrees().setOfferDefaults([](const QString& question) {
        return Msg_Dlg(question, MessageKind::Information, {Answer::Ok, Answer::Cancel}, Answer::Ok) == Answer::Ok;
    });
    m_archiveState->setObjectName("MonthlyArchiveState");
    // A failure names its file and folder, which may not fit in one line of the window.
    m_archiveState->setWordWrap(true);
    frame()->statusBar()->addWidget(m_archiveState, 1);
    m_archiveState->hide();
    connect(&m_monthlyArchive, &MonthlyArchive::progressed, this, [this](int percent) {
        m_archiveState->setText(tr("Резервування БД") + QStringLiteral(": %1%").arg(percent));
        // Removes the text of an earlier failure, which would otherwise still show as the tooltip
        // of a running archive.
        m_archiveState->setToolTip({});
        m_archiveState->show();
    });
    connect(&m_monthlyArchive, &MonthlyArchive::ending, this, [this] {
        m_archiveState->setText(tr("Резервування БД: закінчення блокування бази..."));
        m_archiveState->show();
        // A care action or the exit may wait for it now, without returning to the event loop.
        m_archiveState->repaint();
    });
    // A failure stays in sight until the next start.
    connect(&m_monthlyArchive, &MonthlyArchive::starting, m_archiveState, &QLabel::hide);
    connect(&m_monthlyArchive, &MonthlyArchive::finished, this, [this](bool made) {
        // An archive that was not made but reports no failure text is not shown as an error; the
        // label just disappears.
        if (made || m_monthlyArchive.failure().isEmpty()) {
            m_archiveState->hide();
            return;
        }
        m_archiveState->setText(tr("Резервування БД не виконано: %1").arg(m_monthlyArchive.failure()));
        m_archiveState->setToolTip(m_archiveState->text());
        m_archiveState->show();
    });
    connect(&connectionEvents(), &ConnectionEvents::connected, this, &TForm1::EnabledMainActions);
    connect(&connectionEvents(), &ConnectionEvents::disconnected, this, &TForm1::EnabledMainActions);
    // The signals report later changes only, so the first state is set by hand.
    EnabledMainActions();
}

TForm1::~TForm1()
{
    // The wait panel callback captures this window, so it must not remain with masterTrees() after
    // the window is gone.
    masterTrees().setWaitPanel({});
    masterTrees().setOfferDefaults({});
    navigation().reset();
}

void TForm1::buildMenu()
{
    QMenuBar* bar = frame()->menuBar();
    // Service has to stay last in this list, because m_workMenus.last() is taken for it below.
    for (const MainMenu menu : {MainMenu::Directories, MainMenu::Reports, MainMenu::Service})
        m_workMenus << bar->addMenu(makeMainMenu(this, menu));
    QMenu* service = m_workMenus.last()->menu();
    QAction* correction = findChild<QAction*>(commandInfo(Command::SrvFix).name);
    m_storedDatabases = new QMenu(tr("Резервні бази даних"), this);
    m_storedDatabases->setObjectName("StoredDatabasesMenu");
    m_storedDatabases->setIcon(QIcon::fromTheme("folder-database"));
    // The submenu goes in just before the correction command. It stays disabled until
    // logOnAndPrepare() has found that the database is a local file.
    service->insertMenu(correction, m_storedDatabases)->setEnabled(false);
    bar->addMenu(makeMainMenu(this, MainMenu::Help));
    bar->addAction(makeCommandAction(this, Command::ExitAct));
    bar->setEnabled(false);
}

void TForm1::EnabledMainActions()
{
    // Without an open database only the work menus vanish; Help and the exit command are not in
    // this list and stay visible.
    for (QAction* menu : std::as_const(m_workMenus))
        menu->setVisible(GetDatabase().isOpen());
}

void TForm1::FormShow()
{
    // The flag is cleared as it is read, so only the first showing starts the log-on. The zero
    // timer lets the show finish first, and the log-on dialog then opens from the event loop.
    if (std::exchange(FirstActivate, false))
        QTimer::singleShot(0, this, [this] { runGuarded([this] { FormActivate(); }); });
}

bool TForm1::FormActivate()
{
    if (!logOnAndPrepare())
        return false;
    openEntryIfSet();
    return true;
}

bool TForm1::logOnAndPrepare()
{
    QMenuBar* bar = frame()->menuBar();
    bar->setEnabled(false);
    // The guard enables the menu on every way out, also when the log-on fails or something throws.
    const QScopeGuard enableMenu([bar] { bar->setEnabled(true); });

    // The updates of the start may copy the file that an unfinished archive keeps still.
    stopMonthlyArchive();
    disconnectDatabase();
    // The start sequence receives the address of this window, so it is declared ahead of it and
    // lives until the function returns.
    TWaitUpdProc updateWindow(this);
    const StartWindows windows{m_archiveTime,
                               &m_monthlyArchive,
                               [this] { RunDatabaseCorrection(); },
                               [](const QString& question) { return ShowQuestion(question, Answer::No); },
                               {&updateWindow, m_archiveTime,
                                [this](const QString& folder, bool isXml) {
                                    return exchange::TUpdateSysTables::importPackage(folder, isXml, this);
                                },
                                [this] { return std::make_shared<TWaitUpdForm>(this); }}};
    // A failed log-on skips prepareForWork(). Either failure closes the main window, and callers
    // must then do nothing more with the database.
    if (!LogOnToDatabase() || !prepareForWork(windows)) {
        reject();
        return false;
    }
    // The stored archives are files beside a local database in use here, so for a database on a
    // server the submenu is disabled and not filled.
    const bool local = is_local(TDBProperties::GetInstance().databaseName().trimmed()) == 1;
    m_storedDatabases->menuAction()->setEnabled(local);
    if (local)
        FillStoredDatabasesMenu();
    return true;
}

void TForm1::restartOnNewDatabase()
{
    // Noted before the log-on: a modal window that is already open has yet to return to its
    // caller, so the entry windows must not open over it.
    const bool overWindow = QApplication::activeModalWidget() != nullptr;
    if (!logOnAndPrepare())
        return;
    // Posted before openEntryIfSet(), which would hold the refresh back until the user had left
    // the report windows.
    for (const RefreshMessage message : {WM_UPDATE_FORM_TREE, WM_UPDATE_ROZ_TREE, WM_UPDATE_LPZ_TREE})
        postRefresh(message);
    if (!overWindow)
        openEntryIfSet();
}

void TForm1::reserveDatabase()
{
    stopMonthlyArchive();
    if (is_local(TDBProperties::GetInstance().databaseName().trimmed()) == 1) {
        if (m_storage.BackupDBToArchive(&TNoteEditForm::EditNote))
            FillStoredDatabasesMenu();
        return;
    }
    if (!ShowQuestion(tr("База мережева, тому резервування буде проходить на сервері!\nВиконати?"), Answer::Yes))
        return;
    ServerBackup({.ignoreChecksums = true, .skipGarbageCollection = true}, *m_archiveTime);
    // A backup leaves the same database in place, so it is enough to reconnect, without a new
    // log-on or start sequence.
    reconnectOrWarn();
}

void TForm1::restoreDatabase()
{
    stopMonthlyArchive();
    if (is_local(TDBProperties::GetInstance().databaseName().trimmed()) == 1) {
        // Only a restore that was carried out needs the start sequence; otherwise the present
        // session simply goes on.
        if (m_storage.RestoreLocalDatabase())
            restartOnNewDatabase();
        return;
    }
    if (!ShowQuestion(tr("База мережева, тому відновлення буде проходить на сервері!\nВиконати?"), Answer::Yes))
        return;
    ServerRestore({.replace = true, .useAllSpace = true}, *m_archiveTime);
    // An error of the new log-on or preparation is logged and reported here, so the command ends
    // with a warning and does not pass the exception on.
    try {
        restartOnNewDatabase();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        ShowWarn(tr("Не вдається з'єднатися з базою даних!"));
    }
}

void TForm1::correctDatabase()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    // Either condition is enough: a local connection under any account, or SYSDBA on a remote one.
    if (properties.IsLocalConnect() || properties.IsSysdba())
        RunDatabaseCorrection();
    else
        ShowInf(tr("Для виконаня корегування - увійдіть до програми під користовачем SYSDBA?"));
}

namespace {

/// Shows the download in a gauge over the window that is in front.
DownloadProgress downloadGauge(std::unique_ptr<TProgress>& gauge, const QString& text)
{
    // The gauge is created at the first progress report, so a check that downloads nothing shows
    // no window. It is captured by reference, so the caller's pointer must outlive the returned
    // function.
    return [&gauge, text](qint64 done, qint64 expected) {
        if (!gauge)
            gauge = std::make_unique<TProgress>(frontWindow());
        // The gauge counts in kibibytes, so that a large file fits its numbers.
        gauge->display({text, int(done / 1024), int(expected / 1024)});
        // Lets the gauge repaint while the download is still running.
        QApplication::processEvents();
    };
}

/// Runs a site check from an update dialog: when the program is to end, the dialog closes first.
std::function<void()> siteSearch(bool& ending, std::function<bool()> check)
{
    // The flag belongs to the caller and is set while its dialog is open. Closing the dialog makes
    // the selection return, and the flag then tells the caller why.
    return [&ending, check = std::move(check)] {
        ending = check();
        if (ending && QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
    };
}

} // namespace

bool TForm1::checkOnSite(bool report, const QString& downloadText,
                         bool (*check)(const UpdateSite&, bool, bool, const DownloadProgress&))
{
    // Locals are destroyed in reverse order, so the window takes input again before the gauge
    // disappears.
    std::unique_ptr<TProgress> gauge;
    const UpdateSite site = UpdateSite::fromSettings();
    if (!site.isSet()) {
        // A check that was not asked to report ends silently when no site is set.
        if (report)
            ShowInf(tr("Адресу сайту оновлень не вказано в налаштуваннях."));
        return false;
    }
    // The owner window takes no input while a question about the update is open.
    setEnabled(false);
    const QScopeGuard enable([this] { setEnabled(true); });
    return check(site, report, report, downloadGauge(gauge, downloadText));
}

bool TForm1::checkProgramOnSite(bool report)
{
    return checkOnSite(report, tr("Скачування файлу поновлення програми."), &CheckForProgramInetUpdate);
}

bool TForm1::checkDirectoriesOnSite(bool report)
{
    return checkOnSite(report, tr("Скачування файлу поновлення довідників."), &CheckForDirectoryInetUpdate);
}

void TForm1::endAfterUpdate()
{
    upd_log(tr("Вихід із програми після процедури оновлення."));
    // The copier waits for this program to end before it touches the program folder, so a report window whose close
    // code ran the update is not shown again.
    navigation().ExitAfterUpdate = true;
    disconnectDatabase();
    reject();
}

void TForm1::updateFromPackage()
{
    bool ending = false;
    const QString package =
        TUpdateFileDialog::select_package(siteSearch(ending, [this] { return checkDirectoriesOnSite(true); }));
    // Tested before the package, because the dialog that the site check closed may return no file,
    // which would look like a cancelled choice.
    if (ending)
        return endAfterUpdate();
    if (package.isEmpty())
        return;
    // Only the result 1 ends the program. With any other, the unpacked files are removed and the
    // user works on.
    if (execute_updates(package, [this] { return std::make_shared<TWaitForm>(this); }) != 1) {
        removeUnpackedPackage();
        return;
    }
    endAfterUpdate();
}

void TForm1::updateBySetup()
{
    bool ending = false;
    const QString installer =
        TUpdateFileDialog::select_exec(siteSearch(ending, [this] { return checkProgramOnSite(true); }));
    // The installer is started only when one was chosen and the site check has not already decided
    // to end the program.
    if (ending || (!installer.isEmpty() && execute_setup_updates(installer, true)))
        endAfterUpdate();
}

void TForm1::RunDatabaseCorrection()
{
    stopMonthlyArchive();
    // The start sequence can call this too, through its windows. Without an open database there is
    // nothing to correct, and the archive has been cancelled all the same.
    if (!GetDatabase().isOpen())
        return;
    TGBackForm(this).exec();
    reconnectOrWarn();
}

void TForm1::FillStoredDatabasesMenu()
{
    m_storage.UpdateCurrentDescription();
    m_storage.setDatabasePath(TDBProperties::GetInstance().DBName());
    // The menu is rebuilt while one of its actions is being triggered, which must outlive its signal.
    for (QAction* action : m_storedDatabases->actions()) {
        m_storedDatabases->removeAction(action);
        action->deleteLater();
    }
    int index = 0;
    for (const TDatabaseDescription& description : m_storage.Descriptions()) {
        QAction* action = m_storedDatabases->addAction(description.FDescription.isEmpty() ? description.FFileName
                                                                                          : description.FDescription);
        action->setCheckable(true);
        action->setChecked(m_storage.isCurrent(description));
        // The number is the entry's position in Descriptions(), by which
        // acSelectStoredDatabaseExecute() finds it again. Menu and list must therefore keep the
        // same order.
        action->setData(index++);
        connect(action, &QAction::triggered, this,
                [this, action] { runGuarded([this, action] { acSelectStoredDatabaseExecute(action); }); });
    }
}

void TForm1::acSelectStoredDatabaseExecute(QAction* action)
{
    stopMonthlyArchive();
    // The menu is built anew below, so the entry is taken before anything can change it.
    const int index = action->data().toInt();
    const auto& descriptions = m_storage.Descriptions();
    if (index < 0 || index >= int(descriptions.size())) {
        ShowErr(tr("Помилка при спробі відновлення бази: ") + action->text());
        return;
    }
    // A copy, so the choice stays valid if the list changes while the database is being replaced.
    const TDatabaseDescription chosen = descriptions[size_t(index)];
    // The click has already toggled the tick. It is set back to match the open database, so that a
    // declined choice leaves the menu right.
    action->setChecked(m_storage.isCurrent(chosen));
    if (!m_storage.SelectDatabase(chosen, &TNoteEditForm::EditNote))
        return;
    restartOnNewDatabase();
}

bool TForm1::editSettings(SettingsPage page, PlaceChooser choosePlace)
{
    // A copy, because the dialog changes the shared settings and the old values are needed for
    // comparison.
    const t_program_settings before = get_program_settings();
    if (!TConfig::show_form(page, std::move(choosePlace)))
        return false;
    applyLook();
    if (!GetDatabase().isOpen())
        return true;

    // Taken before closeOpenWindows(), after which no modal window would be left to find.
    const bool overWindow = QApplication::activeModalWidget() != nullptr;
    if (SettingsChange(before, get_program_settings()).namesAnotherDatabase() && !closeOpenWindows())
        stayWithDatabaseOf(before);

    // Compared anew, since stayWithDatabaseOf() may have put the old location back; no other
    // database is then named and no log-on follows.
    const SettingsChange change(before, get_program_settings());
    // Read before the log-on, so that the value written below is the one in force when the dialog
    // closed.
    const int period = correctionSchedule().GBackPeriod;
    // Still true when the log-on fails, since the result tells that the settings were saved.
    if (change.namesAnotherDatabase() && !logOnAndPrepare())
        return true;
    if (!WriteGBackPeriod(period))
        ShowErr(tr("Не вдалося зберегти періодичність корегування в базі даних!"));
    change.refreshTrees();
    // A window that opened the dialog has yet to return, so no other may open inside it.
    if (change.namesAnotherDatabase() && !overWindow)
        openEntryIfSet();
    return true;
}

void TForm1::applyLook()
{
    setWindowTitle(windowCaption());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Top-level windows of other classes give a null pointer and are skipped.
        if (auto* ours = qobject_cast<TfrmModal*>(window))
            ours->ApplyTreeViewsFont();
    }
}

void TForm1::FormClose()
{
    // The archive is cancelled while the connection is still open, and only then is the database
    // left.
    stopMonthlyArchive();
    disconnectDatabase();
}

void TForm1::stopMonthlyArchive()
{
    m_monthlyArchive.cancel();
}

} // namespace shell
