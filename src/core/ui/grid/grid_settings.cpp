/*
 * Carries the look and the column layout of grids between the stored settings and the grid
 * widgets. Saving writes one line per column under a section for the window and grid; restoring
 * reads those lines by field name, changes a copy of the columns and hands it to the grid in one
 * step. A part that is missing or is not a number leaves the column's present value.
 */
#include "core/ui/grid/grid_settings.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/settings.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "platform/widgets/grid/grid.h"

#include <algorithm>

namespace {

/// A column's line is its field, "=", and these numbers with commas between them.
enum StoredPart { Position, Width, Visible };

// The window's name keeps apart grids that bear the same object name in different windows.
QString sectionOf(const Grid& grid, const QString& windowName)
{
    return windowName + '\\' + grid.objectName();
}

} // namespace

void applyGridSettings()
{
    const t_program_settings& settings = get_program_settings();
    // The row padding is held between 3 and 20: a setting of 1 becomes 3, and 50 becomes 20. With
    // stripes turned off an invalid colour is passed.
    Grid::setCommonLook({.titleFont = settings.GridHeaderFont.font(),
                         .dataFont = settings.GridDataFont.font(),
                         .evenRowColor = settings.EnableEvenStrColor ? settings.EvenStrColor : QColor(),
                         .rowPadding = std::clamp(settings.GridRowHeight, 3, 20)});
}

void SaveGridColumns(const Grid& grid, const QString& windowName)
{
    IniFile file(GetFormStorageIniFileName("Grid"));
    const QString section = sectionOf(grid, windowName);
    // Clears the lines of columns that the grid no longer has, which writing alone would leave in
    // place.
    file.removeSection(section);
    int position = 0;
    // The first column, 120 wide and visible, is stored as "0,120,1".
    for (const GridColumn& column : grid.columns())
        file.writeString(section, column.field,
                         QString("%1,%2,%3").arg(position++).arg(column.width).arg(int(column.visible)));
    try {
        file.save();
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
    }
}

void RestoreGridColumns(Grid& grid, const QString& windowName, StoredLayout what)
{
    const IniFile file(GetFormStorageIniFileName("Grid"));
    const auto stored = [&](const GridColumn& column, StoredPart part, int fallback) {
        bool ok = false;
        // Takes one number from the line: part Width of "2,80,1" is 80. An absent line reads as
        // empty text, fails to convert and gives the fallback.
        const int value =
            file.readString(sectionOf(grid, windowName), column.field).section(',', part, part).toInt(&ok);
        return ok ? value : fallback;
    };

    QList<GridColumn> columns = grid.columns();
    for (GridColumn& column : columns) {
        // Zero and negative widths are ignored, so a column cannot vanish through its width.
        if (const int width = stored(column, Width, 0); width > 0)
            column.width = width;
        if (what == StoredLayout::Everything)
            column.visible = stored(column, Visible, column.visible);
    }
    if (what == StoredLayout::Everything)
        std::ranges::stable_sort(columns, {}, [&](const GridColumn& column) {
            // A column without a stored position uses its present one. That is asked of the grid,
            // which stays unchanged until setColumns(), and not of the list being sorted. On equal
            // positions the stable sort keeps the present order.
            return stored(column, Position, grid.columnIndex(column.field));
        });
    grid.setColumns(std::move(columns));
}
