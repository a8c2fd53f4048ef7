/*
 * Every box is recorded, and questions are answered from two queues: one for buttons, one for
 * texts and paths together. Faults are reported as test failures without stopping the program,
 * which gets a refusal or no text instead.
 */
#include "support/scripted_user.h"

#include "support/printers.h"

#include <gtest/gtest.h>

ScriptedUser::~ScriptedUser()
{
    for (const MessageRequest& box : m_boxes) {
        if (box.kind == MessageKind::Error)
            ADD_FAILURE() << "An error box that the test did not expect: " << box.text;
    }
    EXPECT_EQ(m_answers.size() + m_texts.size(), 0) << "Queued answers were never asked for";
}

QList<MessageRequest> ScriptedUser::takeBoxes()
{
    // Emptying the list is what marks error boxes as expected: the destructor complains only about
    // those left in it.
    return std::exchange(m_boxes, {});
}

QStringList ScriptedUser::takeMessages()
{
    QStringList texts;
    for (const MessageRequest& box : takeBoxes())
        texts << box.text;
    return texts;
}

Answer ScriptedUser::showMessage(const MessageRequest& request)
{
    m_boxes << request;
    // A box with a single button takes nothing from the queue.
    if (request.buttons.size() == 1)
        return request.buttons.first();
    // An answer that does not fit stays queued, so the destructor may report it too.
    if (m_answers.isEmpty() || !request.buttons.contains(m_answers.first())) {
        ADD_FAILURE() << "No fitting answer is queued for: " << request.text;
        return request.refusal();
    }
    return m_answers.takeFirst();
}

std::optional<QString> ScriptedUser::askText(const TextRequest& request)
{
    return nextText(request.caption);
}

std::optional<QString> ScriptedUser::askPath(const PathRequest& request)
{
    return nextText(request.caption);
}

std::optional<QString> ScriptedUser::nextText(const QString& caption)
{
    if (!m_texts.isEmpty())
        return m_texts.takeFirst();
    ADD_FAILURE() << "No reply is queued for the dialog: " << caption;
    return std::nullopt;
}

bool ScriptedUser::open(const QUrl& url)
{
    if (canOpen)
        opened << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    return canOpen;
}
