/*
 * Appends messages with their time to a UTF-8 log in the program's folder, and can show them to
 * the user first.
 */
#include "shell/update_log.h"

#include "core/folders.h"
#include "core/text.h"

#include <QFile>

namespace shell {

void upd_log(const QString& text)
{
    QFile file(GetAppDir() + "upd_log.log");
    // Failing to open the log is ignored, so the caller carries on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write((dateTimeText() + "\r\n" + text + "\r\n").toUtf8());
}

void upd_message(const QString& text, MessageKind kind)
{
    Msg_Dlg(text, kind, {Answer::Ok}, Answer::Ok);
    upd_log(text);
}

} // namespace shell
