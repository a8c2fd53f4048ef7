/*
 * Cuts a statement into tokens from the left and copies each into the new text, with "?" in place
 * of a parameter. Quoted texts and comments pass as single tokens, so a colon in them is never
 * taken for a parameter. The scan stops where a definition or the body of a block begins, and the
 * rest is copied whole.
 */
#include "platform/firebird/sql_text.h"

#include <algorithm>

namespace {

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

bool isWord(QStringView token, QStringView word)
{
    return token.compare(word, Qt::CaseInsensitive) == 0;
}

/// The word, parameter, quoted text, comment or single character that the text begins with.
QStringView firstToken(QStringView text)
{
    const auto through = [text](QStringView closing, qsizetype from) {
        const qsizetype at = text.indexOf(closing, from);
        return at < 0 ? text : text.first(at + closing.size());
    };
    // A doubled quote needs no case of its own: 'it''s' comes as two tokens, 'it' and 's', copied
    // side by side.
    if (text[0] == u'\'' || text[0] == u'"')
        return through(text.first(1), 1);
    if (text.startsWith(u"--"))
        return through(u"\n", 2);
    if (text.startsWith(u"/*"))
        return through(u"*/", 2);
    if (text[0] == u':' || isNameCharacter(text[0]))
        return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), isNameCharacter)};
    return text.first(1);
}

} // namespace

SqlText::SqlText(const QString& sql)
{
    int words = 0;
    int depth = 0;
    bool isBlock = false;
    QStringView rest = sql;
    while (!rest.isEmpty()) {
        const QStringView token = firstToken(rest);
        if (isNameCharacter(token[0])) {
            ++words;
            isBlock = isBlock || (words == 2 && isWord(token, u"block"));
            const bool isDefinition =
                words == 1 && (isWord(token, u"create") || isWord(token, u"alter") || isWord(token, u"recreate"));
            // The depth matters because an AS within parentheses, as in a cast, does not begin the
            // block's body.
            if (isDefinition || (isBlock && depth == 0 && isWord(token, u"as")))
                break;
        }
        depth += (token[0] == u'(') - (token[0] == u')');

        if (token[0] == u'?' || (token[0] == u':' && token.size() > 1)) {
            const QString name = token.sliced(1).toString().toUpper();
            if (name.isEmpty() || !names.contains(name))
                names << name;
            // "a = :x or b = :X or c = ?" gives the names X and an empty one, and the marks 0, 0,
            // 1. The search from the end lets each "?" find the entry just added for it.
            marks.push_back(int(names.lastIndexOf(name)));
            positional += u'?';
        } else {
            positional += token;
        }
        rest = rest.sliced(token.size());
    }
    positional += rest;
}
