/*
 * Logs a user on to the configured database and turns a failure into a text for the user. logOn()
 * normalises the name and role and calls attempt(), which connects, checks the role, checks the
 * password of a local database and only then loads the current user. An empty text from attempt()
 * means success; otherwise logOn() undoes the connection and shows the text. A shut database goes
 * to the handler given to setShutDatabaseHandler(), which may earn the log-on one more try.
 */
#include "core/database/log_on.h"

#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/password.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/files/exception_trace.h"
#include "platform/files/file_io.h"

#include <QFile>

namespace {

ShutDatabaseHandler& shutDatabaseHandler()
{
    // Empty until setShutDatabaseHandler() fills it, which attempt() tests before calling. Being
    // local to the function, it is made at the first use, whatever the order in which other
    // statics are initialised.
    static ShutDatabaseHandler handler;
    return handler;
}

QString configuredDatabase()
{
    const QString& name = get_program_settings().DBPath;
    // Just this bare name, in any case of letters, is taken to lie in the program's folder; a name
    // with a path or a server in front of it is returned as it was set.
    return name.compare("ZENTRAV.GDB", Qt::CaseInsensitive) == 0 ? resolvePath(GetAppDir() + name) : name;
}

/// A database copied from a disc arrives read-only.
void makeWritable(const QString& name)
{
    QFile file(name);
    // A file behind a server is left alone, and so is a missing one. The other permission bits are
    // kept.
    if (DatabasePath::parse(name).isEmbedded() && file.exists() && !(file.permissions() & QFile::WriteOwner))
        file.setPermissions(file.permissions() | QFile::WriteOwner);
}

/// The engine drops a role that the user does not hold without a word.
void requireRole(const Credentials& credentials)
{
    if (credentials.role.isEmpty() || credentials.user == administratorName)
        return;
    // After a dropped role the session runs as NONE, so asking for a role that was not granted
    // gives a mismatch here. The comparison is exact, which is why logOn() passes the role trimmed
    // and in upper case.
    if (GetReadTransaction().value("select trim(current_role) from rdb$database").toString() != credentials.role)
        throw DatabaseError("The role " + credentials.role + " is not granted.", {DatabaseError::NoPermission});
}

/// A password that the table still keeps in the clear is replaced by its hash once it has matched.
bool checkAndRehashLocalPassword(const Credentials& credentials)
{
    const QVariant stored = GetReadTransaction().value("select pass_word from reg_users where upper(log_in) = :name",
                                                       {{"name", credentials.user}});
    // No stored password means a refusal, even when the one typed is empty.
    if (stored.isNull() || !matchesPassword(stored.toString(), credentials.password))
        return false;
    // The result of the update is not needed: when it fails, executeWriteQuery() logs that, the
    // user still gets in, and the next log-on tries the replacement again.
    if (!isPasswordHash(stored.toString())) {
        executeWriteQuery("update reg_users set pass_word = :hash where upper(log_in) = :name",
                          {{"hash", hashPassword(credentials.password)}, {"name", credentials.user}});
    }
    return true;
}

QString connectionFailure(const QString& details)
{
    return QObject::tr("Помилка при спробі з'єднання з базою.") + '\n' + details;
}

QString explain(const DatabaseError& error)
{
    switch (error.code()) {
    case DatabaseError::FileAccess:
        return QObject::tr("Не вдалося отримати доступ до бази!\n"
                           "Напевно програма вже запущена, або не вірно вказано шлях до бази.");
    case DatabaseError::LockConflict:
    case DatabaseError::WrongLogin:
        return QObject::tr("Помилка при вводі імені, паролю або ролі користувача!");
    case DatabaseError::NoPermission:
        return QObject::tr("Помилка при вводі імені користувача або ролі!");
    case DatabaseError::WrongStructureVersion:
        return QObject::tr("Встановлений сервер Firebird повинен бути версії 3.0!\n"
                           "Версія вашого сервера відрізняється.");
    case DatabaseError::Shutdown:
        return QObject::tr("База заблокована!\n"
                           "Можливо зараз на іншому комп’ютері виконується процес оновлення бази або корегування.\n"
                           "Якщо це не так, то увійдіть в програму під користувачем та виконайте корегування. "
                           "Після цього база розблокується.");
    default:
        return connectionFailure(QString::number(error.code()) + ": " + error.message());
    }
}

/// Gives what to tell the user, or nothing on success.
QString attempt(const Credentials& credentials, bool again = false)
{
    const QString name = configuredDatabase();
    try {
        makeWritable(name);
        // A backup or a validation that ignores checksums keeps every other attachment out while the server runs it,
        // also after its program was killed.
        whenReleased([&] { connectDatabase(name, credentials); });
        // The engine has accepted the connection by now, but a dropped role or a wrong local
        // password still ends the attempt. The connection then stays open until logOn() closes it.
        requireRole(credentials);
        if (TDBProperties::GetInstance().IsLocalConnect() && !checkAndRehashLocalPassword(credentials))
            return QObject::tr("Невірний пароль або ім'я користувача!");
        loadCurrentUser();
        return {};
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        const bool shut = error.code() == DatabaseError::Shutdown || error.has(DatabaseError::DamagedMode);
        // The flag again ends the recursion: a second refusal goes straight to the texts below
        // instead of asking the handler once more.
        if (shut && shutDatabaseHandler() && !again) {
            // The handler gets the name and credentials rather than a connection, and starts with
            // this one closed.
            disconnectDatabase();
            const ShutDatabaseAnswer answer = shutDatabaseHandler()(name, credentials);
            if (answer.tryAgain)
                return attempt(credentials, true);
            // An empty answer without tryAgain falls through to the usual text.
            if (!answer.text.isEmpty())
                return answer.text;
        }
        if (error.has(DatabaseError::DamagedMode))
            return QObject::tr("З базою зараз працює сервер: робить її резервну копію або перевіряє її.\nЗачекайте, "
                               "поки ця робота закінчиться, і запустіть програму знову.");
        return explain(error);
    } catch (const std::exception& error) {
        // Reached by errors that are not the database's, such as the std::runtime_error of
        // hashPassword().
        LogStr(QString("Error: %1\n message: %2\n sender:  MainForm").arg(exceptionClassName(error), error.what()));
        return connectionFailure(error.what());
    }
}

} // namespace

void setShutDatabaseHandler(ShutDatabaseHandler handler)
{
    shutDatabaseHandler() = std::move(handler);
}

bool logOn(const Credentials& credentials)
{
    // Cleared before the attempt, so that a failed log-on does not leave the previous user's data
    // behind.
    currentUser() = {};
    // " ivan " becomes "IVAN", the form that the query of checkAndRehashLocalPassword() compares
    // with upper(log_in). The password is passed exactly as typed.
    const QString failure =
        attempt({credentials.user.trimmed().toUpper(), credentials.password, credentials.role.trimmed().toUpper()});
    if (failure.isEmpty())
        return true;
    disconnectDatabase();
    TDBProperties::GetInstance().forgetUser();
    ShowErr(failure);
    return false;
}

bool mayManageUsers()
{
    // Being a power administrator counts only on a local database; on a server SYSDBA alone
    // passes. TSecurityService::change() asks this before every change.
    const TDBProperties& properties = TDBProperties::GetInstance();
    return properties.IsSysdba() || (properties.IsLocalConnect() && properties.IsPowerAdmin());
}
