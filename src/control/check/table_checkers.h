#pragma once

#include "control/check/checker.h"

#include <QSet>

namespace control {

/// Compares cells of a rule's table with a formula that may name any tables.
class TMultipleTableChecker : public TChecker
{
protected:
    TMultipleTableChecker(RuleKind kind, TCalculator& calculator, const CheckOptions& options);

    RuleCheck prepareRule(const Rule& rule, const TableFacts& table) override;

private:
    void WriteFormName(const SelectedForm&) override {}
    QStringList columnTitles() const override;

    void reportOperator(const QString& operation);
    void WriteError(const Rule& rule, Value left, Value right);
};

class TTableBetweenChecker : public TMultipleTableChecker
{
public:
    TTableBetweenChecker(TCalculator& calculator, const CheckOptions& options);

private:
    void SetupExcelSheet(TXlProtocol& protocol) const override;
};

/// A rule between forms is met from every table that it names. So it is run once for each section,
/// and the findings are held back to be written in the order of sections and tables.
class TFormBetweenChecker : public TMultipleTableChecker
{
public:
    TFormBetweenChecker(TCalculator& calculator, const CheckOptions& options);

    void Check(const Selection& selection, const NetworkPlace& node) override;

private:
    struct TProtocolData
    {
        int section = 0;
        /// Empty for the heading of the section, which so comes first.
        QString table;
        Line line;
    };

    RuleCheck prepareRule(const Rule& rule, const TableFacts& table) override;
    void WriteProtocolLine(const Line& line) override;
    void WriteColumnHeader() override;
    void WriteCutHeader(const Section& section) override;
    void WriteTableNoErrors() override {}
    void WriteFooter() override;
    QString GetCheckTypeNameGenitive() const override;
    void SetupExcelSheet(TXlProtocol& protocol) const override;

    QSet<QString> m_chosenForms;
    QSet<std::pair<int, QString>> m_processedRules;
    QSet<int> m_writtenSections;
    bool m_headerWritten = false;
    bool m_holdsBack = false;
    QString m_currentTable;
    std::vector<TProtocolData> m_heldLines;
    QStringList m_formulaErrors;
};

} // namespace control
