/*
 * Splits a database name into host, port and file by one pattern, and composes names for other
 * files reached the same way.
 */
#include "platform/firebird/database_path.h"

#include <QRegularExpression>

DatabasePath DatabasePath::parse(const QString& name)
{
    // "srv/3051:base.fdb" gives host srv and port 3051; "C:/base.fdb" does not match and stays a
    // file.
    static const QRegularExpression onServer(R"(^(\w[\w.-]+|\[[0-9A-Fa-f:.]+\])(?:/(\d*))?:(.*)$)",
                                             QRegularExpression::UseUnicodePropertiesOption);
    const auto match = onServer.match(name);
    if (!match.hasMatch())
        return {.file = name};
    const QString port = match.captured(2);
    return {match.captured(1), port.isEmpty() ? defaultPort : port.toInt(), match.captured(3)};
}

QString DatabasePath::server() const
{
    return port == defaultPort ? host : host + u'/' + QString::number(port);
}

QString DatabasePath::nameOf(const QString& otherFile) const
{
    return isEmbedded() ? otherFile : server() + u':' + otherFile;
}
