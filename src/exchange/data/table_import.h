#pragma once

#include "exchange/common/import_file_list.h"
#include "exchange/data/data_run.h"

class TUpdateMessages;

namespace exchange {

inline constexpr char importProtocolName[] = "TableImportProtocol";

struct ImportRequest
{
    Selection selection;
    TImportFileList files;
    KeyMode mode = KeyMode::Present;
};

/// Takes each chosen table from its file, creating the data table where it is missing. A file is checked whole before
/// the database is touched, and each key group is one transaction. `changes` learns when the trees have gone stale.
void RunImport(const DataRun& run, const ImportRequest& request, TUpdateMessages& changes);

} // namespace exchange
