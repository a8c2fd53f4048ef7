/*
 * Tests backup, restore, correction and the monthly archive through the main window and the forms
 * that belong to them. The fixture answers the file, note and log-on dialogs in advance, then runs
 * the menu command and checks the messages. Row counts of one table, F121000, show which state of
 * the data is open after a switch or a restore. The monthly archive is checked through its label
 * in the status bar, since it must raise no message box.
 */
#include "core/database/database_parameters.h"
#include "core/folders.h"
#include "core/navigation.h"
#include "core/protocol/protocol_model.h"
#include "core/trees/refresh.h"
#include "shell/start_sequence.h"
#include "shell/started_program.h"
#include "shell/ui/archive_time_form.h"
#include "shell/ui/correction_window.h"
#include "shell/ui/note_edit_form.h"

#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DatabaseCareWindowTest : public StartedProgram
{
protected:
    /// The Service menu's backup into Archive/<name>, with the note typed and saved by F2, or cancelled by Esc.
    void backUp(const QString& name, const std::optional<QString>& note)
    {
        user.willEnter(path("Archive/" + name));
        const OnDialog<TNoteEditForm> notes([note](TNoteEditForm& form) {
            // The key press below goes to the window, not to a widget, so the form has to be shown
            // and active to receive it.
            showAndActivate(form);
            EXPECT_EQ(form.windowTitle(), "Примітка або опис бази даних");
            auto& edit = child<QLineEdit>(form, "NoteTextEdit");
            if (note)
                edit.setText(*note);
            QTest::keyClick(form.windowHandle(), note ? Qt::Key_F2 : Qt::Key_Escape);
        });
        navigation().run(Command::SrvReserve);
        // The text fixes hours and minutes at zero, so the backup has to finish within a minute.
        EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Процес закінчено!\nЧас виконання ... 00:00:")));
    }

    /// The entries of "Резервні бази даних", the checked one marked with "*".
    QStringList storedDatabases() const
    {
        QStringList entries;
        for (const QAction* action : mainWindow.storedDatabasesMenu()->actions())
            entries << (action->isChecked() ? "*" : "") + action->text();
        return entries;
    }

    /// Chooses an entry of the menu and logs on to the database that it brings.
    QList<int> choose(int entry, Answer saveCurrent)
    {
        QList<int> messages;
        const QObject listener;
        QObject::connect(&RefreshMessages::instance(), &RefreshMessages::arrived, &listener,
                         [&messages](RefreshMessage message) { messages << message; });
        user.willAnswer(saveCurrent);
        const LogsOn again;
        mainWindow.storedDatabasesMenu()->actions().at(entry)->trigger();
        QCoreApplication::sendPostedEvents();
        EXPECT_THAT(user.takeMessages(), ElementsAre("Зберегти зміни поточної бази?"));
        return messages;
    }

    static int figures() { return sqlInt("select count(*) from F121000"); }
};

TEST_F(DatabaseCareWindowTest, ABackupWithANoteIsCheckedAndAChangedFigureSurvivesASwitchAndBack)
{
    EXPECT_TRUE(mainWindow.storedDatabasesMenu()->menuAction()->isEnabled());
    EXPECT_THAT(storedDatabases(), IsEmpty());
    backUp("old.zip", "Стара");
    EXPECT_THAT(storedDatabases(), ElementsAre("*Стара"));
    // A backup without a note gets no entry in the menu, and the mark stays on the earlier one.
    backUp("bare.zip", std::nullopt);
    EXPECT_THAT(storedDatabases(), ElementsAre("*Стара"));

    const int old = figures();
    sql("delete from F121000 where ogod = 2025");
    backUp("new.zip", "Нова");
    EXPECT_THAT(storedDatabases(), ElementsAre("Стара", "*Нова"));
    // This deletion comes after new.zip was written, so only saving at the switch can preserve it.
    sql("delete from F121000 where ogod = 2026");
    const int changed = figures();

    // Yes saves the state with the 2026 figures gone before the old database is opened. The switch
    // back must therefore find the count in changed, not the one that new.zip first held.
    EXPECT_THAT(choose(0, Answer::Yes), ElementsAre(WM_UPDATE_FORM_TREE, WM_UPDATE_ROZ_TREE, WM_UPDATE_LPZ_TREE));
    EXPECT_THAT(storedDatabases(), ElementsAre("*Стара", "Нова"));
    EXPECT_EQ(figures(), old);

    // No is enough here, because nothing was altered in the old database since it was opened.
    choose(1, Answer::No);
    EXPECT_THAT(storedDatabases(), ElementsAre("Стара", "*Нова"));
    EXPECT_EQ(figures(), changed);
}

TEST_F(DatabaseCareWindowTest, ARestoreReturnsEveryRowAndStartsAnew)
{
    backUp("all.zip", std::nullopt);
    const int all = figures();
    sql("delete from F121000");

    // A missing file ends the command with a message. The log-on is prepared only for the restore
    // that follows, since this one must leave the database as it is.
    user.willEnter(path("Archive/none.zip"));
    navigation().run(Command::SrvRestore);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Файл \"" + path("Archive/none.zip") + "\" не існує!"));

    user.willEnter(path("Archive/all.zip"));
    const LogsOn again;
    navigation().run(Command::SrvRestore);
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Процес закінчено!")));
    EXPECT_EQ(figures(), all);
}

TEST_F(DatabaseCareWindowTest, TheTimeWindowStaysWhileItsClockRuns)
{
    TArchiveTimeForm window(&mainWindow);
    // The argument false selects the restore: its title and the picture ImageR, with ImageB
    // hidden.
    window.start(false);
    EXPECT_EQ(window.windowTitle(), "Відновлення БД з архівної копії");
    EXPECT_TRUE(child<QLabel>(window, "ImageR").isVisibleTo(&window));
    EXPECT_FALSE(child<QLabel>(window, "ImageB").isVisibleTo(&window));
    // Neither Escape nor a direct reject() may close the window while the clock runs; after stop()
    // the same reject() does.
    QTest::keyClick(&window, Qt::Key_Escape);
    window.reject();
    EXPECT_TRUE(window.isVisible());

    window.stop();
    const QString stopped = window.elapsedText();
    EXPECT_THAT(stopped.toStdString(), testing::MatchesRegex(R"(00:00:0[0-9]\.[0-9][0-9][0-9])"));
    // The text shows milliseconds, so a clock still running would have changed it after this wait.
    QTest::qWait(20);
    EXPECT_EQ(window.elapsedText(), stopped);
    window.reject();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DatabaseCareWindowTest, TheCorrectionWindowShowsItsProtocolAndClosesOnlyWhenDone)
{
    TGBackForm window(&mainWindow);
    window.correction().pauseBeforeRestore = {};
    showAndActivate(window);
    auto& pages = child<QTabWidget>(window, "PageControl");
    EXPECT_FALSE(child<QPushButton>(window, "CloseBtn").isEnabled());
    // The click returns only when the correction is finished, so the lines after it can check the
    // final state at once.
    trigger(window, "CorrectBtn");
    EXPECT_EQ(child<QLabel>(window, "StatusPanel").text(), "Корегування завершено");
    EXPECT_GT(window.protocol().rowCount(), 10);
    // The window has turned to its second page and moved the focus to the close button, which was
    // disabled until now.
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(window.focusWidget(), &child<QPushButton>(window, "CloseBtn"));
    // The correction has to leave the program connected to its database again.
    EXPECT_TRUE(GetDatabase().isOpen());
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DatabaseCareWindowTest, TheReminderOffersTheCorrectionOnceItsPeriodHasPassed)
{
    int runs = 0;
    const auto correct = [&runs] { ++runs; };
    // The day is passed in, so the limit can be tested exactly: with a period of 45 days, day 44
    // after the last correction stays silent and day 45 asks.
    remindOfCorrection(correct, correctionSchedule().GBackDate.addDays(correctionSchedule().GBackPeriod - 1));
    EXPECT_EQ(runs, 0);

    user.willAnswer(Answer::No);
    remindOfCorrection(correct, correctionSchedule().GBackDate.addDays(correctionSchedule().GBackPeriod));
    user.willAnswer(Answer::Yes);
    remindOfCorrection(correct, correctionSchedule().GBackDate.addDays(400));
    const QList<MessageRequest> boxes = user.takeBoxes();
    // Three calls but two boxes: the early one asked nothing. Of the two answers only Yes started
    // the correction.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text, "Давно не відбувалось корегування бази даних.\nВиконати корегування?");
    EXPECT_EQ(boxes[0].defaultButton, Answer::Yes);
    EXPECT_EQ(runs, 1);
}

} // namespace

namespace {

/// A failed archive is said where its progress was, with its cause, until the next start tries again; a made one
/// leaves nothing there.
TEST_F(DatabaseCareWindowTest, AFailedMonthlyArchiveIsToldInTheStatusBarWithItsCause)
{
    auto* state = mainWindow.findChild<QLabel*>("MonthlyArchiveState");
    ASSERT_NE(state, nullptr);
    const QDate today = QDate::currentDate();
    const QString archive = GetArcDir() + MonthlyArchive::fileName(today);
    // A directory under the archive's own name makes writing the file fail.
    QDir().mkpath(archive);
    // A last backup one month back makes the archive due.
    settings().LastDBBackup = today.addMonths(-1);
    mainWindow.monthlyArchive().start(today);
    EXPECT_FALSE(mainWindow.monthlyArchive().wait());
    EXPECT_FALSE(state->isHidden());
    EXPECT_THAT(state->text().toStdString(),
                testing::AllOf(testing::StartsWith("Резервування БД не виконано: "),
                               testing::HasSubstr(MonthlyArchive::fileName(today).toStdString())));

    // With the obstacle gone the second start succeeds, although LastDBBackup is not set again:
    // the failure must not have counted the month as done.
    QDir().rmdir(archive);
    mainWindow.monthlyArchive().start(today);
    EXPECT_TRUE(mainWindow.monthlyArchive().wait());
    EXPECT_TRUE(state->isHidden());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

/// A run that cannot begin says why as one that fails under way does; a packing of another program of this folder is
/// no failure, and a start clears what an earlier one said.
TEST_F(DatabaseCareWindowTest, AnArchiveThatCannotBeginIsToldAndAnotherProgramsPackingIsNot)
{
    auto* state = mainWindow.findChild<QLabel*>("MonthlyArchiveState");
    ASSERT_NE(state, nullptr);
    // The start's own run.
    mainWindow.monthlyArchive().wait();
    const QDate today = QDate::currentDate();
    settings().LastDBBackup = today.addMonths(-1);
    // Puts the Firebird database into its backup state, in which the archive cannot begin. The
    // failure must be known as soon as start() returns, so nothing is waited for.
    sql("alter database begin backup");
    mainWindow.monthlyArchive().start(today);
    EXPECT_FALSE(mainWindow.monthlyArchive().isRunning());
    EXPECT_FALSE(state->isHidden());
    EXPECT_THAT(state->text().toStdString(), testing::StartsWith("Резервування БД не виконано: "));
    EXPECT_FALSE(mainWindow.monthlyArchive().failure().isEmpty());
    // Ends that state before the next start, which would otherwise fail for the same reason as the
    // first.
    sql("alter database end backup");

    // Holding the lock file plays another program that is packing the same folder. The timeout of
    // 0 takes the lock at once or fails the test.
    QLockFile other(GetArcDir() + "month_backup.lock");
    ASSERT_TRUE(other.tryLock(0));
    mainWindow.monthlyArchive().start(today);
    // No archive was made, so wait() gives false as it does after a failure. Only the hidden label
    // and the empty failure() tell the two cases apart.
    EXPECT_FALSE(mainWindow.monthlyArchive().wait());
    EXPECT_TRUE(state->isHidden());
    EXPECT_TRUE(mainWindow.monthlyArchive().failure().isEmpty());
    other.unlock();
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

} // namespace
