/*
 * Starts an engine transaction only when one is needed and keeps the statements made on it in step
 * with its end. Each run of a statement passes through beforeStatement(), which starts the
 * transaction and makes way for a schema change. Commit and rollback first interrupt the open
 * cursors, then clear the handle, so the same object can start again. Savepoints nest within it
 * and undo their part unless released.
 */
#include "platform/firebird/transaction.h"

#include "platform/firebird/database_error.h"
#include "platform/firebird/engine.h"
#include "platform/firebird/statement_state.h"

Transaction::Transaction(Database& database, Mode mode)
    : m_database(&database)
    , m_mode(mode)
{
    database.m_transactions.push_back(this);
}

Transaction::~Transaction()
{
    // Cursors and prepared handles go while the transaction still exists. Statements that live on
    // then get a null pointer, which makes owner() throw instead of reaching a dead object.
    abandon();
    for (Statement::State* statement : m_statements)
        statement->transaction = nullptr;
    if (m_database)
        std::erase(m_database->m_transactions, this);
}

Database& Transaction::database() const
{
    if (!m_database)
        throw DatabaseError("The transaction has outlived its database.");
    return *m_database;
}

void Transaction::start()
{
    if (!m_handle)
        begin(m_mode == Schema);
}

void Transaction::begin(bool waits)
{
    constexpr int schemaWaitSeconds = 3;

    engine::Options options(Firebird::IXpbBuilder::TPB);
    options.add(m_mode == Read ? isc_tpb_read : isc_tpb_write);
    // A waiting transaction gives a lock conflict up to three seconds to clear; the other kind
    // fails on it at once.
    if (waits)
        options.add(isc_tpb_wait).add(isc_tpb_lock_timeout, schemaWaitSeconds);
    else
        options.add(isc_tpb_nowait);
    if (m_mode == Snapshot)
        options.add(isc_tpb_concurrency);
    else
        options.add(isc_tpb_read_committed).add(isc_tpb_rec_version);
    m_handle = database().attachment().startTransaction(engine::status(), options.size(), options.data());
    m_hasRunStatement = false;
    m_changesSchema = false;
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    try {
        interruptStatements();
        if (m_changesSchema)
            database().releaseTables();
        m_handle->commit(engine::status());
        m_handle = nullptr;
    } catch (const DatabaseError&) {
        // The handle is cleared only after a successful commit, so rollback() still finds it here.
        rollback();
        throw;
    }
}

void Transaction::rollback() noexcept
{
    if (!m_handle)
        return;
    interruptStatements();
    try {
        m_handle->rollback(engine::status());
    } catch (const DatabaseError& error) {
        qWarning("Rolling back: %s", error.what());
        // A successful rollback frees the engine's object itself; after a failed one it has to be
        // released by hand.
        m_handle->release();
    }
    m_handle = nullptr;
}

int Transaction::execute(const QString& sql, const Parameters& parameters)
{
    // As the first statement it starts the transaction with its own options, such as tables to reserve.
    if (!m_handle && sql.startsWith(u"SET TRANSACTION ", Qt::CaseInsensitive)) {
        m_handle = database().attachment().execute(engine::status(), nullptr, 0, sql.toUtf8().constData(),
                                                   SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
        // Marked as used so that beforeStatement() does not replace this transaction with one that
        // lacks the options given in the SQL.
        m_hasRunStatement = true;
        m_changesSchema = false;
        return 0;
    }
    return query(sql, parameters).rowsAffected();
}

Statement Transaction::query(const QString& sql, const Parameters& parameters)
{
    Statement statement(*this, sql);
    statement.execute(parameters);
    return statement;
}

QVariant Transaction::value(const QString& sql, const Parameters& parameters)
{
    Statement statement = query(sql, parameters);
    // An invalid variant means either no row or a NULL in the first column; hasRows() tells the
    // two apart.
    return statement.next() ? statement[0].value() : QVariant();
}

QStringList Transaction::texts(const QString& sql, const Parameters& parameters)
{
    QStringList texts;
    for (const Statement& row : query(sql, parameters))
        texts << row[0].toString();
    return texts;
}

bool Transaction::hasRows(const QString& sql, const Parameters& parameters)
{
    return query(sql, parameters).next();
}

Firebird::ITransaction& Transaction::handle()
{
    start();
    return *m_handle;
}

void Transaction::interruptStatements() noexcept
{
    for (Statement::State* statement : m_statements)
        statement->interrupt();
}

void Transaction::beforeStatement(bool changesSchema)
{
    start();
    // Nothing has run yet, so the rollback loses no work, and the schema change gets a transaction
    // that waits for locks.
    if (changesSchema && m_mode == Write && !m_hasRunStatement) {
        rollback();
        begin(true);
    }
    m_hasRunStatement = true;
    if (changesSchema) {
        // Set before the release, because releaseTables() does not restart a reading transaction
        // that has this flag.
        m_changesSchema = true;
        database().releaseTables();
    }
}

/// A prepared statement holds its tables, and a transaction holds every table that it has read. Statements are
/// prepared again when they are next run, and a reading transaction loses nothing by starting anew.
void Transaction::releaseTables()
{
    // The remaining rows must be in memory before the commit below, which ends the transaction
    // that their cursors read in.
    for (Statement::State* statement : m_statements)
        statement->suspend();
    // Other modes keep their transaction: a commit here would make unfinished writes permanent or
    // move a snapshot to a later view.
    if (m_mode == Read && m_handle && !m_changesSchema) {
        m_handle->commit(engine::status());
        m_handle = nullptr;
        start();
    }
}

void Transaction::abandon() noexcept
{
    for (Statement::State* statement : m_statements) {
        statement->interrupt();
        statement->prepared.reset();
    }
    rollback();
}

Savepoint::Savepoint(Transaction& transaction)
    : m_transaction(transaction)
    , m_name("POINT_" + QString::number(transaction.m_savepoints + 1))
{
    // Counted only once the engine has made it: if this throws, no destructor runs to count it
    // down. Nested savepoints become POINT_1, POINT_2 and so on, and must end in reverse order for
    // the names to stay distinct.
    transaction.execute("savepoint " + m_name);
    ++transaction.m_savepoints;
}

Savepoint::~Savepoint()
{
    --m_transaction.m_savepoints;
    if (m_released || !m_transaction.isActive())
        return;
    try {
        m_transaction.execute("rollback to savepoint " + m_name);
        // Rolling back to a savepoint leaves the savepoint itself in place, so it is released as
        // well.
        release();
    } catch (const DatabaseError& error) {
        // Work that could not be undone must not be committed with the rest.
        qWarning("Rolling back to a savepoint: %s", error.what());
        m_transaction.rollback();
    }
}

void Savepoint::release()
{
    m_transaction.execute("release savepoint " + m_name);
    // Set only after success, so that a failed release still leads the destructor to undo the
    // work.
    m_released = true;
}
