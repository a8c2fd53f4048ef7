#pragma once

#include "control/check/horizontal_checker.h"
#include "control/check/vertical_checker.h"

#include <QHash>

#include <map>

namespace control {

// The checks of the table that is being edited. InteractiveCheck() reads its rules anew, parses them again only when
// they have changed, and checks all of it; have the calculator forgetRows() first when the figures may have changed,
// once for both checkers when they share it. After an edit, tell the calculator (refreshRow) and re-check the row or
// cell. Each call replaces the contents of the protocol by a report on the row or cell that it was given.

class TInteractiveHorizontalChecker : public THorizontalChecker
{
public:
    /// What a failing row shows in the grid: the figures of the first rule that it fails.
    struct RowError
    {
        QString lpart;
        QString rpart;
        QString dif;
        /// Of all the rules that it fails.
        QStringList conditions;
    };

    TInteractiveHorizontalChecker(TCalculator& calculator, TProtocol& protocol);

    void InteractiveCheck(const ReportKey& key, const QString& table, int facilityType, RowCode currentRow);
    /// Re-checks one row of that table.
    void RowFilter(RowCode row);

    /// The failing pairs of a row and a rule.
    int ErrorCount() const;
    const std::map<RowCode, RowError>& errors() const { return m_errors; }

private:
    bool AcceptRow(const TLRSolving& sides) const override { return !m_rowFilter || sides.code == m_rowFilter; }
    void WriteError(const Rule& rule, const TLRSolving& sides, Value left, Value right) override;
    void checkAndReport(RowCode row);

    TProtocol& m_protocol;
    std::optional<RowCode> m_rowFilter;
    bool m_hasData = false;
    std::map<RowCode, RowError> m_errors;
    /// Each rule's condition as a failing row shows it, by the rule's text.
    QHash<QString, QString> m_shownConditions;
};

class TInteractiveVerticalChecker : public TVerticalChecker
{
public:
    TInteractiveVerticalChecker(TCalculator& calculator, TProtocol& protocol);

    /// A column is given by its field name, such as "P3".
    void InteractiveCheck(const ReportKey& key, const QString& table, int facilityType, RowCode currentRow,
                          const QString& currentField);
    /// Re-checks, in the column of a cell of that table, the rules that involve its row.
    void SetCellFilter(RowCode row, const QString& field);

    /// The failing pairs of a column and a rule.
    int ErrorCount() const { return static_cast<int>(m_errors.size()); }
    /// Whether the cell is the left side of a failing rule.
    bool hasError(RowCode row, const QString& field) const;

private:
    struct CellError
    {
        Rule rule;
        TRowList rows;
        QString field;
    };

    bool AcceptColumn(const VerticalRule& rule, const Column& column) override;
    void WriteErrors(const VerticalRule& rule, const std::vector<ErrorColumn>& errors) override;
    void checkAndReport(RowCode row, const QString& field);

    TProtocol& m_protocol;
    bool m_filtered = false;
    bool m_hasData = false;
    RowCode m_row;
    QString m_field;
    std::vector<CellError> m_errors;
};

} // namespace control
