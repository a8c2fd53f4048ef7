#pragma once

#include "core/user_channel.h"

#include <QStringList>

/// Stands in for the user while it lives: records the message boxes and the opened files, and answers questions
/// from a queue. A question without a queued answer fails the test, and so does an error box that the test has not
/// looked at by its end.
class ScriptedUser : public UserChannel
{
public:
    ~ScriptedUser() override;

    /// Queues the answer to the next box with more than one button.
    void willAnswer(Answer answer) { m_answers << answer; }
    /// Queues the reply to the next input box, or file or folder dialog; nothing cancels it.
    void willEnter(const std::optional<QString>& text) { m_texts << text; }

    /// The boxes shown since they were last taken.
    QList<MessageRequest> takeBoxes();
    /// Their texts only.
    QStringList takeMessages();

    /// Paths of the files, and the web addresses, that were opened for the user.
    QStringList opened;
    /// Clear it to play a desktop that has no program for anything.
    bool canOpen = true;

private:
    Answer showMessage(const MessageRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    std::optional<QString> askPath(const PathRequest& request) override;
    bool open(const QUrl& url) override;
    std::optional<QString> nextText(const QString& caption);

    QList<MessageRequest> m_boxes;
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_texts;
};
