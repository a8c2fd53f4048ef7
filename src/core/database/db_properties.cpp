#include "core/database/db_properties.h"

#include "core/database/connection.h"
#include "core/settings.h"
#include "platform/firebird/this_computer.h"

#include <QFileInfo>

Credentials administratorCredentials()
{
    return {administratorName, get_program_settings().AdminPassword};
}

TDBProperties& TDBProperties::GetInstance()
{
    static TDBProperties instance;
    return instance;
}

void TDBProperties::describe(const QString& name, const Credentials& credentials)
{
    m_path = DatabasePath::parse(name);
    m_credentials = credentials;
}

QString TDBProperties::DBPath() const
{
    // A server may run on a system of either kind.
    return DBName().left(std::max(DBName().lastIndexOf(u'/'), DBName().lastIndexOf(u'\\')) + 1);
}

bool TDBProperties::IsLocalDB() const
{
    return is_local(databaseName()) != 0;
}

void TDBProperties::DbConnect(const QString& user, const QString& password, const QString& role) const
{
    reconnectDatabase({user, password, role});
}

void TDBProperties::DbCurrentUserConnect() const
{
    reconnectDatabase(m_credentials);
}

void TDBProperties::DbLocalAdminConnect() const
{
    reconnectDatabase(IsLocalConnect() && !IsSysdba() ? administratorCredentials() : m_credentials);
}

void TDBProperties::DbDisconnect() const
{
    disconnectDatabase();
}

int is_local(const QString& databaseName)
{
    const DatabasePath path = DatabasePath::parse(databaseName);
    if (path.isEmbedded())
        return 1;
    return is_local_remote(path.host) ? -1 : 0;
}

bool is_local_remote(const QString& host)
{
    const QStringList ownNames = {"localhost", "127.0.0.1", "[::1]", get_local_comp_name(), get_local_ip()};
    return !host.isEmpty() && ownNames.contains(host, Qt::CaseInsensitive);
}

std::optional<QString> get_local_db_path()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    if (is_local(properties.databaseName()) == 0 || !QFileInfo(properties.DBName()).isFile())
        return std::nullopt;
    return properties.DBName();
}
