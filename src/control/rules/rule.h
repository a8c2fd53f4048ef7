#pragma once

#include "control/rules/rule_kind.h"

#include <QHash>
#include <QString>

#include <vector>

class Statement;

class Transaction;

namespace control {

/// One control rule. It states the error: a check reports where its comparison holds.
struct Rule
{
    RuleKind kind = RuleKind::Horizontal;
    /// The texts of its fields by their names in upper case; a null or missing field is empty.
    QHash<QString, QString> fields;

    QString operator[](const QString& field) const { return fields.value(field); }

    /// Names the rule among those of its kind and table: the fields that state it, joined by "|".
    QString key() const;

    friend bool operator==(const Rule&, const Rule&) = default;
};

/// The rules that the check of a table goes through. Throws on a database error.
std::vector<Rule> readRules(Transaction& transaction, RuleKind kind, const QString& table);
/// The same through a statement of rulesSql() of the kind, for a caller that reads them again and again.
std::vector<Rule> readRules(Statement& select, RuleKind kind, const QString& table);
QString rulesSql(RuleKind kind);

} // namespace control
