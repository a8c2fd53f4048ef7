#pragma once

#include "platform/data/grid_content.h"

namespace office {

class TSpreadSheet;

struct PrintGridOptions
{
    QString sheetName;
    /// Where the output begins, from 0.
    int top = 0;
    int left = 0;
    bool withHeader = true;
    bool borders = true;
    /// The columns before this index are left out, and so are the rows beyond rowCount when that is above 0.
    int firstColumn = 0;
    int rowCount = 0;
    /// A file of the folder Dot, for a document that is made here. It brings its own widths.
    QString templateName;
    /// "name=value" lines, for TSpreadSheet::ReplaceData and for the template's "<conditions_list>".
    QStringList dataTemplates;
    QStringList conditions;
};

/// Writes a list plainly, through the office package of the settings: into the active sheet of the caller's document
/// or, without one, into a new document that is then shown. A column's printWidth is its width. A failure is logged,
/// shown once and answered with false.
bool PrintGridNew(TSpreadSheet* sheet, const GridContent& grid, const PrintGridOptions& options);

} // namespace office
