#pragma once

#include "core/trees/refresh.h"
#include "exchange/common/import_file_list.h"
#include "exchange/directories/ui/directories_window.h"

namespace exchange {

class ImportPathField;

/// "Імпорт довідників": imports directories, compares their files with the database, and deletes the rows that
/// files of deletions list. The trees that this makes stale are built anew when the window closes.
class TImportSysTables : public DirectoryExchangeWindow
{
    Q_OBJECT

public:
    explicit TImportSysTables(QWidget* parent = nullptr);

private:
    void FormShow() override;
    void FormClose() override;

    QAction* makeSwitch(const QString& name, const QString& text, bool checked);
    void layOutWindow();
    QLayout* makeOptions();
    void followMode();

    TExportFileType fileType() const;
    TImportFileList files(TExportFileType type) const;
    /// `noneListed` is the run's text for a list without directories.
    bool isReady(const QString& noneListed, const QString& noPathText);

    void startImport();
    void RunImport(RunControl& control);
    void compare();
    void deleteListedRecords(bool deleting);

    ImportPathField* m_folder;
    QAction* m_rewrite;
    QAction* m_add;
    QAction* m_asDbf;
    QAction* m_asXml;
    QAction* m_keepWidths;
    QAction* m_noInFile;
    QAction* m_noInBase;
    QAction* m_differing;
    QAction* m_compareToSheet;
    QAction* m_compareRows;
    QAction* m_compareDeletions;
    QAction* m_deletionsToSheet;
    TUpdateMessages m_refreshes;
};

} // namespace exchange
