/*
 * Parses a filter text once into a tree of conditions and then tests records against it. The
 * parser splits the text into tokens and consumes them from the front by recursive descent,
 * resolving field names to positions, so matches() needs no names. Inner nodes are Any and All
 * lists, and leaves compare two operands, each a literal or a field. A syntax error or an unknown
 * field throws while the expression is constructed, not while records are tested.
 */
#include "dbf/filter_expression.h"

#include "dbf/error.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>

namespace dbf {

namespace {

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool matchesPattern(QStringView text, QStringView pattern)
{
    // A star counts only at the ends: "ab*" tests the start, "*ab" the end and "*ab*" a part. A
    // lone "*" leaves an empty pattern that every text ends with, so it matches everything.
    const bool anyStart = pattern.startsWith(u'*');
    pattern = pattern.sliced(anyStart);
    const bool anyEnd = pattern.endsWith(u'*');
    pattern.chop(anyEnd);

    if (anyStart)
        return anyEnd ? text.contains(pattern) : text.endsWith(pattern);
    return anyEnd ? text.startsWith(pattern) : text == pattern;
}

bool areEqual(const QVariant& left, const QVariant& right)
{
    // Only when neither side is text are they compared as numbers, and a null then counts as 0.
    // Otherwise both become text, where null equals the empty string, and only the right side may
    // hold stars.
    if (!isText(left) && !isText(right))
        return left.toDouble() == right.toDouble();
    const QString text = left.toString();
    const QString pattern = right.toString();
    return matchesPattern(withoutTrailingBlanks(text), withoutTrailingBlanks(pattern));
}

} // namespace

class FilterExpression::Parser
{
public:
    Parser(const QString& text, const QStringList& fieldNames)
        : m_fieldNames(fieldNames)
    {
        // Quoted text comes first so that words inside it are not split, and a doubled quote stays
        // within it. An unclosed quote matches only the last alternative and becomes a token of
        // one character, which parseOperand() rejects.
        static const QRegularExpression token(R"('(?:[^']|'')*+'|-?\d+(?:\.\d+)?|\w+|<>|\S)");
        for (const auto& match : token.globalMatch(text))
            m_tokens.append(match.captured());
    }

    Node parse()
    {
        Node root = parseList(Node::Any, 0);
        if (!m_tokens.isEmpty())
            fail();
        return root;
    }

private:
    static constexpr int maxDepth = 100;

    // An Any list is made of All lists, so "and" binds tighter than "or": "a=1 or b=2 and c=3"
    // holds when a is 1, or when both others hold.
    Node parseList(Node::Kind kind, int depth)
    {
        Node list{kind};
        do
            list.children.push_back(kind == Node::Any ? parseList(Node::All, depth) : parseTerm(depth));
        while (take(kind == Node::Any ? u"or" : u"and"));
        return list;
    }

    Node parseTerm(int depth)
    {
        // The limit bounds the recursion. A parenthesis nested deeper is taken for an operand and
        // fails as an unknown field.
        if (depth < maxDepth && take(u"(")) {
            Node inner = parseList(Node::Any, depth + 1);
            if (!take(u")"))
                fail();
            return inner;
        }
        Node comparison{.left = parseOperand()};
        if (take(u"<>"))
            comparison.kind = Node::NotEqual;
        else if (!take(u"="))
            fail();
        comparison.right = parseOperand();
        return comparison;
    }

    Operand parseOperand()
    {
        // At the end of the text this is an empty string, for which fieldPosition() throws, so
        // removeFirst() is not reached with an empty list.
        const QString token = m_tokens.value(0);
        Operand operand;
        bool isNumber = false;
        if (token.size() > 1 && token.startsWith(u'\''))
            operand.literal = token.sliced(1, token.size() - 2).replace("''", "'");
        else if (const double number = token.toDouble(&isNumber); isNumber)
            operand.literal = number;
        else
            operand.field = fieldPosition(token);
        m_tokens.removeFirst();
        return operand;
    }

    int fieldPosition(const QString& name) const
    {
        for (int i = 0; i < m_fieldNames.size() && !name.isEmpty(); ++i) {
            if (m_fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        fail();
    }

    bool take(QStringView token)
    {
        if (m_tokens.isEmpty() || token.compare(m_tokens.first(), Qt::CaseInsensitive) != 0)
            return false;
        m_tokens.removeFirst();
        return true;
    }

    [[noreturn]] void fail() const
    {
        throw Error(QObject::tr("Помилка у виразі фільтра біля \"%1\"").arg(m_tokens.mid(0, 3).join(u' ')));
    }

    // Refers to the caller's list, which suffices because the parser lives only while the
    // constructor's initializer runs.
    const QStringList& m_fieldNames;
    QStringList m_tokens;
};

FilterExpression::FilterExpression(const QString& text, const QStringList& fieldNames)
    : m_root(Parser(text, fieldNames).parse())
{
}

bool FilterExpression::matches(const Record& record) const
{
    return holds(m_root, record);
}

QString FilterExpression::quoted(QString text)
{
    // Doubles inner quotes, which parseOperand() undoes: O'Neil becomes 'O''Neil'. Stars are left
    // as they are and still act as a pattern on the right side.
    return u'\'' + text.replace("'", "''") + u'\'';
}

bool FilterExpression::holds(const Node& node, const Record& record)
{
    const auto childHolds = [&](const Node& child) { return holds(child, record); };
    if (node.kind == Node::All)
        return std::ranges::all_of(node.children, childHolds);
    if (node.kind == Node::Any)
        return std::ranges::any_of(node.children, childHolds);

    const auto value = [&](const Operand& operand) {
        return operand.field < 0 ? operand.literal : record(operand.field);
    };
    // For NotEqual the right side is false, so the result of the comparison is inverted.
    return areEqual(value(node.left), value(node.right)) == (node.kind == Node::Equal);
}

} // namespace dbf
