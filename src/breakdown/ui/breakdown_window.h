#pragma once

#include "breakdown/breakdown.h"
#include "report_frame/ui/report_frame.h"

namespace breakdown {

/// The window "Розроблювальні таблиці": lays the tables of a form out by the elements of a data level under the
/// elements chosen at the consolidation level, with subtotals for the levels ticked under "Підсумки", and shows them,
/// previews them or writes them to a workbook, a sheet for each table. It only reads.
class TRTables : public report_frame::TReportFrame
{
    Q_OBJECT

public:
    explicit TRTables(QWidget* parent = nullptr);

    enum class Forming { Screen, File };
    /// What the forming actions do; false when a check stopped it before anything ran.
    bool form(Forming forming);

protected:
    void printResult() override;

private:
    BreakdownChoice choice(const std::vector<int>& years) const;
    /// Forms one table into the grid; false when it could not be formed or the run was cancelled.
    bool formTable(const report_frame::FrameTable& table, const BreakdownChoice& choice,
                   const std::vector<BreakdownNode>& elements, RunControl& control);
    std::vector<std::pair<QString, QStringList>> labelledLines(const BreakdownChoice& choice) const;
    void formList(const std::vector<int>& years);

    QAction* m_screen = nullptr;
    QAction* m_file = nullptr;
    std::optional<BreakdownChoice> m_formed;
};

} // namespace breakdown
