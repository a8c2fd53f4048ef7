#include "core/database/firebird_server.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

constexpr int shutdownWaitSeconds = 10;
constexpr int onlineAttempts = 6;

Credentials serviceCredentials()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    return properties.IsLocalConnect() ? administratorCredentials() : properties.credentials();
}

Service serviceOf(const QString& database, const QString& server)
{
    return Service(DatabasePath::parse(server.isEmpty() ? database : server + u':' + database), serviceCredentials());
}

} // namespace

Service CreateServiceWitAuth()
{
    return Service(TDBProperties::GetInstance().path(), serviceCredentials());
}

bool shutdown_db(const QString& database, const QString& server, Service::Shutdown mode)
{
    try {
        serviceOf(database, server).shutDown(database, shutdownWaitSeconds, mode);
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        if (error.has(DatabaseError::NoPermission)) {
            ShowWarn(QObject::tr("Ви не маєте прав для здійснення операції!"));
            return false;
        }
    }
    QString text = QObject::tr("Не вдається перевести БД у монопольний режим!\nМожливо до неї під'єднані інші "
                               "користувачі.")
                   + '\n';
    if (const QString users = GetUserList(); !users.isEmpty())
        text += QObject::tr("Список користувачів, що під'єднані до БД:\n") + users + '\n';
    ShowInf(text + QObject::tr("Після від'єднання користувачів - спробуйте ще раз."));
    return false;
}

bool online_db(const QString& database, const QString& server)
{
    // Another attachment of the administrator that has taken the single-user database keeps the request out until
    // it leaves.
    // A writer that attaches again at once can win every time; the full shutdown waits for it to leave and keeps it
    // out, and a fully shut database is brought online without an attachment. While that writer holds the one place,
    // though, the engine answers the full shutdown with success and leaves the database single-user.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    for (int attempt = 1, round = 0; attempt <= onlineAttempts; ++round) {
        try {
            whenReleased([&] { serviceOf(database, server).bringOnline(database); });
            return true;
        } catch (const DatabaseError& error) {
            if (!error.has(DatabaseError::Shutdown) || deadline.hasExpired()) {
                logDatabaseError(error);
                ++attempt;
            }
            if (error.has(DatabaseError::Shutdown) && round >= 2) {
                try {
                    serviceOf(database, server).shutDown(database, shutdownWaitSeconds, Service::Shutdown::Full);
                    LogStr("Another attachment held the single-user database; the full shutdown was asked for");
                } catch (const DatabaseError& full) {
                    logDatabaseError(full);
                }
            }
        }
        QThread::msleep(attemptPause(round).count());
    }
    return false;
}

std::chrono::milliseconds attemptPause(int attempt)
{
    return std::chrono::milliseconds(std::min(50 << std::min(attempt, 4), 500));
}

void whenReleased(const std::function<void()>& work, std::chrono::milliseconds wait, const std::function<void()>& pump)
{
    const QDeadlineTimer deadline(wait);
    for (int attempt = 0;; ++attempt) {
        const bool logged = attempt > 0;
        try {
            work();
            return;
        } catch (const DatabaseError& error) {
            if (!error.has(DatabaseError::DamagedMode) || deadline.hasExpired())
                throw;
            if (!logged)
                LogStr("The engine still holds the database in the other mode; waiting to attach again");
        }
        for (const QDeadlineTimer pause(attemptPause(attempt)); !pause.hasExpired();) {
            if (pump)
                pump();
            QThread::msleep(10);
        }
    }
}

QString GetUserList()
{
    try {
        TDBProperties::GetInstance().DbCurrentUserConnect();
        QStringList users = GetDatabase().attachedUsers();
        disconnectDatabase();
        users.removeOne(TDBProperties::GetInstance().userName());
        return users.join(u'\n');
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        disconnectDatabase();
        return {};
    }
}
