#pragma once

#include <QStringList>

#include <array>
#include <vector>

namespace control {

/// In the order in which a run goes through them; the value is the page of the rule directory.
enum class RuleKind { Horizontal, Vertical, BetweenTables, BetweenForms, BetweenYears };

inline constexpr std::array allRuleKinds{RuleKind::Horizontal, RuleKind::Vertical, RuleKind::BetweenTables,
                                         RuleKind::BetweenForms, RuleKind::BetweenYears};

struct RuleField
{
    QString name;
    QString caption;
    bool isNumber = false;
};

/// The one description of a kind of rule.
struct RuleKindInfo
{
    /// The directory that holds the rules.
    QString table;
    /// "Горизонтальний"
    QString name;
    /// "ГОРИЗОНТАЛЬНОГО"
    QString genitiveName;
    /// The fields that state the rule, in the order of the directory and of the rule's key text. SHIFR
    /// and TABL come before them, the two type lists and COMMENT after them.
    std::vector<RuleField> fields;
    /// Whether the directory has SHIFR.
    bool hasForm = true;
    /// What follows "where" in the query for the rules of the table :tabl.
    QString selection = QStringLiteral("tabl = :tabl");
};

const RuleKindInfo& describe(RuleKind kind);

} // namespace control
