#pragma once

#include "control/check/checker.h"
#include "control/rules/token_list.h"

namespace control {

/// Compares one row with a sum of rows, in each listed column of a table.
class TVerticalChecker : public TChecker
{
public:
    TVerticalChecker(TCalculator& calculator, const CheckOptions& options);

    void Check(const Selection& selection, const NetworkPlace& node) override;

protected:
    struct Column
    {
        QString number;
        Formula left;
        Formula right;
    };

    struct VerticalRule
    {
        const Rule& rule;
        /// Mostly one row, but a sum of rows will do.
        TRowList leftRows;
        /// The rows on the right, in upper case and as a list.
        QString condition;
        TRowList conditionRows;
        Comparison comparison;
        std::vector<Column> columns;
    };

    struct ErrorColumn
    {
        QString number;
        Value left;
        Value right;
    };

    virtual bool AcceptColumn(const VerticalRule&, const Column&) { return true; }
    virtual void WriteErrors(const VerticalRule& rule, const std::vector<ErrorColumn>& errors);

private:
    RuleCheck prepareRule(const Rule& rule, const TableFacts& table) override;
    bool needsData() const override { return true; }
    int GetProtocolWidth() const override { return 78; }
    void SetupExcelSheet(TXlProtocol& protocol) const override;

    void checkRule(const VerticalRule& rule);
    void writeTitle(const VerticalRule& rule);
    void writeComparedRows(const VerticalRule& rule, const std::vector<ErrorColumn>& errors);

    QString m_lastErrTable;
};

} // namespace control
