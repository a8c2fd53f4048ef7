/*
 * Shows the faults found by two checkers, one for the directories and one for the data tables, in
 * grids spread over four tabs. The constructor ties the grids to tables owned by the checkers, and
 * the actions then run a check or a clean-up on those checkers. Such a run first brings up a
 * fitting tab, then takes a RunGuard and passes in the shared choices that the settings window
 * edits. Directory grids get their columns after a run, from the fields then present, while the
 * two grids of the tables tab have fixed columns.
 */
#include "shell/ui/database_check/fix_db_window.h"

#include "core/database/connection.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/run_guard.h"
#include "office/ui/protocol_preview.h"
#include "platform/widgets/grid/grid.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/check_protocol.h"
#include "shell/database_check/directory_checks.h"
#include "shell/database_check/table_checks.h"
#include "shell/ui/database_check/fix_db_settings.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

namespace shell {
namespace {

using enum DirectoryChecks::Finding;

/// A grid under the name of what it lists.
QWidget* titled(const QString& title, Grid* grid)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(title);
    // Makes the label the grid's caption in Qt's sense: a mnemonic in the title would move the
    // focus to the grid.
    label->setBuddy(grid);
    layout->addWidget(label);
    layout->addWidget(grid, 1);
    return panel;
}

Grid* makeGrid(const QString& name)
{
    auto* grid = new Grid;
    grid->setObjectName(name);
    grid->setEditable(false);
    return grid;
}

/// The fields of a finding with the captions that the user reads.
QList<GridColumn> findingColumns(const MemTable& table)
{
    // Starts from the table's own fields and replaces two titles; other fields keep the title that
    // columnsOf gave them.
    QList<GridColumn> columns = columnsOf(table);
    for (GridColumn& column : columns) {
        if (column.field == "DESCRIPTION")
            column.title = QObject::tr("Опис помилки");
        else if (column.field == "NAZV")
            column.title = QObject::tr("Назва");
        column.readOnly = true;
    }
    return columns;
}

// Handed to both clean-ups as the callback for a failed query; the query text is added to the
// message so that the user can tell which one it was.
void reportCleanUpFailure(const QString& sql)
{
    ShowErr(QObject::tr("Помилка при виконанні запиту ") + sql);
}

} // namespace

// The order of steps matters: layOut takes the finding grids out of m_findingGrids, so they are
// made first, and it fills m_splitters, so the splitters are bound to the storage after it.
TfFixDB::TfFixDB(QWidget* parent)
    : TfrmModal(parent)
    , m_directories(std::make_unique<DirectoryChecks>(GetReadTransaction()))
    , m_tables(std::make_unique<TableChecks>())
    , m_pages(new QTabWidget)
    , m_faultsGrid(makeGrid("TablesWithErrorsGrid"))
    , m_keyFaultsGrid(makeGrid("TablesWithBadPropsGrid"))
{
    setObjectName("fFixDB");
    setWindowTitle(tr("Перевірка бази даних"));
    // Goes through the numbers from 0 without gaps, so the position of a grid in the list equals
    // the number of its finding. makeFindingsPage and showFindings index the list on that basis.
    for (int finding = 0; finding < DirectoryChecks::FindingCount; ++finding) {
        Grid* grid = makeGrid(QString("FindingGrid%1").arg(finding));
        grid->setTable(&m_directories->findings(DirectoryChecks::Finding(finding)));
        m_findingGrids << grid;
    }
    layOut();
    resize(1200, 720);
    WindowStorage& storage = storeIn("TfFixDB", "TfFixDB");
    for (const auto& [key, splitter] : m_splitters)
        storage.bind(key, splitter);
}

// Defined here, where both checkers are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
TfFixDB::~TfFixDB() = default;

void TfFixDB::layOut()
{
    // The menu and the toolbar are built from these same action objects, so a shortcut is declared
    // once. A second action with the same key in this window would make the key ambiguous in Qt.
    const ActionList checks{
        makeAction(this, {"CheckSysTablesAct", tr("Перевірка довідників"), "tools-check-spelling", "F5"},
                   [this] { checkDirectories(); }),
        makeAction(this, {"CheckTablesAct", tr("Перевірка таблиць"), "view-list-details", "Ctrl+F5"},
                   [this] { checkTables(); }),
        nullptr,
        makeAction(this, {"DeleteSysTablesErrAct", tr("Видалити помилкові записи в довідниках"), "edit-delete"},
                   [this] { deleteDirectoryFaults(); }),
        makeAction(this, {"DeleteTablesErrAct", tr("Видалити помилкові записи в таблицях"), "edit-delete-remove"},
                   [this] { deleteTableFaults(); }),
        nullptr,
        makeAction(this, {"ProtocolAct", tr("Протокол"), "document-print-preview", "Ctrl+P"},
                   [this] { showProtocol(); }),
    };
    QAction* settings = makeAction(this, {"SettingsAct", tr("Налаштування"), "configure"}, [this] { editSettings(); });
    QAction* closeAction = makeAction(this, {"CloseAct", tr("Закрити"), "window-close", "Esc"}, [this] { close(); });

    // The menu keeps the older word for the settings.
    QAction* settingsEntry =
        makeAction(this, {"SettingsMenuAct", tr("Настройка"), "configure"}, [this] { editSettings(); });
    frame()->menuBar()->addMenu(
        makeMenu(this, tr("Перевірка"), checks + ActionList{nullptr, settingsEntry, nullptr, closeAction}));
    frame()->addToolBar(
        makeToolBar(this, checks + ActionList{nullptr, settings, nullptr, closeAction}, Qt::ToolButtonIconOnly));

    m_pages->setObjectName("Pages");
    // Tabs have to be added in the order of the Page enum, because its values are compared with
    // currentIndex and passed to setCurrentIndex: the tables tab comes fourth and TablesPage is 3.
    m_pages->addTab(
        makeFindingsPage({DirectoryChecks::Tables, IndicatorLayout, Indicators, RowNames, ColumnNames, Sections}, 2,
                         "MainPage"),
        tr("Основні довідники"));
    m_pages->addTab(makeFindingsPage({FormRules, TableRules, HorizontalRules, VerticalRules, YearRules, Form47}, 2,
                                     "AlgorithmsPage"),
                    tr("Алгоритми"));
    m_pages->addTab(makeFindingsPage({Groups, Territories, Facilities, SubDivisions}, 2, "NetworkPage"),
                    tr("Групи, території, ЛПЗ"));
    m_pages->addTab(makeTablesPage(), tr("Таблиці"));
    frame()->setCentralWidget(m_pages);
}

// Lays the grids out in rows of the given number of columns, with splitters between rows and
// within them. The count must be above zero, since the loop advances by it. Six findings in two
// columns give rows starting at 0, 2 and 4.
QWidget* TfFixDB::makeFindingsPage(const QList<int>& findings, int columns, const QString& name)
{
    auto* rows = new QSplitter(Qt::Vertical);
    rows->setChildrenCollapsible(false);
    m_splitters.append({name, rows});
    for (int first = 0; first < findings.size(); first += columns) {
        auto* row = new QSplitter(Qt::Horizontal);
        row->setChildrenCollapsible(false);
        // The limit cuts the last row short when the findings do not fill it: with five findings
        // in two columns, the row starting at 4 would hold one grid.
        for (int i = first; i < std::min<int>(first + columns, findings.size()); ++i) {
            const auto finding = DirectoryChecks::Finding(findings[i]);
            // This finding takes its title from here, the others take it from the checker.
            const QString header = finding == SubDivisions
                                       ? tr("Відсутній заклад, на який посилається довідник підрозділів")
                                       : m_directories->header(finding);
            row->addWidget(titled(header, m_findingGrids[finding]));
        }
        // Rows are numbered from 1 after the page name: for MainPage the row starting at 2 gets 2
        // / 2 + 1, so MainPage2. The outer splitter has the bare name, which keeps the storage
        // keys distinct.
        m_splitters.append({name + QString::number(first / columns + 1), row});
        rows->addWidget(row);
    }
    return rows;
}

QWidget* TfFixDB::makeTablesPage()
{
    // The grids show the checker's own tables, not copies. Their columns are known beforehand and
    // set once, so checkTables needs no step like showFindings.
    MemTable& faults = m_tables->faults();
    m_faultsGrid->setTable(&faults);
    m_faultsGrid->setColumns({{.field = "NAME", .title = tr("Код"), .width = 90, .readOnly = true},
                              {.field = "TEXT", .title = tr("Назва"), .width = 900, .readOnly = true}});
    m_keyFaultsGrid->setTable(&m_tables->keyFaults());
    // The code columns are wide enough for the longest word of their captions in Russian and Azerbaijani.
    m_keyFaultsGrid->setColumns({{.field = "TABL", .title = tr("Таблиця"), .width = 80, .readOnly = true},
                                 {.field = "OGOD", .title = tr("Рік"), .width = 50, .readOnly = true},
                                 {.field = "ROZ", .title = tr("Код розрізу"), .width = 70, .readOnly = true},
                                 {.field = "OBL", .title = tr("Код області"), .width = 70, .readOnly = true},
                                 {.field = "NGR", .title = tr("Код групи"), .width = 70, .readOnly = true},
                                 {.field = "TER", .title = tr("Код території"), .width = 80, .readOnly = true},
                                 {.field = "NLPU", .title = tr("Код ЛПЗ"), .width = 100, .readOnly = true},
                                 {.field = "NPODRAZD", .title = tr("Код підрозділу"), .width = 100, .readOnly = true},
                                 {.field = "NAZV", .title = tr("Назва"), .width = 500, .readOnly = true}});
    auto* page = new QSplitter(Qt::Vertical);
    page->setChildrenCollapsible(false);
    page->addWidget(titled(tr("Таблиці з помилками"), m_faultsGrid));
    page->addWidget(titled(tr("Таблиці з невірними реквізитами"), m_keyFaultsGrid));
    m_splitters.append({"TablesPage", page});
    return page;
}

void TfFixDB::showFindings()
{
    for (int finding = 0; finding < DirectoryChecks::FindingCount; ++finding) {
        const MemTable& table = m_directories->findings(DirectoryChecks::Finding(finding));
        // A table without fields offers nothing to build columns from, so its grid is left as it
        // is.
        if (table.fieldCount() > 0)
            m_findingGrids[finding]->setColumns(findingColumns(table));
    }
}

void TfFixDB::checkDirectories()
{
    // The other three tabs all show directory findings, so the user is moved only when the tables
    // tab is open.
    if (m_pages->currentIndex() == TablesPage)
        m_pages->setCurrentIndex(MainDirectoriesPage);
    {
        // Declared before the scope guard below and therefore destroyed after it: the columns are
        // refreshed while the run still counts as going on.
        RunGuard guard(*this);
        // The findings read before a failing query stay on show.
        const auto show = qScopeGuard([this] { showFindings(); });
        m_directories->check(checkChoices(), guard);
    }
}

void TfFixDB::checkTables()
{
    m_pages->setCurrentIndex(TablesPage);
    RunGuard guard(*this);
    m_tables->check(checkChoices(), guard);
}

void TfFixDB::deleteDirectoryFaults()
{
    if (m_pages->currentIndex() == TablesPage)
        m_pages->setCurrentIndex(MainDirectoriesPage);
    // Asked before RunGuard is taken, so a refusal ends here with nothing changed but perhaps the
    // tab.
    if (!ShowQuestion(tr("По цій команді буде видалено усі помилкові записи в відмічених довідниках!") + "\n"
                      + tr("Продовжити?")))
        return;
    RunGuard guard(*this);
    // Refreshes the grids on the way out, also when the clean-up ends with an exception.
    const auto show = qScopeGuard([this] { showFindings(); });
    m_directories->cleanUp(checkChoices(), guard, reportCleanUpFailure);
}

void TfFixDB::deleteTableFaults()
{
    // Comes before the question, so that the lists of faults are in view while the user decides.
    m_pages->setCurrentIndex(TablesPage);
    if (!ShowQuestion(tr("По цій команді буде видалено усі знайдені помилкові записи в таблицях!") + "\n"
                      + tr("Продовжити?")))
        return;
    RunGuard guard(*this);
    // Needs the current edit rights besides the choices. Failures are reported through the two
    // callbacks while it works, the second being for a table that has no description; what was
    // refused comes back as a list.
    const QStringList refused = m_tables->cleanUp(checkChoices(), currentEditRights(), guard, reportCleanUpFailure, [] {
        ShowErr(QObject::tr("Помилка при виделенні таблиці, що не має опису в базі"));
    });
    // One message names everything refused, joined with commas, instead of a message for each
    // item.
    if (!refused.isEmpty())
        ShowErr(EditRights::refusal() + "\n" + refused.join(", "));
}

void TfFixDB::showProtocol()
{
    // The preview is given a pointer to this local, so it is declared first and destroyed last;
    // exec does not return before the preview is closed.
    QTextEdit text;
    text.setFont(font());
    {
        // Lives only in this block, so the wait indication covers the building of the text and is
        // gone when the preview opens. The text comes from what the checkers hold now; no new
        // check is run.
        const auto wait = ShowWait();
        text.setPlainText(checkProtocol(*m_directories, *m_tables));
    }
    office::TPrintPreviewReport preview(this);
    preview.SetCurrentRE(&text);
    preview.exec();
}

void TfFixDB::editSettings()
{
    // Made on first use and reused later; as a child of this window it is deleted with it. It gets
    // the same choices that the checks and clean-ups read, so a tick takes effect from the next
    // run.
    if (!m_settings)
        m_settings = new TFixDBSettings(checkChoices(), this);
    m_settings->exec();
}

} // namespace shell
