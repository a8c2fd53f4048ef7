#pragma once

#include "control/check/checker.h"

namespace control {

/// Compares a numerator with a denominator, mostly a figure with last year's, for each listed row
/// or column. The two bounds of the rule choose the test.
class TYearBetweenChecker : public TChecker
{
public:
    TYearBetweenChecker(TCalculator& calculator, const CheckOptions& options);

private:
    struct Bounds;
    struct Pair;

    RuleCheck prepareRule(const Rule& rule, const TableFacts& table) override;
    QStringList columnTitles() const override;
    void SetupExcelSheet(TXlProtocol& protocol) const override;

    void checkPair(const Rule& rule, const Bounds& bounds, const Pair& pair);
};

} // namespace control
