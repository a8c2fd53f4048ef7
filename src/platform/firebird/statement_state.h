#pragma once

// What a Statement holds, shared with its fields and its transaction. Only the sources of this folder include it.

#include "platform/firebird/message.h"
#include "platform/firebird/sql_text.h"
#include "platform/firebird/statement.h"

#include <deque>
#include <optional>

struct Statement::State
{
    State(Transaction& owner, const QString& statementText);
    ~State();

    Transaction& owner() const;
    engine::BlobStore blobs() const;

    void closeCursor() noexcept;
    /// The transaction ends: the rows that were not read are lost.
    void interrupt() noexcept;
    /// Gives up all that is held in the engine, after taking the remaining rows into memory.
    void suspend();

    Transaction* transaction;
    QString sql;
    SqlText text;
    std::vector<std::optional<QVariant>> arguments;

    engine::Handle<Firebird::IStatement> prepared;
    unsigned kind = 0;
    bool hasCursor = false;
    engine::ParameterMessage input;
    engine::Message row;
    std::vector<SqlColumn> columns;

    engine::Handle<Firebird::IResultSet> cursor;
    std::deque<std::vector<char>> waitingRows;
    bool isOnRow = false;
    /// Why next() cannot go on, when it cannot.
    std::optional<DatabaseError> failure;
};
