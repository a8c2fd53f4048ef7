#pragma once

#include <QString>
#include <vector>

namespace Firebird {
class IAttachment;
}
class Transaction;

struct Credentials
{
    QString user;
    QString password;
    QString role;

    bool operator==(const Credentials&) const = default;
};

/// An attachment to a database (UTF8, dialect 3): a plain file through the embedded engine, which checks no password,
/// or "host[/port]:file" through a server. Its transactions and statements stay usable across close() and open().
/// Failures throw DatabaseError. For one thread.
class Database
{
public:
    Database() = default;
    Database(const QString& name, const Credentials& credentials);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    void open(const QString& name, const Credentials& credentials);
    /// Makes a new database and opens it. An existing file is never overwritten.
    void create(const QString& name, const Credentials& credentials, int pageSize = 4096);
    /// Rolls back whatever is not committed. Never fails.
    void close() noexcept;
    bool isOpen() const { return m_attachment != nullptr; }

    /// Those of the last open(), successful or not.
    const QString& name() const { return m_name; }
    const Credentials& credentials() const { return m_credentials; }

    /// The major version of the file's on-disk structure.
    int structureVersion() const;
    /// The user of each attachment to this database, this one included.
    QStringList attachedUsers() const;

private:
    friend class Transaction;
    friend class Statement;

    Firebird::IAttachment& attachment() const;
    void attach(const QString& name, const Credentials& credentials, int newPageSize);
    QList<QByteArray> information(unsigned char item) const;
    void releaseTables();

    Firebird::IAttachment* m_attachment = nullptr;
    QString m_name;
    Credentials m_credentials;
    std::vector<Transaction*> m_transactions;
};
