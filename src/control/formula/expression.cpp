/*
 * Turns the text of an expression into postfix steps and computes the single operations of those
 * steps. The text is read once from left to right: digits gather in m_number until an operand,
 * operator or parenthesis ends them, values go straight to m_steps, and operators wait in
 * m_pending until one of equal or lower priority, a closing parenthesis or the end of the text
 * releases them. m_wantsOperand tells whether a value is due, which settles where a minus negates
 * and where an operand has to be filled in. Missing operands and malformed numbers become Invalid
 * steps, which raise the caller's flag at evaluation and not while parsing.
 */
#include "control/formula/expression.h"

#include <cmath>
#include <optional>

namespace control {

/// Turns infix text into postfix steps with an operator stack. Where an operand is missing it puts
/// an invalid one, so that the steps never run short of values.
class Expression::Parser
{
public:
    explicit Parser(QStringView text)
        : m_text(text)
    {
    }

    std::vector<Step> parse()
    {
        while (m_position < m_text.size()) {
            if (!readItem())
                return {};
        }
        // Without this check closeGroup() would fill in an invalid operand, and a blank text would
        // set the flag at evaluation instead of having no steps.
        if (m_text.trimmed().isEmpty())
            return {};

        // The end of the text closes whatever groups are still open: "2*(3+4" gives the steps 2 3
        // 4 + *.
        while (closeGroup()) {
        }
        return std::move(m_steps);
    }

private:
    static constexpr int lowestPriority = -3;

    static bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

    // Comparisons take the default 0, between the sums and AND, so "1+2>2 AND 1=1" needs no
    // parentheses.
    static int priority(Operation operation)
    {
        switch (operation) {
        case Operation::Negate:
        case Operation::Truncate:
            return 3;
        case Operation::Multiply:
        case Operation::Divide:
            return 2;
        case Operation::Add:
        case Operation::Subtract:
            return 1;
        case Operation::And:
            return -1;
        case Operation::Or:
            return -2;
        case Operation::OnlyLeft:
        case Operation::OnlyRight:
            return lowestPriority;
        default:
            return 0;
        }
    }

    bool readItem()
    {
        const QChar c = m_text[m_position];
        if (isLetter(c)) {
            readWord();
            return true;
        }

        // To be settled before the position moves on, as minusIsSign() looks at the character
        // before the current one.
        const bool sign = c == u'-' && minusIsSign();
        ++m_position;
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || (sign && !m_number.isEmpty()))
            m_number += c;
        else if (sign && m_wantsOperand)
            m_pending.emplace_back(Operation::Negate);
        else if (c == operand)
            addOperand({Operation::Supplied, m_suppliedCount++});
        else if (c == u'(')
            addPrefix(std::nullopt);
        else if (c == u')')
            closeGroup();
        else if (const auto operation = readOperator(c))
            addBinary(*operation);
        else
            return c == u' ';
        return true;
    }

    // After "*", "/" or "+" a minus counts as a binary operator, so "2*-3" gets an invalid operand
    // between the two, while "2*(-3)" negates the 3.
    bool minusIsSign() const
    {
        if (m_position == 0)
            return true;
        const QChar before = m_text[m_position - 1];
        return isLetter(before) || QStringView(u" #(<=>").contains(before);
    }

    bool accept(char16_t c)
    {
        const bool found = m_position < m_text.size() && m_text[m_position] == c;
        m_position += found;
        return found;
    }

    std::optional<Operation> readOperator(QChar first)
    {
        switch (first.unicode()) {
        case u'+':
            return Operation::Add;
        case u'-':
            return Operation::Subtract;
        case u'*':
            return Operation::Multiply;
        case u'/':
            return Operation::Divide;
        case u'=':
            return Operation::Equal;
        case u'#':
            return Operation::Unequal;
        case u'>':
            return accept(u'=') ? Operation::GreaterOrEqual : accept(u'&') ? Operation::OnlyLeft : Operation::Greater;
        case u'<':
            return accept(u'=') ? Operation::LessOrEqual : accept(u'&') ? Operation::OnlyRight : Operation::Less;
        default:
            return std::nullopt;
        }
    }

    void readWord()
    {
        const auto start = m_position;
        while (m_position < m_text.size() && isLetter(m_text[m_position]))
            ++m_position;

        const QStringView word = m_text.sliced(start, m_position - start);
        if (word == u"INT") {
            addPrefix(Operation::Truncate);
        } else if (word == u"AND") {
            addBinary(Operation::And);
        } else if (word == u"OR") {
            addBinary(Operation::Or);
        } else {
            // An unknown word stands for an invalid operand. If a value came just before it, the
            // waiting operators are released first, since evaluation returns the bottom of the
            // stack: "3+4 ABC" still comes to 7, with the flag set.
            endNumber();
            if (!m_wantsOperand)
                unwind(lowestPriority);
            addOperand({Operation::Invalid});
        }
    }

    void endNumber()
    {
        if (m_number.isEmpty())
            return;

        // The decimal sign is a point. "1,5" and "1.2.3" are kept as one invalid operand each, so
        // the operators around them still find their values.
        bool ok = !m_number.contains(u',');
        const double number = ok ? m_number.toDouble(&ok) : 0;
        m_steps.push_back(ok ? Step{Operation::Number, 0, number} : Step{Operation::Invalid});
        m_number.clear();
        m_wantsOperand = false;
    }

    void addOperand(Step step)
    {
        endNumber();
        m_steps.push_back(step);
        m_wantsOperand = false;
    }

    void endOperand()
    {
        endNumber();
        if (m_wantsOperand)
            addOperand({Operation::Invalid});
    }

    void addPrefix(std::optional<Operation> operation)
    {
        endNumber();
        m_pending.push_back(operation);
        m_wantsOperand = true;
    }

    void addBinary(Operation operation)
    {
        endOperand();
        // Releasing operators of equal priority too makes them group from the left: "8-3-2" gives
        // 8 3 - 2 -, which is 3 and not 7.
        unwind(priority(operation));
        m_pending.emplace_back(operation);
        m_wantsOperand = true;
    }

    void unwind(int least)
    {
        while (!m_pending.empty() && m_pending.back() && priority(*m_pending.back()) >= least) {
            m_steps.push_back({*m_pending.back()});
            m_pending.pop_back();
        }
    }

    /// False when no parenthesis was open.
    bool closeGroup()
    {
        // An empty group, or one that ends on an operator as "(2+)" does, gets an invalid operand
        // here, so each operator released next has its values.
        endOperand();
        unwind(lowestPriority);
        // A ")" without its "(" has by now released all that waited, and reading goes on: "1+2)*3"
        // comes to 9.
        if (m_pending.empty())
            return false;
        m_pending.pop_back();
        return true;
    }

    QStringView m_text;
    qsizetype m_position = 0;
    /// The digits read so far; a blank does not end them.
    QString m_number;
    bool m_wantsOperand = true;
    int m_suppliedCount = 0;
    /// Operators that wait for their right side; an empty entry is an open parenthesis.
    std::vector<std::optional<Operation>> m_pending;
    std::vector<Step> m_steps;
};

Expression::Expression(QStringView text)
    : m_steps(Parser(text).parse())
{
    // Relies on the order of Operation, where the binary operators start at Add. The test keeps
    // out two values followed by a Truncate step, which takes one argument.
    m_binary = m_steps.size() == 3 && m_steps[0].operation == Operation::Supplied
               && m_steps[1].operation == Operation::Supplied && m_steps[2].operation >= Operation::Add;
}

// The parentheses also keep the text readable for the parser: in "5+(-3)" the minus is a sign, in
// "5+-3" it would be a second operator.
QString Expression::operandText(Value value)
{
    return value.number() < 0 ? u'(' + value.text() + u')' : value.text();
}

Value Expression::apply(Operation operation, Value argument, bool& invalid)
{
    invalid |= !argument.isNumber();
    // Truncation goes towards zero, so INT of -2.7 is -2.
    return Value(operation == Operation::Negate ? -argument.number() : std::trunc(argument.number()));
}

Value Expression::apply(Operation operation, Value left, Value right, bool& invalid)
{
    // AND and OR go by isTrue() and come before the number check, so an operand that is no number
    // does not set the flag here.
    if (operation == Operation::And)
        return Value::truth(left.isTrue() && right.isTrue());
    if (operation == Operation::Or)
        return Value::truth(left.isTrue() || right.isTrue());

    invalid |= !left.isNumber() || !right.isNumber();
    // Rounding removes the binary noise that the exact comparisons below would trip over: 0.1+0.2
    // has to equal 0.3. A result that overflows becomes 0 and sets the flag.
    const auto rounded = [&invalid](double result) {
        const bool finite = std::isfinite(result);
        invalid |= !finite;
        return Value(finite ? roundTo15Digits(result) : 0);
    };

    const double l = left.number();
    const double r = right.number();
    switch (operation) {
    case Operation::Add:
        return rounded(l + r);
    case Operation::Subtract:
        return rounded(l - r);
    case Operation::Multiply:
        return rounded(l * r);
    case Operation::Divide:
        // Division by zero comes to 0 and is no fault; the flag stays as it was.
        return rounded(r == 0 ? 0 : l / r);
    case Operation::Greater:
        return Value::truth(l > r);
    case Operation::Less:
        return Value::truth(l < r);
    case Operation::GreaterOrEqual:
        return Value::truth(l >= r);
    case Operation::LessOrEqual:
        return Value::truth(l <= r);
    case Operation::Equal:
        return Value::truth(l == r);
    case Operation::Unequal:
        return Value::truth(l != r);
    case Operation::OnlyLeft:
        // True for 3 and 0, but not for 3 and 2 or for -3 and 0. OnlyRight mirrors this in the
        // default branch.
        return Value::truth(l > 0 && r == 0);
    default:
        return Value::truth(l == 0 && r > 0);
    }
}

} // namespace control
