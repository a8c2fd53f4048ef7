#pragma once

#include "platform/data/grid_content.h"

class RunControl;

// The list of the page "Потабличний друк": for each table a heading, and for each of its different layouts a row for
// every column that has an indicator. P1 is the indicator's number, and C1, Z1 and M1 are its formulas.

namespace directories {

QList<Field> formulaListFields();
QList<GridColumn> formulaListColumns();

/// The records of these indicator tables, by table code. Throws DatabaseError.
std::vector<MemTable::Record> readFormulaList(QStringList tables, RunControl& control);

} // namespace directories
