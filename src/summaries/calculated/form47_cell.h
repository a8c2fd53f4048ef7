#pragma once

#include "summaries/calculated/facility_condition.h"
#include "summaries/calculated/form47_algorithm.h"

namespace summaries {

/// An algorithm of form 47 made ready for one target row: a count of the facilities of an area, or a sum over them.
class Form47Cell
{
public:
    /// `condition` is the algorithm's own, or the one that it borrows from column 1.
    Form47Cell(const Form47Algorithm& algorithm, const QString& condition, int targetRow);

    /// Faults go to the calculator's protocol; a condition that cannot be read gives 0. Throws std::invalid_argument
    /// when what is to be summed is no number.
    double CalcPrzn(control::TCalculator& calculator, int year, int section, std::span<const FacilityRow> area) const;

private:
    enum class Rows { Facilities, Areas, All };

    bool passesFilter(const FacilityRow& row) const;
    double shareOf(control::TCalculator& calculator, const ReportKey& key) const;

    AlgorithmKind m_kind;
    QString m_condition;
    control::Formula m_expression;
    std::vector<control::Formula> m_terms;
    control::Formula m_cellCondition;
    Rows m_rows = Rows::Facilities;
    std::vector<FacilityCondition> m_filters;
    bool m_refused = false;
    std::optional<FacilityCondition> m_perFacility;
};

} // namespace summaries
