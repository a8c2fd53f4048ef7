#pragma once

#include "entry/favorites_tables.h"
#include "entry/ui/key_list_page.h"

namespace entry {

/// "Обране": the favourite tables. The list is read at first need.
class FavoritesPage : public KeyListPage
{
    Q_OBJECT

public:
    FavoritesPage(SelectionPanel& panel, QWidget* parent);

    void enter() override;
    /// Throws FileError.
    void save() const { m_favorites.SaveFavoritesTables(); }

    QAction* const AddToFavoritesTablesAct;

private:
    QString currentTable() const override;
    FavoritesTables& loaded();

    FavoritesTables m_favorites;
};

} // namespace entry
