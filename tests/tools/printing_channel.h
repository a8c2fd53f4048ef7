#pragma once

#include "core/user_channel.h"

#include <cstdio>

/// The user of a tool run by hand: every box goes to the standard error and takes `answer` where it offers it, else
/// its default; no text, path or file is given.
class PrintingChannel : public UserChannel
{
public:
    explicit PrintingChannel(Answer answer)
        : m_answer(answer)
    {
    }

    Answer showMessage(const MessageRequest& request) override
    {
        std::fprintf(stderr, "box: %s\n", request.text.toUtf8().constData());
        return request.buttons.contains(m_answer) ? m_answer : request.defaultButton;
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    std::optional<QString> askPath(const PathRequest&) override { return std::nullopt; }
    bool open(const QUrl&) override { return false; }

private:
    Answer m_answer;
};
