#pragma once

#include "control/formula/calculator.h"
#include "summaries/calculated/facility_list.h"

#include <variant>

namespace summaries {

/// A condition on one row of the facility list, parsed once. It may name the attributes TLPU, OBL, NGR, TER and NLPU,
/// and as P1, P2… the value that the algorithm's expression has in that column.
class FacilityCondition
{
public:
    /// Both texts are in upper case.
    explicit FacilityCondition(const QString& condition, const QString& expression = {});

    /// Whether it is nothing but comparisons of attributes and numbers, joined by AND and OR.
    bool isFilter() const;
    /// For a condition that isFilter().
    bool admits(const FacilityRow& row) const;
    /// For any condition; its faults go to the calculator's protocol.
    bool CheckLPU(control::TCalculator& calculator, const ReportKey& key, const FacilityRow& row) const;

private:
    using Attribute = int (*)(const FacilityRow&);

    /// With a placeholder for each operand.
    QString m_text;
    control::Expression m_expression;
    std::vector<std::variant<Attribute, control::Formula>> m_operands;
};

} // namespace summaries
