/*
 * Re-checks the table being edited and keeps its errors between calls, so that an edit costs only
 * the rules of one row or cell. InteractiveCheck() starts afresh without a filter; RowFilter() and
 * SetCellFilter() then narrow the inherited check, drop the old errors that it will decide again
 * and let the overridden WriteError() or WriteErrors() add those that remain. Both classes
 * remember whether the last check found figures, because a filter may be used only if the other
 * rows have been checked before.
 */
#include "control/check/live_checkers.h"

#include "control/protocol/protocol.h"

#include <QObject>

#include <algorithm>

namespace control {

namespace {

QString shownRow(TCalculator& calculator, const QString& table, RowCode row)
{
    // A row that the layout does not know is shown by its code.
    const RowLayout& layout = calculator.GetCachedTable(table).facts().layout;
    const auto position = layout.find(row);
    return position ? layout.rows()[*position].shstr1 : row.toString();
}

} // namespace

TInteractiveHorizontalChecker::TInteractiveHorizontalChecker(TCalculator& calculator, TProtocol& protocol)
    : THorizontalChecker(calculator, {})
    , m_protocol(protocol)
{
}

void TInteractiveHorizontalChecker::InteractiveCheck(const ReportKey& key, const QString& table, int facilityType,
                                                     RowCode currentRow)
{
    m_errors.clear();
    // A filter left by an earlier RowFilter() would limit this check to one row. The key and the
    // table must be set before reloadRules(), which reads the rules of the current table.
    m_rowFilter.reset();
    setRequisites(key, facilityType);
    SetTable(table);
    reloadRules();
    checkAndReport(currentRow);
}

void TInteractiveHorizontalChecker::RowFilter(RowCode row)
{
    // The first figure of a table brings all its rules into force.
    m_rowFilter = m_hasData ? std::optional(row) : std::nullopt;
    // WriteError() only adds, so without this a row that still fails would list its conditions
    // twice and keep its old figures, and a corrected row would stay in error.
    m_errors.erase(row);
    checkAndReport(row);
}

int TInteractiveHorizontalChecker::ErrorCount() const
{
    // A row that fails two rules counts as two.
    qsizetype count = 0;
    for (const auto& [row, error] : m_errors)
        count += error.conditions.size();
    return static_cast<int>(count);
}

void TInteractiveHorizontalChecker::WriteError(const Rule& rule, const TLRSolving& sides, Value left, Value right)
{
    // The errors are keyed by row code, so a row without one cannot be recorded and is missing
    // from ErrorCount().
    if (!sides.code)
        return;

    const RowError first{left.text(), right.text(), formatted(difference(left, right)), {}};
    const QString written = rule["USLG"];
    // The shown form depends on nothing but the written text, so the entries stay valid when the
    // table or the key changes.
    auto shown = m_shownConditions.constFind(written);
    if (shown == m_shownConditions.cend()) {
        const TLRExpr condition = TLRExpr::Split(written.toUpper());
        shown = m_shownConditions.insert(written, condition.LExpr + condition.Operator + condition.RExpr);
    }
    // try_emplace() leaves an existing entry as it is: the figures of the first failing rule stay,
    // and later rules add only their conditions.
    m_errors.try_emplace(*sides.code, first).first->second.conditions << *shown;
}

void TInteractiveHorizontalChecker::checkAndReport(RowCode row)
{
    // Rules are not run on a table without figures, so none of its rows is in error.
    m_hasData = CheckTable();
    if (!m_hasData)
        m_errors.clear();

    // The search comes after the check, which may have added or cleared the entry of this row.
    const auto error = m_errors.find(row);
    const ProtocolUpdate update(&m_protocol);
    m_protocol.Clear();
    m_protocol.WriteLn(MsgType::Plain, {QObject::tr("Рядок ") + shownRow(calculator(), table(), row) + ": ",
                                        error == m_errors.end() ? QObject::tr("не має помилок")
                                                                : error->second.conditions.join(u"; ")});
}

TInteractiveVerticalChecker::TInteractiveVerticalChecker(TCalculator& calculator, TProtocol& protocol)
    : TVerticalChecker(calculator, {})
    , m_protocol(protocol)
{
}

void TInteractiveVerticalChecker::InteractiveCheck(const ReportKey& key, const QString& table, int facilityType,
                                                   RowCode currentRow, const QString& currentField)
{
    m_errors.clear();
    m_filtered = false;
    setRequisites(key, facilityType);
    SetTable(table);
    reloadRules();
    checkAndReport(currentRow, currentField);
}

void TInteractiveVerticalChecker::SetCellFilter(RowCode row, const QString& field)
{
    // If the last check found no figures, no rule was run and m_errors is empty, so the whole
    // table has to be checked now.
    m_filtered = m_hasData;
    checkAndReport(row, field);
}

bool TInteractiveVerticalChecker::hasError(RowCode row, const QString& field) const
{
    return std::ranges::any_of(
        m_errors, [&](const CellError& error) { return error.field == field && error.rows.Contains(row); });
}

bool TInteractiveVerticalChecker::AcceptColumn(const VerticalRule& rule, const Column& column)
{
    if (!m_filtered)
        return true;
    // The field carries a letter before the column number: "P3" matches column "3". The row may
    // stand on either side of the rule, as an edit to a summed row can also make the rule fail or
    // hold.
    if (QStringView(m_field).mid(1) != column.number
        || (!rule.leftRows.Contains(m_row) && !rule.conditionRows.Contains(m_row)))
        return false;

    // The old finding of this rule in this column goes before the recalculation; WriteErrors()
    // puts it back if the rule still fails. Findings in other columns are kept.
    std::erase_if(m_errors, [&](const CellError& error) { return error.field == m_field && error.rule == rule.rule; });
    return true;
}

void TInteractiveVerticalChecker::WriteErrors(const VerticalRule& rule, const std::vector<ErrorColumn>& errors)
{
    const QString row = rule.rule["STR"];
    for (const ErrorColumn& error : errors) {
        const QString field = u'P' + error.number;
        // Each failing column is recorded for hasError() and ErrorCount(), but only the current
        // cell is reported, and only when its row is on the left side of the rule.
        m_errors.push_back({rule.rule, rule.leftRows, field});
        if (!rule.leftRows.Contains(m_row) || field != m_field)
            continue;

        m_protocol.WriteLn(MsgType::Plain, {QObject::tr("Рядок %1: Л-значення: %2; П-значення: %3; Різниця: %4")
                                                .arg(row, error.left.text(), error.right.text(),
                                                     numberText(difference(error.left, error.right)))});
        m_protocol.WriteLn(MsgType::Plain,
                           {QObject::tr("Умова: %1%2%3").arg(row, rule.rule["ZNSRAV"], rule.rule["USLV"])});
    }
}

void TInteractiveVerticalChecker::checkAndReport(RowCode row, const QString& field)
{
    // AcceptColumn() and WriteErrors() read the row and the field during CheckTable(), so both
    // must be set first.
    m_row = row;
    m_field = field;

    const ProtocolUpdate update(&m_protocol);
    // WriteErrors() writes to the protocol while the table is being checked, so it is cleared
    // before the check and not after it, as the horizontal checker can do.
    m_protocol.Clear();
    m_hasData = CheckTable();
    if (!m_hasData)
        m_errors.clear();
    // An empty protocol means that no failing rule has the current cell on its left side.
    if (m_protocol.RowCount() == 0)
        m_protocol.WriteLn(MsgType::Plain,
                           {QObject::tr("Рядок %1: не має помилок").arg(shownRow(calculator(), table(), row))});
}

} // namespace control
