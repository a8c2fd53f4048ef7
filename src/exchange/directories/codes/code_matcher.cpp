#include "exchange/directories/codes/code_matcher.h"

#include "platform/firebird/transaction.h"

#include <algorithm>
#include <ranges>

namespace exchange {

namespace {

constexpr qsizetype shortFormCode = 3;
constexpr qsizetype longFormCode = 4;

QString wordAt(const QString& text, qsizetype position)
{
    const auto end = std::find_if_not(text.begin() + position, text.end(), [](QChar character) {
        return character.unicode() < 128 && character.isLetterOrNumber();
    });
    return text.mid(position, end - text.begin() - position).toUpper();
}

} // namespace

CodeMatcher::CodeMatcher(Transaction& transaction, const QStringList& codes)
    : m_forms(transaction.texts("select upper(trim(SHIFR)) from SFORMS"))
{
    for (const QString& code : codes)
        m_codes << code.trimmed().toUpper();
    for (const Statement& row : transaction.query("select trim(TABL), upper(trim(SHIFR)) from STABLES order by TABL")) {
        const QString table = row[0].toString();
        const QString form = row[1].toString();
        m_formOfTable.insert(table.toUpper(), form);
        if (m_codes.contains(form) || m_codes.contains(table.toUpper()))
            m_tables << table;
    }
    m_tables.removeDuplicates();
}

bool CodeMatcher::belongsTo(const QString& word, const QString& code) const
{
    if (word.size() <= code.size())
        return true;
    if (const auto described = m_formOfTable.find(word); described != m_formOfTable.end())
        return *described == code;
    return word.size() > longFormCode && std::ranges::none_of(m_forms, [&](const QString& form) {
               return form.size() > code.size() && word.startsWith(form);
           });
}

std::vector<CodeMatcher::Occurrence> CodeMatcher::occurrences(const QString& text) const
{
    std::vector<Occurrence> found;
    for (qsizetype number = 0; number < m_codes.size(); ++number) {
        const QString& code = m_codes[number];
        // An empty code would be found everywhere.
        if (code.isEmpty())
            continue;
        for (qsizetype at = 0; (at = text.indexOf(code, at, Qt::CaseInsensitive)) >= 0; at += code.size())
            found.push_back({at, number, belongsTo(wordAt(text, at), code)});
    }
    return found;
}

bool CodeMatcher::mentions(const QString& text) const
{
    return std::ranges::any_of(occurrences(text), &Occurrence::isOwn);
}

bool CodeMatcher::mentionsAlone(const QString& text) const
{
    const std::vector<Occurrence> found = occurrences(text);
    return std::ranges::any_of(found, &Occurrence::isOwn) && std::ranges::none_of(found, [&](const Occurrence& one) {
               return !one.isOwn && m_codes[one.code].size() == shortFormCode;
           });
}

QString CodeMatcher::replaced(QString text, const QStringList& newCodes) const
{
    std::vector<Occurrence> found = occurrences(text);
    std::ranges::sort(found, {}, &Occurrence::position);
    for (const Occurrence& one : found | std::views::reverse) {
        if (one.isOwn)
            text.replace(one.position, m_codes[one.code].size(), newCodes[one.code]);
    }
    return text;
}

std::vector<FieldValue> findValues(Transaction& transaction, const QString& directory, const QString& field,
                                   const std::function<bool(const QString&)>& test)
{
    std::vector<FieldValue> values;
    for (const Statement& row : transaction.query(QString("select rdb$db_key, %1 from %2").arg(field, directory))) {
        if (QString text = row[1].toString(); test(text))
            values.push_back({row[0].value(), std::move(text)});
    }
    return values;
}

} // namespace exchange
