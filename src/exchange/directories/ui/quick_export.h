#pragma once

#include "exchange/directories/directory_export.h"

class MemTable;
class QWidget;

namespace exchange {

/// What the quick export's dialog keeps from one use to the next.
struct QuickExportChoices
{
    QString table;
    QString folder = TExportSysTable::GetDefaultPath();
    bool forDelete = false;
    bool rewrite = false;
    bool showBefore = true;
    bool showAfter = true;
};

/// The export that the directory editors offer on their grids: into a dBASE file for adding or for deletion.
class TSysTableGridExport
{
public:
    /// Exports the current row of `rows`, which must have the directory's key fields; without a row it does nothing.
    void ExportCurrentRecord(const QString& table, const MemTable& rows, QWidget* parent);
    /// Exports the whole directory, whatever the grid shows of it.
    void ExportRecords(const QString& table, QWidget* parent);

private:
    void ShowExportDialog(const TSysTableItem& item, const Parameters& record, QWidget* parent);

    QuickExportChoices m_choices;
};

/// The one that all editors share.
TSysTableGridExport& sysTableGridExport();

} // namespace exchange
