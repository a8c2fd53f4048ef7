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
        const auto number = field.isNumber ? parseNumber(text) : std::nullopt;
        texts << (number ? numberText(*number) : text);
    }
    return texts.join(u'|');
}

std::vector<Rule> readRules(Transaction& transaction, RuleKind kind, const QString& table)
{
    const RuleKindInfo& info = describe(kind);
    const QString sql = QStringLiteral("select * from %1 where %2").arg(info.table, info.selection);

    std::vector<Rule> rules;
    for (const Statement& row : transaction.query(sql, {{"tabl", table}})) {
        Rule& rule = rules.emplace_back(Rule{kind, {}});
        for (int column = 0; column < row.columnCount(); ++column)
            rule.fields.insert(row.columns()[column].name, row[column].toString());
    }
    return rules;
}

} // namespace control
