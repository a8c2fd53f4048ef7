#pragma once

#include "exchange/common/import_file_list.h"
#include "exchange/directories/directory_run.h"

namespace exchange {

class ListingBook;

struct DirectoryCompareOptions
{
    TExportFileType fileType = eftXml;
    /// Which rows to report: those missing in the file, those missing in the table, those that differ.
    bool NoInDBF = true;
    bool NoInBase = true;
    bool DiffRows = true;
    /// Compare the file of rows to delete.
    bool ForDel = false;
};

/// Compares exchange files with the directories, matching rows by key and columns by name. It changes nothing.
/// The counts go to the protocol, and the rows to a sheet of the book when there is one.
class DirectoryComparison : TCustomImportExportSysTable
{
public:
    DirectoryComparison(ProtocolModel& protocol, RunControl& control, ListingBook* book);

    void CompareSysTable(const TSysTableItem& item, const TImportFileList& files,
                         const DirectoryCompareOptions& options);

private:
    struct Sides;

    void listMissing(const RowSet& side, const std::vector<int>& rows, const QString& heading, const QString& total);
    void listDiffering(const Sides& sides, const QString& table);

    ListingBook* m_book;
};

} // namespace exchange
