/*
 * Keeps the names that have logged on in a text file, one "NAME:ROLE" line each, newest first.
 * Loading and saving share one reader, and a save rewrites the whole file.
 */
#include "shell/recent_users.h"

#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/log.h"
#include "platform/files/file_io.h"

namespace shell {
namespace {

QString fileName()
{
    return GetIniDir() + "user.ini";
}

QStringList storedLines()
{
    QStringList lines;
    try {
        if (fileExists(fileName()))
            lines = readLines(fileName());
    } catch (const FileError& error) {
        LogStr(error.what());
    }
    // Never empty, as load_user_name_list takes first() of it: without stored lines the
    // administrator stands in with an empty role.
    return lines.isEmpty() ? QStringList{administratorName + u':'} : lines;
}

} // namespace

RecentUsers load_user_name_list()
{
    const QStringList lines = storedLines();
    RecentUsers users{.role = lines.first().section(u':', 1).trimmed()};
    for (const QString& line : lines) {
        // Skips a line with no colon or with nothing before it.
        if (line.trimmed().indexOf(u':') > 0)
            users.names << line.section(u':', 0, 0).trimmed();
    }
    return users;
}

void save_user_name_list(const Credentials& credentials)
{
    const QString name = credentials.user.trimmed().toUpper();
    QStringList lines = storedLines();
    // Dropping the earlier entry first leaves one line per name.
    lines.removeIf([&](const QString& line) { return line.section(u':', 0, 0).toUpper() == name; });
    lines.prepend(name + u':' + credentials.role.trimmed().toUpper());
    try {
        writeLines(fileName(), lines);
    } catch (const FileError& error) {
        LogStr(error.what());
    }
}

} // namespace shell
