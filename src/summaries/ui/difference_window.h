#pragma once

#include "maintenance/ui/key_set_window.h"
#include "summaries/difference.h"

#include <array>

class QCheckBox;
class QTabWidget;
class ReportGrid;

namespace summaries {

/// The window "Різниця зводів": shows two key sets of a table and their difference, and saves that under a third.
class TDifTabl : public maintenance::KeySetWindow
{
    Q_OBJECT

public:
    explicit TDifTabl(QWidget* parent = nullptr);
    ~TDifTabl() override;

protected:
    void FormShow() override;
    void FormClose() override;
    void choiceChanged() override;

private:
    void makeActions();
    QWidget* makeGrids();

    /// Its table is empty when none is current.
    DifferenceRequest request() const;
    bool ProcessTable();
    void showTables(const DifferenceRequest& request);
    void hideTables();
    void SaveResult();
    void saveTickedTables();

    Difference m_difference;
    /// What the last calculation was asked for, whether it succeeded or not.
    std::optional<DifferenceRequest> m_asked;
    /// The grids show a difference that may be saved without calculating it anew.
    bool m_readyToSave = false;
    QCheckBox* m_autoRefresh;
    QTabWidget* m_tabs = nullptr;
    std::array<ReportGrid*, 3> m_grids = {};
    QAction* m_cancel = nullptr;
};

} // namespace summaries
