#pragma once

#include "core/trees/refresh.h"
#include "exchange/directories/dos/dos_import.h"
#include "exchange/directories/ui/directories_window.h"

namespace exchange {

class ImportPathField;

/// "Імпорт довідників з "Зентраву" (DOS)": takes over the directory set of the DOS program, one checked group of
/// files at a time. The trees that this makes stale are built anew when the window closes.
class TImportZentravSysTables : public DirectoryExchangeWindow
{
    Q_OBJECT

public:
    explicit TImportZentravSysTables(QWidget* parent = nullptr);

private:
    static ListedRows groupRows();
    void FormShow() override;
    void FormClose() override;

    void layOutWindow();
    QLayout* makeOptions();
    void startImport();
    void RunImport(RunControl& control);

    const QList<TImportZentravSysTableItem> m_groups = dosDirectoryGroups();
    ImportPathField* m_folder;
    QAction* m_rewrite;
    QAction* m_add;
    TUpdateMessages m_refreshes;
};

} // namespace exchange
