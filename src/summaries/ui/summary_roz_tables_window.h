#pragma once

#include "report_frame/ui/report_frame.h"
#include "summaries/section_summary.h"
#include "summaries/ui/previous_summary_actions.h"

class QComboBox;
class Workbook;

namespace summaries {

/// The window "Звід по розрізу (попередня версія)": sums several sections of the tables of a form into a destination
/// section, for the whole network or for chosen regions, groups, territories or facilities and, on request, for
/// every component of chosen lower levels; shows one element, writes to a workbook, or saves.
class TSummaryRozTables : public report_frame::TReportFrame
{
    Q_OBJECT

public:
    explicit TSummaryRozTables(QWidget* parent = nullptr);

    using Forming = SummaryForming;
    /// False when a check stopped it before anything ran.
    bool form(Forming forming);

protected:
    void printResult() override;
    bool sortsNetworkTree() const override;

private:
    void fillDestinations();
    void followLevel();
    RozSummaryRequest request(bool saving) const;
    std::optional<RozElement> selectedElement() const;
    /// "9 = сумі розрізів 1, 2, 3".
    QString sectionCaption() const;
    std::vector<std::pair<QString, QStringList>> labelledLines(const RozElement& element) const;
    QStringList headerFor(const report_frame::FrameTable& table, const RozElement& element) const;
    SummarySaving makeSaving();
    void report(LineKind kind, const QString& text, const QString& detail);
    /// Shows one element of one table; false when it failed.
    bool showElement(const report_frame::FrameTable& table, const RozElement& element);
    void saveTable(const report_frame::FrameTable& table, SummarySaving& saving, RunControl& control, bool& cancelled);

    QAction* m_saveForSummary = nullptr;
    QAction* m_saveForComponents = nullptr;
    QAction* m_sortChangesTree = nullptr;
    std::array<QAction*, 4> m_components = {};
    QWidget* m_componentsPage = nullptr;
    QComboBox* m_destination = nullptr;
    QWidget* m_destinationRow = nullptr;
    FormingActions m_forming = {};
};

} // namespace summaries
