#pragma once

#include "control/formula/expression.h"
#include "control/formula/parsed_formula.h"
#include "control/formula/value.h"
#include "core/report/table_cache.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

namespace control {

class TProtocol;

/// Evaluates plain expressions of numbers and operators. Faults never throw: they are reported to
/// the protocols, which the caller owns and may leave null, and the faulty part counts as 0.
class TArithmeticCalculator
{
public:
    explicit TArithmeticCalculator(TProtocol* primary = nullptr, TProtocol* secondary = nullptr);
    virtual ~TArithmeticCalculator() = default;
    Q_DISABLE_COPY_MOVE(TArithmeticCalculator)

    /// Each `Expression::operand` in the text stands for the next of `operands`. A text is parsed
    /// only the first time.
    Value CalcPostfix(const QString& Expr, std::span<const Value> operands = {});

    virtual void Report(const QString& text);

    TProtocol* PrimaryProtocol = nullptr;
    TProtocol* SecondaryProtocol = nullptr;

private:
    QHash<QString, Expression> m_expressions;
};

/// Where an indicator formula is used; quoted in its messages.
struct FormulaPlace
{
    QString Form;
    QString Rate;
    QString CellRow;
    QString CellCol;
};

/// A formula that is evaluated for many keys. It is parsed at its first evaluation, and again only
/// when the calculator's cache was cleared or another calculator is used.
class Formula
{
public:
    Formula() = default;
    /// "I" in the text stands for `currentRow`, a row code in displayed or stored form.
    explicit Formula(QString text, QString currentRow = {}, FormulaPlace place = {});

    const QString& text() const { return m_text; }

private:
    friend class TCalculator;

    /// What a formula that is one row's column expression needs of its parse, kept with the formula: a check goes over
    /// thousands of them for each facility, and reaching into each parse would cost more than the figures.
    struct RowReference
    {
        TableSource source;
        RowCode code;
        size_t position = 0;
        const ColumnExpression* columns = nullptr;
        /// The one value column that the column expression is, or -1.
        int column = -1;
    };

    QString m_text;
    QString m_currentRow;
    FormulaPlace m_place;
    mutable std::shared_ptr<const ParsedFormula> m_parsed;
    mutable std::optional<RowReference> m_row;
    mutable quint64 m_generation = 0;
};

/// Evaluates formulas over report tables (docs/formula-language.md), reading them through a table
/// cache of its own. Only database errors are thrown.
class TCalculator : public TArithmeticCalculator
{
public:
    enum class Mode {
        /// Rows are fetched for the key in hand: for work on a few nodes.
        PreFilter,
        /// A table is read with one select for each year and section, in key order, as keys are asked for in
        /// ascending order: for work on the whole network, which forgets each node's rows when it is done.
        WholeSections,
        /// No figures are read; every fault of a formula is reported and its value is 0.
        SyntaxCheck,
    };

    /// The transaction must outlive the calculator.
    explicit TCalculator(Transaction& transaction, Mode mode = Mode::PreFilter, TProtocol* primary = nullptr,
                         TProtocol* secondary = nullptr);

    Value Calc(const ReportKey& key, const Formula& formula);
    /// The same for a text, which is looked up among those parsed before.
    Value Calc(const ReportKey& key, const QString& WholeExpr);

    /// The last column expression of a formula with its figures written in, such as "5+7"; "0" when
    /// its rows are not stored.
    QString CExprSolving(const ReportKey& key, const Formula& formula);

    /// Whether some table that the formula names has rows for the key.
    bool HasData(const ReportKey& key, const QString& WholeExpr);

    bool SyntaxCheck() const { return m_mode == Mode::SyntaxCheck; }
    /// Goes over to Mode::WholeSections, for a run that turns out to read many keys of each section, and starts each
    /// section anew for a pass over its keys.
    void readWholeSections();
    Transaction& transaction() const { return m_transaction; }

    /// Valid until ClearCache().
    TCachedTable& GetCachedTable(const QString& table) { return m_tables.GetCachedTable(table); }
    /// To be called when a row was edited; the other rows and the parsed formulas stay.
    void refreshRow(const QString& table, const ReportKey& key, RowCode row) { m_tables.refreshRow(table, key, row); }
    /// The same for a row whose stored figures are known.
    void putRow(const QString& table, const ReportKey& key, const DataRow& row) { m_tables.putRow(table, key, row); }
    /// Drops all figures and keeps the parsed formulas: to be called after each facility.
    void forgetRows() { m_tables.forgetRows(); }
    /// Drops everything, as a change of the directories or of a table's structure requires.
    void ClearCache();

    /// Adds the place of the formula that is being evaluated.
    void Report(const QString& text) override;

private:
    const ParsedFormula& parsed(const Formula& formula);
    std::shared_ptr<const ColumnExpression> shared(std::shared_ptr<const ColumnExpression> columns);
    const DataRows& rowsOf(const TableSource& source, const ReportKey& key);
    Value referenceValue(const Term& term, const ReportKey& key, bool& invalid);
    void reportColumnErrors(const ParsedFormula& formula);
    QString substitutedText(const ParsedFormula& formula, const ReportKey& key);

    Transaction& m_transaction;
    Mode m_mode;
    TTableCache m_tables;
    quint64 m_generation;
    std::unordered_map<QString, Formula> m_formulas;
    QHash<QString, FormulaTables> m_formulaTables;
    /// One of each faultless column expression, by its operators and positions, shared by all the formulas that have
    /// it: the formulas of a rule for each of its rows then evaluate one expression that stays at hand.
    QHash<QString, std::shared_ptr<const ColumnExpression>> m_columnExpressions;
    const FormulaPlace* m_place = nullptr;
};

/// The calculator of the checks: it writes each message as a line of its own.
class TCheckCalculator : public TCalculator
{
public:
    using TCalculator::TCalculator;

    void Report(const QString& text) override;
};

} // namespace control
