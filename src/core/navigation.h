#pragma once

#include "core/commands.h"
#include "core/report/shared_keys.h"

#include <QMap>
#include <QObject>
#include <functional>
#include <optional>
#include <set>

/// Pages of the settings dialog that other windows open directly, by their place in its tree. DatabasePath shows
/// that page alone.
enum class SettingsPage { DatabasePath = -2, First = -1, FormsTree = 8, SectionsTree = 9, NetworkTree = 10 };

/// Runs the main window's commands and carries the hand-overs between windows. All windows are modal, so one that
/// wants another of its rank names it here and closes. The shell supplies the handlers; a command without one is
/// disabled in every menu.
class Navigation : public QObject
{
    Q_OBJECT

public:
    /// The handler of a directory or a report shows its window once and returns when that has closed.
    void setHandler(Command command, std::function<void()> handler);
    /// For what the user's rights forbid.
    void setAllowed(Command command, bool allowed);
    bool isEnabled(Command command) const;

    /// Runs the command as its kind demands. A report window is shown again after each service that it closed for.
    /// What a handler throws passes on, and leaves no request behind.
    void run(Command command);

    /// Shows the settings dialog; true when the user saved.
    bool showSettings(SettingsPage page = SettingsPage::First) const;
    void setSettingsDialog(std::function<bool(SettingsPage)> show);

    /// Forgets all handlers and requests.
    void reset();

    /// What is to run once the closing window has gone. It is cleared as it is taken.
    std::optional<Command> PendingAction;
    /// The service that the closing report window asks for, after which it is shown again. Cleared likewise.
    std::optional<Command> CloseCode;
    /// An update has been handed to the copier: no report window opens any more.
    bool ExitAfterUpdate = false;
    /// Shows the recoding window for one key set of a table and returns when it has closed; empty until the shell
    /// supplies it.
    std::function<void(const QString& form, const QString& table, const TTablInfo& keys)> recodeKeySet;

signals:
    void enabledChanged();

private:
    void runHandler(Command command);
    void runReportLoop(Command command);
    void JumpToForm();
    void SwitchCloseCode();

    QMap<Command, std::function<void()>> m_handlers;
    std::set<Command> m_forbidden;
    std::function<bool(SettingsPage)> m_showSettings;
};

Navigation& navigation();
