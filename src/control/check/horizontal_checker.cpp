/*
 * Compares the two sides of a condition within each listed row of a table and reports the rows
 * where the comparison holds. prepareRule() cuts the condition and builds the formulas of the rows
 * once; the check that it returns calculates them for whatever key is current when it runs.
 * BeginTableCheck() marks a new table, and the first WriteError() after it puts the table's name
 * above the findings. A subclass can narrow the rows through AcceptRow() and replace WriteError().
 */
#include "control/check/horizontal_checker.h"

#include "control/protocol/workbook_protocol.h"
#include "control/rules/token_list.h"

#include <QObject>
#include <QRegularExpression>

#include <utility>

namespace control {

namespace {

// For table T, row 5 and side "P3+P4" this gives T[5(3+4)]. Only a capital P is looked for, so the
// condition must be in upper case by now.
Formula sideFormula(const QString& table, const QString& row, QString side)
{
    if (!side.contains(u'P'))
        return {};
    return Formula(QStringLiteral("%1[%2(%3)]").arg(table, row, side.remove(u'P')));
}

} // namespace

TLRExpr TLRExpr::Split(const QString& condition)
{
    // "P3>=P4+P5" gives "P3", ">=" and "P4+P5". The right side ends before a carriage return. A
    // text that is empty or begins with an operator does not match, which leaves all three parts
    // empty.
    static const QRegularExpression parts(QStringLiteral("^([^<>=#]+)([<>=#]*)([^\r]*)"));
    const QRegularExpressionMatch match = parts.match(condition);
    return {match.captured(1), match.captured(2), match.captured(3)};
}

THorizontalChecker::THorizontalChecker(TCalculator& calculator, const CheckOptions& options)
    : TChecker(RuleKind::Horizontal, calculator, options,
               {8, 7, options.widths.ConGWide1, options.widths.ConGWide2, options.widths.ConGWide3})
{
}

TChecker::RuleCheck THorizontalChecker::prepareRule(const Rule& rule, const TableFacts& table)
{
    const TLRExpr condition = TLRExpr::Split(rule["USLG"].toUpper());
    const TRowList list(rule["STROK"].toUpper(), table);

    std::vector<TLRSolving> rows;
    for (const TRowList::Row& row : list.rows()) {
        rows.push_back({row.text, row.code, sideFormula(table.table, row.text, condition.LExpr),
                        sideFormula(table.table, row.text, condition.RExpr)});
    }

    return [this, &rule, rows = std::move(rows), test = comparison(condition.Operator)] {
        for (const TLRSolving& row : rows) {
            if (!AcceptRow(row))
                continue;
            const Value left = calculator().Calc(key(), row.left);
            const Value right = calculator().Calc(key(), row.right);
            // In syntax-check mode both sides are still calculated, so that faults in their
            // formulas come up, but nothing is counted or written.
            if (!calculator().SyntaxCheck() && holds(test, left, right)) {
                AddError();
                WriteError(rule, row, left, right);
            }
        }
    };
}

void THorizontalChecker::WriteError(const Rule& rule, const TLRSolving& sides, Value left, Value right)
{
    // The exchange clears the mark, so a table without errors gets no separator and one with
    // several gets a single one.
    if (std::exchange(m_tableChanged, false)) {
        const QString separator = "--- " + tableName() + u' ';
        WriteProtocolLine({{separator.leftJustified(GetProtocolWidth(), u'-')}, Line::TextOnly});
        WriteProtocolLine({{tableName()}, Line::ExcelOnly | Line::Bold});
    }

    const QString computation = workedText(sides.left, left) + ", " + workedText(sides.right, right);
    WriteProtocolLine({{table(), sides.row, rule["USLG"].toUpper(), computation, formatted(difference(left, right))},
                       Line::TableRow});
    WriteComment(rule);
}

QString THorizontalChecker::workedText(const Formula& side, Value result)
{
    const QString worked = calculator().CExprSolving(key(), side);
    // A side that is worked out as "2+3" is shown as "2+3=5", while a lone "5" is not repeated as
    // "5=5".
    return worked == result.text() ? worked : worked + u'=' + result.text();
}

QStringList THorizontalChecker::columnTitles() const
{
    return {QObject::tr("Таблиця"), QObject::tr("Рядок"), QObject::tr("Умова"), QObject::tr("Розрахунок (лів., пр.)"),
            QObject::tr("Різниця")};
}

void THorizontalChecker::SetupExcelSheet(TXlProtocol& protocol) const
{
    protocol.SetOrientation(PageOrientation::Portrait);
    protocol.FixColWidth({{3, 3, {}}, {4, 3, {}}});
}

} // namespace control
