/*
 * Runs the chosen kinds of checks over the nodes of a selection and, separately, tests the
 * formulas of rules for faults. Both ways create their checkers through makeChecker() and share
 * one calculator among them. runChecks() keeps its checkers for the whole run, goes node by node
 * and adds up their error counts. The syntax check instead uses a calculator that collects the
 * messages it is given, with the rule in hand noted beforehand.
 */
#include "control/check/check_run.h"

#include "control/check/horizontal_checker.h"
#include "control/check/table_checkers.h"
#include "control/check/vertical_checker.h"
#include "control/check/year_checker.h"
#include "control/protocol/workbook_protocol.h"
#include "core/run_control.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <optional>
#include <set>

namespace control {

namespace {

// The checker works through the given calculator, which must therefore outlive it. The switch has
// no default, so a compiler can warn about a kind that is not listed; such a value would end up
// with the year checker.
std::unique_ptr<TChecker> makeChecker(RuleKind kind, TCalculator& calculator, const CheckOptions& options)
{
    switch (kind) {
    case RuleKind::Horizontal:
        return std::make_unique<THorizontalChecker>(calculator, options);
    case RuleKind::Vertical:
        return std::make_unique<TVerticalChecker>(calculator, options);
    case RuleKind::BetweenTables:
        return std::make_unique<TTableBetweenChecker>(calculator, options);
    case RuleKind::BetweenForms:
        return std::make_unique<TFormBetweenChecker>(calculator, options);
    case RuleKind::BetweenYears:
        break;
    }
    return std::make_unique<TYearBetweenChecker>(calculator, options);
}

// Gives the number of progress steps. A form of 3 tables and 2 sections plus one of 4 tables and 1
// section make 10; with 2 kinds and 5 nodes that is 100. Tables not created yet count too, because
// the checker advances for them as well.
int tableCheckCount(const Selection& selection, size_t kindCount)
{
    size_t count = 0;
    for (const SelectedForm& form : selection.forms)
        count += form.tables.size() * form.sectionsToRun().size();
    return static_cast<int>(count * kindCount * selection.nodes.size());
}

/// Keeps the first message of each kind for the rule in hand.
class TSyntaxCheckCalculator : public TCalculator
{
public:
    explicit TSyntaxCheckCalculator(Transaction& transaction)
        : TCalculator(transaction, Mode::SyntaxCheck)
    {
    }

    std::vector<SyntaxError> check(const QString& table, const std::vector<Rule>& rules)
    {
        for (const Rule& rule : rules) {
            // Report() reads this pointer, so it must be set before anything below can find a
            // fault. It points into the caller's list and is valid only during this call.
            m_rule = &rule;
            GetCachedTable(table).assumeCreated();
            makeChecker(rule.kind, *this, {})->SyntaxCheck(rule, table);
        }
        return m_errors;
    }

    void Report(const QString& text) override
    {
        SyntaxError error{*m_rule, text};
        // The same fault tends to recur for each row with another expression. Comparing by rule
        // key and summary keeps the first full text and drops the repeats.
        if (m_seen.emplace(m_rule->key(), error.summary()).second)
            m_errors.push_back(std::move(error));
    }

private:
    const Rule* m_rule = nullptr;
    std::set<std::pair<QString, QString>> m_seen;
    std::vector<SyntaxError> m_errors;
};

} // namespace

CheckResult runChecks(Transaction& transaction, const Selection& selection, const std::vector<RuleKind>& kinds,
                      const CheckOptions& options, bool reportFormulaErrors)
{
    // Few nodes are read with a filter; from sectionStreamMinKeys nodes on, whole sections are
    // read.
    TCheckCalculator calculator(transaction, std::ssize(selection.nodes) < sectionStreamMinKeys
                                                 ? TCalculator::Mode::PreFilter
                                                 : TCalculator::Mode::WholeSections);
    if (reportFormulaErrors) {
        calculator.PrimaryProtocol = options.PrimaryProtocol;
        calculator.SecondaryProtocol = options.SecondaryProtocol;
    }

    // Created once for all nodes, so that the rules each checker has prepared for a table are
    // reused at the next node.
    std::vector<std::unique_ptr<TChecker>> checkers;
    for (const RuleKind kind : kinds)
        checkers.push_back(makeChecker(kind, calculator, options));

    if (options.control)
        options.control->startProgress(QObject::tr("Зачакайте, будь ласка."), tableCheckCount(selection, kinds.size()));

    constexpr int batchMilliseconds = 250;
    std::optional<ProtocolUpdate> batch;
    QElapsedTimer batchAge;

    CheckResult result;
    for (const NetworkPlace& node : selection.nodes) {
        // One update spans several nodes and is renewed at the first node that starts after 250
        // ms. With nodes of 100 ms each, the first update covers three nodes, and the fourth,
        // starting at 300 ms, opens a new one.
        if (!batch || batchAge.hasExpired(batchMilliseconds)) {
            batch.emplace(options.PrimaryProtocol);
            batchAge.start();
        }

        for (const auto& checker : checkers) {
            checker->Check(selection, node);
            // Added before the cancel test, so that a cancelled run still returns the errors found
            // so far. The checker's total starts from zero at each Check(), so nothing is counted
            // twice.
            result.errorCount += checker->TotalErrorCount();
            result.canceled = checker->Canceled();
            if (result.canceled)
                return result;
        }
        // Done after the last checker of the node, since all kinds draw on the same rows in the
        // calculator.
        calculator.forgetRows();
    }
    return result;
}

QString SyntaxError::summary() const
{
    const auto quotation = text.indexOf(QObject::tr(". Вираз"));
    // The cut keeps the full stop: "Невірний оператор. Вираз ..." is found at 17, and the first 18
    // characters are returned. A message without the marker is returned whole.
    return quotation < 0 ? text : text.left(quotation + 1);
}

std::vector<SyntaxError> checkSyntax(Transaction& transaction, const QString& table, const Rule& rule)
{
    if (table.isEmpty())
        return {};
    return TSyntaxCheckCalculator(transaction).check(table, {rule});
}

std::vector<SyntaxError> checkSyntax(Transaction& transaction, const QString& table, RuleKind kind)
{
    const std::vector<Rule> rules = readRules(transaction, kind, table);
    TSyntaxCheckCalculator calculator(transaction);
    // Without rules the table is not even looked up, and check() returns an empty list.
    if (rules.empty() || !calculator.GetCachedTable(table).facts().layout.rows().isEmpty())
        return calculator.check(table, rules);

    // Formulas are made row by row, so there would be none to find fault with.
    std::vector<SyntaxError> errors;
    for (const Rule& rule : rules)
        errors.push_back({rule, QObject::tr("Таблиця %1 не має рядків у довіднику рядків.").arg(table)});
    return errors;
}

} // namespace control
