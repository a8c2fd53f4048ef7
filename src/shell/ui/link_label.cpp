#include "shell/ui/link_label.h"

#include "core/errors.h"

#include <QFocusEvent>

namespace shell {

LinkLabel::LinkLabel(const QString& name, const QString& caption, std::function<void()> handler)
    : m_caption(caption)
{
    setObjectName(name);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUnderlined(false);
    // Queued, because the text is replaced when the mouse leaves for the window that the handler opens.
    connect(
        this, &QLabel::linkActivated, this, [handler = std::move(handler)] { runGuarded(handler); },
        Qt::QueuedConnection);
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // A label reached by Tab marks no link, and the next Tab only marks it: one stop would show nothing. So the
    // link is marked on arrival, and the next Tab leaves.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        QLabel::focusNextPrevChild(event->reason() == Qt::TabFocusReason);
}

void LinkLabel::enterEvent(QEnterEvent*)
{
    setUnderlined(true);
}

void LinkLabel::leaveEvent(QEvent*)
{
    setUnderlined(false);
}

void LinkLabel::setUnderlined(bool underlined)
{
    setText(QString("<a href='#' style='text-decoration: %1'>%2</a>")
                .arg(underlined ? "underline" : "none", m_caption.toHtmlEscaped()));
}

} // namespace shell
