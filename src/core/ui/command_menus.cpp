/*
 * Builds menus and menu bars out of commands. buildMenu() walks the groups of a menu's layout and
 * asks a maker function for each command's action; the makers differ in whether the command runs
 * at once, closes the window first, or is left out. Commands that close the window are not run
 * here: they are left in a field of navigation() for the code that showed the window. Every path
 * but that of a window's own entry goes through actionFor(), which ties the action's enabled state
 * to navigation().
 */
#include "core/ui/command_menus.h"

#include "core/navigation.h"
#include "core/ui/actions.h"
#include "core/ui/modal_window.h"
#include "core/version.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* actionFor(QWidget* window, Command command, std::function<void()> handler)
{
    const CommandInfo& info = commandInfo(command);
    QAction* action = makeAction(window, {info.name, info.caption(), info.icon}, std::move(handler));
    // A command with an empty caption still gets its action, but a hidden one.
    action->setVisible(!info.caption().isEmpty());
    const auto follow = [action, command] { action->setEnabled(navigation().isEnabled(command)); };
    // The action is the context object, so the connection ends with it. The signal tells only of
    // changes, hence the direct call of follow() for the first state.
    QObject::connect(&navigation(), &Navigation::enabledChanged, action, follow);
    follow();
    return action;
}

/// An action that closes the window and leaves the command in `request`, for whoever showed the window.
QAction* closingAction(QWidget* window, Command command, std::optional<Command>& request)
{
    // The request is captured by reference and must outlive the action, as the fields of
    // navigation() do here. It is written only after close() succeeds, so a window that refuses to
    // close leaves no command behind.
    return actionFor(window, command, [window, command, &request] {
        if (window->close())
            request = command;
    });
}

QAction* handOverAction(QWidget* window, Command command, Command own)
{
    if (command != own)
        return closingAction(window, command, navigation().PendingAction);

    const CommandInfo& info = commandInfo(own);
    QAction* action = makeAction(window, {.name = info.name, .text = info.caption(), .checked = true});
    // A click on a checked switch would turn it off; this turns it on again, so the window's own
    // entry stays ticked.
    QObject::connect(action, &QAction::triggered, action, [action] { action->setChecked(true); });
    return action;
}

/// A command for which `make` gives null is left out.
QMenu* buildMenu(QWidget* window, MainMenu menu, const std::function<QAction*(Command)>& make,
                 bool withPreviousSummaries = false)
{
    const MenuLayout layout = menuLayout(menu, withPreviousSummaries);
    ActionList actions;
    for (const QList<Command>& group : layout.groups) {
        // The separator goes in front of a group, and only once there is something before it.
        // Groups of two and one give: action, action, null, action.
        if (!actions.isEmpty())
            actions << nullptr;
        for (const Command command : group) {
            if (QAction* action = make(command))
                actions << action;
        }
    }
    return makeMenu(window, layout.title, actions);
}

QAction* reportServiceAction(QWidget* window, Command command)
{
    // A command with a close code ends the window and is left in CloseCode, apart from the
    // PendingAction that the other closing entries use. Of the rest only Config is offered, and it
    // runs on top of the window.
    if (commandInfo(command).closeCode != 0)
        return closingAction(window, command, navigation().CloseCode);
    return command == Command::Config ? makeCommandAction(window, command) : nullptr;
}

QAction* reportHelpAction(QWidget* window, Command command)
{
    // These may end the program, which they must not do over a window with unsaved figures.
    const bool updates =
        command == Command::CheckForNewVersionAct || command == Command::CheckForNewDirectoryVersionAct;
    return updates ? nullptr : makeCommandAction(window, command);
}

} // namespace

QAction* makeCommandAction(QWidget* window, Command command)
{
    return actionFor(window, command, [command] { navigation().run(command); });
}

QMenu* makeMainMenu(QWidget* window, MainMenu menu)
{
    return buildMenu(window, menu, std::bind_front(makeCommandAction, window));
}

QMenu* makeDirectoryMenu(QWidget* window, Command own)
{
    // Capturing by reference is enough, because buildMenu() calls the function only before it
    // returns; the actions keep their own copies of the window and command.
    return buildMenu(window, MainMenu::Directories,
                     [&](Command command) { return handOverAction(window, command, own); });
}

void setUpReportWindow(TfrmModal& window, Command own, const QList<QMenu*>& ownMenus, bool withPreviousSummaries)
{
    window.setWindowTitle(windowCaption(commandInfo(own).caption()));
    QMenuBar* bar = window.frame()->menuBar();
    bar->addMenu(makeMainMenu(&window, MainMenu::Directories));
    bar->addMenu(buildMenu(
        &window, MainMenu::Reports, [&](Command command) { return handOverAction(&window, command, own); },
        withPreviousSummaries));
    // The bar shows its menus in the order they are added, so the window's own stand between the
    // reports and the service menu.
    for (QMenu* menu : ownMenus)
        bar->addMenu(menu);
    bar->addMenu(buildMenu(&window, MainMenu::Service, std::bind_front(reportServiceAction, &window)));
    bar->addMenu(buildMenu(&window, MainMenu::Help, std::bind_front(reportHelpAction, &window)));
    bar->addAction(closingAction(&window, Command::ExitAct, navigation().PendingAction));
}
