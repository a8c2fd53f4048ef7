#pragma once

#include "exchange/common/import_file_list.h"
#include "exchange/common/ui/exchange_window.h"
#include "exchange/data/dbf_folder.h"

#include <memory>

class CheckTree;
class Grid;
class MemTable;
class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace exchange {

class RecodingPage;

/// Works on a folder of report-data exchange files without the database until a key set is imported: lists the forms
/// and the key sets that the files hold, imports ticked key sets and deletes them from the files.
class TControlDataDBF : public ExchangeWindow
{
    Q_OBJECT

public:
    explicit TControlDataDBF(QWidget* parent = nullptr);

    static void show_form(QWidget* parent = nullptr);

    /// Loads the files of a choice, as the browse button does after the chooser.
    void loadChoice(const PathChoice& choice);
    QTabWidget& pages() const { return *m_pages; }
    CheckTree& activeTree() const;
    MemTable& formsList() const { return *m_forms; }
    MemTable& tablesList() const { return *m_tables; }
    const QStringList& keyList() const { return m_keyList; }

    void ControlDBFActExecute();
    void ImportTablesActExecute();
    void DeleteTableActExecute();
    /// Recodes the keys chosen on the recoding page as they stand: the page is shown without being refreshed.
    void RecodeActExecute();
    RecodingPage& recodingPage() const { return *m_recoding; }
    /// Opens a copy of the protocol in the desktop's editor, only when it could be written. False when not shown.
    bool RepToNPActExecute();

private:
    struct Tree
    {
        CheckTree* view = nullptr;
        /// The full path of each file node; empty for the others.
        QStringList paths;
    };

    void layOut();
    void DBFPathButtonClick();
    void fillTree(Tree& tree, const QString& root, const std::vector<FormFiles>& forms);
    void reloadKeyList();
    /// Refills the recoding page from the ticks of the active tree, when it is the page shown.
    void refreshRecoding();
    void FillFormsPresence();
    void FillTablesPresence();
    const Tree& active() const;
    /// The paths of the file nodes of the active tree, in its order.
    QStringList treeFiles() const;
    QString GetDBFPath(const QString& fileName) const;
    bool hasFiles() const;

    QLineEdit* m_path;
    QTabWidget* m_trees;
    Tree m_formsTree;
    Tree m_indicatorsTree;
    QTabWidget* m_pages;
    MemTable* m_forms;
    MemTable* m_tables;
    Grid* m_formGrid;
    Grid* m_tableGrid;
    RecodingPage* m_recoding;
    std::unique_ptr<NetworkNames> m_names;
    QCheckBox* m_showNames;
    QCheckBox* m_tickAll;
    QStringList m_keyList;
    PathChoice m_choice;
    std::vector<TablePresenceRow> m_listed;
};

} // namespace exchange
