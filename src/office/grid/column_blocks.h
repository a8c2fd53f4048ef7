#pragma once

#include <QList>

#include <functional>

namespace office {

/// A table's columns dealt into blocks that stand one below the other on a sheet.
struct ColumnBlocks
{
    /// The table's columns in each block.
    QList<QList<int>> blocks;
    /// The blocks share the sheet's columns, so each of those is as wide as its widest tenant.
    QList<double> sheetWidths;
    /// False when a column is too wide for any block; it and those after it are left out.
    bool complete = true;
};

/// Fills each block for as long as `fits` accepts its widths. Every later block begins with the first `repeated`
/// columns again.
ColumnBlocks splitColumns(const QList<double>& widths, int repeated,
                          const std::function<bool(const QList<double>&)>& fits);

} // namespace office
