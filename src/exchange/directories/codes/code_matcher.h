#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class Transaction;

namespace exchange {

/// Finds form and table codes in texts, whatever their case. A form's code also stands at the start of its tables'
/// codes, but it is not found in the codes of another form that merely begin alike: F12 is in F121000 and in
/// "PF121000[1(2)]", and is in neither F120 nor its table F1201000.
class CodeMatcher
{
public:
    /// Reads the forms and tables as they are now, to know whose a longer code is. Throws DatabaseError.
    CodeMatcher(Transaction& transaction, const QStringList& codes);

    bool mentions(const QString& text) const;
    /// Whether the text mentions a code, and none of the longer forms beside a three-character form code.
    bool mentionsAlone(const QString& text) const;
    /// The text with each code replaced by the one at its place in `newCodes`.
    QString replaced(QString text, const QStringList& newCodes) const;

    /// The codes of the described tables that are among the codes or belong to one of them, in order.
    const QStringList& tables() const { return m_tables; }

private:
    struct Occurrence
    {
        qsizetype position;
        qsizetype code;
        /// False when it is the beginning of another's code.
        bool isOwn;
    };

    std::vector<Occurrence> occurrences(const QString& text) const;
    bool belongsTo(const QString& word, const QString& code) const;

    QStringList m_codes;
    QStringList m_forms;
    QStringList m_tables;
    QHash<QString, QString> m_formOfTable;
};

/// A directory row's value of one field, and the place by which a Snapshot transaction finds the row again.
struct FieldValue
{
    QVariant place;
    QString text;
};

/// The rows whose field passes the test. Throws DatabaseError.
std::vector<FieldValue> findValues(Transaction& transaction, const QString& directory, const QString& field,
                                   const std::function<bool(const QString&)>& test);

} // namespace exchange
