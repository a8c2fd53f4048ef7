#pragma once

#include <QHashFunctions>
#include <QString>
#include <optional>
#include <stdexcept>

/// Thrown for a text that may not serve as a name. what() is a UTF-8 message for the user.
class InvalidName : public std::invalid_argument
{
public:
    explicit InvalidName(const QString& text);
};

/// A Latin letter followed by at most 30 Latin letters, digits and underscores, and no reserved word of SQL in any
/// case: such a name may stand in SQL unquoted.
bool isIdentifier(QStringView text);

/// The name of a table, trimmed, in upper case and checked to be an identifier. Table codes come from directories
/// that files can fill, so this is the only form in which one is spliced into SQL or a file name.
class TableCode
{
public:
    /// Throws InvalidName.
    explicit TableCode(const QString& text);
    static std::optional<TableCode> parse(const QString& text);

    const QString& text() const { return m_text; }

    bool operator==(const TableCode&) const = default;
    bool operator<(const TableCode& other) const { return m_text < other.m_text; }
    friend size_t qHash(const TableCode& code, size_t seed = 0) { return qHash(code.m_text, seed); }

private:
    QString m_text;
};
