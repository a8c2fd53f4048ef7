#pragma once

#include "control/check/checker.h"

#include <optional>

namespace control {

/// A condition cut at its first run of "<", ">", "=" and "#".
struct TLRExpr
{
    QString LExpr;
    QString Operator;
    QString RExpr;

    static TLRExpr Split(const QString& condition);
};

/// Compares the columns within each listed row of a table.
class THorizontalChecker : public TChecker
{
public:
    THorizontalChecker(TCalculator& calculator, const CheckOptions& options);

protected:
    /// The two sides of a condition for one row. A side without "P" has no formula and is 0.
    struct TLRSolving
    {
        QString row;
        std::optional<RowCode> code;
        Formula left;
        Formula right;
    };

    virtual bool AcceptRow(const TLRSolving&) const { return true; }
    virtual void WriteError(const Rule& rule, const TLRSolving& sides, Value left, Value right);

private:
    RuleCheck prepareRule(const Rule& rule, const TableFacts& table) override;
    bool needsData() const override { return true; }
    void BeginTableCheck() override { m_tableChanged = true; }
    QStringList columnTitles() const override;
    void SetupExcelSheet(TXlProtocol& protocol) const override;

    QString workedText(const Formula& side, Value result);

    bool m_tableChanged = false;
};

} // namespace control
