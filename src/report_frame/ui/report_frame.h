#pragma once

#include "core/commands.h"
#include "core/report/table_facts.h"
#include "core/trees/network.h"
#include "core/trees/report_forms.h"
#include "core/trees/sections.h"
#include "core/ui/modal_window.h"
#include "report_frame/frame_directories.h"
#include "report_frame/report_levels.h"

#include <QMessageBox>

#include <memory>
#include <optional>
#include <vector>

class FormsTree;
class MemTable;
class NetworkCombos;
class NetworkTree;
class ProtocolModel;
class ProtocolPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QVBoxLayout;
class QTimer;
class QToolBar;
class ReportGrid;
class SectionsTree;
class Sheet;
class Workbook;

namespace report_frame {

/// What a window made on the frame differs in.
struct FrameOptions
{
    Command own;
    /// The caption of the window's message boxes; it is not translated.
    QString boxCaption;
    /// The base name of the protocol's text file.
    QString protocolFile;
    /// The level "Підрозділ", which only the breakdown window has.
    bool subdivisionLevel = false;
    /// Where the window keeps its placement and options: the file and the section.
    QString storageFile;
    /// The level "Звітний рік" with its list of years.
    bool yearLevel = true;
    /// A data level below the consolidation level, and "Підсумки".
    bool dataLevel = true;
    /// The sections always have boxes: they are what is summed at every level.
    bool sectionsTicked = false;
    /// Put before the caption of the mode, with ": ".
    QString modeCaptionPrefix = {};
    /// The protocol page stays in one-table mode too, and "Вид" switches between the result and the protocol.
    bool protocolInTableMode = false;
    /// Captions above the sections tree and the facility tree; none when empty.
    QString sectionsCaption = {};
    QString networkCaption = {};
};

/// The frame of the report windows that work on the tables of one form over chosen levels of the network: the form
/// combo with its tables (in one-table or list mode, each table flagged when its data table is missing or empty),
/// the sections, the facility tree with its filter combos and sorts, the year or the list of years, the levels of
/// consolidation and of data, "Підсумки", the protocol, the header above the result grid, the grid's options, print
/// preview, the print options of the workbook and the jump actions. A window on it adds its forming actions, its own
/// pages and its output; all choices are read through the functions below, which tell the user what is missing.
class TReportFrame : public TfrmModal
{
    Q_OBJECT

public:
    TReportFrame(FrameOptions options, QWidget* parent = nullptr);
    ~TReportFrame() override;

    const FrameOptions& options() const { return m_options; }

    ReportLevel consolidationLevel() const { return m_consolidation; }
    /// The consolidation level itself when no data level is below it.
    ReportLevel dataLevel() const;
    /// The levels that "Підсумки" has ticked, between the consolidation and the data level.
    std::vector<ReportLevel> totalsLevels() const;
    void setConsolidationLevel(ReportLevel level);
    void setDataLevel(ReportLevel level);

    bool isListMode() const;
    void setListMode(bool list);

    const std::optional<FrameForm>& chosenForm() const { return m_form; }
    const std::vector<FrameTable>& tables() const { return m_tables; }
    /// The selected table; null when a form or nothing is selected.
    const FrameTable* currentTable() const;
    /// The ticked tables in tree order.
    std::vector<const FrameTable*> checkedTables() const;
    void chooseForm(const QString& shifr);
    void selectTable(const QString& tabl);
    /// Runs the scan of missing and empty tables to its end.
    void finishTableScan();

    /// The sections that take part: the ticked ones at levels Звітний рік and Розріз, the selected one below; empty
    /// when the form has none.
    std::vector<Section> chosenSections() const;
    /// The "F" code under which the sections of the form are kept; empty when the form has none.
    QString sectionForm() const;

    /// The ticked elements of the consolidation level, in tree order; a node partly ticked above them leads to them.
    std::vector<NetworkPlace> chosenElements() const;
    /// Every node that is not unticked, in tree order.
    std::vector<NetworkPlace> checkedPlaces() const;
    NetworkTree& networkTree() const { return *m_network; }
    SectionsTree& sectionsTree() const { return *m_sections; }
    FormsTree& tablesTree() const { return *m_tablesTree; }
    NetworkCombos& filters() const { return *m_filters; }
    /// The order that "Сортування ЛПЗ" gives the facility tree.
    TreeOrder networkOrder() const;

    /// The one year of the year field.
    int year() const;
    void setYear(int year);
    QLineEdit& yearEdit() const { return *m_year; }
    QLineEdit& yearListEdit() const { return *m_yearList; }

    // The checks before forming. Each tells the user of the first thing missing, puts the focus there and says false.
    bool CheckLevelSelection();
    /// In list mode at least one table is ticked; otherwise one is selected.
    bool CheckTableSelection(bool singleTable);
    /// The years: the list at level Звітний рік, else the year field.
    std::optional<std::vector<int>> CheckYears();
    bool CheckLpzSelection();
    /// The facility tree has nodes and boxes.
    bool CheckLpzTree();
    /// The checks before forming, in their order, after the scan of the tables has ended: the years, or nothing when
    /// a check failed or a run is under way.
    std::optional<std::vector<int>> checkChoices(bool singleTable);
    /// Shows the page of the facility tree and gives it the focus.
    void focusNetwork();

    /// Shows the message in a box with the window's caption.
    void tell(QMessageBox::Icon icon, const QString& text) const;

    ProtocolModel& protocol() const;
    /// Writes the protocol to its text file; a failure is a line of the protocol.
    void SaveProtocolToFile();
    /// The first lines of a run over a list of tables: the text, then the date and the time.
    void startListProtocol(const QString& first);
    /// The last lines: done or cancelled with the time, the writing of the file, and the end.
    void finishListProtocol(bool cancelled);
    /// In a run over a list, whether the table takes part: a missing or empty one gets its warning line instead.
    bool takesPart(const FrameTable& table);
    void showProtocolPage();
    void showResultPage();

    /// Leaves the shared keys on the table and the key last worked on, for the window opened next.
    void noteSharedKeys(const FrameTable& table, const ReportKey& key) const;

    /// The facts of a table, with its column captions. A failure is an error line of the protocol and gives
    /// nothing.
    std::optional<TableFacts> readTableFacts(const QString& table);

    ReportGrid& grid() const { return *m_grid; }
    /// Shows the rows (SHSTR1, NAIM, then P1 onwards) in the grid, captioned by the table's columns of the year, and
    /// the header above it.
    void showResult(const TableFacts& table, std::unique_ptr<MemTable> rows, int year, const QStringList& header);
    void clearResult();
    bool hasResult() const { return m_resultTable.has_value(); }
    const TableFacts* resultTable() const { return m_resultTable ? &*m_resultTable : nullptr; }
    /// The lines that stand above the result: the form, the table and the levels' names.
    const QStringList& header() const { return m_header; }

    /// The print options of the workbook.
    struct SheetOptions
    {
        bool landscape = true;
        bool titleRows = true;
        bool fullTitle = true;
        bool throughColumns = true;
        bool borderColumns = true;
        bool borderRows = true;
    };
    SheetOptions sheetOptions() const;

    /// Writes the grid into a new sheet of the book (the first one for the first table) under a title block: the
    /// title line, then the labelled lines in the second and third columns. Number formats, widths and borders follow
    /// the table and the print options. Returns false when the cancel came first. Throws on a failure of the sheet.
    bool writeGridSheet(Workbook& book, bool firstSheet, const QString& titleLine,
                        const std::vector<std::pair<QString, QStringList>>& labelled, RunControl* control);

    /// A title line's date and time: "29.12.2026 05:40:00".
    static QString nowText();

    QAction* cancelAction() const { return m_cancel; }

signals:
    void levelsChanged();
    void formChanged();
    void sectionsChanged();
    void networkChecksChanged();
    void yearChanged();

protected:
    /// The window's own pages beside "Розрізи" and "ЛПЗ".
    QTabWidget& leftPages() const { return *m_leftPages; }
    /// The forming actions and the window's own menus, given once before the frame lays itself out.
    void finishFrame(const QList<QAction*>& formingActions, const QList<QMenu*>& ownMenus);
    QMenu* modesMenu() const { return m_modesMenu; }
    QMenu* sortsMenu() const { return m_sortsMenu; }
    /// Where the window's own options are kept too; there from finishFrame() on.
    WindowStorage& storage() const { return *m_storage; }
    /// Whether "Сортування ЛПЗ" orders the facility tree, or only what the window takes from it.
    virtual bool sortsNetworkTree() const { return true; }
    /// Builds the facility tree anew, for the level, the filter and the sort order.
    void LoadNetworkElements();
    /// Puts a control of the window's own above the pages of the trees.
    void addLeftRow(QWidget* row);

    void FormShow() override;
    void FormClose() override;
    /// "Друк": the shown result into a new workbook.
    virtual void printResult();

private:
    void makeActions();
    void layOut(const QList<QAction*>& formingActions, const QList<QMenu*>& ownMenus);
    QWidget* makeLeftSide();
    QWidget* makeRightSide();

    void FillFormsTree();
    void FillFormTables();
    void FillFormCuts();
    void scanNextTable();
    void fillLevelCombos();
    void followConsolidationLevel();
    void updateTotalsActions();
    void followYearField();
    void applyViewOptions();
    void applyGridCaptions();
    void showHeader();
    void preview();
    void followSettings();

    FrameOptions m_options;
    ReportLevel m_consolidation = ReportLevel::rlNone;
    ReportLevel m_data = ReportLevel::rlNone;
    std::optional<FrameForm> m_form;
    std::vector<FrameForm> m_forms;
    std::vector<FrameTable> m_tables;
    size_t m_scanned = 0;
    QString m_lastYear;
    std::unique_ptr<MemTable> m_resultRows;
    std::optional<TableFacts> m_resultTable;
    int m_resultYear = 0;
    QStringList m_header;
    std::optional<ReportLevel> m_previousConsolidation;
    std::optional<ReportLevel> m_previousData;
    std::optional<TSysDataLevel> m_previousSystemLevel;
    QString m_previousForm;

    QComboBox* m_formCombo = nullptr;
    FormsTree* m_tablesTree = nullptr;
    SectionsTree* m_sections = nullptr;
    NetworkTree* m_network = nullptr;
    NetworkCombos* m_filters = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_yearList = nullptr;
    QWidget* m_yearPanel = nullptr;
    QWidget* m_yearListPanel = nullptr;
    QComboBox* m_consolidationCombo = nullptr;
    QComboBox* m_dataCombo = nullptr;
    QTabWidget* m_leftPages = nullptr;
    QVBoxLayout* m_leftColumn = nullptr;
    QWidget* m_networkPage = nullptr;
    QTabWidget* m_rightPages = nullptr;
    QWidget* m_headerPanel = nullptr;
    QLabel* m_headerLabel = nullptr;
    ReportGrid* m_grid = nullptr;
    ProtocolPanel* m_protocol = nullptr;
    QTimer* m_scan = nullptr;
    QMenu* m_modesMenu = nullptr;
    QMenu* m_sortsMenu = nullptr;
    WindowStorage* m_storage = nullptr;

    QAction* m_tableMode = nullptr;
    QAction* m_listMode = nullptr;
    QAction* m_cancel = nullptr;
    std::vector<std::pair<ReportLevel, QAction*>> m_consolidationActions;
    std::vector<std::pair<ReportLevel, QAction*>> m_dataActions;
    std::vector<std::pair<ReportLevel, QAction*>> m_totalsActions;
    QAction* m_sortById = nullptr;
    QAction* m_sortByNum = nullptr;
    QAction* m_sortByAlphabet = nullptr;
    QAction* m_viewForms = nullptr;
    QAction* m_viewIndicators = nullptr;
    QAction* m_headerCaption = nullptr;
    QAction* m_columnNames = nullptr;
    QAction* m_columnNumbers = nullptr;
    QAction* m_autoFit = nullptr;
    QAction* m_filterTree = nullptr;
    QAction* m_toolBarShow = nullptr;
    QAction* m_toolBarCaptions = nullptr;
    QAction* m_portrait = nullptr;
    QAction* m_landscape = nullptr;
    QAction* m_titleRows = nullptr;
    QAction* m_fullTitle = nullptr;
    QAction* m_throughColumns = nullptr;
    QAction* m_borderColumns = nullptr;
    QAction* m_borderRows = nullptr;
    QToolBar* m_toolBar = nullptr;
};

} // namespace report_frame
