#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// A Firebird server of its own on a free port of the loopback, with one account: SYSDBA. Throws when it does not
/// start.
class PrivateServer
{
public:
    explicit PrivateServer(const QString& administratorPassword);
    ~PrivateServer();

    /// The name under which this server opens a file.
    QString nameOf(const QString& file) const;
    int port() const { return m_port; }
    /// Gives a file a name of the server's own ("databases.conf"), which the server reads at the next attachment.
    void addAlias(const QString& alias, const QString& file);

private:
    void configure();
    void makeSecurityDatabase(const QString& administratorPassword);
    bool start();

    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    QProcess m_process;
    int m_port = 0;
};
