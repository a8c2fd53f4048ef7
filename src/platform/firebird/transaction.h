#pragma once

#include "platform/firebird/database.h"
#include "platform/firebird/statement.h"

#include <vector>

namespace Firebird {
class ITransaction;
}

/// A transaction that rolls back unless it is committed. It starts with its first statement and starts again with
/// the first one after a commit or a rollback. Only Schema waits for another's lock. Failures throw DatabaseError.
///
///     Transaction transaction(database);
///     for (const Statement& row : transaction.query("select name from t where id > :id", {{"id", 5}}))
///         names << row["name"].toString();
///     transaction.execute("delete from t where id > :id", {{"id", 5}});
///     transaction.commit();
class Transaction
{
public:
    enum Mode {
        /// Sees what others commit meanwhile.
        Write,
        /// The same, read only; it may stay open for ever at no cost.
        Read,
        /// May write, and sees the database as it was at the start.
        Snapshot,
        /// Write, but waits a few seconds for a lock. Without the wait, dropping or altering a table fails as "in use"
        /// while the engine's garbage collector, or an idle workstation, still holds it. A Write transaction whose
        /// first statement changes the schema waits in the same way.
        Schema,
    };

    explicit Transaction(Database& database, Mode mode = Write);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    Database& database() const;
    Mode mode() const { return m_mode; }
    bool isActive() const { return m_handle != nullptr; }
    /// Does nothing when the transaction is active.
    void start();
    /// Ends the result sets of its statements. A commit that fails is rolled back. Does nothing when not active.
    void commit();
    void rollback() noexcept;

    /// Runs a statement once and returns the number of rows that it changed.
    int execute(const QString& sql, const Parameters& parameters = {});
    /// An executed statement, standing before its first row.
    Statement query(const QString& sql, const Parameters& parameters = {});
    /// The first column of the first row; an invalid variant for NULL or no row.
    QVariant value(const QString& sql, const Parameters& parameters = {});
    /// The first column of every row, as text.
    QStringList texts(const QString& sql, const Parameters& parameters = {});
    bool hasRows(const QString& sql, const Parameters& parameters = {});

private:
    friend class Database;
    friend class Statement;
    friend class Savepoint;

    Firebird::ITransaction& handle();
    void interruptStatements() noexcept;
    void begin(bool waits);
    void beforeStatement(bool changesSchema);
    void releaseTables();
    void abandon() noexcept;

    Database* m_database;
    Mode m_mode;
    Firebird::ITransaction* m_handle = nullptr;
    bool m_hasRunStatement = false;
    bool m_changesSchema = false;
    int m_savepoints = 0;
    std::vector<Statement::State*> m_statements;
};

/// Undoes what its transaction did during its life, unless it is released. Savepoints nest.
class Savepoint
{
public:
    explicit Savepoint(Transaction& transaction);
    ~Savepoint();
    Q_DISABLE_COPY_MOVE(Savepoint)

    /// Keeps the changes as a part of the transaction.
    void release();

private:
    Transaction& m_transaction;
    QString m_name;
    bool m_released = false;
};
