#pragma once

#include "core/messages.h"

#include <QUrl>

struct MessageRequest
{
    MessageKind kind;
    QString text;
    QList<Answer> buttons;
    Answer defaultButton;
    QString caption;

    /// What closing the box means.
    Answer refusal() const;
};

struct TextRequest
{
    QString caption;
    QString prompt;
    QString initial;
    bool hidden = false;
};

struct PathRequest
{
    enum Kind { FileToOpen, FileToSave, Folder };

    Kind kind;
    QString caption;
    QString start;
    QString filter;
    QString defaultSuffix;
};

/// The one place through which core/messages.h reaches the user: dialogs in the program, a script in tests.
/// A channel serves from its construction to its destruction, when the one before it takes over again. While
/// there is none, messages go to the log and every question is refused.
class UserChannel
{
public:
    UserChannel();
    virtual ~UserChannel();
    Q_DISABLE_COPY_MOVE(UserChannel)

    /// Null when there is none.
    static UserChannel* current();

    virtual Answer showMessage(const MessageRequest& request) = 0;
    virtual std::optional<QString> askText(const TextRequest& request) = 0;
    virtual std::optional<QString> askPath(const PathRequest& request) = 0;
    /// False when nothing opens it.
    virtual bool open(const QUrl& url) = 0;
};
