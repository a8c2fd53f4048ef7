/*
 * Lists which of the key groups ticked in the selection panel hold data, colours them by the
 * answer, and lets an opened row steer the panel's year and trees. It also stores the panel's
 * ticks as a SavedSelection and sets them again later. Sections are stored by form code and
 * section number and network nodes by key, not by position in a tree, so sections are looked up
 * afresh on restoring. The panel and the window are held by reference and must outlive the use of
 * this page.
 */
#include "exchange/data/ui/chosen_tables_page.h"

#include "core/database/connection.h"
#include "core/messages.h"
#include "core/stored_color.h"
#include "core/trees/master_trees.h"
#include "core/ui/actions.h"
#include "core/ui/progress_windows.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "exchange/data/data_existence.h"
#include "exchange/data/saved_selection.h"
#include "platform/widgets/grid/grid.h"

#include <QBoxLayout>
#include <QSpinBox>
#include <QToolBar>

namespace exchange {

namespace {

// These are stored colour numbers, which have to pass through colorFromStored() before they can
// serve as a background.
constexpr int presentColor = 15202280;
constexpr int absentColor = 15790335;

// Returns the first form that lists the table, or null if none does. The pointer leads into
// `forms` and is valid only as long as that list is unchanged.
const ReportForm* formOfTable(const ReportForms& forms, const QString& code)
{
    for (const ReportForm& form : forms) {
        if (std::ranges::find(form.tables, code, &ReportTable::tabl) != form.tables.end())
            return &form;
    }
    return nullptr;
}

} // namespace

ChosenTablesPage::ChosenTablesPage(SelectionPanel& panel, TfrmModal& window)
    : m_panel(panel)
    , m_window(window)
    , m_list(new MemTable(this))
    , m_grid(new Grid)
{
    const ActionList actions{
        makeAction(this, {"ShowDataExistenceAction", tr("Показати вибрані таблиці"), "view-list-details"},
                   [this] { showDataExistence(); }),
        makeAction(this, {"SaveCheckedTablesAction", tr("Зберегти відмічені таблиці"), "document-save"},
                   [this] { saveTicks(); }),
        makeAction(this, {"CheckSavedTablesAction", tr("Відмітити збережені таблиці"), "document-open"},
                   [this] { restoreTicks(); })};
    setUpGrid();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(makeToolBar(this, actions));
    layout->addWidget(m_grid, 1);
}

void ChosenTablesPage::setUpGrid()
{
    const QString name = tr("Назва");
    m_grid->setObjectName("DataExistenceGrid");
    m_grid->setTable(m_list);
    m_grid->setColumns({{"data_exists_text", tr("Дані")},
                        {"table_code", tr("Таблиця")},
                        {"table_name", name},
                        {"year", tr("Рік")},
                        {"raz_code", tr("Розріз")},
                        {"raz_name", name},
                        {"obl", tr("Область")},
                        {"obl_name", name},
                        {"grp", tr("Група")},
                        {"grp_name", name},
                        {"ter", tr("Територія")},
                        {"ter_name", name},
                        {"lpu", tr("ЛПЗ")},
                        {"lpu_name", name},
                        {"podr", tr("Підрозділ")},
                        {"podr_name", name}});
    m_grid->setFilterRowVisible(true);
    // The column is ignored, so a whole row gets one colour. The test reads the field data_exists,
    // while the grid shows its wording from data_exists_text.
    m_grid->hooks.style = [this](int row, const GridColumn&, GridCellStyle& style) {
        style.background = colorFromStored(m_list->value(row, "data_exists").toBool() ? presentColor : absentColor);
    };
    connect(m_grid, &Grid::rowActivated, this, &ChosenTablesPage::positionOnRow);
}

void ChosenTablesPage::clear()
{
    m_list->clear();
}

// The inner block ends the RunGuard before the message box opens, so the box does not appear
// within a guarded run.
void ChosenTablesPage::showDataExistence()
{
    {
        const Selection selection = m_panel.selection();
        RunGuard guard(m_window);
        clear();
        fillDataExistence(*m_list, GetReadTransaction(), selection, guard);
        // Leaves the whole method, so a list that is empty because of the cancelling is not
        // reported as missing data. Rows filled in before that stay.
        if (guard.cancelled())
            return;
        m_grid->fitColumns();
    }
    if (m_list->totalCount() == 0)
        ShowInf(tr("Дані відсутні!\nМожливо не вибрані вузли в якомусь з дерев: таблиць, розрізів або ЛПУ."));
}

void ChosenTablesPage::saveTicks() const
{
    SavedSelection saved{m_panel.formsTree().checkedTables()};
    for (const FormSections& form : m_panel.sectionsTree().forms()) {
        QList<int> numbers;
        for (const Section& section : m_panel.sectionsTree().chosenSections(form.shifr))
            numbers << section.roz;
        // A form without a chosen section gets no entry at all, so the stored list holds no empty
        // groups.
        if (!numbers.isEmpty())
            saved.sections.push_back({form.shifr, numbers});
    }
    for (const NetworkPlace& place : m_panel.networkTree().chosenPlaces())
        saved.nodes.push_back(place.key);
    saved.save();
}

void ChosenTablesPage::restoreTicks()
{
    const TWaitForm wait(window());
    const auto saved = SavedSelection::load();
    m_panel.formsTree().checkTables(saved.tables);

    std::vector<int> sectionNodes;
    for (const auto& [form, sections] : saved.sections) {
        for (const int section : sections)
            sectionNodes.push_back(m_panel.sectionsTree().find(form, section));
    }
    // find() gives Outline::None for a section that the tree does not have, and such entries must
    // go before ticking. If sections 1, 2 and 3 were saved and 2 is not found, only the nodes of 1
    // and 3 are ticked.
    std::erase(sectionNodes, Outline::None);
    m_panel.sectionsTree().checkOnly(sectionNodes);
    m_panel.networkTree().checkKeys(saved.nodes);
}

// The form, the network place and the section are checked before the panel is touched, so a row
// that cannot be found leaves the year and the trees as they were.
void ChosenTablesPage::positionOnRow(int row)
{
    const QString table = m_list->text(row, "table_code");
    const ReportKey key = existenceKey(*m_list, row);
    const ReportForm* form = formOfTable(m_panel.formsTree().forms(), table);
    const int place = m_panel.networkTree().network().GetLPZ_Node(NetworkKey::of(key));
    if (!form || place == Outline::None)
        return;
    // A lambda rather than a value, because the search is repeated after positionOn(): the node
    // set as current then belongs to the sections tree as it stands at that moment.
    const auto sectionNode = [&] { return m_panel.sectionsTree().find(form->shifr, key.roz); };
    // A section that is not found stops the move only if the master trees have sections for the
    // form; a form without any goes on.
    if (masterTrees().sectionsOf(form->shifr) && sectionNode() == Outline::None)
        return;

    m_panel.yearEdit().setValue(key.ogod);
    m_panel.positionOn(form->shifr, table);
    m_panel.sectionsTree().setCurrentNode(sectionNode());
    m_panel.networkTree().setCurrentNode(place);
    // Comes last, so that a receiver finds the year and all trees already in place.
    emit positioned();
}

} // namespace exchange
