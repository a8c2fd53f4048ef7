#pragma once

#include "platform/firebird/database.h"
#include "platform/firebird/database_path.h"

#include <optional>

inline const QString administratorName = QStringLiteral("SYSDBA");
inline const QString powerAdminRole = QStringLiteral("POWERADMIN");

/// SYSDBA with the administrator password of the settings.
Credentials administratorCredentials();

/// Where the working database is and who has logged on to it. It is taken anew at each log-on, and stays as it is
/// while the program is disconnected or works as the administrator on the user's behalf.
class TDBProperties
{
public:
    static TDBProperties& GetInstance();
    Q_DISABLE_COPY_MOVE(TDBProperties)

    /// With the server, if there is one.
    QString databaseName() const { return m_path.nameOf(m_path.file); }
    const DatabasePath& path() const { return m_path; }
    /// The file, as the engine or the server knows it.
    const QString& DBName() const { return m_path.file; }
    /// Its folder with the closing separator; empty for a bare name.
    QString DBPath() const;
    const QString& ServerName() const { return m_path.host; }
    int PortNumber() const { return m_path.port; }
    bool IsDefaultPortNumber() const { return m_path.port == DatabasePath::defaultPort; }
    bool IsLocalConnect() const { return m_path.isEmbedded(); }
    /// A file of this computer, opened directly or through a server here: the one rule of is_local().
    bool IsLocalDB() const;

    const Credentials& credentials() const { return m_credentials; }
    const QString& userName() const { return m_credentials.user; }
    bool IsSysdba() const { return m_credentials.user == administratorName; }
    bool IsPowerAdmin() const { return IsSysdba() || m_credentials.role == powerAdminRole; }
    bool IsSchedulerUser() const { return m_credentials.role == u"SCHEDULER"; }
    void SetNewPassword(const QString& password) { m_credentials.password = password; }
    /// After a refused log-on, so that nothing reconnects under the refused name.
    void forgetUser() { m_credentials = {}; }

    // These reconnect the program's connection and throw DatabaseError.
    void DbConnect(const QString& user, const QString& password, const QString& role) const;
    void DbCurrentUserConnect() const;
    /// As SYSDBA when the database is a local file, otherwise as the user.
    void DbLocalAdminConnect() const;
    void DbDisconnect() const;

private:
    friend void connectDatabase(const QString& name, const Credentials& credentials);

    TDBProperties() = default;
    void describe(const QString& name, const Credentials& credentials);

    DatabasePath m_path;
    Credentials m_credentials;
};

/// 1 for a file that is opened directly, -1 for a server on this computer (by its name, its address, "localhost" or
/// the loopback), 0 for another computer.
int is_local(const QString& databaseName);
bool is_local_remote(const QString& host);
/// The file of the working database, when this computer has it.
std::optional<QString> get_local_db_path();
