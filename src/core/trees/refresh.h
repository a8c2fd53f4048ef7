#pragma once

#include "core/trees/report_forms.h"

#include <QObject>

#include <optional>
#include <set>

/// What has changed, for the windows that show it.
enum RefreshMessage {
    WM_UPDATE_FORM_TREE = 1025,
    WM_UPDATE_ROZ_TREE = 1026,
    WM_UPDATE_LPZ_TREE = 1027,
    /// Settings that windows show.
    WM_RELOAD_CONFIG = 1028,
    /// The contents of data tables.
    WM_TABLES_CHANGED = 1029,
};

/// Carries the refresh messages. A window listens through a RefreshListener.
class RefreshMessages : public QObject
{
    Q_OBJECT

public:
    static RefreshMessages& instance();

signals:
    void arrived(RefreshMessage message, const QObject* poster);
};

/// Only posts the message; it arrives when the event loop next runs, at every window but the poster.
void postRefresh(RefreshMessage message, const QObject* poster = nullptr);

/// What code calls after it has committed a change: rebuilds the master tree that the message is about, under the
/// wait panel, and posts the message.
void requestRefresh(RefreshMessage message);

/// The cheap way when rows of one table were saved: takes that table's state, read anew unless the saver knows it,
/// and posts WM_TABLES_CHANGED.
void refreshTableStatus(const QString& tableCode, const QObject* poster = nullptr,
                        std::optional<TableStatus> known = std::nullopt);

/// Collects what an import changes, to refresh each tree once at its end.
class TUpdateMessages
{
public:
    /// Nothing is ignored. WM_UPDATE_FORM_TREE brings WM_UPDATE_ROZ_TREE with it, since the sections tree shows
    /// the forms too.
    void Add(std::optional<RefreshMessage> message);
    /// Requests each refresh once. Never throws: a message whose refresh fails is logged and stays for the next call.
    void PostMessages();

private:
    std::set<RefreshMessage> m_messages;
};
