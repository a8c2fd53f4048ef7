/*
 * Wraps label rows greedily: words are added to a row while its measured width fits the room, and
 * the next word opens a new one.
 */
#include "entry/map/labels.h"

namespace entry::map {

QStringList splitWords(const QString& row)
{
    QStringList words;
    QString word;
    // Null outside quotes, otherwise the mark that opened them; only the same mark closes them.
    // The marks stay in the word, and an unclosed quote runs to the end of the row.
    QChar quote;
    for (const QChar c : row) {
        if (quote.isNull() && c == u' ') {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            if (quote.isNull())
                quote = c;
            else if (quote == c)
                quote = QChar();
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

QStringList WordWrap(const QStringList& rows, const std::function<double(const QString&)>& width, double room)
{
    QStringList wrapped;
    for (const QString& row : rows) {
        if (width(row) <= room) {
            wrapped << row;
            continue;
        }
        QString current;
        for (const QString& word : splitWords(row)) {
            const QString piece = current.isEmpty() ? word : " " + word;
            // The piece is measured with its leading blank, which trimmed() takes off when it
            // opens a row.
            if (width(current + piece) > room) {
                wrapped << current;
                current = piece.trimmed();
            } else {
                current += piece;
            }
        }
        if (!current.isEmpty())
            wrapped << current;
    }
    return wrapped;
}

} // namespace entry::map
