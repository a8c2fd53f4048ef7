#pragma once

#include "report_frame/ui/report_frame.h"
#include "summaries/previous_summary.h"
#include "summaries/ui/previous_summary_actions.h"

class QComboBox;
class Workbook;

namespace summaries {

/// The window "Зведені таблиці (попередня версія)": sums the tables of a form over the years, the sections or the
/// network elements chosen at the consolidation level, shows them, writes them to a workbook and, on request, stores
/// them under the codes of its page "Реквізити зводу".
class TSummaryTables : public report_frame::TReportFrame
{
    Q_OBJECT

public:
    explicit TSummaryTables(QWidget* parent = nullptr);

    using Forming = SummaryForming;
    /// What the forming actions do; false when a check stopped it before anything ran.
    bool form(Forming forming);

protected:
    void printResult() override;

private:
    QWidget* makeRequisitesPage();
    void fillRequisites();
    bool CheckRequisites();
    std::optional<SummaryTarget> target() const;

    SummaryScope scope(const std::vector<int>& years) const;
    QStringList headerFor(const report_frame::FrameTable& table, const std::vector<int>& years) const;
    std::vector<std::pair<QString, QStringList>> labelledLines() const;
    /// Forms one table; false when it could not be formed. Saving goes through `saving` when it is given.
    bool formTable(const report_frame::FrameTable& table, const std::vector<int>& years, SummarySaving* saving,
                   bool& cancelled);
    SummarySaving makeSaving();
    void report(LineKind kind, const QString& text, const QString& detail, bool protocolOnly);
    void formList(Forming forming, const std::vector<int>& years);

    QComboBox* m_yearRequisite = nullptr;
    QComboBox* m_sectionRequisite = nullptr;
    std::array<QComboBox*, 4> m_placeRequisites = {};
    QString m_requisiteYears;
    std::vector<int> m_formedYears;
    FormingActions m_forming = {};
};

} // namespace summaries
