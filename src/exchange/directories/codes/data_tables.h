#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class EditRights;
class RunControl;
class Transaction;

namespace exchange {

class CodeProtocol;

// A table code comes from a directory that any file can fill, and may name any table of the database. Only a table
// that has the key columns of report data is ever dropped or copied here. Failures are red lines of the protocol.

/// Whether the database has a table of this code, of whatever kind. Throws DatabaseError.
bool hasTableOfCode(const QString& code);

/// Drops a data table: its index, its rows and then the table, each in a transaction of its own.
bool dropDataTable(const QString& code, const CodeProtocol& protocol);

/// Whether the rights allow every node that holds rows in those of the tables that are data tables, as dropping them
/// needs; each refused table is a red line. Throws DatabaseError.
bool allowDropping(const QStringList& codes, const EditRights& rights, const CodeProtocol& protocol);

/// Moves data tables to new codes so that their figures are never out of reach: the new tables are made first, are
/// filled in the transaction that describes them, and only after its commit do the old ones go.
class DataTableMove
{
public:
    explicit DataTableMove(const CodeProtocol& protocol);
    /// Drops the new tables, unless the move was finished.
    ~DataTableMove();
    Q_DISABLE_COPY_MOVE(DataTableMove)

    /// Makes an empty table of the shape that is described for the old one. The transaction of fill() must start later.
    bool add(const QString& oldCode, const QString& newCode);
    /// False when the transaction does not describe a new table, or its rows cannot be copied as they are.
    bool fill(Transaction& transaction, bool keepData, RunControl& control) const;
    /// Drops the old tables; the transaction must have been committed.
    void finish();

private:
    struct Move
    {
        QString oldCode;
        QString newCode;
    };

    const CodeProtocol& m_protocol;
    std::vector<Move> m_moves;
};

/// The red line for figures that did not reach the table of a new code.
void reportNotFilled(const QString& newCode, const QString& reason, const CodeProtocol& protocol);

} // namespace exchange
