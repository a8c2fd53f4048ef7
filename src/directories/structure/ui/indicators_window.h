#pragma once

#include "directories/frame/ui/table_directory_window.h"

class QSplitter;
class QTabWidget;

namespace directories {

class FormulaGrid;

/// "Довідник алгоритмів розрахунку показників": the layouts and the definitions of indicators, and a page that lists
/// the formulas of the ticked tables. It is kept between showings, and reads its rows anew at each.
class TEditPok : public TableDirectoryWindow
{
    Q_OBJECT

public:
    explicit TEditPok(QWidget* parent = nullptr);

    /// Only the page that has the focus.
    DirectoryPage* activePage() const override;

protected:
    void treeChosen() override;
    void cancelFilter() override;
    void fitColumns() override;
    void printToSpreadsheet() override;
    void printPreview() override;
    bool closesOnEscape() const override { return !isGridEditing(); }
    QString noPageMessage() const override { return tr("Виберіть необхідну таблицю!"); }

    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makePages();
    void setUpEditing();
    template <class Dialog>
    void editInGridOr(DirectoryPage* page);
    QWidget* makeTabs();
    WindowBars makeBars();

    bool isPrintPage() const;
    void changePage();
    void updatePrintPage();
    void showColumnsOf(const QString& table);
    void synchroniseFilters();
    void arrangeGrids(Qt::Orientation orientation);
    void keepRootOpen();

    DirectoryPage* m_layouts = nullptr;
    DirectoryPage* m_indicators = nullptr;
    FormulaGrid* m_formulas = nullptr;
    QTabWidget* m_tabs = nullptr;
    QSplitter* m_grids = nullptr;
    QAction* TablesPosition = nullptr;
    QAction* SyncFilter = nullptr;
    /// The last press in the tree was on the root's expand button.
    bool m_rootButtonPressed = false;
};

} // namespace directories
