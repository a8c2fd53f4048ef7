/*
 * Runs commands by kind and passes control between modal windows. A handler shows a window, which
 * may leave a request in PendingAction or CloseCode before it closes. Once the handler has
 * returned, JumpToForm or the report loop takes that request and calls run again, so a chained
 * command finishes before the one that led to it.
 */
#include "core/navigation.h"

#include "core/report/shared_keys.h"

#include <QScopeGuard>
#include <utility>

namespace {

void restoreTableKeys(const ReportKeys& before)
{
    ReportKeys& keys = sharedKeys();
    keys.KeyForm = before.KeyForm;
    keys.KeyFormName = before.KeyFormName;
    keys.KeyTabl = before.KeyTabl;
    keys.KeyTablName = before.KeyTablName;
}

} // namespace

void Navigation::setHandler(Command command, std::function<void()> handler)
{
    m_handlers[command] = std::move(handler);
    emit enabledChanged();
}

void Navigation::setAllowed(Command command, bool allowed)
{
    if (allowed)
        m_forbidden.erase(command);
    else
        m_forbidden.insert(command);
    emit enabledChanged();
}

bool Navigation::isEnabled(Command command) const
{
    return m_handlers.value(command) && !m_forbidden.contains(command);
}

void Navigation::run(Command command)
{
    switch (commandInfo(command).kind) {
    case CommandKind::Directory:
        runHandler(command);
        JumpToForm();
        break;
    case CommandKind::TableDirectory: {
        // The keys are copied before the handler runs, and the guard puts the four table keys back
        // when the block is left, even by an exception. That is after JumpToForm, so a chained
        // command still sees the values the handler left.
        const QScopeGuard restore([before = sharedKeys()] { restoreTableKeys(before); });
        runHandler(command);
        JumpToForm();
        break;
    }
    case CommandKind::Report:
        runReportLoop(command);
        break;
    case CommandKind::Service:
        runHandler(command);
        break;
    }
}

void Navigation::runHandler(Command command)
{
    try {
        if (isEnabled(command))
            m_handlers.value(command)();
    } catch (...) {
        PendingAction.reset();
        CloseCode.reset();
        throw;
    }
}

void Navigation::runReportLoop(Command command)
{
    // A window that closes with CloseCode set causes one more round: the service runs first, then
    // the report opens again. If that service sets ExitAfterUpdate, the check between the two ends
    // the loop with the report closed.
    do {
        SwitchCloseCode();
        if (ExitAfterUpdate)
            return;
        runHandler(command);
        JumpToForm();
    } while (CloseCode);
}

void Navigation::JumpToForm()
{
    // Emptied before run, so that the command can leave a request of its own and is not started
    // twice.
    if (const auto next = std::exchange(PendingAction, std::nullopt))
        run(*next);
}

void Navigation::SwitchCloseCode()
{
    if (const auto service = std::exchange(CloseCode, std::nullopt))
        run(*service);
}

bool Navigation::showSettings(SettingsPage page) const
{
    return m_showSettings && m_showSettings(page);
}

void Navigation::setSettingsDialog(std::function<bool(SettingsPage)> show)
{
    m_showSettings = std::move(show);
}

void Navigation::reset()
{
    m_handlers.clear();
    m_forbidden.clear();
    m_showSettings = {};
    PendingAction.reset();
    CloseCode.reset();
    ExitAfterUpdate = false;
    recodeKeySet = {};
    emit enabledChanged();
}

Navigation& navigation()
{
    static Navigation instance;
    return instance;
}
