/*
 * Puts messages, questions and file requests to the user through the current UserChannel and hands
 * back the answer. The boxes end in Msg_Dlg, the input and file dialogs in one of the two ask
 * overloads, the openers in openOrSay. Each path also copes with there being no channel: a box
 * becomes a log line answered by the request's refusal, a dialog gives nothing, and an opener
 * falls back to a box.
 */
#include "core/messages.h"

#include "core/log.h"
#include "core/user_channel.h"
#include "platform/files/file_io.h"

#include <QFileInfo>

namespace {

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QObject::tr("Помилка");
    case MessageKind::Warning:
        return QObject::tr("Попередження");
    case MessageKind::Information:
        return QObject::tr("Інформація");
    case MessageKind::Question:
        break;
    }
    return QObject::tr("Підтвердження");
}

// Without a channel the result is nullopt, the same as for a cancelled dialog, so callers cannot
// tell the two apart.
std::optional<QString> ask(const TextRequest& request)
{
    return UserChannel::current() ? UserChannel::current()->askText(request) : std::nullopt;
}

std::optional<QString> ask(const PathRequest& request)
{
    return UserChannel::current() ? UserChannel::current()->askPath(request) : std::nullopt;
}

bool openOrSay(const QUrl& url, const QString& otherwise)
{
    if (UserChannel::current() && UserChannel::current()->open(url))
        return true;
    // Reached both without a channel and when the channel does not open the address; in the first
    // case the text ends up in the log.
    ShowInf(otherwise);
    return false;
}

} // namespace

Answer Msg_Dlg(const QString& text, MessageKind kind, const QList<Answer>& buttons, Answer defaultButton,
               const QString& caption)
{
    const MessageRequest request{kind, text, buttons, defaultButton, caption.isEmpty() ? captionOf(kind) : caption};
    if (UserChannel* channel = UserChannel::current())
        return channel->showMessage(request);
    LogStr(request.caption + ": " + text);
    return request.refusal();
}

void ShowErr(const QString& text)
{
    Msg_Dlg(text, MessageKind::Error, {Answer::Ok}, Answer::Ok);
}

void ShowWarn(const QString& text)
{
    Msg_Dlg(text, MessageKind::Warning, {Answer::Ok}, Answer::Ok);
}

void ShowInf(const QString& text)
{
    Msg_Dlg(text, MessageKind::Information, {Answer::Ok}, Answer::Ok);
}

bool ShowQuestion(const QString& text, Answer defaultButton)
{
    return Msg_Dlg(text, MessageKind::Question, {Answer::Yes, Answer::No}, defaultButton) == Answer::Yes;
}

bool confirmDelete()
{
    // No is the default button, and every answer but Yes counts as a refusal.
    return Msg_Dlg(QObject::tr("Ви дійсно бажаєте вилучити цей запис?"), MessageKind::Warning,
                   {Answer::Yes, Answer::No}, Answer::No)
           == Answer::Yes;
}

std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& initial)
{
    return ask(TextRequest{caption, prompt, initial});
}

std::optional<QString> askPassword(const QString& caption, const QString& prompt)
{
    return ask(TextRequest{.caption = caption, .prompt = prompt, .hidden = true});
}

std::optional<QString> chooseFileToOpen(const QString& caption, const QString& start, const QString& filter)
{
    return ask(PathRequest{PathRequest::FileToOpen, caption, start, filter});
}

std::optional<QString> chooseFileToSave(const QString& caption, const QString& start, const QString& filter,
                                        const QString& defaultSuffix)
{
    return ask(PathRequest{PathRequest::FileToSave, caption, start, filter, defaultSuffix});
}

bool SelectDirectoryEx(QString& folder, const QString& caption)
{
    // The folder passed in goes along as the start of the dialog; it is overwritten only after a
    // choice, so a cancelled dialog leaves the caller's value as it was.
    const auto chosen = ask(PathRequest{PathRequest::Folder, caption, folder});
    if (chosen)
        folder = *chosen;
    return chosen.has_value();
}

bool openDocument(const QString& path)
{
    const QFileInfo file(resolvePath(path));
    // The box for a missing file quotes the path as the caller gave it, the later one the absolute
    // path that was tried.
    if (!file.exists()) {
        ShowErr(QObject::tr("Файл не знайдено:\n%1").arg(path));
        return false;
    }
    return openOrSay(
        QUrl::fromLocalFile(file.absoluteFilePath()),
        QObject::tr("Немає програми, яка відкриває цей файл. Він знаходиться тут:\n%1").arg(file.absoluteFilePath()));
}

bool openWebAddress(const QString& address)
{
    return openOrSay(QUrl::fromUserInput(address),
                     QObject::tr("Немає програми, яка відкриває адресу\n%1").arg(address));
}
