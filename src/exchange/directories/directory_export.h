#pragma once

#include "exchange/directories/directory_run.h"
#include "exchange/directories/form_filter.h"

#include <memory>

namespace exchange {

class RowSink;

struct DirectoryExportOptions
{
    QString folder;
    TExportFileType fileType = eftXml;
    /// Replace an existing file, instead of merging the rows into it.
    bool rewrite = true;
    /// Write the file of rows to delete.
    bool forDelete = false;
    FormFilter filter = {};
    /// Only the records with these values, by key field; empty for all.
    Parameters record = {};
};

/// Writes directories into exchange files. Every outcome is a line of the protocol: a row that the file cannot hold
/// is reported and left out, and a cancellation keeps the rows written before it.
class TExportSysTable : TCustomImportExportSysTable
{
public:
    TExportSysTable(ProtocolModel& protocol, RunControl& control, AskConflict ask);

    static QString GetDefaultPath();

    /// A folder that does not exist ends the run.
    void ExportSysTable(const TSysTableItem& item, const DirectoryExportOptions& options);

private:
    std::optional<RowSet> readSource(const TSysTableItem& item, const DirectoryExportOptions& options) const;
    void writeFile(const TSysTableItem& item, const RowSet& source, const DirectoryExportOptions& options);
    std::unique_ptr<RowSink> openSink(const QString& path, TExportFileType type, const TSysTableItem& item) const;
    std::unique_ptr<RowSink> createSink(const QString& path, TExportFileType type, const Columns& columns,
                                        const TSysTableItem& item) const;

    AskConflict m_ask;
};

} // namespace exchange
