/*
 * Turns whatever a piece of work throws into one log entry and one message to the user, so that a
 * caller sees just true or false.
 */
#include "core/errors.h"

#include "core/log.h"
#include "core/messages.h"
#include "platform/files/exception_trace.h"

#include <QObject>
#include <stdexcept>

void MyExcept(const std::exception& error)
{
    const QString name = exceptionClassName(error);
    const QString message = QString::fromUtf8(error.what());
    LogStr((QStringList{"error: " + name, "message: " + message} + stackListOf(error)).join("\r\n"));
    ShowErr(QObject::tr("При виконанні програми виникла помилка: %1\nз повідомленням %2").arg(name, message));
}

bool runGuarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        MyExcept(error);
    } catch (...) {
        // A thrown value that is no std::exception has no what(), so it is reported under a
        // substitute one.
        MyExcept(std::runtime_error("unknown exception"));
    }
    return false;
}
