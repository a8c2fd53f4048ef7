#pragma once

#include "core/ui/modal_window.h"
#include "shell/database_storage.h"
#include "shell/internet_update.h"
#include "shell/monthly_archive.h"
#include "shell/ui/config/config_dialog.h"

class QLabel;
class QMenu;

namespace shell {

class TArchiveTimeForm;

/// The main window: the menu, and the owner of the windows that are kept between their showings. It runs the start
/// sequence when it first appears. Closing it closes the connection and ends the program.
class TForm1 : public TfrmModal
{
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    /// The start sequence, from the log-on to the enabled menu. It is run again whenever the database has been
    /// replaced by another. False when it has ended the program.
    bool FormActivate();

    /// Shows the settings dialog and, when the user saves, brings the program in line with the new settings.
    bool editSettings(SettingsPage page, PlaceChooser choosePlace);

    // The database care of the Service menu. A local file is archived; a database on a server is backed up and
    // restored by its server. After a restore the start sequence runs again, log-on included.
    void reserveDatabase();
    void restoreDatabase();
    void correctDatabase();
    /// The Service menu's updates: a package handed to the copier, or an installer; either ends the program once it
    /// has started.
    void updateFromPackage();
    void updateBySetup();
    /// The Help menu's internet checks. True when the program is ending.
    bool checkProgramOnSite(bool report);
    bool checkDirectoriesOnSite(bool report);
    void endAfterUpdate();
    /// The correction window; the connection is opened again after it.
    void RunDatabaseCorrection();

    /// One entry per stored archive under "Резервні бази даних", the open database's own checked.
    void FillStoredDatabasesMenu();
    void acSelectStoredDatabaseExecute(QAction* action);
    QMenu* storedDatabasesMenu() const { return m_storedDatabases; }
    TDatabaseStorage& storage() { return m_storage; }
    /// The month's archive that the start packs while the user works; its progress shows in the status bar.
    MonthlyArchive& monthlyArchive() { return m_monthlyArchive; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool checkOnSite(bool report, const QString& downloadText,
                     bool (*check)(const UpdateSite&, bool, bool, const DownloadProgress&));

    void buildMenu();
    void EnabledMainActions();
    void applyLook();
    bool logOnAndPrepare();
    /// After the database was replaced by another: the start sequence again, then the windows hear of it.
    void restartOnNewDatabase();
    /// Before any care of the database file, which must not meet its backup lock.
    void stopMonthlyArchive();

    QList<QAction*> m_workMenus;
    TArchiveTimeForm* m_archiveTime;
    TDatabaseStorage m_storage;
    QMenu* m_storedDatabases = nullptr;
    MonthlyArchive m_monthlyArchive;
    QLabel* m_archiveState;
    bool FirstActivate = true;
};

} // namespace shell
