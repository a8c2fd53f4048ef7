/*
 * Provides the common part of pages that list key sets: a toolbar over a filtered grid, and the
 * way from a line to its table. The constructor makes the grid and the shared actions; the derived
 * constructor then calls layOut with its rows, columns and own action. Going to a table joins
 * currentTable of the derived page with the key of the current row, and tableChosen is emitted if
 * the selection panel could take them.
 */
#include "entry/ui/key_list_page.h"

#include "entry/requisites.h"
#include "platform/widgets/grid/grid.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QToolBar>

namespace entry {

KeyListPage::KeyListPage(SelectionPanel& panel, const Names& names, QWidget* parent)
    : Page(parent)
    , ShowNamesAct(
          makeAction(this, {.name = names.showNamesAction, .text = tr("Показувати назви реквізитів"), .checked = true},
                     [this] { showNames(); }))
    , m_panel(panel)
    , m_grid(new Grid(this))
    , m_goTo(makeAction(this, {names.goToAction, tr("Вибрати таблицю"), "go-jump"}, [this] { goToTable(); }))
{
    setObjectName(names.page);
    m_grid->setObjectName(names.grid);
    // Activating a row triggers the same action as the button and the menu item, so all three end
    // in goToTable.
    connect(m_grid, &Grid::rowActivated, m_goTo, &QAction::trigger);
}

// Meant for one call per page, as a widget that already has a layout does not accept a second one.
void KeyListPage::layOut(MemTable& rows, QList<GridColumn> columns, const QStringList& nameFields, QAction* ownAction)
{
    m_nameFields = nameFields;
    m_grid->setTable(&rows);
    m_grid->setColumns(std::move(columns));
    m_grid->setFilterRowVisible(true);
    setPopupMenu(m_grid, {m_goTo, ownAction, nullptr, ShowNamesAct});

    QToolBar* tools = makeToolBar(this, {m_goTo, ownAction, nullptr});
    tools->setIconSize({16, 16});
    tools->addWidget(makeCheckBox(ShowNamesAct));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(tools);
    layout->addWidget(m_grid, 1);
}

void KeyListPage::goToTable()
{
    const MemTable& rows = *m_grid->table();
    // Emptiness is tested first, so that no key is read from a table without rows.
    if (!rows.isEmpty() && selectRequisites(m_panel, currentTable(), currentKey(rows)))
        emit tableChosen();
}

void KeyListPage::showNames()
{
    for (const QString& field : std::as_const(m_nameFields))
        m_grid->setColumnVisible(field, ShowNamesAct->isChecked());
}

} // namespace entry
