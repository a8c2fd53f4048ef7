#pragma once

#include "core/report/report_key.h"
#include "core/ui/grid/report_grid.h"

class SelectionPanel;

namespace exchange {

/// The page "Перегляд таблиці": the figures of the current table, section and node. It reads only while it shows.
class TableViewPage : public ReportGrid
{
    Q_OBJECT

public:
    explicit TableViewPage(SelectionPanel& panel, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowSelectedTable();
    std::optional<int> currentSection(const QString& form) const;

    SelectionPanel& m_panel;
};

} // namespace exchange
