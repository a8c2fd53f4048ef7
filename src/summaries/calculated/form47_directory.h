#pragma once

#include "directories/frame/directory.h"
#include "directories/frame/lookups.h"

namespace summaries {

/// SUM47, the algorithms of form 47. No two may share table, rows, column and kind.
directories::Directory form47Directory();

/// The columns of a table as "3 - name", after 0 for all of them.
directories::Lookup numberedColumns(const QString& table);

} // namespace summaries
