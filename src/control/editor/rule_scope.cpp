/*
 * Keeps the user's choice of which rules belong to a table, and filters rules by it. The choice is
 * stored as three flags for each kind, of which writeScopes sets exactly one. Reading takes the
 * first flag that is set.
 */
#include "control/editor/rule_scope.h"

#include "core/folders.h"
#include "platform/files/ini_file.h"

#include <QSet>

#include <algorithm>

namespace control {

namespace {

constexpr char section[] = "FilterOpt";
// The order decides when several flags are set: Table wins over the other two.
constexpr std::pair<RuleScope, const char*> keySuffixes[] = {
    {RuleScope::Table, "Tabl"}, {RuleScope::TableOrRightSide, "TablPvir"}, {RuleScope::RightSide, "Pvir"}};

IniFile optionsFile()
{
    return IniFile(GetFormStorageIniFileName("ZentravConfig"));
}

} // namespace

RuleScope readScope(RuleKind kind)
{
    if (const QString& prefix = describe(kind).filterOption; !prefix.isEmpty()) {
        const IniFile file = optionsFile();
        for (const auto& [scope, suffix] : keySuffixes) {
            if (file.readBool(section, prefix + suffix))
                return scope;
        }
    }
    return RuleScope::Table;
}

void writeScopes(const std::map<RuleKind, RuleScope>& scopes)
{
    IniFile file = optionsFile();
    for (const auto& [kind, chosen] : scopes) {
        // All three flags are written, so that the one chosen before is cleared.
        for (const auto& [scope, suffix] : keySuffixes)
            file.writeBool(section, describe(kind).filterOption + suffix, scope == chosen);
    }
    file.save();
}

void keepRulesOf(MemTable& rules, const QStringList& tables, RuleScope scope)
{
    QSet<QString> codes;
    for (const QString& table : tables)
        codes << table.toUpper();

    // The filter owns its copy of the codes because it is used after this call ends. An empty list
    // of tables lets no rule pass.
    rules.setFilter([codes, scope, own = rules.fieldIndex("TABL"),
                     right = rules.fieldIndex("PVIR")](const MemTable::RecordView& rule) {
        if (scope != RuleScope::RightSide && codes.contains(cellText(rule.value(own)).toUpper()))
            return true;
        // Both sides are compared in upper case, as the codes were raised above.
        const QString formula = cellText(rule.value(right)).toUpper();
        return scope != RuleScope::Table
               && std::ranges::any_of(codes, [&](const QString& code) { return formula.contains(code); });
    });
}

} // namespace control
