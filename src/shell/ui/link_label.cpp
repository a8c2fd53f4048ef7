#include "shell/ui/link_label.h"

#include "core/errors.h"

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
