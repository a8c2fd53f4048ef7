/*
 * Benchmarks the program's start, from a closed database to a main window with its menu enabled,
 * and serves as a base for other start cases. Translations are installed while the members are
 * initialised, the constructor body sets up the automatic log-on, and prepare() drops the
 * connection so that work() has to make its own. floor() opens a separate connection and reads
 * directories and tables directly. check() judges the window and the master trees that work()
 * leaves behind.
 */
#pragma once

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/table_code.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/translations.h"
#include "core/trees/master_trees.h"
#include "harness/bench_case.h"
#include "shell/monthly_archive.h"
#include "shell/ui/main_window.h"

#include <QDir>
#include <QMenuBar>
#include <QProcess>

/// From the accepted log-on to the enabled menu, in Azerbaijani: every text passes through a translation. The
/// month's archive is made already unless the case says otherwise.
class StartCase : public BenchCase
{
public:
    StartCase()
    {
        // Members are initialised before this body runs, so the window already exists and these
        // values come too late for its constructor; they have to be set before work().
        t_program_settings& settings = get_program_settings();
        settings.auto_login = true;
        settings.login_user_name = administratorName;
        settings.login_user_pass = settings.AdminPassword;
        settings.LastDBBackup = QDate::currentDate();
    }

    double budget() const override { return 3; }

    void prepare() override { disconnectDatabase(); }

    void floor() override
    {
        Database database(t_program_settings::programDatabasePath(), administratorCredentials());
        Transaction transaction(database, Transaction::Read);
        for (const QString directory : {"sforms", "spraz", "sobl", "sgrup", "ster", "slpu"}) {
            // The facility directory is read by five named columns, the others whole.
            Statement rows = transaction.query(directory == u"slpu" ? "select obl, ngr, ter, nlpu, nazv from slpu"
                                                                    : "select * from " + directory);
            while (rows.next())
                rows.values();
        }
        // The join leaves out tables that are listed but do not exist, whose select would fail.
        // One row at most is fetched from each of the others.
        for (const QString& table :
             transaction.texts("select tabl from stables join rdb$relations on rdb$relation_name = tabl"))
            transaction.hasRows("select first 1 1 from " + TableCode(table).text());
    }

    void work() override { m_started = m_window.FormActivate(); }

    void check() override
    {
        require(m_translated, "the translation");
        require(m_started && m_window.findChild<QMenuBar*>()->isEnabled(), "the enabled menu");
        size_t tables = 0;
        for (const ReportForm& form : masterTrees().forms(FormKind::Report))
            tables += form.tables.size();
        require(tables >= 500, "500 tables");
        require(masterTrees().network()->outline().size() > facilityCount(), "every facility");
    }

protected:
    shell::TForm1& window() { return m_window; }

    /// The month's archive in the archive folder.
    static QString archive() { return GetArcDir() + shell::MonthlyArchive::fileName(QDate::currentDate()); }
    static void requireWholeArchive()
    {
        QProcess test;
        test.start("7zz", {"t", archive()});
        // The wait has no time limit and returns false when 7zz cannot be started. The exit status
        // is asked before the code because a crashed process has no meaningful code.
        require(test.waitForFinished(-1) && test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0,
                "an archive that 7zz tests whole");
    }

private:
    /// As the program does, before the main window is made.
    static bool installAzerbaijani()
    {
        const QDir built(QCoreApplication::applicationDirPath() + "/translations");
        QDir().mkpath(translationsFolder());
        // QFile::copy does not overwrite, so a translation already in the folder stays and the
        // refused copy is no error here.
        for (const QString& name : built.entryList({"*.qm"}, QDir::Files))
            QFile::copy(built.filePath(name), translationsFolder() + name);
        return installTranslations("az");
    }

    // Has to stay declared before m_window: members are initialised in this order, and the window
    // is to be built with the translation installed.
    bool m_translated = installAzerbaijani();
    shell::TForm1 m_window;
    bool m_started = false;
};
