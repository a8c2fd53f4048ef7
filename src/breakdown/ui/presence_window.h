#pragma once

#include "core/ui/modal_window.h"

#include <vector>

class Grid;
class MemTable;
class QLineEdit;
class SelectionPanel;

namespace breakdown {

/// The window "Контроль наявності інформації": for the ticked tables, the years of a list, the ticked sections and
/// network nodes, whether each node's own rows are stored and which rows they are, one line each, in a grid that
/// sorts and filters and goes to the printer or a workbook. It only reads.
class TControlDataTables : public TfrmModal
{
    Q_OBJECT

public:
    explicit TControlDataTables(QWidget* parent = nullptr);
    ~TControlDataTables() override;

    /// Forms the report; false when a choice was missing and nothing ran.
    bool form();

    SelectionPanel& selection() const { return *m_selection; }
    QLineEdit& yearsEdit() const { return *m_years; }
    const MemTable& lines() const { return *m_lines; }

private:
    void setUpGrid();
    QStringList headings() const;
    void toWorkbook();

    SelectionPanel* m_selection;
    QLineEdit* m_years;
    MemTable* m_lines;
    Grid* m_grid;
    QAction* m_cancel = nullptr;
    std::vector<int> m_formedYears;
};

} // namespace breakdown
