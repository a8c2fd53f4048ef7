#pragma once

#include "exchange/data/table_import.h"

class Workbook;

namespace exchange {

/// The kinds of difference that a comparison looks for.
struct ComparisonOptions
{
    bool NoInDBF = true;
    bool NoInBase = true;
    bool DiffRows = true;
};

/// Compares the files with the data tables for the selection that an import would take, and changes nothing. The
/// protocol gets the counts; a new workbook, if one is given, gets the rows, a sheet for each kind.
void CompareTables(const DataRun& run, const ImportRequest& request, const ComparisonOptions& options,
                   Workbook* book = nullptr);

} // namespace exchange
