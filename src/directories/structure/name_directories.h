#pragma once

#include "directories/frame/directory.h"

namespace directories {

/// SRAS, the row names of each table.
Directory rowNamesDirectory();
/// SCOL, the column names. A table has those of the caption column, number 0, and of its KGRAF value columns.
Directory columnNamesDirectory();

/// Whether a table that has so many column names may get another; tells the user when not. The message names KGRAF,
/// or with `countsCaption` one more. Throws DatabaseError.
bool checkRoomForColumn(const QString& table, int present, bool countsCaption = false);

} // namespace directories
