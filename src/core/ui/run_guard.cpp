/*
 * Locks a window for the length of a run and keeps it responsive meanwhile. The outermost guard
 * disables actions and widgets, passing over the cancel control and whatever
 * keepEnabledDuringRun() has marked; poll() shows the progress and processes events, which is how
 * a click on the cancel control gets through. The destructor gives back the cursor, controls and
 * focus, then lets a postponed close go ahead.
 */
#include "core/ui/run_guard.h"

#include "core/ui/modal_window.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <algorithm>
#include <ranges>

namespace {

constexpr char sparedProperty[] = "enabledDuringRun";
constexpr int pumpIntervalMs = 50;

// QAction and QWidget have no common setEnabled(), but both have the property, so one function
// serves either.
void setEnabled(QObject* control, bool enabled)
{
    control->setProperty("enabled", enabled);
}

} // namespace

void keepEnabledDuringRun(QObject* control)
{
    control->setProperty(sparedProperty, true);
}

// The window points to its innermost guard, and each guard remembers the one outside it, so guards
// must end in the reverse order of their making. The focus is noted before the locking, because
// disabling the focused widget takes the focus from it.
RunGuard::RunGuard(TfrmModal& window, QObject* cancelControl)
    : m_window(window)
    , m_outerRun(std::exchange(window.m_run, this))
    , m_cancelControl(cancelControl)
    , m_focus(window.focusWidget())
    , m_panel(&window)
{
    keepEnabledDuringRun(&m_panel);
    if (!m_outerRun) {
        // Actions go first, so that their tool buttons are found disabled and left to follow them.
        lockActions(&window);
        lockWidgets(&window);
    }
    if (cancelControl)
        offerCancel(cancelControl);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

RunGuard::~RunGuard()
{
    QApplication::restoreOverrideCursor();
    if (m_cancelControl)
        setEnabled(m_cancelControl, m_cancelWasEnabled);
    for (const auto& control : m_locked | std::views::reverse) {
        if (control)
            setEnabled(control, true);
    }
    // Comes after the unlocking, as a disabled widget cannot take the focus.
    if (m_focus)
        m_focus->setFocus();

    m_window.m_run = m_outerRun;
    // done() looks at m_run, so that is cleared first. The call is queued to let the code that
    // holds the guard finish before the window closes.
    if (!m_outerRun && std::exchange(m_window.m_closeAfterRun, false))
        QMetaObject::invokeMethod(&m_window, &QDialog::reject, Qt::QueuedConnection);
}

void RunGuard::offerCancel(QObject* control)
{
    // The control may be disabled at this point, for instance by an outer run, so its state is
    // kept for the destructor.
    m_cancelWasEnabled = control->property("enabled").toBool();
    setEnabled(control, true);
    // With the panel as context, the connection ends together with the guard that the lambda
    // points to.
    if (auto* action = qobject_cast<QAction*>(control))
        QObject::connect(action, &QAction::triggered, &m_panel, [this] { cancel(); });
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, &m_panel, [this] { cancel(); });
}

bool RunGuard::isSpared(const QObject* object) const
{
    const auto* button = qobject_cast<const QToolButton*>(object);
    // A tool button takes its enabled state from its default action, so sparing the action spares
    // the button too.
    return object == m_cancelControl || object->property(sparedProperty).toBool()
           || (button && button->defaultAction() && isSpared(button->defaultAction()));
}

bool RunGuard::holdsSpared(const QWidget* widget) const
{
    return std::ranges::any_of(widget->findChildren<QWidget*>(), [this](QWidget* child) { return isSpared(child); });
}

void RunGuard::lockActions(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        if (isSpared(child) || qobject_cast<QDialog*>(child))
            continue;
        // Controls that are already disabled are not recorded, and so stay disabled after the run.
        if (auto* action = qobject_cast<QAction*>(child); action && action->isEnabled()) {
            action->setEnabled(false);
            m_locked << action;
        } else if (auto* widget = qobject_cast<QWidget*>(child)) {
            lockActions(widget);
        }
    }
}

void RunGuard::lockWidgets(QWidget* parent)
{
    for (QWidget* widget : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isWindow() || isSpared(widget) || !widget->isEnabled())
            continue;
        // Disabling a widget disables its whole contents, so one that holds a spared widget is
        // entered instead. In a ProtocolPanel the view stays usable while the check box is locked.
        if (holdsSpared(widget)) {
            lockWidgets(widget);
        } else {
            widget->setEnabled(false);
            m_locked << widget;
        }
    }
}

void RunGuard::poll()
{
    const bool hasProgress = !progress().text.isEmpty() || progress().total > 0;
    const bool firstProgress = hasProgress && m_panel.isHidden();
    // The first progress is shown without delay; after that, calls within 50 ms of the last pump
    // return at once, so polling often costs little.
    if (!firstProgress && m_sincePump.isValid() && m_sincePump.elapsed() < pumpIntervalMs)
        return;
    if (hasProgress)
        m_panel.display(progress(), subProgress());
    QApplication::processEvents();
    // Started after the events are handled, so the time they took does not count towards the
    // interval.
    m_sincePump.start();
}
