#pragma once

#include "platform/firebird/transaction.h"

#include <QObject>

// The program's one connection to the working database. These objects live as long as the program and survive
// reconnection. Work that writes is best done in a `Transaction transaction(GetDatabase())` of its own, which rolls
// back by itself when an exception passes.

Database& GetDatabase();
/// Always open; it sees what other transactions commit.
Transaction& GetReadTransaction();
/// Shared by whoever uses them: each user commits or rolls back before it returns.
Transaction& GetWriteTransaction();
Transaction& GetTransaction();

/// A statement in the shared write or read transaction.
Statement get_fib_query(const QString& sql, bool useWriteTransaction = false);

/// Connects and takes the connection's properties (TDBProperties) anew. It checks no password of a local user and
/// loads no rights: logOn() does. Throws DatabaseError.
void connectDatabase(const QString& name, const Credentials& credentials);
/// Connects to the same database under another name, while TDBProperties keeps describing the logged-on user.
void reconnectDatabase(const Credentials& credentials);
/// Rolls back what is not committed.
void disconnectDatabase();

/// Tells the main window, and whoever keeps what was read from the database, when the connection opens and closes.
class ConnectionEvents : public QObject
{
    Q_OBJECT

signals:
    void connected();
    void disconnected();
};

ConnectionEvents& connectionEvents();
