#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

/// A failure of the database engine, or a misuse of a statement (then it has no code). what() is UTF-8.
class DatabaseError : public std::runtime_error
{
public:
    /// The engine's codes that callers tell apart.
    enum Code : int {
        CannotOpenBackup = 336330817,
        BadDatabaseFormat = 335544323,
        Deadlock = 335544336,
        FileAccess = 335544344,
        LockConflict = 335544345,
        DuplicateInIndex = 335544349,
        NoPermission = 335544352,
        WrongStructureVersion = 335544379,
        ObjectInUse = 335544453,
        WrongLogin = 335544472,
        Shutdown = 335544528,
        InvalidSql = 335544569,
        UnknownTable = 335544580,
        MultipleRows = 335544652,
        UniqueKeyViolation = 335544665,
        /// The service manager still finishes the request before.
        ServiceBusy = 335544716,
        /// A database that ignores its checksums for one attachment is open to no other kind at the same time.
        DamagedMode = 335545085,
    };

    explicit DatabaseError(const QString& message, QList<int> codes = {}, int sqlCode = 0);

    QString message() const { return QString::fromUtf8(what()); }
    /// The first of the engine's codes, 0 when there is none.
    int code() const { return m_codes.value(0); }
    const QList<int>& codes() const { return m_codes; }
    /// Whether the code is anywhere in the engine's chain of causes.
    bool has(int code) const { return m_codes.contains(code); }
    bool isDuplicateKey() const { return has(UniqueKeyViolation) || has(DuplicateInIndex); }
    int sqlCode() const { return m_sqlCode; }

    /// The text of the statement that failed, if one did.
    const QString& sql() const { return m_sql; }
    void setSql(const QString& sql) { m_sql = sql; }

private:
    QList<int> m_codes;
    int m_sqlCode;
    QString m_sql;
};
