#pragma once

#include "control/check/live_checkers.h"
#include "control/formula/calculator.h"
#include "control/protocol/protocol.h"

#include <QStringList>

namespace entry {

/// The horizontal and the vertical check of the table that is being edited, and what they have found. They read on the
/// given transaction, and so see its unsaved figures. Database errors are thrown.
class LiveChecks
{
public:
    using RowError = control::TInteractiveHorizontalChecker::RowError;

    /// The field is empty for a cell outside the value columns.
    struct Cell
    {
        RowCode row;
        QString field;
    };

    struct Findings
    {
        int errorCount = 0;
        /// On the row or the cell that was checked last.
        QStringList report;
    };

    explicit LiveChecks(Transaction& transaction);

    /// Takes effect with the next checkTable().
    void choose(bool horizontal, bool vertical);

    /// Reads the figures and the rules anew and checks the whole table.
    void checkTable(const QString& table, const ReportKey& key, int nodeType, const Cell& cursor);
    /// Until the next checkTable() nothing is checked and nothing is in error.
    void stop();
    /// Stops, and forgets what the directories said.
    void ClearCache();

    /// Reads the cell's row again, unless its stored figures are given, and re-checks the rules that it takes part in.
    void cellEdited(const Cell& cell, const std::optional<std::vector<double>>& storedFigures = {});
    /// Brings the reports to the cell, without asking the database. The horizontal report of the row that it already
    /// tells of stays as it is, since nothing has changed since.
    void recheck(const Cell& cell);

    /// Null for a row that fails no horizontal rule.
    const RowError* rowError(RowCode row) const;
    bool hasCellError(const Cell& cell) const;
    Findings horizontal() const { return m_horizontal.findings(); }
    Findings vertical() const { return m_vertical.findings(); }

private:
    template <class Checker>
    struct Check
    {
        explicit Check(control::TCalculator& calculator)
            : checker(calculator, protocol)
        {
        }

        Findings findings() const { return running ? Findings{checker.ErrorCount(), report} : Findings(); }

        QStringList report;
        control::TSlProtocol protocol{report};
        Checker checker;
        bool chosen = false;
        bool running = false;
    };

    /// The checker, with the faults of formulas going into its own report.
    template <class Checker>
    Checker& use(Check<Checker>& check)
    {
        m_calculator.PrimaryProtocol = &check.protocol;
        return check.checker;
    }

    /// One for both checks, so that an edited row is read once.
    control::TCheckCalculator m_calculator;
    Check<control::TInteractiveHorizontalChecker> m_horizontal;
    Check<control::TInteractiveVerticalChecker> m_vertical;
    QString m_table;
    ReportKey m_key;
    /// The row whose horizontal report is up to date with the figures.
    std::optional<RowCode> m_reportedRow;
};

} // namespace entry
