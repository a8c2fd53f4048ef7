#pragma once

#include "platform/data/mem_table.h"
#include "platform/firebird/statement.h"

/// The rows of a SELECT, read whole into memory. It holds nothing open in the database and writes nothing back:
/// whoever changes the database reopens it. Failures throw DatabaseError and leave the rows as they were.
class SqlTable : public MemTable
{
    Q_OBJECT

public:
    /// The transaction must outlive the last reading.
    explicit SqlTable(Transaction& transaction, QString sql = {}, QObject* parent = nullptr);

    const QString& sql() const { return m_sql; }
    /// These two take effect at the next reading. Parameters that are not named keep their values.
    void setSql(const QString& sql) { m_sql = sql; }
    void setParameters(const Parameters& parameters) { m_parameters.insert(parameters); }
    /// The fields by which reopen() knows the current record again; without them, all fields.
    void setKeyFields(const QStringList& fields) { m_keyFields = fields; }

    /// Reads the rows and stands on the first.
    void open(const Parameters& parameters = {});
    /// Reads the rows and stands on the record that was current or, when that is gone, at its position.
    void reopen(const Parameters& parameters = {});
    /// Drops the rows and keeps the fields.
    void close();
    bool isOpen() const { return m_isOpen; }

private:
    Transaction& m_transaction;
    QString m_sql;
    Parameters m_parameters;
    QStringList m_keyFields;
    bool m_isOpen = false;
};

/// The field that holds a column, and those that hold a statement's columns.
Field fieldOf(const SqlColumn& column);
QList<Field> fieldsOf(const Statement& statement);

/// Replaces the table's fields and records by the remaining rows of an executed statement.
void fillTable(MemTable& table, Statement& statement);
