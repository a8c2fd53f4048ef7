/*
 * Declares a window whose import and comparison commands share one file list and one way of
 * building their request.
 */
#pragma once

#include "exchange/data/table_import.h"
#include "exchange/data/ui/data_window.h"

class QLabel;

namespace exchange {

class ImportPathField;

/// "Імпорт таблиць": takes the ticked report tables from files, or compares the files with the database.
class TImportTables : public DataWindow
{
    Q_OBJECT

public:
    explicit TImportTables(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void makeActions();
    void makeMenus();
    QLayout* makePathRow();

    void takeChoice();
    // Empty when the selection or the path is missing; the caller then simply returns.
    std::optional<ImportRequest> readRequest(const QString& noPathText);
    void ActionImportTableExecute();
    void CompareActExecute();

    ImportPathField* m_path;
    QLabel* m_recursive;
    // Replaced by takeChoice at each change of the path choice.
    TImportFileList m_files;
    QAction* m_import = nullptr;
    QAction* m_compare = nullptr;
    QAction* m_givenKeys = nullptr;
    // Checked means present keys, otherwise given keys.
    QAction* m_presentKeys = nullptr;
    QAction* m_notInFile = nullptr;
    QAction* m_notInBase = nullptr;
    QAction* m_different = nullptr;
    QAction* m_toWorkbook = nullptr;
};

} // namespace exchange
