/*
 * Reads the rules of a table from the database and builds the key that tells them apart. The
 * overload with a Transaction prepares a statement from rulesSql() and hands it to the other,
 * which turns each row into a Rule.
 */
#include "control/rules/rule.h"

#include "control/formula/value.h"
#include "core/text.h"
#include "platform/firebird/transaction.h"

namespace control {

QString Rule::key() const
{
    QStringList texts;
    for (const RuleField& field : describe(kind).fields) {
        const QString text = fields.value(field.name);
        // Numbers are written in one form, so "1.50" and "1.5" give the same key; a text that does
        // not parse is used as it stands.
        const auto number = field.isNumber ? parseNumber(text) : std::nullopt;
        texts << (number ? numberText(*number) : text);
    }
    return texts.join(u'|');
}

QString rulesSql(RuleKind kind)
{
    const RuleKindInfo& info = describe(kind);
    return QStringLiteral("select * from %1 where %2").arg(info.table, info.selection);
}

std::vector<Rule> readRules(Transaction& transaction, RuleKind kind, const QString& table)
{
    Statement select(transaction, rulesSql(kind));
    return readRules(select, kind, table);
}

std::vector<Rule> readRules(Statement& select, RuleKind kind, const QString& table)
{
    std::vector<Rule> rules;
    for (const Statement& row : select.execute({{"tabl", table}})) {
        Rule& rule = rules.emplace_back(Rule{kind, {}});
        for (int column = 0; column < row.columnCount(); ++column)
            rule.fields.insert(row.columns()[column].name, row[column].toString());
    }
    return rules;
}

} // namespace control
