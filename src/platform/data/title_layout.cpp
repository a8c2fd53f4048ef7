/*
 * Turns titles such as "A|B" into boxes on a grid of levels and columns. A first pass over the
 * visible columns finds the number of levels, since each caption must reach the bottom one; a
 * second makes the boxes, widening a group while neighbours repeat it. For "A|B", "A|C" and "D", A
 * spans two columns on level 0, B and C lie on level 1, and D covers both levels.
 */
#include "platform/data/title_layout.h"

#include <algorithm>
#include <numeric>

namespace {

QStringList captionLevels(const GridColumn& column)
{
    if (column.numberOnly && !column.number.isEmpty())
        return {};
    // Such a title would give an empty level, so it stays whole, bars included.
    if (column.title.startsWith('|') || column.title.contains("||"))
        return {column.title};

    QStringList levels = column.title.split('|');
    // "A|" is just "A".
    if (levels.size() > 1 && levels.last().isEmpty())
        levels.removeLast();
    for (QString& level : levels)
        level = level.trimmed();
    return levels;
}

} // namespace

TitleLayout::TitleLayout(const QList<GridColumn>& columns)
{
    int captionDepth = 0;
    bool numbered = false;
    for (const GridColumn& column : columns) {
        if (column.visible) {
            captionDepth = std::max(captionDepth, int(captionLevels(column).size()));
            numbered = numbered || !column.number.isEmpty();
        }
    }
    levelCount = captionDepth + numbered;

    // Indexes into `cells`, outermost group first; they stay valid when the list grows.
    QList<int> openGroups;
    for (int index = 0; index < columns.size(); ++index) {
        if (!columns[index].visible)
            continue;
        QStringList groups = captionLevels(columns[index]);
        const QString caption = groups.isEmpty() ? QString() : groups.takeLast();

        int level = 0;
        // Stops at the first difference, so equal names under different groups are not joined.
        while (level < groups.size() && level < openGroups.size() && cells[openGroups[level]].text == groups[level])
            cells[openGroups[level++]].lastColumn = index;
        openGroups.resize(level);
        for (; level < groups.size(); ++level) {
            openGroups.append(int(cells.size()));
            cells.append({groups[level], index, index, level, level});
        }

        if (captionDepth > 0)
            cells.append({caption, index, index, level, captionDepth - 1, true});
        if (numbered)
            cells.append({columns[index].number, index, index, captionDepth, captionDepth, false, true});
    }
}

QList<int> TitleLayout::levelHeights(const std::function<int(const TitleCell&)>& neededHeight) const
{
    QList<int> heights(levelCount, 0);
    for (int level = 0; level < levelCount; ++level) {
        for (const TitleCell& cell : cells) {
            if (cell.lastLevel != level)
                continue;
            // The levels above are already final: a box that needs 50 over a level of 20 asks 30
            // of its last one.
            const int above = std::accumulate(heights.cbegin() + cell.firstLevel, heights.cbegin() + level, 0);
            heights[level] = std::max(heights[level], neededHeight(cell) - above);
        }
    }
    return heights;
}
