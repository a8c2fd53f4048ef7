/*
 * Tests a numerator formula against a denominator formula and writes a protocol line for each pair
 * that breaks the rule's bounds. Preparing a rule reads its bounds, expands "I" into one pair of
 * formulas per row or column, and packs them into a closure. Running the closure calculates both
 * formulas of each pair for the current key and lets the bounds choose the test. The closure holds
 * the rule by reference, so the rule must outlive it.
 */
#include "control/check/year_checker.h"

#include "control/protocol/workbook_protocol.h"
#include "control/rules/token_list.h"
#include "core/text.h"

#include <QObject>
#include <QRegularExpression>

namespace control {

struct TYearBetweenChecker::Bounds
{
    double min = 0;
    double max = 0;

    bool limitRatio() const { return min != 0 && max != 0 && min < max; }

    // The order of the cases matters: 1 and 1 ask for equality, a lone minimum for a numerator not
    // below the denominator, a lone maximum for one not above it. Only two different nonzero
    // bounds in rising order reach the ratio.
    bool areViolated(Value numerator, Value denominator) const
    {
        if (min == 1 && max == 1)
            return numerator != denominator;
        if (max == 0 && min > 0)
            return numerator.number() < denominator.number();
        if (min == 0 && max > 0)
            return numerator.number() > denominator.number();
        // With no bounds at all the two figures must differ.
        if (min == 0 && max == 0)
            return numerator == denominator;
        // A zero denominator has no ratio, so the pair passes.
        if (!limitRatio() || denominator.number() == 0)
            return false;

        // Rounding removes binary noise at the bounds: 0.3 / 0.1 gives 2.9999999999999996, which
        // would fail a minimum of 3. The bounds themselves are allowed.
        const double ratio = roundTo15Digits(numerator.number() / denominator.number());
        return ratio < min || ratio > max;
    }
};

/// The formulas of a rule for one row or column.
struct TYearBetweenChecker::Pair
{
    /// What "I" stands for; empty when the rule has none.
    QString current;
    Formula numerator;
    Formula denominator;
};

namespace {

// Without "I" a single empty meaning comes back, so the rule still gets one pair. Both formulas
// are searched as one text, so "I" means either columns or rows for the whole rule.
QStringList meaningsOfI(const QString& formulas, const QString& list, const TableFacts& table)
{
    static const QRegularExpression amongColumns(QStringLiteral(R"(\([^\]]*I[^\]]*\))"));
    if (!formulas.contains(u'I'))
        return {QString()};
    if (formulas.contains(amongColumns))
        return get_col_nums_list(list, table.kgraf);

    // Rows come out in the order of the layout, not of the list.
    const TRowList listed(list.toUpper(), table);
    QStringList rows;
    for (const LayoutRow& row : table.layout.rows()) {
        if (listed.Contains(row.code))
            rows << row.shstr1;
    }
    return rows;
}

} // namespace

TYearBetweenChecker::TYearBetweenChecker(TCalculator& calculator, const CheckOptions& options)
    : TChecker(RuleKind::BetweenYears, calculator, options,
               {5, 8, options.widths.ConMGWide1, 8, 7, 9, 10, 8, options.widths.ConMGWide2})
{
}

TChecker::RuleCheck TYearBetweenChecker::prepareRule(const Rule& rule, const TableFacts& table)
{
    const QString numerator = rule["CHISLIT"].toUpper();
    const QString denominator = rule["ZNAMEN"].toUpper();
    // A bound that does not parse becomes 0, which counts as not set.
    const Bounds bounds{parseNumber(rule["GRMIN"]).value_or(0), parseNumber(rule["GRMAX"]).value_or(0)};

    std::vector<Pair> pairs;
    for (const QString& current : meaningsOfI(numerator + denominator, rule["SP"], table)) {
        pairs.push_back({current, Formula(numerator, current), Formula(denominator, current)});
        // For syntax one meaning of "I" stands for all.
        if (calculator().SyntaxCheck())
            break;
    }

    return [this, &rule, bounds, pairs = std::move(pairs)] {
        for (const Pair& pair : pairs)
            checkPair(rule, bounds, pair);
    };
}

void TYearBetweenChecker::checkPair(const Rule& rule, const Bounds& bounds, const Pair& pair)
{
    // Both are calculated even in a syntax check, because Calc is what reports the faults; its
    // empty results are then not compared.
    const Value numerator = calculator().Calc(key(), pair.numerator);
    const Value denominator = calculator().Calc(key(), pair.denominator);
    if (calculator().SyntaxCheck() || !bounds.areViolated(numerator, denominator))
        return;

    const bool ratio = bounds.limitRatio();
    QString formulas = pair.numerator.text() + (ratio ? " / " : " - ") + pair.denominator.text();
    if (!pair.current.isEmpty())
        formulas += ", I=" + pair.current;

    AddError();
    // The quotient is written only for a ratio test, where areViolated has already let zero
    // denominators pass.
    WriteProtocolLine(
        {{form(), table(), formulas, numberText(bounds.max), numberText(bounds.min), numerator.text(),
          denominator.text(), ratio ? decimalText(numerator.number() / denominator.number(), 2) : QString(),
          formatted(difference(numerator, denominator))},
         Line::TableRow});
    WriteComment(rule);
}

QStringList TYearBetweenChecker::columnTitles() const
{
    return {QObject::tr("Форма"),      QObject::tr("Таблиця"), QObject::tr("Чисельник / Знаменник"),
            QObject::tr("Макс."),      QObject::tr("Мін."),    QObject::tr("Рез. чис."),
            QObject::tr("Рез. знам."), QObject::tr("Частка"),  QObject::tr("Різниця")};
}

void TYearBetweenChecker::SetupExcelSheet(TXlProtocol& protocol) const
{
    protocol.SetOrientation(PageOrientation::Portrait);
    protocol.FixColWidth({{3, 8, {}}});
}

} // namespace control
