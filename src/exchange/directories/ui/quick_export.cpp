#include "exchange/directories/ui/quick_export.h"

#include "exchange/directories/ui/quick_export_dialog.h"
#include "platform/data/mem_table.h"

namespace exchange {

void TSysTableGridExport::ExportCurrentRecord(const QString& table, const MemTable& rows, QWidget* parent)
{
    if (rows.isEmpty())
        return;
    const TSysTableItem item(table);
    Parameters record;
    for (const QString& field : item.KeyFlds)
        record.insert(field, rows.current(field));
    ShowExportDialog(item, record, parent);
}

void TSysTableGridExport::ExportRecords(const QString& table, QWidget* parent)
{
    ShowExportDialog(TSysTableItem(table), {}, parent);
}

void TSysTableGridExport::ShowExportDialog(const TSysTableItem& item, const Parameters& record, QWidget* parent)
{
    if (std::exchange(m_choices.table, item.SysTableName) != item.SysTableName)
        m_choices.showBefore = m_choices.showAfter = true;
    TdfmExportStupidFileDialog dialog(m_choices, record, parent);
    dialog.exec();
    m_choices = dialog.choices();
}

TSysTableGridExport& sysTableGridExport()
{
    static TSysTableGridExport instance;
    return instance;
}

} // namespace exchange
