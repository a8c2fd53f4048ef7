/*
 * Parses a facility condition once and evaluates it per row. The constructor swaps each operand
 * for a placeholder and keeps its source, an attribute getter or a formula, in m_operands in the
 * same order. Conditions that pass isFilter() need only the row and go through admits();
 * CheckLPU() also takes the calculator and report key to work out formulas.
 */
#include "summaries/calculated/facility_condition.h"

#include <QRegularExpression>

#include <algorithm>

using control::Expression;
using control::Value;

namespace summaries {

namespace {

// Puts the column into every parenthesised group: for column 7, "A(3)+B(4)" becomes "A(7)+B(7)".
QString inColumn(QString expression, const QString& column)
{
    static const QRegularExpression columnGroup(R"(\((.+?)\))");
    return expression.replace(columnGroup, u'(' + column + u')');
}

bool hasBalancedParentheses(QStringView text)
{
    int depth = 0;
    for (const QChar c : text) {
        // Each comparison counts as 1 or 0, so "(" adds one and ")" takes one away; a negative
        // depth means a ")" came first, as in ")(".
        depth += (c == u'(') - (c == u')');
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

FacilityCondition::FacilityCondition(const QString& condition, const QString& expression)
{
    static const QHash<QString, Attribute> attributes{
        {"TLPU", [](const FacilityRow& row) { return row.tl(); }},
        {"OBL", [](const FacilityRow& row) { return row.key.obl; }},
        {"NGR", [](const FacilityRow& row) { return row.key.ngr; }},
        {"TER", [](const FacilityRow& row) { return row.key.ter; }},
        {"NLPU", [](const FacilityRow& row) { return row.key.nlpu; }},
    };
    static const QRegularExpression operand(R"(TLPU|OBL|NGR|TER|NLPU|P(\d+))");

    // Placeholder characters already in the input are replaced first, or they would pass for
    // operands that have no entry in m_operands. "TLPU=1 AND P3<>0" ends with placeholders for
    // TLPU and P3, and "#" for "<>".
    m_text = QString(condition).replace(Expression::operand, QChar::ReplacementCharacter).replace("<>", "#");
    for (const QRegularExpressionMatch& match : operand.globalMatch(m_text)) {
        if (match.hasCaptured(1))
            m_operands.emplace_back(control::Formula(inColumn(expression, match.captured(1))));
        else
            m_operands.emplace_back(attributes[match.captured()]);
    }
    m_text.replace(operand, Expression::operand);
    m_expression = Expression(m_text);
}

bool FacilityCondition::isFilter() const
{
    // The formula language forgives what must not pass here: it would read "TLPU=1 OR 2" as "TLPU=1".
    static const QRegularExpression junction("AND|OR");
    static const QRegularExpression comparison("[=#<>]");
    const auto compares = [](const QString& part) { return part.contains(comparison); };
    const auto isAttribute = [](const auto& operand) { return std::holds_alternative<Attribute>(operand); };

    bool invalid = false;
    const Value outcome = m_expression.evaluate([](int) { return Value(); }, invalid);
    // "TLPU=1 OR 2" fails because its part " 2" has no comparison. The operand check also lets
    // admits() take every operand as an attribute.
    return !invalid && !outcome.isNumber() && hasBalancedParentheses(m_text)
           && std::ranges::all_of(m_text.split(junction), compares) && std::ranges::all_of(m_operands, isAttribute);
}

bool FacilityCondition::admits(const FacilityRow& row) const
{
    bool invalid = false;
    const auto attributeAt = [&](int index) { return Value(std::get<Attribute>(m_operands[index])(row)); };
    return m_expression.evaluate(attributeAt, invalid).isTrue();
}

bool FacilityCondition::CheckLPU(control::TCalculator& calculator, const ReportKey& key, const FacilityRow& row) const
{
    // Values are appended in operand order, because the placeholders in m_text carry no names.
    QVarLengthArray<Value, 8> values;
    for (const auto& operand : m_operands) {
        const auto* attribute = std::get_if<Attribute>(&operand);
        values.append(attribute ? Value((*attribute)(row)) : calculator.Calc(key, std::get<control::Formula>(operand)));
    }
    return calculator.CalcPostfix(m_text, values).isTrue();
}

} // namespace summaries
