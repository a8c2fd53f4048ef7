/*
 * Calculates formulas over the stored rows of tables and reports faults to up to two protocols. A
 * formula is parsed once and keeps the result, marked with the generation of the calculator that
 * parsed it; evaluation then takes each term as a constant or as a reference to rows. Simple
 * references to one row take a shorter path. ClearCache changes the generation, so formulas held
 * by callers are parsed again before their next use. Expressions with operands from the caller
 * have a separate cache.
 */
#include "control/formula/calculator.h"

#include "control/formula/formula_parser.h"
#include "control/protocol/protocol.h"

#include <QObject>
#include <QScopedValueRollback>

#include <algorithm>

namespace control {

namespace {

/// Tells one state of one calculator's cache from every other.
quint64 nextGeneration()
{
    // Shared by all calculators, so a formula that passes from one to another is parsed again.
    static quint64 last = 0;
    return ++last;
}

QString withOperands(const QString& expression, std::span<const Value> operands)
{
    QString text;
    for (const QChar c : expression) {
        // Marks are filled from left to right. When the operands run out the mark itself stays in
        // the text, which shows where one is missing.
        if (c == Expression::operand && !operands.empty()) {
            text += operands.front().text();
            operands = operands.subspan(1);
        } else {
            text += c;
        }
    }
    return text.toUpper();
}

/// In a table that is filled throughout, a row lies where the layout has it.
const DataRow* findRowNear(const DataRows& rows, RowCode code, size_t guess)
{
    // The guess counts only for the first row of a run with equal codes. With codes 10, 20, 20 a
    // guess of 2 is refused and the search decides.
    const bool hit = guess < rows.size() && rows[guess].code == code && (guess == 0 || rows[guess - 1].code != code);
    return hit ? &rows[guess] : findRow(rows, code);
}

/// The texts of the stored rows of an item, joined by "+".
QString rowItemText(const RowItem& item, const DataRows& rows, bool parentheses)
{
    QStringList texts;
    for (const RowCode code : item.rows) {
        const DataRow* row = findRow(rows, code);
        if (row && item.columns->error.isEmpty())
            texts << item.columns->text(*row, parentheses);
    }
    // Parentheses depend on the rows the item lists, not on those found: 5 and 7 give "(5+7)", and
    // if only the first is stored, "(5)". With no stored row the text is "0".
    const QString text = texts.isEmpty() ? QStringLiteral("0") : texts.join(u'+');
    return parentheses && item.rows.size() > 1 ? u'(' + text + u')' : text;
}

QString rowListText(const Sequence<RowItem>& list, const DataRows& rows)
{
    QString text = list.items.empty() ? QStringLiteral("0") : QString();
    for (size_t i = 0; i < list.items.size(); ++i)
        text += list.operators[i] + rowItemText(list.items[i], rows, true);
    return list.items.size() > 1 ? u'(' + text + u')' : text;
}

} // namespace

TArithmeticCalculator::TArithmeticCalculator(TProtocol* primary, TProtocol* secondary)
    : PrimaryProtocol(primary)
    , SecondaryProtocol(secondary)
{
}

Value TArithmeticCalculator::CalcPostfix(const QString& Expr, std::span<const Value> operands)
{
    constexpr qsizetype mostKept = 10000;
    auto known = m_expressions.constFind(Expr);
    if (known == m_expressions.cend()) {
        // Emptied as a whole when full, so that texts built at run time cannot make the cache grow
        // without end.
        if (m_expressions.size() >= mostKept)
            m_expressions.clear();
        known = m_expressions.insert(Expr, Expression(Expr.toUpper()));
    }

    bool invalid = false;
    // An index past the operands marks the result invalid and yields an empty value instead of
    // reading beyond the span.
    const auto operandAt = [&](size_t index) {
        invalid |= index >= operands.size();
        return index < operands.size() ? operands[index] : Value();
    };
    const Value result = known->evaluate(operandAt, invalid);
    // The fault is reported, but the result is still returned.
    if (invalid)
        Report(invalidNumberMessage(withOperands(Expr, operands), 0));
    return result;
}

void TArithmeticCalculator::Report(const QString& text)
{
    for (TProtocol* protocol : {PrimaryProtocol, SecondaryProtocol}) {
        if (protocol)
            protocol->Write(MsgType::Error, text);
    }
}

// Only stores the text; TCalculator::parsed does the parsing at first use.
Formula::Formula(QString text, QString currentRow, FormulaPlace place)
    : m_text(std::move(text))
    , m_currentRow(std::move(currentRow))
    , m_place(std::move(place))
{
}

TCalculator::TCalculator(Transaction& transaction, Mode mode, TProtocol* primary, TProtocol* secondary)
    : TArithmeticCalculator(primary, secondary)
    , m_transaction(transaction)
    , m_mode(mode)
    , m_tables(transaction)
    , m_generation(nextGeneration())
{
    if (mode == Mode::WholeSections)
        m_tables.readSectionsInKeyOrder();
}

void TCalculator::readWholeSections()
{
    m_mode = Mode::WholeSections;
    m_tables.readSectionsInKeyOrder();
}

Value TCalculator::Calc(const ReportKey& key, const Formula& formula)
{
    // Must come first, since it sets or clears formula.m_row, which is read just below.
    const ParsedFormula& program = parsed(formula);
    // What the general way below comes to for such a formula, without its steps; a fault takes the general way, which
    // reports it.
    if (const auto& reference = formula.m_row; reference && !SyntaxCheck()) {
        const DataRow* row = findRowNear(rowsOf(reference->source, key), reference->code, reference->position);
        if (!row)
            return {};
        // A column of -1 means that the columns form an expression, which has to be evaluated.
        if (reference->column >= 0)
            return Value(row->values[reference->column]);
        bool invalid = false;
        const Value value = reference->columns->value(*row, invalid);
        if (!invalid)
            return value;
    }

    // Lets Report name the cell being calculated, and restores the former place on every way out.
    const QScopedValueRollback place(m_place, &formula.m_place);
    for (const QString& error : program.errors)
        Report(error);

    // A syntax check ends before any data row is read.
    if (SyntaxCheck()) {
        reportColumnErrors(program);
        return {};
    }

    bool invalid = false;
    const auto termValue = [&](int index) {
        const Term& term = program.terms.items[index];
        if (term.source.table)
            return referenceValue(term, key, invalid);
        return term.constant.evaluate([](int) { return Value(); }, invalid);
    };
    const Value result = program.terms.expression.evaluate(termValue, invalid);
    // The message shows the figures in place of the references; the text is built only now because
    // it looks up the rows again.
    if (invalid)
        Report(invalidNumberMessage(substitutedText(program, key), 0));
    return result;
}

Value TCalculator::Calc(const ReportKey& key, const QString& WholeExpr)
{
    // The formula is created only for a text not seen before, so repeated calls reuse its parse
    // until ClearCache.
    return Calc(key, m_formulas.try_emplace(WholeExpr, WholeExpr).first->second);
}

// Gives the figures behind the last row item of the last term that refers to rows, without outer
// parentheses: 5 and 7 give "5+7". A formula without rows gives "0".
QString TCalculator::CExprSolving(const ReportKey& key, const Formula& formula)
{
    const auto& terms = parsed(formula).terms.items;
    const auto last =
        std::find_if(terms.rbegin(), terms.rend(), [](const Term& term) { return !term.rows.items.empty(); });
    if (last == terms.rend())
        return QStringLiteral("0");
    return rowItemText(last->rows.items.back(), rowsOf(last->source, key), false);
}

bool TCalculator::HasData(const ReportKey& key, const QString& WholeExpr)
{
    auto tables = m_formulaTables.constFind(WholeExpr);
    if (tables == m_formulaTables.cend())
        tables = m_formulaTables.insert(WholeExpr, parseFormulaTables(WholeExpr, m_tables));

    for (const QString& error : tables->errors)
        Report(error);
    // One row in any source is enough, and the search stops there. Nothing is calculated.
    return std::ranges::any_of(tables->sources,
                               [&](const TableSource& source) { return !rowsOf(source, key).empty(); });
}

void TCalculator::ClearCache()
{
    // Formulas held by callers cannot be reached from here; the new number makes parsed() replace
    // their old parse, which refers to the tables cleared below.
    m_generation = nextGeneration();
    m_formulas.clear();
    m_formulaTables.clear();
    m_columnExpressions.clear();
    m_tables.Clear();
}

void TCalculator::Report(const QString& text)
{
    QString message = text;
    // The cell is named only when both its row and column are known, whereas the form and rate
    // need just the rate.
    if (m_place && !m_place->CellRow.isEmpty() && !m_place->CellCol.isEmpty())
        message.prepend(QObject::tr("Рядок %1 графа %2. ").arg(m_place->CellRow, m_place->CellCol));
    if (m_place && !m_place->Rate.isEmpty())
        message.append(QObject::tr(" Форма %1, показник %2.").arg(m_place->Form, m_place->Rate));
    TArithmeticCalculator::Report(message);
}

const ParsedFormula& TCalculator::parsed(const Formula& formula)
{
    if (formula.m_generation != m_generation) {
        auto program = std::make_shared<ParsedFormula>(parseFormula(formula.m_text, formula.m_currentRow, m_tables));
        for (Term& term : program->terms.items) {
            for (RowItem& item : term.rows.items)
                item.columns = shared(std::move(item.columns));
        }
        program->singleRow = isSingleRow(*program);
        // Cleared first, so that a formula that no longer has a single row does not keep the old
        // shortcut.
        formula.m_row.reset();
        if (program->singleRow) {
            const Term& term = program->terms.items.front();
            const RowItem& item = term.rows.items.front();
            const auto& columns = item.columns->columns;
            // One column without any operation can be read straight from the row.
            const bool oneColumn =
                columns.items.size() == 1 && columns.items.front().size() == 1 && columns.expression.isFirstOperand();
            // The plain pointer to the columns stays valid because the program that owns them is
            // kept in m_parsed.
            formula.m_row = {term.source, item.rows.front(), item.position, item.columns.get(),
                             oneColumn ? columns.items.front().front() : -1};
        }
        formula.m_parsed = std::move(program);
        // Set last, so a parse that throws is tried again at the next use.
        formula.m_generation = m_generation;
    }
    return *formula.m_parsed;
}

std::shared_ptr<const ColumnExpression> TCalculator::shared(std::shared_ptr<const ColumnExpression> columns)
{
    // Faulty columns are not shared: the key holds only positions and operators, so the error text
    // would be lost or passed to others.
    if (!columns || !columns->error.isEmpty())
        return columns;

    // The operators make the expression.
    QString key;
    // Columns 3 and 4, then minus column 5, give "(3 4 )-(5 )" when the first operator is empty.
    // The space keeps 1 and 2 apart from 12.
    for (size_t item = 0; item < columns->columns.items.size(); ++item) {
        key += columns->columns.operators[item] + u'(';
        for (const int position : columns->columns.items[item])
            key += QString::number(position) + u' ';
        key += u')';
    }
    auto& known = m_columnExpressions[key];
    if (!known)
        known = std::move(columns);
    return known;
}

const DataRows& TCalculator::rowsOf(const TableSource& source, const ReportKey& key)
{
    return source.table->rows(source.keyFor(key));
}

Value TCalculator::referenceValue(const Term& term, const ReportKey& key, bool& invalid)
{
    const DataRows& rows = rowsOf(term.source, key);
    const QString* error = nullptr;

    const auto itemValue = [&](int index) {
        const RowItem& item = term.rows.items[index];
        // Being optional, it tells "no row stored", which gives an empty value, from a sum of 0.
        std::optional<Value> sum;
        size_t position = item.position;
        for (const RowCode code : item.rows) {
            // The position advances for missing rows too, so that the guess keeps step with the
            // layout.
            const DataRow* row = findRowNear(rows, code, position++);
            if (!row)
                continue;
            // Only the first error is kept, and one is met only where a row is stored.
            if (!error && !item.columns->error.isEmpty())
                error = &item.columns->error;

            const Value value = item.columns->value(*row, invalid);
            // A single row may hold text and passes unchanged; adding a further row needs numbers
            // on both sides. Sums are rounded at each step, so 0.1 and 0.2 give 0.3, not
            // 0.30000000000000004.
            invalid |= sum && !(sum->isNumber() && value.isNumber());
            sum = sum ? Value(roundTo15Digits(sum->number() + value.number())) : value;
        }
        return sum.value_or(Value());
    };
    const Value result = term.rows.expression.evaluate(itemValue, invalid);

    if (!error)
        return result;
    Report(*error);
    // A fault in the columns discards whatever was calculated.
    return {};
}

void TCalculator::reportColumnErrors(const ParsedFormula& formula)
{
    for (const Term& term : formula.terms.items) {
        const auto& items = term.rows.items;
        // Reports at most one fault per term. A syntax check needs this walk because it never
        // reaches referenceValue, which finds such faults only in stored rows.
        const auto faulty =
            std::ranges::find_if(items, [](const RowItem& item) { return !item.columns->error.isEmpty(); });
        if (faulty != items.end())
            Report(faulty->columns->error);
    }
}

QString TCalculator::substitutedText(const ParsedFormula& formula, const ReportKey& key)
{
    QString text;
    for (size_t i = 0; i < formula.terms.items.size(); ++i) {
        const Term& term = formula.terms.items[i];
        text += formula.terms.operators[i];
        // References become figures and constants stay as written: a row holding 5, less the
        // constant 3, reads "5-3".
        text += term.source.table ? rowListText(term.rows, rowsOf(term.source, key)) : term.number;
    }
    return text;
}

void TCheckCalculator::Report(const QString& text)
{
    // Writes the text unchanged as the only cell of a line, without naming the place.
    for (TProtocol* protocol : {PrimaryProtocol, SecondaryProtocol}) {
        if (protocol)
            protocol->WriteLn(MsgType::Error, {text});
    }
}

} // namespace control
