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
class QSplitter;
class QTabWidget;
class QTextEdit;

namespace exchange {

class AbsencePage;
class RecodingPage;

/// Works on a folder of report-data exchange files without the database until a key set is imported: lists the forms
/// and the key sets that the files hold, imports ticked key sets, deletes and recodes them in the files, and compares
/// them with a list of expected key sets.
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

    Grid& formGrid() const { return *m_formGrid; }
    Grid& tableGrid() const { return *m_tableGrid; }
    AbsencePage& absencePage() const { return *m_absence; }

    void ControlDBFActExecute();
    /// Fills the list of the page anew and writes it into a workbook for the user.
    void ControlDBFandPrintActExecute();
    void PrintActExecute();
    void FilterClearActExecute();
    void ImportTablesActExecute();
    void DeleteTableActExecute();
    /// Recodes the keys chosen on the recoding page as they stand: the page is shown without being refreshed.
    void RecodeActExecute();
    RecodingPage& recodingPage() const { return *m_recoding; }
    /// Opens a copy of the protocol in the desktop's editor, only when it could be written. False when not shown.
    bool RepToNPActExecute();
    /// The protocol in a print preview, written to its file first.
    void PreviewRepActExecute();

protected:
    void resizeEvent(QResizeEvent* event) override;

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
    /// Shows the rows in the tables list, which is open from then on when there are any.
    void showTables();
    void FormGridApplyFilter();
    void TableGridApplyFilter();
    void SortTablesPresence();
    void BuildAbsenceReport();
    /// The protocol's text as its file holds it, with the list's font.
    void protocolText(QTextEdit& text);
    const Tree& active() const;
    /// The paths of the file nodes of the active tree, in its order.
    QStringList treeFiles() const;
    QString GetDBFPath(const QString& fileName) const;
    bool hasFiles() const;

    QLineEdit* m_path;
    QSplitter* m_sides = nullptr;
    QSplitter* m_right = nullptr;
    QTabWidget* m_trees;
    Tree m_formsTree;
    Tree m_indicatorsTree;
    QTabWidget* m_pages;
    MemTable* m_forms;
    MemTable* m_tables;
    Grid* m_formGrid;
    Grid* m_tableGrid;
    RecodingPage* m_recoding;
    AbsencePage* m_absence;
    std::unique_ptr<NetworkNames> m_names;
    QCheckBox* m_showNames;
    QCheckBox* m_tickAll;
    QStringList m_keyList;
    PathChoice m_choice;
    std::vector<TablePresenceRow> m_listed;
    /// The list shows the rows of its last fill; while it is closed, its sorting, deletion and import rest.
    bool m_tablesOpen = false;
    /// "Формувати" filled the list since the files were last read. The filters then refill it, also when it came out
    /// empty: they apply while a filter text is typed, and its first letters may match nothing.
    bool m_tablesFilled = false;
    QString m_filterStrForms;
    QString m_filterStrTables;
    QStringList m_formNames;
    TablePresenceChoices m_choices;
    bool m_filtering = false;
};

} // namespace exchange
