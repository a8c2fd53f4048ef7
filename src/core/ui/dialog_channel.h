#pragma once

#include "core/user_channel.h"

class QWidget;

/// Reaches the user through message boxes, file dialogs and the desktop.
class DialogChannel : public UserChannel
{
public:
    Answer showMessage(const MessageRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    std::optional<QString> askPath(const PathRequest& request) override;
    bool open(const QUrl& url) override;
};

/// The window that the user is working in, as the parent of a dialog that logic asks for; null when none is shown.
QWidget* frontWindow();
