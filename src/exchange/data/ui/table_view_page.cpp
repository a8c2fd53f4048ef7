#include "exchange/data/ui/table_view_page.h"

#include "core/database/connection.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/report/table_facts.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"

namespace exchange {

TableViewPage::TableViewPage(SelectionPanel& panel, QWidget* parent)
    : ReportGrid(parent)
    , m_panel(panel)
{
    setObjectName("VisualizationGrid");
    connect(&panel, &SelectionPanel::currentChanged, this, [this] { runGuarded([this] { ShowSelectedTable(); }); });
}

void TableViewPage::showEvent(QShowEvent* event)
{
    ReportGrid::showEvent(event);
    runGuarded([this] { ShowSelectedTable(); });
}

void TableViewPage::ShowSelectedTable()
{
    if (!isVisible())
        return;
    table()->clear();
    setColumns({});

    const FormsTree& forms = m_panel.formsTree();
    const ReportTable* current = forms.tableAt(forms.currentNode());
    const auto section = current ? currentSection(forms.formAt(forms.currentNode())->shifr) : std::nullopt;
    if (!section)
        return;
    try {
        const ReportKey key = m_panel.networkTree().currentKey().reportKey(m_panel.year(), *section);
        showTable(GetReadTransaction(), TableFacts::read(GetReadTransaction(), current->tabl), key,
                  ReportRows::WholeLayout, RowOrder::FlaggedFirst);
    } catch (const DatabaseError& error) {
        ShowErr(tr("Помилка при виконанні запиту!\nКод помилки: %1\n%2").arg(error.code()).arg(error.message()));
    }
}

std::optional<int> TableViewPage::currentSection(const QString& form) const
{
    if (!masterTrees().sectionsOf(form))
        return 0;
    const SectionsTree& tree = m_panel.sectionsTree();
    const Section* section = tree.sectionAt(tree.currentNode());
    if (section && tree.find(form, section->roz) == tree.currentNode())
        return section->roz;
    return {};
}

} // namespace exchange
