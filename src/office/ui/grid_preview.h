#pragma once

#include "platform/widgets/print/grid_layout.h"

namespace office {

/// Shows the grid's print preview modally, with these bold lines above the grid. A failure of the printing is told
/// to the user there.
void previewGrid(Grid& grid, const QStringList& headings);

/// The same for a table without a widget, another font, or pictures in cells.
void previewGrid(QWidget* parent, GridPrint print);

} // namespace office
