#pragma once

#include "control/editor/rule_listing.h"

#include <QWidget>

class Grid;
class SqlTable;

namespace control {

/// "Потабличний друк": the rules of some tables, in one read-only grid for each kind. Each grid shows at least three
/// rules; where the page is lower than that, it scrolls.
class PerTablePage : public QWidget
{
    Q_OBJECT

public:
    explicit PerTablePage(QWidget* parent = nullptr);

    /// Reads the rules again and lists those of the tables, by the filter options. A failure is shown.
    void showRulesOf(const QStringList& tables);

    /// In the order of RuleKind.
    const std::vector<Grid*>& grids() const { return m_grids; }
    RuleLists lists() const;
    /// Previews the grid with the focus, or else the first that has rules.
    void preview();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<Grid*> m_grids;
    std::vector<SqlTable*> m_rules;
};

} // namespace control
