#include "core/database/connection.h"

#include "core/database/db_properties.h"

#include <QCoreApplication>

namespace {

struct Connection
{
    // The engine is unloaded before the program's static objects end, so the database is closed earlier.
    Connection()
    {
        qAddPostRoutine([] { GetDatabase().close(); });
    }

    Database database;
    Transaction reading{database, Transaction::Read};
    Transaction writing{database};
    Transaction common{database};
    ConnectionEvents events;
};

Connection& connection()
{
    static Connection instance;
    return instance;
}

void open(const QString& name, const Credentials& credentials)
{
    disconnectDatabase();
    GetDatabase().open(name, credentials);
    GetReadTransaction().start();
    emit connectionEvents().connected();
}

} // namespace

Database& GetDatabase()
{
    return connection().database;
}

Transaction& GetReadTransaction()
{
    return connection().reading;
}

Transaction& GetWriteTransaction()
{
    return connection().writing;
}

Transaction& GetTransaction()
{
    return connection().common;
}

Statement get_fib_query(const QString& sql, bool useWriteTransaction)
{
    return Statement(useWriteTransaction ? GetWriteTransaction() : GetReadTransaction(), sql);
}

void connectDatabase(const QString& name, const Credentials& credentials)
{
    TDBProperties::GetInstance().describe(name, credentials);
    open(name, credentials);
}

void reconnectDatabase(const Credentials& credentials)
{
    if (TDBProperties::GetInstance().userName().isEmpty())
        throw DatabaseError(QObject::tr("Вхід до системи не виконано."));
    open(TDBProperties::GetInstance().databaseName(), credentials);
}

void disconnectDatabase()
{
    if (!GetDatabase().isOpen())
        return;
    GetDatabase().close();
    emit connectionEvents().disconnected();
}

ConnectionEvents& connectionEvents()
{
    return connection().events;
}
