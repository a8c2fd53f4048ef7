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

/// Whether a name is one of the program's own in its database, in any case: a directory, a service or work table, a
/// view, a procedure, a generator, a domain, a role or an exception of the delivered database, or a work table that
/// the program makes for a while. A report table's code never is: what maintenance does to a data table, it would do
/// to that one.
bool isProgramObjectName(QStringView name);

/// Why a text cannot be a report table's code as it stands, for the user; nothing when it can. The code is spliced
/// into SQL and file names in the one form that TableCode gives, and names none of the program's own objects. Every
/// way in which a table code is stored (the editor, each import, the recoding) asks this.
std::optional<QString> reportTableCodeFault(const QString& code);
