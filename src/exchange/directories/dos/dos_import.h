#pragma once

#include "exchange/directories/directory_import.h"

namespace exchange {

/// A group of the DOS directory set: the files that are read together, the first of which names the conversion,
/// and the directories that they give.
struct TImportZentravSysTableItem
{
    QString Caption;
    QString CaptionLong;
    QStringList ImpTables;
    QStringList Tables;
};

/// The fourteen groups in the order in which they are listed and imported.
QList<TImportZentravSysTableItem> dosDirectoryGroups();

struct DosImportOptions
{
    /// Empty each directory first, instead of merging the rows into it, asking at each conflict.
    bool rewrite = true;
    FormFilter filter = {};
};

/// Takes over the directories of the DOS predecessor: dBASE files in the DOS Cyrillic code page, some of which are
/// directories of today, and some old structures that are converted. Each directory is emptied and filled, or merged,
/// in one transaction, so that a failure or a cancellation leaves it as it was; a group whose file cannot be read
/// changes nothing after that file. Every outcome is a line of the protocol.
class TImportZentravSysTable : TCustomImportExportSysTable
{
public:
    /// `refreshes` collects the trees that the imports have made stale.
    TImportZentravSysTable(ProtocolModel& protocol, RunControl& control, AskConflict ask, TUpdateMessages& refreshes);

    /// The caller has made sure that every file of the group is in `files`.
    void ImportSysTable(const TImportZentravSysTableItem& group, const TImportFileList& files,
                        const DosImportOptions& options);

private:
    struct Loaded;

    /// The old structures are not directories, so their lines name the file alone.
    void fileLine(LineKind kind, const QString& text, const QString& name) const;
    std::optional<RowSet> DoOpenDBFTable(const QString& path, const QString& name) const;
    bool loadFile(const QString& name, const TImportFileList& files, const DosImportOptions& options, Loaded& loaded);
    void ConvertImportedTable(const QString& name, const DosImportOptions& options, Loaded& loaded);
    void convertGroup(const QString& first, const DosImportOptions& options, Loaded& loaded);
    void write(const QString& directory, RowSet rows, const DosImportOptions& options);
    /// Stages WTABL or SZAG and runs the procedure that writes them into STABLES, in the transaction of STABLES.
    void updateTables(Transaction& transaction, const QString& staging, const RowSet& rows);
    void ConvertShapka(const RowSet& shapka, const DosImportOptions& options);

    TImportSysTable m_directories;
};

} // namespace exchange
