/*
 * Keeps the favourite tables in a grid, adds the shared key set to them and removes the current
 * line. The constructor gives the grid the rows before they are read; loaded() reads them at first
 * need, and both enter and the add action go through it. Entering the page sorts the rows and then
 * moves to the shared key.
 */
#include "entry/ui/favorites_page.h"

#include "entry/requisites.h"
#include "platform/widgets/grid/grid.h"

namespace entry {

FavoritesPage::FavoritesPage(SelectionPanel& panel, QWidget* parent)
    : KeyListPage(
        panel,
        {"tsFavoritesTables", "FavoritesTablesGrid", "SelectFromFavoritesTablesAct", "ShowCodeNamesFavoritesTablesAct"},
        parent)
    , AddToFavoritesTablesAct(makeAction(this,
                                         {"AddToFavoritesTablesAct", tr("Додати в обрані таблиці"), "bookmark-new"},
                                         [this] { loaded().add(sharedKeys()); }))
{
    constexpr int nameWidth = 100;
    const QList<GridColumn> tableColumns{
        {.field = "SHIFR", .title = tr("Форм. код"), .width = 60, .alignment = Qt::AlignRight},
        {.field = "SHIFR_NAME", .title = tr("Форма"), .width = nameWidth},
        {.field = "TABL", .title = tr("Табл. код"), .width = 60, .alignment = Qt::AlignRight},
        {.field = "TABL_NAME", .title = tr("Таблиця"), .width = nameWidth},
    };
    QAction* remove =
        makeAction(this, {"DeleteFromFavoritesTablesAct", tr("Вилучити з обраних таблиць"), "bookmark-remove"}, [this] {
            if (MemTable& rows = m_favorites.rows(); !rows.isEmpty())
                rows.remove(rows.currentRow());
        });
    // The form and table names count as name columns too, so the one check box hides them along
    // with the requisite names.
    layOut(m_favorites.rows(), tableColumns + requisiteColumns(FavoritesTables::nameFields(), nameWidth),
           QStringList{"SHIFR_NAME", "TABL_NAME"} + FavoritesTables::nameFields(), remove);
}

void FavoritesPage::enter()
{
    // loaded() has to come first, since the next line uses m_favorites directly.
    loaded().sort();
    m_favorites.locate(sharedKeys());
}

QString FavoritesPage::currentTable() const
{
    // Lines may belong to different tables, so the code is taken from the current row and not from
    // a member.
    return grid()->table()->current("TABL").toString();
}

FavoritesTables& FavoritesPage::loaded()
{
    if (!m_favorites.isLoaded())
        m_favorites.LoadFavoritesTables();
    return m_favorites;
}

} // namespace entry
