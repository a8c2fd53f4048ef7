#pragma once

#include "core/trees/node_style.h"
#include "core/ui/modal_window.h"

class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class SelectionPanel;

namespace entry {

class ChartPage;
class ControlPage;
class ExistingDataPage;
class FavoritesPage;
class Page;
class TablePage;

/// The data-entry window: the selection trees, the requisites and the pages. It hands each change of the selection to
/// the page in front, and is made anew for each use.
class TEditForm : public TfrmModal
{
    Q_OBJECT

public:
    /// Throws DatabaseError when the network cannot be read.
    explicit TEditForm(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    enum class Step { Back = -1, Forward = 1 };

    // edit_form_layout.cpp
    void makeViewActions();
    void makeNavigationActions();
    void makePrintActions();
    void layOut();
    void makeMenus();
    void extendNetworkMenu();
    void restoreSettings();

    // edit_form.cpp
    void connectPages();
    void changePage();
    void switchTo(Page* page);
    void showPanels();
    void RefreshActivePage(bool force);
    void moveToTable(Step step);
    void sortNetworkBelowCurrent(TreeOrder order);
    void showFilterRows();
    void cancelFilter();
    void fitColumns();
    void sendToSpreadsheet();
    void printGrid();
    void printForm();

    SelectionPanel* m_selection;
    TablePage* tsViewEdit;
    ExistingDataPage* tsExistingData;
    ControlPage* tsCheckData;
    FavoritesPage* tsFavoritesTables;
    ChartPage* tsGraph;
    /// Null while the window is hidden and while the pages change.
    Page* m_page = nullptr;

    QTabWidget* pcTablesGraph = nullptr;
    QWidget* m_requisites = nullptr;
    QSplitter* m_splitter = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_networkMenu = nullptr;

    QAction* VisTablesRozLPZAct = nullptr;
    QAction* FilterPanel = nullptr;
    QAction* ToolBarAct = nullptr;
    QAction* ShowGridFilterAct = nullptr;
    QAction* CancelFilterAct = nullptr;
    QAction* AutoWidth = nullptr;
    QAction* NextTableAct = nullptr;
    QAction* PreviousTableAct = nullptr;
    QAction* ToExcelAct = nullptr;
    QAction* PrintAct = nullptr;
    QAction* FormPrintAct = nullptr;
};

} // namespace entry
