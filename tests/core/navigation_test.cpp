/*
 * Checks how windows hand over to one another through navigation(): a command chosen in a window
 * closes it, and the run then carries out the next command. The fixture registers handlers that
 * show real modal windows and log their names in history, while choices scripts what the user
 * picks in each. A test fills choices, calls run and compares history, which shows both the order
 * and any repetition.
 */
#include "core/navigation.h"
#include "core/report/shared_keys.h"
#include "core/ui/command_menus.h"
#include "core/ui/modal_window.h"
#include "support/dialogs.h"
#include "support/program_fixture.h"

#include <QMenu>

namespace {

class Window : public TfrmModal
{
public:
    // Cleared to imitate a window that refuses to close.
    bool mayClose = true;

private:
    bool FormCloseQuery() override { return mayClose; }
};

class Navigating : public ProgramFixture
{
protected:
    Navigating()
    {
        using enum Command;
        for (const Command command : {ShowTables, SummaryAct, FormDov, TablDov})
            navigation().setHandler(command, [this, command] { showWindow(command); });
        // The service leaves a mark in history instead of showing a window, so it takes nothing
        // from choices.
        navigation().setHandler(Command::SrvReserve, [this] { history << "backup"; });
    }

    /// Shows the command's window, in which the user takes the next of `choices`; an empty one closes it plainly.
    void showWindow(Command command)
    {
        history << commandInfo(command).name;
        // Each window overwrites the shared key, which lets a test see whether the old value is
        // put back.
        sharedKeys().KeyTabl = commandInfo(command).name;
        Window window;
        if (commandInfo(command).kind == CommandKind::Report)
            setUpReportWindow(window, command, {});
        else
            makeDirectoryMenu(&window, command);
        OnDialog<Window> choose([this](Window& shown) {
            // takeFirst needs a non-empty list, so choices must hold one entry for each window
            // that opens, with an empty string for the last.
            if (const QString name = choices.takeFirst(); !name.isEmpty())
                trigger(shown, name);
        });
        window.exec();
    }

    QStringList choices;
    QStringList history;
};

} // namespace

TEST_F(Navigating, EveryHandOverRunsOnceAndAServiceReopensTheWindow)
{
    // After the backup SummaryAct opens a second time and takes ShowTables as its choice. A
    // hand-over to another window does not reopen the one before it.
    choices = {"SummaryAct", "SrvReserve", "ShowTables", ""};
    navigation().run(Command::ShowTables);
    EXPECT_EQ(history.join(' '), "ShowTables SummaryAct backup SummaryAct ShowTables");

    history.clear();
    choices = {"ShowTables", ""};
    navigation().run(Command::SummaryAct);
    EXPECT_EQ(history.join(' '), "SummaryAct ShowTables");
}

TEST_F(Navigating, TableDirectoryLeavesTheSharedKeysAsTheyWere)
{
    // Both windows overwrite this value on their way, so finding it at the end proves that it was
    // restored.
    sharedKeys().KeyTabl = "F201100";
    choices = {"FormDov", ""};
    navigation().run(Command::TablDov);
    EXPECT_EQ(history.join(' '), "TablDov FormDov");
    EXPECT_EQ(sharedKeys().KeyTabl, "F201100");
}

TEST_F(Navigating, FailedServiceIsNotRunAgain)
{
    navigation().setHandler(Command::SrvReserve, [] { throw std::runtime_error("disk full"); });
    choices = {"SrvReserve", ""};
    EXPECT_THROW(navigation().run(Command::ShowTables), std::runtime_error);
    // A request left behind by the exception would run the failing service again here. The window
    // takes the empty choice and the run ends.
    navigation().run(Command::SummaryAct);
    EXPECT_EQ(history.join(' '), "ShowTables SummaryAct");
}

TEST_F(Navigating, NoWindowReopensAfterAnUpdate)
{
    navigation().setHandler(Command::UpdateProgAct, [] { navigation().ExitAfterUpdate = true; });
    // There is no second entry because no second window may open, although a service normally
    // brings its window back.
    choices = {"UpdateProgAct"};
    navigation().run(Command::ShowTables);
    EXPECT_EQ(history, QStringList{"ShowTables"});
}

TEST_F(Navigating, WindowThatRefusesToCloseLeavesNoRequest)
{
    Window window;
    setUpReportWindow(window, Command::ShowTables, {});
    window.mayClose = false;
    window.show();
    // Both a window command and a service are tried, since either would need the window to close
    // first. The refusal must leave neither PendingAction nor CloseCode set.
    trigger(window, "SummaryAct");
    trigger(window, "SrvReserve");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(navigation().PendingAction || navigation().CloseCode);
    EXPECT_FALSE(child<QAction>(window, "ShowPok").isEnabled());
}
