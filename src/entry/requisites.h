#pragma once

#include "core/report/report_key.h"
#include "platform/data/grid_content.h"

// The lists of existing data and of favourites both show key sets: the seven codes under the names of a data table's
// key columns, each but the year followed by a name.

namespace entry {

/// The columns of a key set; `nameFields` are those of the six names, from the section to the sub-division.
QList<GridColumn> requisiteColumns(const QStringList& nameFields, int nameWidth);

const QStringList& keyFields();
QVariantList keyValues(const ReportKey& key);
/// The key in the current row, of which there must be one.
ReportKey currentKey(const MemTable& rows);

} // namespace entry
