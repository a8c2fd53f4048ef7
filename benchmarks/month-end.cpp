#include "core/folders.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/ui/edit_form.h"
#include "platform/files/archive.h"
#include "platform/firebird/transaction.h"
#include "shell/monthly_archive.h"
#include "start_case.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <thread>

namespace {

constexpr double longestStallSeconds = 0.2;

/// What another workstation does during the packing: the year's rows of a full table changed, so that the lock's side
/// file grows by tens of megabytes and its end has much to merge.
void changeTheYear(const QString& database)
{
    Database workstation(database, administratorCredentials());
    Transaction writing(workstation);
    writing.execute("update F101000 set p12 = p12 + 1 where ogod = 2026");
    writing.commit();
}

/// The first start of a month with a data-entry window open, while another workstation changes a year's rows during
/// the packing. From the enabled menu until the lock has ended, the event loop may stand still for no longer than
/// 0.2 s, and the process stays within the peak of every case. The floor is the same work without the program: the
/// lock taken, the file packed by the archiver while the same rows change, and the lock ended on the main thread.
class MonthEndCase : public StartCase
{
public:
    double budget() const override { return 1.5; }

    void prepare() override
    {
        StartCase::prepare();
        get_program_settings().LastDBBackup = QDate::currentDate().addMonths(-1);
        QFile::remove(archive());
        m_database = get_program_settings().UseProgramDBPath ? t_program_settings::programDatabasePath()
                                                             : get_program_settings().DBPath;
    }

    void floor() override
    {
        const QString file = t_program_settings::programDatabasePath();
        Database database(m_database, administratorCredentials());
        execute(database, "alter database begin backup");
        std::thread workstation(changeTheYear, m_database);
        packArchive(archive(), {{file, QFileInfo(file).fileName()}});
        workstation.join();
        execute(database, "alter database end backup");
        QFile::remove(archive());
    }

    void work() override
    {
        StartCase::work();
        openEntryWindow();
        std::thread workstation(changeTheYear, m_database);
        QEventLoop loop;
        QObject::connect(&window().monthlyArchive(), &shell::MonthlyArchive::finished, &loop, &QEventLoop::quit);
        QTimer tick;
        tick.setInterval(5);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        m_longestStall = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            m_longestStall = std::max(m_longestStall, double(now - last) / 1e9);
            last = now;
        });
        tick.start();
        if (window().monthlyArchive().isRunning())
            loop.exec();
        m_longestStall = std::max(m_longestStall, double(clock.nsecsElapsed() - last) / 1e9);
        workstation.join();
    }

    void check() override
    {
        StartCase::check();
        m_entry.reset();
        require(!window().monthlyArchive().isRunning() && QFile::exists(archive()), "the month's archive made");
        require(window().monthlyArchive().failure().isEmpty(), "no failure: " + window().monthlyArchive().failure());
        std::printf("month-end longest_stall_seconds=%.3f\n", m_longestStall);
        require(m_longestStall <= longestStallSeconds,
                QString("the event loop never still for over %1 s until the lock ended, but it stood for %2 s")
                    .arg(longestStallSeconds)
                    .arg(m_longestStall, 0, 'f', 3));
        require(Transaction(GetDatabase(), Transaction::Read).value("select mon$backup_state from mon$database").toInt()
                    == 0,
                "the lock ended");
        requireWholeArchive();
    }

private:
    static void execute(Database& database, const char* statement)
    {
        Transaction transaction(database);
        transaction.execute(statement);
        transaction.commit();
    }

    /// As a user who works meanwhile has it, on the table that the workstation changes.
    void openEntryWindow()
    {
        window().setAttribute(Qt::WA_DontShowOnScreen);
        window().show();
        m_entry = std::make_unique<entry::TEditForm>();
        m_entry->setAttribute(Qt::WA_DontShowOnScreen);
        m_entry->show();
        m_entry->findChild<SelectionPanel*>()->positionOn("F10", "F101000");
        QApplication::processEvents();
    }

    QString m_database;
    std::unique_ptr<entry::TEditForm> m_entry;
    double m_longestStall = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<MonthEndCase>();
}
