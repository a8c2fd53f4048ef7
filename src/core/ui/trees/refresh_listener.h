#pragma once

#include "core/trees/refresh.h"

#include <QObject>

#include <set>

/// Hands a window the refresh messages: at once while it shows, and otherwise when it is next shown, each kind
/// once. Messages that the window posted itself are left out. The window owns the listener.
class RefreshListener : public QObject
{
    Q_OBJECT

public:
    explicit RefreshListener(QWidget* window);

    /// While held, as during a long run, messages wait as for a hidden window.
    void setHeld(bool held);
    /// True while the messages that waited for a showing are handed on; windowShown() follows.
    bool isCatchingUp() const { return m_catchingUp; }

signals:
    void refresh(RefreshMessage message);
    /// The window is being shown, and the messages that waited have been handed on.
    void windowShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();

    QWidget* m_window;
    std::set<RefreshMessage> m_waiting;
    bool m_held = false;
    bool m_catchingUp = false;
};
