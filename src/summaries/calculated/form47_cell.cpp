/*
 * Computes one cell of form 47 by going over the rows of an area and adding up what each
 * contributes. The constructor does the parsing once for a target row: it puts the row number into
 * the expression, splits that into terms, and sorts the condition into a cell test, row filters
 * and a check per facility. CalcPrzn then applies filters and check to each row, and shareOf turns
 * the rows that pass into numbers according to the algorithm's kind.
 */
#include "summaries/calculated/form47_cell.h"

#include "summaries/calculated/calculated_run.h"

#include <QRegularExpression>

#include <algorithm>

using control::Formula;

namespace summaries {

namespace {

/// Both the Latin and the Cyrillic letter stand for the row, but not the one of INT or of a table code.
QString withRow(QString expression, int row)
{
    // For row 5, "F1I[I,2]" becomes "F1I[5,2]", as the code is skipped up to its bracket.
    static const QRegularExpression letter(R"((?:INT|F[A-Z0-9]*\[)(*SKIP)(*FAIL)|[I\x{406}])");
    return expression.replace(letter, QString::number(row));
}

/// The references of an expression, without the operators before them.
std::vector<Formula> termsOf(const QString& expression)
{
    // Brackets may nest one level deep. "F1[2,3]+F1[4,5]" gives "F1[2,3]" and "F1[4,5]".
    static const QRegularExpression term(R"([-+*/]*([^\[]*\[(?:[^\[\]]|\[[^\]]*\])*\]))");
    std::vector<Formula> terms;
    for (const QRegularExpressionMatch& match : term.globalMatch(expression))
        terms.emplace_back(match.captured(1));
    return terms;
}

bool namesTable(const QString& condition)
{
    return condition.contains(u'F');
}

bool IsUslTypSimple(const QString& condition)
{
    static const QRegularExpression needsCalculator(R"(P\d+|INT)");
    return !namesTable(condition) && !condition.contains(needsCalculator);
}

} // namespace

// m_terms is made from m_expression, so the class must keep declaring m_expression first.
Form47Cell::Form47Cell(const Form47Algorithm& algorithm, const QString& condition, int targetRow)
    : m_kind(algorithm.PRZN)
    , m_condition(condition)
    , m_expression(withRow(algorithm.ALG47, targetRow))
    , m_terms(termsOf(m_expression.text()))
{
    const bool testsCell =
        m_kind == AlgorithmKind::SumWhereCellIsNotZero || m_kind == AlgorithmKind::SumWhereCellIsZero;
    // Kinds that test a cell have the test before the first semicolon and the facility filter
    // after it; for the others the whole condition is one piece.
    const QString own = testsCell ? condition.section(u';', 0, 0).trimmed() : condition.trimmed();
    const QString facilityPart = testsCell ? condition.section(u';', 1).trimmed() : QString();
    m_cellCondition = Formula(own);

    // A condition with INT or with P and digits, but no F, is checked by the calculator for each
    // facility, while a simple one becomes a filter. One that names a table stays in
    // m_cellCondition alone.
    if (!IsUslTypSimple(own) && !namesTable(own))
        m_perFacility.emplace(own, m_expression.text());
    else if (IsUslTypSimple(own) && !own.isEmpty())
        m_filters.emplace_back(own);

    if (!facilityPart.isEmpty()) {
        m_filters.emplace_back(facilityPart);
        // With a facility part given, the cell looks at facilities and areas alike and leaves the
        // choice to the filters.
        m_rows = Rows::All;
    } else if (m_kind == AlgorithmKind::SumOfAreas) {
        m_rows = Rows::Areas;
    }
    m_refused = !std::ranges::all_of(m_filters, &FacilityCondition::isFilter);
}

double Form47Cell::CalcPrzn(control::TCalculator& calculator, int year, int section,
                            std::span<const FacilityRow> area) const
{
    if (m_refused) {
        calculator.Report(QObject::tr("Помилка синтаксису. Вираз: %1").arg(m_condition));
        return 0;
    }

    double result = 0;
    for (const FacilityRow& row : area) {
        const ReportKey key = row.key.reportKey(year, section);
        // Rounding after each addition keeps binary residue from building up over a long area.
        if (passesFilter(row) && (!m_perFacility || m_perFacility->CheckLPU(calculator, key, row)))
            result = control::roundTo15Digits(result + shareOf(calculator, key));
    }
    return result;
}

bool Form47Cell::passesFilter(const FacilityRow& row) const
{
    return (m_rows == Rows::All || row.isFacility() == (m_rows == Rows::Facilities))
           && std::ranges::all_of(m_filters, [&row](const FacilityCondition& filter) { return filter.admits(row); });
}

double Form47Cell::shareOf(control::TCalculator& calculator, const ReportKey& key) const
{
    const auto isZero = [&](const Formula& formula) { return calculator.Calc(key, formula).isZero(); };
    const auto number = [&](const Formula& formula) { return numberOf(calculator.Calc(key, formula), formula.text()); };

    switch (m_kind) {
    case AlgorithmKind::CountNonZero:
        // Counts terms and not facilities: a row whose terms are 5, 0 and 2 adds 2.
        return double(std::ranges::count_if(m_terms, std::not_fn(isZero)));
    case AlgorithmKind::CountZero:
        // Adds 1 for a zero result, but only where HasData confirms the expression for this key.
        return isZero(m_expression) && calculator.HasData(key, m_expression.text());
    case AlgorithmKind::SumOfFacilities:
    case AlgorithmKind::SumOfAreas:
        return number(m_expression);
    case AlgorithmKind::SumWhereCellIsNotZero:
    case AlgorithmKind::SumWhereCellIsZero: {
        double sum = 0;
        if (isZero(m_cellCondition) == (m_kind == AlgorithmKind::SumWhereCellIsZero)) {
            for (const Formula& term : m_terms)
                sum += number(term);
        }
        return sum;
    }
    default:
        // Covers PRZN values outside the enumeration, since readForm47Algorithms casts without a
        // check; SumOfRows is added up by Form47Forming itself.
        return 0;
    }
}

} // namespace summaries
