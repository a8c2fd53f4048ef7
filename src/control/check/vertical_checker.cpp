/*
 * Compares a row of a table with other rows of the same table, or with zero, column by column.
 * prepareRule() unfolds the columns of a rule and builds a pair of formulas for each; checkRule()
 * collects the columns where the comparison holds and passes them on together, so that
 * WriteErrors() can set them side by side in one block. Subclasses can leave out columns through
 * AcceptColumn() and take over the reporting. The name of the last table with errors is kept
 * during a run, so that its heading is written once.
 */
#include "control/check/vertical_checker.h"

#include "control/protocol/workbook_protocol.h"

#include <QObject>

#include <utility>

namespace control {

namespace {

constexpr int rowColumnWidth = 10;
// A condition of exactly "0" stands for the number zero and not for a row of that name.
const QString zero = QStringLiteral("0");

QString cellsFormula(const QString& table, const QString& rows, const QString& column)
{
    return QStringLiteral("%1[%2(%3)]").arg(table, rows, column);
}

} // namespace

TVerticalChecker::TVerticalChecker(TCalculator& calculator, const CheckOptions& options)
    : TChecker(RuleKind::Vertical, calculator, options, {})
{
}

void TVerticalChecker::Check(const Selection& selection, const NetworkPlace& node)
{
    // Otherwise a node whose first errors are in the table that ended the previous node's errors
    // would get no heading for it.
    m_lastErrTable.clear();
    TChecker::Check(selection, node);
}

TChecker::RuleCheck TVerticalChecker::prepareRule(const Rule& rule, const TableFacts& table)
{
    const QString condition = rule["USLV"].toUpper();
    VerticalRule parsed{
        rule, TRowList(rule["STR"], table), condition, TRowList(condition, table), comparison(rule["ZNSRAV"]), {}};

    for (const QString& number : unfoldColumns(rule["GRAF"].toUpper(), table)) {
        // With table T, STR "10", USLV "11" and column 3, the left side is T[10(3)] and the right
        // side T[11(3)]. With USLV "0" the right side is the plain number 0.
        parsed.columns.push_back({number, Formula(cellsFormula(table.table, rule["STR"], number)),
                                  Formula(condition == zero ? zero : cellsFormula(table.table, condition, number))});
    }
    return [this, parsed = std::move(parsed)] { checkRule(parsed); };
}

void TVerticalChecker::checkRule(const VerticalRule& rule)
{
    std::vector<ErrorColumn> errors;
    for (const Column& column : rule.columns) {
        // AcceptColumn() may also drop an earlier finding of this column, so an accepted column
        // must go on to be calculated and compared.
        if (!AcceptColumn(rule, column))
            continue;
        const Value left = calculator().Calc(key(), column.left);
        const Value right = calculator().Calc(key(), column.right);
        if (holds(rule.comparison, left, right))
            errors.push_back({column.number, left, right});
    }

    // In syntax-check mode the columns have been calculated for the sake of formula faults alone.
    // Otherwise each failing column counts as one error, although the rule gets a single block.
    if (!errors.empty() && !calculator().SyntaxCheck()) {
        AddError(static_cast<int>(errors.size()));
        WriteErrors(rule, errors);
    }
}

void TVerticalChecker::WriteErrors(const VerticalRule& rule, const std::vector<ErrorColumn>& errors)
{
    writeTitle(rule);

    // One width for the row titles and one for each failing column: three errors make four widths.
    // They must be set before the first table row of the block is written.
    std::vector<int> widths(errors.size() + 1, options().widths.ConVWide1);
    widths.front() = rowColumnWidth;
    SetColumnWidths(std::move(widths));

    const auto writeBoldRow = [&](const QString& title, const auto& cellOf) {
        QStringList cells{title};
        for (const ErrorColumn& error : errors)
            cells << cellOf(error);
        WriteProtocolLine({cells, Line::Bold | Line::TableRow});
    };

    writeBoldRow(QObject::tr("Рядок"), [](const ErrorColumn& error) { return QObject::tr("гр. ") + error.number; });
    writeComparedRows(rule, errors);
    writeBoldRow(QObject::tr("Рядок ") + rule.rule["STR"],
                 [this](const ErrorColumn& error) { return formatted(error.left.number()); });
    // Against zero the sum is 0 and the difference equals the left side, so both rows would tell
    // nothing new.
    if (rule.condition == zero)
        return;
    writeBoldRow(QObject::tr("Маш. сума"),
                 [this](const ErrorColumn& error) { return formatted(error.right.number()); });
    writeBoldRow(QObject::tr("Різниця"),
                 [this](const ErrorColumn& error) { return formatted(difference(error.left, error.right)); });
}

void TVerticalChecker::writeTitle(const VerticalRule& rule)
{
    // The exchange stores the current table and returns the previous one, so the heading appears
    // only when the table differs from that of the last block.
    if (std::exchange(m_lastErrTable, table()) != table()) {
        WriteProtocolLine({{QStringLiteral(" ")}});
        WriteProtocolLine({{table() + QObject::tr(" - знайдені помилки *******************************************")}});
    }
    WriteProtocolLine({{QString()}});

    const QString row = rule.rule["STR"];
    const QString operation = rule.rule["ZNSRAV"];
    // The Ukrainian word for the sum changes its case with the operator: "=" and "#" take one
    // form, the other operators the other.
    const QString sum = operation == u"=" || operation == u"#" ? QObject::tr("сумі") : QObject::tr("суми");
    WriteProtocolLine(
        {{rule.condition == zero
              ? QObject::tr("Рядок %1 %2 %3 по графам").arg(row, operation, zero)
              : QObject::tr("Рядок %1 %2 %3 рядків %4 по графам").arg(row, operation, sum, rule.rule["USLV"])}});
    WriteComment(rule.rule);
}

void TVerticalChecker::writeComparedRows(const VerticalRule& rule, const std::vector<ErrorColumn>& errors)
{
    for (const TRowList::Row& row : rule.conditionRows.rows()) {
        // The "0" of a comparison with zero is no row and has no cells to show.
        if (row.text == zero)
            continue;

        QStringList cells{row.text};
        bool hasFigures = false;
        for (const ErrorColumn& error : errors) {
            // The check has calculated only the right side as a whole, so the figure of each
            // single row is worked out here, for the failing columns alone.
            const Value value = calculator().Calc(key(), cellsFormula(table(), row.text, error.number));
            hasFigures |= !value.isZero();
            cells << value.text();
        }
        // A row that is zero in all the failing columns is left out; a single figure other than
        // zero is enough to show it.
        if (hasFigures)
            WriteProtocolLine({cells, Line::TableRow});
    }
}

void TVerticalChecker::SetupExcelSheet(TXlProtocol& protocol) const
{
    protocol.SetOrientation(PageOrientation::Landscape);
}

} // namespace control
