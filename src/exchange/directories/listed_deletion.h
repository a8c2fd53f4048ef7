#pragma once

#include "exchange/common/import_file_list.h"
#include "exchange/directories/directory_run.h"

namespace exchange {

class ListingBook;

/// Works through a directory's file of rows to delete: every row of the directory whose key is listed there is
/// concerned. `files` is a list of dBASE files. The count and any failure go to the protocol.
class ListedDeletion : TCustomImportExportSysTable
{
public:
    ListedDeletion(ProtocolModel& protocol, RunControl& control);

    /// Deletes all the rows or, after a failure, none. True when any were deleted.
    bool DeleteListedRecords(const TSysTableItem& item, const TImportFileList& files);
    /// Only counts them, and lists the file on a sheet of the book when there is one.
    void listRecords(const TSysTableItem& item, const TImportFileList& files, ListingBook* book);

private:
    std::optional<RowSet> readList(const TSysTableItem& item, const QString& path) const;
    std::optional<int> matchRecords(const TSysTableItem& item, const RowSet& listed, bool deleting) const;
};

} // namespace exchange
