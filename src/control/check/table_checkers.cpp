/*
 * Compares cells of one table with a formula over other tables, for rules between tables and
 * between forms. The shared base builds both formulas once and writes a finding as soon as the
 * comparison holds. The checker between forms wraps that check to run a rule once per section, and
 * diverts the protocol lines into a list from the first section heading on. WriteFooter() adds the
 * collected formula faults, sorts the list and writes it out. This state belongs to one run, so
 * Check() resets it before the base class starts.
 */
#include "control/check/table_checkers.h"

#include "control/protocol/workbook_protocol.h"

#include <QObject>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <tuple>
#include <utility>

namespace control {

namespace {

bool isComparison(const QString& operation)
{
    static const QStringList comparisons{">", "<", "#", "=", ">=", "<=", ">&", "<&"};
    return comparisons.contains(operation);
}

// The table number is the last four characters: TABL "F120100" with PVIR "F130200[5(3)]" gives F12
// and F13. A reference counts only when a bracket follows it, with or without an R part between,
// and a form named twice is kept once.
QSet<QString> formsOf(const Rule& rule)
{
    static const QRegularExpression reference(QStringLiteral(R"((F[a-zA-Z\d]{2,3})\d{4}(R\d+)?\[)"));
    constexpr int tableNumberLength = 4;

    QString ownForm = rule["TABL"].toUpper();
    ownForm.chop(tableNumberLength);
    QSet<QString> forms{ownForm};
    for (const QRegularExpressionMatch& match : reference.globalMatch(rule["PVIR"].toUpper()))
        forms << match.captured(1);
    return forms;
}

} // namespace

TMultipleTableChecker::TMultipleTableChecker(RuleKind kind, TCalculator& calculator, const CheckOptions& options)
    : TChecker(kind, calculator, options,
               {8, options.widths.ConMTFWide1, options.widths.ConMTFWide2, options.widths.ConMTFWide3})
{
}

TChecker::RuleCheck TMultipleTableChecker::prepareRule(const Rule& rule, const TableFacts&)
{
    const QString operation = rule["ZNSRAV"];
    // The left side holds only cells and needs its table put in front: TABL "F120100" and LVIR
    // "5(3)" give F120100[5(3)]. PVIR names its tables itself.
    const Formula leftSide(rule["TABL"] + u'[' + rule["LVIR"] + u']');
    const Formula rightSide(rule["PVIR"]);

    return [this, &rule, operation, leftSide, rightSide, test = comparison(operation)] {
        // A wrong operator is reported each time the rule runs, and both sides are still
        // calculated, so that faults in their formulas are reported too.
        if (!isComparison(operation))
            reportOperator(operation);

        const Value left = calculator().Calc(key(), leftSide);
        const Value right = calculator().Calc(key(), rightSide);
        if (!calculator().SyntaxCheck() && holds(test, left, right)) {
            AddError();
            WriteError(rule, left, right);
        }
    };
}

void TMultipleTableChecker::reportOperator(const QString& operation)
{
    const QString message = QObject::tr("Невірний оператор: %1").arg(operation);
    // A syntax check reports through the calculator; a normal check writes a line to the protocol.
    // Neither counts as an error.
    if (calculator().SyntaxCheck())
        calculator().Report(message);
    else
        WriteProtocolLine({{message}, Line::Bold});
}

void TMultipleTableChecker::WriteError(const Rule& rule, Value left, Value right)
{
    const QString sides = QStringLiteral("%1 %2 %3");
    // The difference goes through numberText() and not formatted(), so it does not depend on the
    // decimals of the current table.
    WriteProtocolLine({{rule["TABL"], sides.arg(rule["LVIR"], rule["ZNSRAV"], rule["PVIR"]),
                        sides.arg(left.text(), rule["ZNSRAV"], right.text()), numberText(difference(left, right))},
                       Line::TableRow});
    WriteComment(rule);
}

QStringList TMultipleTableChecker::columnTitles() const
{
    return {QObject::tr("Таблиця"), QObject::tr("Л-частина Знак П-частина"), QObject::tr("Розрахунок"),
            QObject::tr("Різниця")};
}

TTableBetweenChecker::TTableBetweenChecker(TCalculator& calculator, const CheckOptions& options)
    : TMultipleTableChecker(RuleKind::BetweenTables, calculator, options)
{
}

void TTableBetweenChecker::SetupExcelSheet(TXlProtocol& protocol) const
{
    protocol.SetOrientation(PageOrientation::Portrait);
    protocol.FixColWidth({{2, 2, {}}, {4, 10, {}}});
}

TFormBetweenChecker::TFormBetweenChecker(TCalculator& calculator, const CheckOptions& options)
    : TMultipleTableChecker(RuleKind::BetweenForms, calculator, options)
{
}

void TFormBetweenChecker::Check(const Selection& selection, const NetworkPlace& node)
{
    m_chosenForms.clear();
    // In upper case, like the names from formsOf(), as the sets are compared exactly.
    for (const SelectedForm& form : selection.forms)
        m_chosenForms << form.shifr.toUpper();
    // The checker may serve several nodes, and marks left from the previous one would suppress the
    // rules and headings of this one.
    m_processedRules.clear();
    m_writtenSections.clear();
    m_heldLines.clear();
    m_formulaErrors.clear();
    m_headerWritten = m_holdsBack = false;

    // Faults of formulas are collected for the footer instead of being written among the findings.
    // Without a primary protocol nothing is redirected and the secondary one stays in use. The
    // rollbacks are declared after the collector, so the calculator gets its own protocols back
    // before the collector is destroyed, even when a database error is thrown.
    TSlProtocol errors(m_formulaErrors);
    TProtocol* const redirected = calculator().PrimaryProtocol ? &errors : nullptr;
    const QScopedValueRollback primary(calculator().PrimaryProtocol, redirected);
    const QScopedValueRollback<TProtocol*> secondary(calculator().SecondaryProtocol,
                                                     redirected ? nullptr : calculator().SecondaryProtocol);
    TChecker::Check(selection, node);
}

TChecker::RuleCheck TFormBetweenChecker::prepareRule(const Rule& rule, const TableFacts& table)
{
    const QString ruleTable = rule["TABL"];
    return [this, ruleTable, name = ruleTable + u'|' + rule.key(), forms = formsOf(rule),
            check = TMultipleTableChecker::prepareRule(rule, table)] {
        const std::pair run(key().roz, name);
        // With the option set, a rule runs only if each form that it names was chosen. A rule met
        // from two tables in section 2 runs at the first and returns here at the second, but runs
        // again in section 3.
        if ((options().SelectedTablesOnly && !m_chosenForms.contains(forms)) || m_processedRules.contains(run))
            return;

        m_processedRules << run;
        // Findings are filed under the table of the rule, not under the one from which it was met.
        m_currentTable = ruleTable;
        check();
    };
}

void TFormBetweenChecker::WriteProtocolLine(const Line& line)
{
    // Lines that come before the first section heading are written at once.
    if (m_holdsBack)
        m_heldLines.push_back({key().roz, m_currentTable, line});
    else
        TChecker::WriteProtocolLine(line);
}

void TFormBetweenChecker::WriteColumnHeader()
{
    if (!std::exchange(m_headerWritten, true))
        TChecker::WriteColumnHeader();
}

void TFormBetweenChecker::WriteCutHeader(const Section& section)
{
    m_holdsBack = true;
    // The heading must not be filed under the table of the rule that ran last, or it would be
    // sorted in among the findings.
    m_currentTable.clear();
    // Another form may bring the same section again; its findings then join those under the first
    // heading.
    if (!m_writtenSections.contains(section.roz))
        TChecker::WriteCutHeader(section);
    m_writtenSections << section.roz;
}

void TFormBetweenChecker::WriteFooter()
{
    // Faults of formulas stand in section 0, ahead of every table.
    std::ranges::sort(m_formulaErrors, [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    for (const QString& error : std::as_const(m_formulaErrors))
        m_heldLines.push_back({0, QStringLiteral("F"), {{error}, Line::Bold | Line::Merge}});
    // The sort must be stable: lines of the same section and table keep their order, so a comment
    // stays below its finding and the faults keep the order given to them above.
    std::ranges::stable_sort(m_heldLines, [](const TProtocolData& a, const TProtocolData& b) {
        return std::tie(a.section, a.table) < std::tie(b.section, b.table);
    });

    // Holding must end before the loop, or WriteProtocolLine() would append to the list being
    // walked and write nothing. The footer also has to go straight out.
    m_holdsBack = false;
    for (const TProtocolData& held : m_heldLines)
        WriteProtocolLine(held.line);
    TChecker::WriteFooter();
}

QString TFormBetweenChecker::GetCheckTypeNameGenitive() const
{
    const QString name = TChecker::GetCheckTypeNameGenitive();
    return options().SelectedTablesOnly ? name + QObject::tr(" (для обраних форм)") : name;
}

void TFormBetweenChecker::SetupExcelSheet(TXlProtocol& protocol) const
{
    protocol.SetOrientation(PageOrientation::Portrait);
    protocol.FixColWidth({{2, 2.5, {}}, {4, 15, {}}});
}

} // namespace control
