#pragma once

#include "core/report/shared_keys.h"
#include "entry/edited_table.h"
#include "entry/ui/page.h"

#include <optional>

class QLabel;
class QStackedWidget;
class ReportGrid;
class WindowStorage;
struct GridCellStyle;
struct GridColumn;

namespace entry {

class LiveCheckPanel;

/// "Перегляд/редагування": the selected table in a grid, with editing, saving and the live checks. It keeps the keys
/// of the table on show apart from the shared ones, which have already moved on when a table is left.
class TablePage : public Page
{
    Q_OBJECT

public:
    TablePage(SelectionPanel& panel, QWidget* parent);

    void enter() override;
    void leave() override;
    void refresh(bool force) override;
    Grid* grid() const override;

    /// Settles the pending changes: true when it committed them.
    bool SaveTableChanges(bool withoutConfirmation);
    void cancelFilter();
    void fitColumns();
    void sendToSpreadsheet();
    void bindTo(WindowStorage& storage);
    /// The page's own tool bar and the note of unsaved changes, for the window to put beside the tabs of its pages,
    /// where they take no height from the grid.
    QWidget* toolStrip() const { return m_toolStrip; }

    QAction* EditAct;
    QAction* SaveChangesAct;
    QAction* ConGAct;
    QAction* ConVAct;
    QAction* ClearTableAct;
    QAction* ClearRowAct;
    QAction* ClearColumnAct;
    QAction* RndTblAct;
    QAction* AllLPZ;
    QAction* EmptyStrings;
    QAction* NPPAct;
    QAction* ColCaptionsAct;
    QAction* Columns;
    QAction* MoveToTheNextTableNoAct;
    QAction* MoveToTheNextTableWarningAct;
    QAction* MoveToTheNextTableAutoAct;

signals:
    /// Enter was pressed in the last cell.
    void nextTableWanted();

private:
    // table_page_layout.cpp
    void makeActions();
    void layOut();
    void connectGrid();
    void setActive(bool active);
    void layOutColumns();
    void styleCell(int row, const GridColumn& column, GridCellStyle& style) const;
    void showState();

    // table_page.cpp
    void ProcessTable();
    void reload();
    void ShowTable();
    bool CanShowTable() const;
    bool showsSharedKeys() const;
    void forgetTable();
    bool OpenTableData();
    bool removeDuplicates();
    void ProcessControls();
    void applyEditMode();
    void applyLiveChecks();
    bool isRefusedKey(const QKeyEvent& event) const;
    bool moveToNextTable();
    bool confirmClearing(const QString& needsEditMode, const QString& question);
    void clearTable();
    void clearRow();
    void clearColumn();
    void fillRandomly();

    /// What the grid's columns were laid out for. Going from one place to the next keeps them, as a statistician
    /// does all day.
    struct Layout
    {
        QString table;
        int year = 0;
        bool allKeys = false;
        bool isEmpty = false;
        bool operator==(const Layout&) const = default;
    };

    SelectionPanel& m_panel;
    EditedTable m_table;
    std::optional<Layout> m_layout;
    ReportKeys m_shown;
    ReportGrid* m_grid;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_noTable = nullptr;
    QLabel* m_unsaved = nullptr;
    QWidget* m_toolStrip = nullptr;
    LiveCheckPanel* pnlInteractiveHC = nullptr;
    LiveCheckPanel* pnlInteractiveVC = nullptr;
    bool m_isActive = false;
    /// A question of the page is open or a table is being read; refresh messages may arrive meanwhile.
    bool m_isBusy = false;
    /// The table is to be shown anew after another workstation changed its columns.
    bool m_reshowPending = false;
};

} // namespace entry
