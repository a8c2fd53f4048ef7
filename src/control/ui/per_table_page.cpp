#include "control/ui/per_table_page.h"

#include "control/editor/rule_directory.h"
#include "control/editor/rule_scope.h"
#include "core/database/connection.h"
#include "core/database/datasets.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/grid/grid.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace control {

PerTablePage::PerTablePage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(1);
    for (const RuleKind kind : allRuleKinds) {
        const directories::Directory directory = perTableDirectory(kind);
        SqlTable* rules = m_rules.emplace_back(new SqlTable(GetReadTransaction(), directory.select, this));
        Grid* grid = m_grids.emplace_back(new Grid);
        grid->setObjectName(describe(kind).gridPrefix + "_f_grid");
        grid->setColumns(directory.columns);
        grid->setTable(rules);
        // Five grids must not make the window taller than a small screen.
        grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

        layout->addWidget(new QLabel(describe(kind).title()), 0, Qt::AlignHCenter);
        layout->addWidget(grid, 1);
    }
}

void PerTablePage::showRulesOf(const QStringList& tables)
{
    for (const RuleKind kind : allRuleKinds) {
        SqlTable& rules = *m_rules[int(kind)];
        const MemTable::Batch batch(rules);
        if (ReopenDataset(rules)) {
            keepRulesOf(rules, tables, readScope(kind));
            rules.setCurrentRow(0);
        }
    }
}

RuleLists PerTablePage::lists() const
{
    RuleLists lists;
    std::ranges::transform(m_grids, lists.begin(), &Grid::content);
    return lists;
}

void PerTablePage::preview()
{
    auto chosen = std::ranges::find(m_grids, window()->focusWidget());
    if (chosen == m_grids.end())
        chosen = std::ranges::find_if(m_grids, [](const Grid* grid) { return grid->content().rowCount() > 0; });
    if (chosen != m_grids.end())
        office::previewGrid(**chosen, {describe(RuleKind(chosen - m_grids.begin())).listTitle()});
}

} // namespace control
