#pragma once

#include "core/trees/refresh.h"
#include "exchange/common/import_file_list.h"
#include "exchange/directories/codes/form_deletion.h"
#include "exchange/directories/directory_run.h"
#include "exchange/directories/form_filter.h"

class Transaction;

namespace exchange {

/// The trees that show a directory, and must be built anew when it has changed.
std::optional<RefreshMessage> refreshAfterChangeOf(const QString& table);

struct DirectoryImportOptions
{
    TExportFileType fileType = eftXml;
    /// Empty the directory first, instead of merging the rows into it.
    bool rewrite = false;
    /// The standing answer to key conflicts, Replace or Skip; without one the user is asked.
    std::optional<ConflictAnswer> autoAnswer = {};
    FormFilter filter = {};
    /// The forms whose rows give way to those of the file. With any, the rows are merged whatever `rewrite` says.
    TImportFormRemover replacedForms = {};
    /// When rows are merged into SCOL, its columns keep the widths and decimals that they have here.
    bool keepColumnWidths = false;
    /// Is told the statements that will restore those widths.
    std::function<void(const QStringList&)> onKeptWidths = {};
    /// Runs in the directory's transaction after its rows are written, for changes that must stand or fall with them.
    std::function<void(Transaction&)> beforeCommit = {};
};

/// Loads exchange files into the directories. A directory is changed in one transaction: a bad file, a failure or a
/// cancellation leaves it as it was. A row that cannot be stored is reported and leaves the row that it was to
/// replace. Every outcome is a line of the protocol.
class TImportSysTable : TCustomImportExportSysTable
{
public:
    /// `refreshes` collects the trees that the imports have made stale.
    TImportSysTable(ProtocolModel& protocol, RunControl& control, AskConflict ask, TUpdateMessages& refreshes);

    void ImportSysTable(const TSysTableItem& item, const TImportFileList& files, const DirectoryImportOptions& options);
    /// The same for rows that are already read, as from a file of another form.
    void ImportRows(const TSysTableItem& item, RowSet rows, const DirectoryImportOptions& options);

private:
    bool ApplyTableFilter(const TSysTableItem& item, const FormFilter& filter, RowSet& source) const;
    bool CreateSysTable(const TSysTableItem& item) const;
    void CreateSysTableIndex(const TSysTableItem& item) const;
    std::optional<QStringList> GetCompatibleFields(const TSysTableItem& item, const RowSet& source) const;
    bool makeRoom(Transaction& transaction, const TSysTableItem& item, const DirectoryImportOptions& options) const;
    /// Takes the rows of table codes that no table can have out of the source, with a line for each.
    RowSet refuseBadCodes(const TSysTableItem& item, RowSet& source) const;
    void ImportData(const TSysTableItem& item, RowSet& source, const DirectoryImportOptions& options);
    void reportFailedRow(const TSysTableItem& item, const RowSet& source, const Row& row, const Columns& target,
                         const std::exception& failure) const;

    AskConflict m_ask;
    TUpdateMessages& m_refreshes;
};

} // namespace exchange
