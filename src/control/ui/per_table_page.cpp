/*
 * Stacks one read-only grid for each kind of rule on a scrolling page and fills them with the
 * rules of the chosen tables. The constructor adds tables and grids in the order of allRuleKinds,
 * so a kind's number is its index in both vectors; refilling and previewing depend on that. The
 * queries are run again by showRulesOf(), which then keeps only the rules that match the tables
 * and the current filter options.
 */
#include "control/ui/per_table_page.h"

#include "control/editor/rule_directory.h"
#include "control/editor/rule_scope.h"
#include "core/database/connection.h"
#include "core/database/datasets.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/grid/grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace control {

namespace {

constexpr int leastShownRules = 3;

} // namespace

PerTablePage::PerTablePage(QWidget* parent)
    : QWidget(parent)
{
    auto* lists = new QWidget;
    auto* layout = new QVBoxLayout(lists);
    layout->setContentsMargins({});
    layout->setSpacing(1);
    for (const RuleKind kind : allRuleKinds) {
        const directories::Directory directory = perTableDirectory(kind);
        SqlTable* rules = m_rules.emplace_back(new SqlTable(GetReadTransaction(), directory.select, this));
        Grid* grid = m_grids.emplace_back(new Grid);
        // The widths are stored under this name, so another name would lose them.
        grid->setObjectName(describe(kind).gridPrefix + "_f_grid");
        grid->setColumns(directory.columns);
        grid->setTable(rules);

        layout->addWidget(new QLabel(describe(kind).title()), 0, Qt::AlignHCenter);
        layout->addWidget(grid, 1);
    }

    // Five grids must not make the window taller than a small screen: below their least height the page scrolls.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget grow with the viewport, so the grids share spare height; scrolling
    // starts only below their least heights.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(lists);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins({});
    page->addWidget(scroll);
}

void PerTablePage::showEvent(QShowEvent* event)
{
    // The titles' height is known only once the stored column widths are back.
    for (Grid* grid : m_grids)
        grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height()
                               + leastShownRules * grid->verticalHeader()->defaultSectionSize()
                               + grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth());
    QWidget::showEvent(event);
}

void PerTablePage::showRulesOf(const QStringList& tables)
{
    for (const RuleKind kind : allRuleKinds) {
        SqlTable& rules = *m_rules[int(kind)];
        // Lives to the end of the loop body, so reopening, filtering and setting the current row
        // fall into one batch.
        const MemTable::Batch batch(rules);
        // When one kind fails to open, its filtering is skipped and the loop goes on with the
        // next.
        if (ReopenDataset(rules)) {
            keepRulesOf(rules, tables, readScope(kind));
            rules.setCurrentRow(0);
        }
    }
}

RuleLists PerTablePage::lists() const
{
    RuleLists lists;
    // Writes one entry for each grid, so RuleLists must have room for all kinds.
    std::ranges::transform(m_grids, lists.begin(), &Grid::content);
    return lists;
}

void PerTablePage::preview()
{
    // A grid with the focus is chosen even when it is empty; the search for rows starts only when
    // the focus is elsewhere.
    auto chosen = std::ranges::find(m_grids, window()->focusWidget());
    if (chosen == m_grids.end())
        chosen = std::ranges::find_if(m_grids, [](const Grid* grid) { return grid->content().rowCount() > 0; });
    // With no grid chosen nothing happens. Otherwise the position in m_grids is turned back into
    // the kind for the title.
    if (chosen != m_grids.end())
        office::previewGrid(**chosen, {describe(RuleKind(chosen - m_grids.begin())).listTitle()});
}

} // namespace control
