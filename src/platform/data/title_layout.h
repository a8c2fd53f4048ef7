#pragma once

#include "platform/data/grid_content.h"

#include <QList>

#include <functional>

/// One box of a multi-level header. Its columns are indexes into the list that was laid out; hidden columns between
/// the first and the last take no room.
struct TitleCell
{
    QString text;
    int firstColumn = 0;
    int lastColumn = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    bool leaf = false;   ///< A column's own caption, as opposed to that of a group.
    bool number = false; ///< A box of the numbering line.
};

/// The boxes of the visible columns' titles. Neighbours share equal upper levels, a column's last caption reaches
/// down to the bottom, and the numbers form one line under all captions.
struct TitleLayout
{
    TitleLayout() = default;
    explicit TitleLayout(const QList<GridColumn>& columns);

    /// The least height of each level with which every box gets the height that it asks for.
    QList<int> levelHeights(const std::function<int(const TitleCell&)>& neededHeight) const;

    QList<TitleCell> cells;
    int levelCount = 0;
};
