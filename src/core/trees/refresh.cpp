/*
 * Brings the shared master trees up to date after a change, then tells the windows through one
 * queued signal. requestRefresh() and refreshTableStatus() both touch the trees first and end in
 * postRefresh(), so a listener finds the new state. TUpdateMessages gathers messages during a
 * longer job and hands them to requestRefresh() together.
 */
#include "core/trees/refresh.h"

#include "core/log.h"
#include "core/trees/master_trees.h"

#include <QCoreApplication>
#include <QPointer>

RefreshMessages& RefreshMessages::instance()
{
    static RefreshMessages messages;
    return messages;
}

void postRefresh(RefreshMessage message, const QObject* poster)
{
    RefreshMessages& messages = RefreshMessages::instance();
    // The poster may be destroyed before the queued call runs; the QPointer then yields null
    // instead of a dangling address.
    QMetaObject::invokeMethod(
        &messages, [&messages, message, poster = QPointer(poster)] { emit messages.arrived(message, poster); },
        Qt::QueuedConnection);
}

void requestRefresh(RefreshMessage message)
{
    switch (message) {
    case WM_UPDATE_FORM_TREE:
    case WM_TABLES_CHANGED:
        masterTrees().UpdateMainFormsTree(true);
        break;
    case WM_UPDATE_ROZ_TREE:
        masterTrees().UpdateMainRozTree(true);
        break;
    case WM_UPDATE_LPZ_TREE:
        masterTrees().UpdateMainLPZTree(true);
        break;
    case WM_RELOAD_CONFIG:
        break;
    }
    // Reached only when the rebuild did not throw, so a failed one is not announced.
    postRefresh(message);
}

void refreshTableStatus(const QString& tableCode, const QObject* poster, std::optional<TableStatus> known)
{
    masterTrees().UpdateMainNodeStatus(tableCode, known);
    postRefresh(WM_TABLES_CHANGED, poster);
}

void TUpdateMessages::Add(std::optional<RefreshMessage> message)
{
    if (!message)
        return;
    m_messages.insert(*message);
    if (message == WM_UPDATE_FORM_TREE)
        m_messages.insert(WM_UPDATE_ROZ_TREE);
}

void TUpdateMessages::PostMessages()
{
    // Goes through a copy, because the loop erases from the member set and the events it processes
    // may add to it. The set runs by value, so the form tree comes before the sections tree.
    for (const RefreshMessage message : std::set(m_messages)) {
        try {
            requestRefresh(message);
            // Erased only after success; this is what keeps a failed message for the next call.
            m_messages.erase(message);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } catch (const std::exception& error) {
            LogStr(QString::fromUtf8(error.what()));
        }
    }
}
