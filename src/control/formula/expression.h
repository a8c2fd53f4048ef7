#pragma once

#include "control/formula/value.h"

#include <QString>
#include <QVarLengthArray>

#include <vector>

namespace control {

/// A plain expression of numbers and operators, parsed once. Wherever its text holds the character
/// `operand`, a value is supplied at each evaluation, so that no result ever travels as text.
///
/// Any text parses. One with a character that the language lacks comes to 0.
class Expression
{
public:
    static constexpr QChar operand = QChar::ObjectReplacementCharacter;

    Expression() = default;
    /// The text must be in upper case.
    explicit Expression(QStringView text);

    /// `operandAt` is asked for the supplied values by their position, from 0. An operand that is
    /// missing or is no number counts as 0 and sets `invalid`, and so does an overflow.
    template <typename OperandAt>
    Value evaluate(OperandAt&& operandAt, bool& invalid) const;

    /// A supplied value as it stands in the text of an expression: a negative one in parentheses.
    static QString operandText(Value value);

    /// Whether the expression is the first supplied value and nothing else, and so evaluates to it as it is.
    bool isFirstOperand() const
    {
        return m_steps.size() == 1 && m_steps.front().operation == Operation::Supplied && m_steps.front().index == 0;
    }

private:
    class Parser;

    enum class Operation {
        Number,
        Supplied,
        Invalid,
        Negate,
        Truncate,
        Add,
        Subtract,
        Multiply,
        Divide,
        Greater,
        Less,
        GreaterOrEqual,
        LessOrEqual,
        Equal,
        Unequal,
        OnlyLeft,
        OnlyRight,
        And,
        Or,
    };

    struct Step
    {
        Operation operation = Operation::Number;
        int index = 0;
        double number = 0;
    };

    static Value apply(Operation operation, Value argument, bool& invalid);
    static Value apply(Operation operation, Value left, Value right, bool& invalid);

    /// In postfix order.
    std::vector<Step> m_steps;
    /// Whether the steps are two supplied values and an operator between them, as most comparisons and column
    /// expressions are, which are evaluated without a stack.
    bool m_binary = false;
};

template <typename OperandAt>
Value Expression::evaluate(OperandAt&& operandAt, bool& invalid) const
{
    if (m_steps.size() == 1 && m_steps.front().operation == Operation::Supplied)
        return operandAt(0);
    if (m_binary) {
        const Value left = operandAt(m_steps[0].index);
        return apply(m_steps[2].operation, left, operandAt(m_steps[1].index), invalid);
    }

    QVarLengthArray<Value, 8> stack;
    for (const Step& step : m_steps) {
        switch (step.operation) {
        case Operation::Invalid:
            invalid = true;
            [[fallthrough]];
        case Operation::Number:
            stack.append(Value(step.number));
            break;
        case Operation::Supplied:
            stack.append(operandAt(step.index));
            break;
        case Operation::Negate:
        case Operation::Truncate:
            stack.back() = apply(step.operation, stack.back(), invalid);
            break;
        default:
            const Value right = stack.back();
            stack.removeLast();
            stack.back() = apply(step.operation, stack.back(), right, invalid);
        }
    }
    return stack.isEmpty() ? Value() : stack.front();
}

} // namespace control
