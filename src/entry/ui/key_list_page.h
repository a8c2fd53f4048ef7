#pragma once

#include "core/ui/actions.h"
#include "entry/ui/page.h"
#include "platform/data/grid_content.h"

namespace entry {

/// A page that lists key sets in a grid, from any line of which the user goes to its table.
class KeyListPage : public Page
{
    Q_OBJECT

public:
    Grid* grid() const override { return m_grid; }

    /// "Показувати назви реквізитів"
    QAction* const ShowNamesAct;

protected:
    struct Names
    {
        QString page;
        QString grid;
        QString goToAction;
        QString showNamesAction;
    };

    KeyListPage(SelectionPanel& panel, const Names& names, QWidget* parent);

    /// The name columns are those that ShowNamesAct shows. The page's own action stands beside "Вибрати таблицю".
    void layOut(MemTable& rows, QList<GridColumn> columns, const QStringList& nameFields, QAction* ownAction);
    /// Of the current line.
    virtual QString currentTable() const = 0;

private:
    void goToTable();
    void showNames();

    SelectionPanel& m_panel;
    Grid* m_grid;
    QAction* m_goTo;
    QStringList m_nameFields;
};

} // namespace entry
