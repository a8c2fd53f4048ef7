/*
 * Collects refresh messages in a set and hands them on one by one while the window is visible and
 * not held. A new message, a call of setHeld() and a showing of the window all end in deliver(),
 * which empties the set.
 */
#include "core/ui/trees/refresh_listener.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

RefreshListener::RefreshListener(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
    connect(&RefreshMessages::instance(), &RefreshMessages::arrived, this,
            [this](RefreshMessage message, const QObject* poster) {
                if (poster == m_window)
                    return;
                m_waiting.insert(message);
                deliver();
            });
}

void RefreshListener::setHeld(bool held)
{
    m_held = held;
    QMetaObject::invokeMethod(this, &RefreshListener::deliver, Qt::QueuedConnection);
}

bool RefreshListener::eventFilter(QObject*, QEvent* event)
{
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored, and does not count as a showing.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        {
            const QScopedValueRollback catchingUp(m_catchingUp, true);
            deliver();
        }
        emit windowShown();
    }
    return false;
}

void RefreshListener::deliver()
{
    // A slot may hide the window, hold the listener or bring new messages, so the conditions are
    // tested anew for each message, which has left the set before the signal goes out.
    while (!m_held && m_window->isVisible() && !m_waiting.empty())
        emit refresh(m_waiting.extract(m_waiting.begin()).value());
}
