#pragma once

#include "platform/data/mem_table.h"

/// The filter that a user's text in a filter cell stands for; an empty function for a blank or unfinished text.
///
/// A plain text finds the texts that contain it, in any case, and the numbers and dates equal to it. "%" or "*" stands
/// for any characters of a whole text. It may begin with =, <>, <, <=, > or >=; "=" alone finds the empty cells.
MemTable::CellFilter parseCellFilter(const QString& expression, const Field& field);
