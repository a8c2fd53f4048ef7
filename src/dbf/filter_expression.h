#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace dbf {

/// A condition on a record, such as `(SHIFR = 'F01') and (TABL = '*F01*' or COL <> 0)`: comparisons with = and <>,
/// joined by "and", "or" and brackets. It does not depend on where the record comes from.
///
/// Texts are compared with regard to case and without trailing blanks; a quote inside a text is doubled. A '*' at
/// the start or the end of the right-hand text stands for anything. A blank field equals '' and 0.
class FilterExpression
{
public:
    /// Gives the value of the field at a position of `fieldNames`.
    using Record = std::function<QVariant(int field)>;

    /// Throws Error for a malformed text or an unknown field. Field names match without regard to case.
    FilterExpression(const QString& text, const QStringList& fieldNames);

    bool matches(const Record& record) const;

    /// The text as a literal of an expression.
    static QString quoted(QString text);

private:
    struct Operand
    {
        int field = -1;
        QVariant literal;
    };

    struct Node
    {
        enum Kind { Equal, NotEqual, All, Any };

        Kind kind = Equal;
        Operand left;
        Operand right;
        std::vector<Node> children;
    };

    class Parser;

    static bool holds(const Node& node, const Record& record);

    Node m_root;
};

} // namespace dbf
