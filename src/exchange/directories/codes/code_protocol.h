#pragma once

#include <QString>

class QTextDocument;

namespace exchange {

/// Appends the lines of a recoding, a deletion or a listing to a rich text, which must outlive it.
class CodeProtocol
{
public:
    explicit CodeProtocol(QTextDocument& document)
        : m_document(document)
    {
    }

    void line(const QString& text) const;
    /// The text followed by the date and time, then a blank line.
    void stampedLine(const QString& text) const;
    void blankLine() const { line(QStringLiteral(" ")); }
    /// In red. The failure's own message goes to the log.
    void error(const QString& text, const QString& reason) const;

private:
    QTextDocument& m_document;
};

} // namespace exchange
