/*
 * Runs a modal window in which the user picks DBF files, sees which forms and key sets they hold,
 * and imports, deletes or recodes them. Choosing a path fills two trees of forms and files, and
 * the keys of those files go into m_keyList, which the tables list and the recoding page share.
 * The lists are filled on demand from the ticks of the tree in front; m_tablesOpen tells that the
 * tables list has rows, m_tablesFilled that it was asked for since the last load. Import and
 * deletion go by the ticks of the tables list, not of the trees. Reading the keys again empties
 * that list, so it must then be formed anew.
 */
#include "exchange/data/ui/folder_window.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/text.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "exchange/common/ui/path_chooser.h"
#include "exchange/data/folder_deletion.h"
#include "exchange/data/folder_import.h"
#include "exchange/data/folder_recoding.h"
#include "exchange/data/presence_sheets.h"
#include "exchange/data/ui/absence_page.h"
#include "exchange/data/ui/folder_dialogs.h"
#include "exchange/data/ui/recoding_page.h"
#include "office/drivers/calc_link.h"
#include "office/show_workbook.h"
#include "office/ui/grid_preview.h"
#include "office/ui/protocol_preview.h"
#include "platform/files/file_io.h"
#include "platform/widgets/check_tree.h"
#include "platform/widgets/grid/grid.h"
#include "platform/workbook/workbook.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace exchange {

namespace {

// The position of a name is shared with TablePresenceRow::names, the name filters and
// m_choices.names, so index 1 is the OBLNAZV column in each of them. tablesFields also pairs the
// names with the code columns by position.
const QStringList nameFields{"NAZRAZ", "OBLNAZV", "NGRNAZV", "TERNAZV", "NLPUNAZV", "NPODRAZDNAZV"};
/// The typed filters of the tables list that go into the files' own filter, in its order.
const QStringList codeFilterFields{"OGOD", "NOMRAZ", "OBL", "NGR", "TER", "NLPU"};

/// The ticks of the files trees, with a guard that the recoding page may set on clicks.
class GuardedPolicy : public ThreeStatePolicy
{
public:
    explicit GuardedPolicy(std::function<bool(CheckStates&, int node)> guard)
        : m_guard(std::move(guard))
    {
    }

    // The guard is asked first, and a false from it drops the click before the base class changes
    // anything. It gets the states by reference, so it can also alter them.
    void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const override
    {
        if (m_guard(states, node))
            ThreeStatePolicy::click(states, node, modifiers);
    }

private:
    std::function<bool(CheckStates&, int)> m_guard;
};

/// The key set of a row of the tables list.
ReportKey listedKey(const MemTable& list, int row)
{
    // OGOD is a text column, unlike the other six, and has to be converted; text that is not a
    // number would give 0.
    return {list.text(row, "OGOD").toInt(), list.integer(row, "NOMRAZ"), list.integer(row, "OBL"),
            list.integer(row, "NGR"),       list.integer(row, "TER"),    list.integer(row, "NLPU"),
            list.integer(row, "NPODRAZD")};
}

// The numbers are tab indexes and must follow the order of the addTab calls in layOut. Index 2 is
// the hidden tab, hence the step from 1 to 3.
enum Page { FormsPage = 0, TablesPage = 1, RecodingPageIndex = 3, AbsencePageIndex = 4 };

// Gives 15 fields: the tick, the file, the year and six pairs of a code and its name. Other
// methods depend on this order: showTables builds its records by it, layOut takes the column
// titles by it, and SortTablesPresence reads the tick from position 0.
QList<Field> tablesFields()
{
    QList<Field> fields{
        {"isImport", FieldType::Boolean}, {"FILENAME", FieldType::Text, 255}, {"OGOD", FieldType::Text, 5}};
    const QStringList codes{"NOMRAZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};
    for (int code = 0; code < codes.size(); ++code) {
        // The code comes right before its name: after the three fields above, NOMRAZ and NAZRAZ
        // are fields 3 and 4, OBL and OBLNAZV fields 5 and 6.
        fields.push_back({codes[code], FieldType::Integer});
        fields.push_back({nameFields[code], FieldType::Text, 70});
    }
    return fields;
}

} // namespace

TControlDataDBF::TControlDataDBF(QWidget* parent)
    : ExchangeWindow(tr("Обробка даних в DBF-файлах: наявність інформації, імпорт та видалення таблиць, перекодування "
                        "ключів"),
                     tr("Ім'я таблиці"), {"CancelAct", tr("Скасувати"), "process-stop", {}, tr("Скасувати")}, parent)
    , m_path(new QLineEdit)
    , m_trees(new QTabWidget)
    , m_pages(new QTabWidget)
    , m_forms(new MemTable({{"SHIFR", FieldType::Text, 8}, {"NAZV", FieldType::Text, 60}}, this))
    , m_tables(new MemTable(tablesFields(), this))
    , m_formGrid(new Grid)
    , m_tableGrid(new Grid)
    , m_recoding(new RecodingPage)
    , m_absence(new AbsencePage)
    , m_showNames(new QCheckBox(tr("Відображати назви реквізитів")))
    , m_tickAll(new QCheckBox(tr("Відмітити всі")))
{
    // Both views must exist before layOut, which puts them into tabs and connects their signals.
    m_formsTree.view = new CheckTree;
    m_indicatorsTree.view = new CheckTree;
    layOut();
    // An empty tree still gets its root node; hasFiles counts on that when it takes fewer than two
    // nodes for no files.
    fillTree(m_formsTree, tr("Форми"), {});
    fillTree(m_indicatorsTree, tr("Показники"), {});
}

void TControlDataDBF::show_form(QWidget* parent)
{
    // The window is a temporary that is destroyed when exec returns, so its lists and filters are
    // built anew at each opening.
    TControlDataDBF(parent).exec();
}

// Builds the widgets, tabs and actions once. The tab signals are connected after the tabs are
// added, so adding them does not call refreshRecoding on a window that is half built.
void TControlDataDBF::layOut()
{
    m_path->setObjectName("DBFPath");
    m_path->setReadOnly(true);
    auto* browse = new QToolButton;
    browse->setObjectName("DBFPathButton");
    browse->setIcon(QIcon::fromTheme("folder-open"));
    browse->setToolTip(tr("Вибір файлів"));
    connect(browse, &QToolButton::clicked, this, [this] { DBFPathButtonClick(); });
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(tr("Шлях до DBF таблиць:")));
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);

    m_formsTree.view->setObjectName("TabTreeView");
    m_indicatorsTree.view->setObjectName("PokTreeView");
    m_trees->setObjectName("PageControl2");
    m_trees->addTab(m_formsTree.view, tr("Форми"));
    m_trees->addTab(m_indicatorsTree.view, tr("Показники"));

    m_formGrid->setObjectName("FormGrid");
    m_formGrid->setTable(m_forms);
    // The names to choose from come through a function, so the grid reads m_formNames when it asks
    // for them and not as they are now, before any fill.
    m_formGrid->setColumns({{"SHIFR", tr("Код")},
                            {.field = "NAZV", .title = tr("Назва"), .filterValues = [this] { return m_formNames; }}});
    m_formGrid->setFilterRowVisible(true);
    connect(m_formGrid, &Grid::filtered, this, [this] { FormGridApplyFilter(); });

    m_tableGrid->setObjectName("TableGrid");
    m_tableGrid->setTable(m_tables);
    QList<GridColumn> columns{{.field = "isImport", .title = " ", .width = 24, .checkBox = true}};
    const QStringList titles{
        tr("Файл"),          tr("Рік"),       tr("Розріз"),      tr("Назва розрізу"),   tr("Область"),
        tr("Назва області"), tr("Група"),     tr("Назва групи"), tr("Територія"),       tr("Назва території"),
        tr("ЛПЗ"),           tr("Назва ЛПЗ"), tr("Підрозділ"),   tr("Назва підрозділу")};
    // Field 0 is the tick column made above, so the loop starts at 1 and field n has the title n -
    // 1: field 3, NOMRAZ, gets titles[2], "Розріз".
    for (int field = 1; field < m_tables->fieldCount(); ++field) {
        GridColumn column{.field = m_tables->fields()[field].name, .title = titles[field - 1], .readOnly = true};
        // The names and files are chosen from what the last fill offered; the codes are typed.
        if (const auto name = nameFields.indexOf(column.field); name >= 0)
            column.filterValues = [this, name] { return m_choices.names[name]; };
        else if (column.field == "FILENAME")
            column.filterValues = [this] { return m_choices.fileNames; };
        columns.push_back(column);
    }
    m_tableGrid->setColumns(columns);
    // Only the ticks can be changed.
    m_tableGrid->setEditable(true);
    m_tableGrid->setFilterRowVisible(true);
    connect(m_tableGrid, &Grid::filtered, this, [this] { TableGridApplyFilter(); });
    connect(m_tableGrid, &Grid::sorted, this, [this] { SortTablesPresence(); });
    m_showNames->setObjectName("CheckBox1");
    m_showNames->setChecked(true);
    // Switches the first five name columns; NPODRAZDNAZV is the sixth in nameFields and is not
    // touched by the box.
    connect(m_showNames, &QCheckBox::toggled, this, [this](bool shown) {
        for (const QString& field : nameFields.mid(0, 5))
            m_tableGrid->setColumnVisible(field, shown);
    });
    m_tickAll->setObjectName("CheckAllTableChB");
    // Without listed rows the box does nothing. The test also makes sure that there is a record
    // for setCurrentRow to go to.
    connect(m_tickAll, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!m_tablesOpen)
            return;
        const MemTable::Batch batch(*m_tables);
        for (int row = 0; row < m_tables->rowCount(); ++row)
            m_tables->setValue(row, "isImport", ticked);
        m_tables->setCurrentRow(0);
    });

    auto* import = new QPushButton(QIcon::fromTheme("document-import"), tr("Імпортувати"));
    import->setObjectName("ImportTableBtn");
    connect(import, &QPushButton::clicked, this, [this] { ImportTablesActExecute(); });
    auto* remove = new QPushButton(QIcon::fromTheme("edit-delete"), tr("Видалити"));
    remove->setObjectName("DeleteTableBtn");
    connect(remove, &QPushButton::clicked, this, [this] { DeleteTableActExecute(); });
    auto* tablesPage = new QWidget;
    auto* tablesLayout = new QVBoxLayout(tablesPage);
    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(m_tickAll);
    tableButtons->addWidget(m_showNames);
    tableButtons->addStretch();
    tableButtons->addWidget(import);
    tableButtons->addWidget(remove);
    tablesLayout->addLayout(tableButtons);
    tablesLayout->addWidget(m_tableGrid, 1);

    m_pages->setObjectName("PageControl1");
    m_pages->addTab(m_formGrid, tr("Наявність форм"));
    m_pages->addTab(tablesPage, tr("Наявність таблиць"));
    // Kept hidden so that the pages keep their numbers.
    m_pages->addTab(new QWidget, tr("Протокол"));
    m_pages->setTabVisible(2, false);
    m_pages->setTabEnabled(2, false);
    m_recoding->setObjectName("RecodingPage");
    // Scrolled rather than widening the window's right side past three quarters.
    auto* recodingScroll = new QScrollArea;
    recodingScroll->setWidget(m_recoding);
    recodingScroll->setWidgetResizable(true);
    recodingScroll->setFrameShape(QFrame::NoFrame);
    m_pages->addTab(recodingScroll, tr("Перокодування кодів"));
    connect(m_recoding, &RecodingPage::recodeRequested, this, [this] { RecodeActExecute(); });
    m_absence->setObjectName("AbsencePage");
    m_pages->addTab(m_absence, tr("Відсутність інформації"));
    // The recoding page works on the tree in front, so a switch of either set of tabs brings it up
    // to date. On other pages refreshRecoding returns at once.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { refreshRecoding(); });
    connect(m_trees, &QTabWidget::currentChanged, this, [this] { refreshRecoding(); });
    // Ticks changed while another page is in front need no refresh here, because going to the
    // recoding tab calls refreshRecoding anyway.
    for (CheckTree* tree : {m_formsTree.view, m_indicatorsTree.view})
        connect(tree, &CheckTree::checksChanged, this, [this] {
            if (m_pages->currentIndex() == RecodingPageIndex)
                m_recoding->refresh();
        });

    QToolBar* protocolTools = makeToolBar(
        this,
        {makeAction(this, {"SaveRepAct", tr("Зберегти"), "document-save", {}, tr("Зберегти протокол")},
                    [this] {
                        // When no file is chosen the result is empty and nothing is saved.
                        if (const auto path = chooseFileToSave(
                                tr("Зберегти"), workingFolder("Protocol") + "Protokol.txt", "*.txt", "txt"))
                            SaveProtocolToFile(protocol(), *path);
                    }),
         makeAction(this, {"PrintRepAct", tr("Друкувати"), "document-print", {}, tr("Друкувати протокол")},
                    [this] {
                        // This edit is not shown. It carries the protocol's text and font to the
                        // printer as a document.
                        QTextEdit text;
                        protocolText(text);
                        // An exception must not leave a slot and pass through Qt's event loop, so
                        // a failed print ends here as a message.
                        try {
                            office::printProtocol(this, *text.document());
                        } catch (const std::exception& failure) {
                            ShowErr(QString::fromUtf8(failure.what()));
                        }
                    }),
         makeAction(this, {"FontRepAct", tr("Шрифт"), "dialog-text-and-font", {}, tr("Шрифт протоколу")},
                    [this] {
                        // Printing and preview follow this font too, as protocolText copies it
                        // from the view.
                        if (const auto font = office::askForFont(this, protocolView()->font()))
                            protocolView()->setFont(*font);
                    }),
         makeAction(this, {"PreviewRepAct", tr("Просмотр"), "document-print-preview", {}, tr("Перегляд протоколу")},
                    [this] { PreviewRepActExecute(); }),
         makeAction(this, {"RepToNPAct", tr("Блокнот"), "document-edit", {}, tr("Відкрити протокол в редакторі")},
                    [this] { RepToNPActExecute(); }),
         makeAction(this, {"CleanRepAct", tr("Очистити"), "edit-clear-history", {}, tr("Очистити протокол")},
                    [this] { protocol().clear(); })});
    protocolTools->setObjectName("ActionToolBar2");
    auto* protocolSide = new QWidget;
    auto* protocolLayout = new QVBoxLayout(protocolSide);
    protocolLayout->setContentsMargins({});
    protocolLayout->addWidget(protocolPane(), 1);
    protocolLayout->addWidget(protocolTools);

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(m_pages);
    right->addWidget(protocolSide);
    // The factors match the shares that resizeEvent sets: two thirds above one third here, and a
    // quarter beside three quarters for the outer splitter.
    right->setStretchFactor(0, 2);
    right->setStretchFactor(1, 1);
    auto* sides = new QSplitter;
    sides->addWidget(m_trees);
    sides->addWidget(right);
    sides->setStretchFactor(0, 1);
    sides->setStretchFactor(1, 3);
    // resizeEvent uses both pointers without a check, so they must be set before the window is
    // first shown.
    m_sides = sides;
    m_right = right;

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(pathRow);
    layout->addWidget(sides, 1);
    frame()->setCentralWidget(central);

    QAction* clearFilter =
        makeAction(this, {"FilterClearAct", tr("Скасувати фільтр"), "view-filter", {}, tr("Скасувати фільтр")},
                   [this] { FilterClearActExecute(); });
    QAction* fill = makeAction(this, {"ControlDBFAct", tr("Формувати"), "view-refresh", "F5", tr("Формувати")},
                               [this] { ControlDBFActExecute(); });
    QAction* toFile = makeAction(
        this, {"ControlDBFandPrintAct", tr("Формувати в файл"), "x-office-spreadsheet", {}, tr("Формувати в файл")},
        [this] { ControlDBFandPrintActExecute(); });
    QAction* print = makeAction(this, {"PrintAct", tr("Друкувати"), "document-print", "Ctrl+P", tr("Друкувати")},
                                [this] { PrintActExecute(); });
    QAction* recode =
        makeAction(this, {"RecodeAct", tr("Перекодувати"), "document-edit", {}, tr("Перекодувати вибрані реквізити")},
                   [this] { RecodeActExecute(); });
    frame()->addToolBar(makeToolBar(this, {clearFilter, fill, toFile, print, recode, cancelAction()}));
    // Shown nowhere: Esc closes the window, and during a run cancels it first.
    makeAction(this, {"ExitAct", tr("Вихід"), {}, "Esc"}, [this] { close(); });
    WindowStorage& storage = storeIn("FormParams", "ControlDataDBF");
    storage.bind("Panel3", sides);
    storage.bind("Panel8", right);
    storage.bind("CheckBox1", m_showNames);
    setMinimumSize(1000, 700);
    resize(1300, 720);
}

// Builds an outline of three levels, root, form and file, and keeps tree.paths in step with it:
// the entry at a node's number is the full path of a file, or empty for the root and the forms.
// One form with two files gives nodes 0 to 3, with paths at 2 and 3. Each outline.add therefore
// needs exactly one entry in paths; a missing one would shift the later nodes to wrong files.
void TControlDataDBF::fillTree(Tree& tree, const QString& root, const std::vector<FormFiles>& forms)
{
    Outline outline;
    tree.paths = {QString()};
    const int top = outline.add(Outline::None, root);
    for (const FormFiles& form : forms) {
        const int node = outline.add(top, form.code);
        tree.paths << QString();
        Q_UNUSED(node);
        for (const QString& file : form.files) {
            // The node shows the bare name, so files of one name from different folders look alike
            // in the tree; the path beside it tells them apart.
            outline.add(node, QFileInfo(file).fileName());
            tree.paths << file;
        }
    }
    tree.view->setOutline(std::move(outline));
    // The page is looked up at each click, not now. Off the recoding page a click goes through; on
    // it the page decides whether the node may be toggled.
    tree.view->setPolicy(std::make_unique<GuardedPolicy>([this](CheckStates& states, int node) {
        return m_pages->currentIndex() != RecodingPageIndex || m_recoding->CanToggleTreeNode(states, node);
    }));
    tree.view->expandAll();
}

void TControlDataDBF::DBFPathButtonClick()
{
    m_keyList.clear();
    if (const auto choice = TImportSelectPathDial::choose(m_choice, this))
        loadChoice(*choice);
}

// Replaces what the lists hold with the content of a new choice. The old rows and flags go first,
// then the files are gathered, and the trees and keys are built from them.
void TControlDataDBF::loadChoice(const PathChoice& choice)
{
    m_choice = choice;
    m_keyList.clear();
    m_forms->clear();
    m_tables->clear();
    m_listed.clear();
    m_tablesOpen = false;
    m_tablesFilled = false;
    FolderScan scan;
    QStringList shown;
    QStringList folders;
    // Files picked one by one go straight into the scan and folders wait, so ScanFolder starts
    // with a list that already holds those files. A picked file whose name is not that of a data
    // file is left out, also from the path shown.
    for (const QString& entry : choice.entries) {
        if (QFileInfo(entry).isFile()) {
            if (isDataFileName(QFileInfo(entry).fileName())) {
                scan.files << entry;
                shown << entry;
            }
        } else {
            // Whatever is not an existing file is taken for a folder.
            folders << entry;
        }
    }
    for (const QString& folder : folders) {
        ScanFolder(folder, choice.recursive, scan);
        shown << folder;
    }
    // With nothing picked inside the folder, the folder itself is meant; otherwise choice.folder
    // is not scanned.
    if (choice.entries.isEmpty()) {
        ScanFolder(choice.folder, choice.recursive, scan);
        shown << choice.folder;
    }
    m_path->setText(shown.join(u';'));
    if (scan.files.isEmpty())
        return;
    if (!scan.doubles.isEmpty())
        ShowInf(tr("Таблиці: ") + "\n\r" + scan.doubles.join('\n') + "\n\r" + tr(" не буде враховано.") + "\n\r"
                + tr("Такі таблиці вже є в списку."));
    // The order from here on counts: reloadKeyList walks the paths that fillTree sets, and
    // refreshRecoding hands the resulting m_keyList to the page.
    const FolderTrees trees = groupFiles(scan.files);
    fillTree(m_formsTree, tr("Форми"), trees.forms);
    fillTree(m_indicatorsTree, tr("Показники"), trees.indicators);
    reloadKeyList();
    refreshRecoding();
}

// Reads the keys of the files in both trees again. It runs after a new choice and from the
// callbacks of deletion and recoding, when the listed rows may no longer match the files. It
// therefore empties the tables list too, and with m_tablesOpen false sorting, import and deletion
// do nothing until the next fill.
void TControlDataDBF::reloadKeyList()
{
    const TWaitForm wait = ShowWait();
    m_tables->clear();
    m_listed.clear();
    m_tablesOpen = false;
    m_tablesFilled = false;
    m_keyList.clear();
    for (const Tree* tree : {&m_formsTree, &m_indicatorsTree}) {
        QStringList paths;
        // Skips the root and form nodes, whose paths are empty, and passes on a path once even if
        // it stands under several forms of the tree.
        for (const QString& path : tree->paths) {
            if (!path.isEmpty() && !paths.contains(path))
                paths << path;
        }
        FillKeyList(paths, m_keyList, [](const QString& path) { ShowErr(tr("Не правильна структура : ") + path); });
    }
}

const TControlDataDBF::Tree& TControlDataDBF::active() const
{
    // Tab 1 holds the indicators; any other index, also the -1 of a widget without tabs, gives the
    // forms.
    return m_trees->currentIndex() == 1 ? m_indicatorsTree : m_formsTree;
}

CheckTree& TControlDataDBF::activeTree() const
{
    return *active().view;
}

// A tree without files has just its root, so its size is 1. The message is shown here, and callers
// simply return on false.
bool TControlDataDBF::hasFiles() const
{
    if (active().view->outline().size() < 2) {
        ShowInf(tr("Немає таблиць для виводу!"));
        return false;
    }
    return true;
}

// Returns the files of the tree in front whether ticked or not. For an import the ticks that count
// are those of the tables list.
QStringList TControlDataDBF::treeFiles() const
{
    QStringList files;
    for (const QString& path : active().paths) {
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

// Goes back from the bare file name, which is what a row of the tables list holds, to the full
// path. The comparison is case-sensitive, the first match in the tree in front wins, and an
// unknown name gives an empty string.
QString TControlDataDBF::GetDBFPath(const QString& fileName) const
{
    for (const QString& path : active().paths) {
        if (!path.isEmpty() && QFileInfo(path).fileName() == fileName)
            return path;
    }
    return {};
}

void TControlDataDBF::ControlDBFActExecute()
{
    if (!hasFiles())
        return;
    const TWaitForm wait = ShowWait();
    const int page = m_pages->currentIndex();
    // The recoding page has no list to form, so from page 3 the command moves to page 1 and fills
    // that. The index is read again below because of this switch.
    if (page != FormsPage && page != TablesPage && page != AbsencePageIndex)
        m_pages->setCurrentIndex(TablesPage);
    if (m_pages->currentIndex() == FormsPage)
        FillFormsPresence();
    else if (m_pages->currentIndex() == TablesPage) {
        // Set before the fill and kept even if the fill finds nothing, so that a later change of a
        // filter fills again instead of being dropped in TableGridApplyFilter.
        m_tablesFilled = true;
        FillTablesPresence();
    } else {
        BuildAbsenceReport();
    }
}

void TControlDataDBF::ControlDBFandPrintActExecute()
{
    // Fills the page first, so that the workbook is made from the files as they are now.
    ControlDBFActExecute();
    // hasFiles has told the user about an empty tree during the fill, so this return is silent.
    if (active().view->outline().size() < 2)
        return;
    // Read after the fill, which may have moved to the tables page. Only the three pages with a
    // list are possible here, so the last branch below is the absence report.
    const int page = m_pages->currentIndex();
    if ((page == FormsPage && m_forms->rowCount() == 0) || (page == TablesPage && !m_tablesOpen)
        || (page == AbsencePageIndex && m_absence->rows().empty())) {
        ShowInf(tr("Немає записів для виводу!"));
        return;
    }
    const TWaitForm wait = ShowWait();
    Workbook book;
    if (page == FormsPage) {
        std::vector<FormPresenceRow> rows;
        for (int row = 0; row < m_forms->rowCount(); ++row)
            rows.push_back({m_forms->text(row, "SHIFR"), m_forms->text(row, "NAZV")});
        FormsPresenceToSheet(book.sheet(0), rows, protocol());
    } else if (page == TablesPage) {
        // In the order that the grid shows.
        std::vector<TablePresenceRow> rows;
        for (int row = 0; row < m_tables->rowCount(); ++row) {
            TablePresenceRow listed{m_tables->text(row, "FILENAME"), listedKey(*m_tables, row), {}};
            for (int name = 0; name < 6; ++name)
                listed.names[name] = m_tables->text(row, nameFields[name]);
            rows.push_back(listed);
        }
        TablesPresenceToSheet(book.sheet(0), rows, protocol());
    } else {
        AbsenceReportToSheet(book.sheet(0), m_absence->rows(), m_absence->visibleColumns(), protocol());
    }
    office::showWorkbook(book, tr("Протокол"));
}

// Previews the grid as it stands, without forming it again as the export does. The recoding page
// has no grid here, and the command does nothing on it.
void TControlDataDBF::PrintActExecute()
{
    Grid* grid = nullptr;
    switch (m_pages->currentIndex()) {
    case FormsPage:
        grid = m_formGrid;
        break;
    case TablesPage:
        grid = m_tableGrid;
        break;
    case AbsencePageIndex:
        grid = &m_absence->grid();
        break;
    default:
        return;
    }
    office::previewGrid(*grid, {tr("Протокол ") + dateTimeText(), {}});
}

void TControlDataDBF::FilterClearActExecute()
{
    if (m_pages->currentIndex() == FormsPage)
        m_formGrid->clearFilters();
    else if (m_pages->currentIndex() == TablesPage)
        m_tableGrid->clearFilters();
}

// Stores the code filter trimmed and in capitals, so " 12a" becomes "12A". The name filter is not
// stored, as the fill reads it from the grid.
void TControlDataDBF::FormGridApplyFilter()
{
    m_filterStrForms = m_formGrid->filterText("SHIFR").trimmed().toUpper();
    FillFormsPresence();
}

void TControlDataDBF::TableGridApplyFilter()
{
    // Clearing a filter that is not a number comes back here.
    if (m_filtering)
        return;
    m_filtering = true;
    // Resets the flag on every way out, also when the fill throws. A flag left set would make each
    // later filter change return at the top.
    const auto done = qScopeGuard([this] { m_filtering = false; });
    if (!m_tablesFilled) {
        // The grid filtered the empty list itself; the next fill is the files' alone.
        m_tables->setCellFilters({});
        return;
    }
    std::array<QString, 6> typed;
    // The position in codeFilterFields serves as the index in typed and in notInteger, so the
    // array and the list must keep the same length and order.
    for (int column = 0; column < 6; ++column)
        typed[column] = m_tableGrid->filterText(codeFilterFields[column]);
    const CodeFilter codes = tablesFilter(typed);
    // notInteger is the position of a text that is not a number: "ab" typed for OBL gives 2, the
    // message quotes typed[2] and the OBL filter is emptied. The fill below still runs, with the
    // expression that tablesFilter returned.
    if (codes.notInteger) {
        ShowInf(typed[*codes.notInteger] + tr(" - не є цілим числом!"));
        m_tableGrid->setFilterText(codeFilterFields[*codes.notInteger], {});
    }
    m_filterStrTables = codes.expression;
    FillTablesPresence();
}

void TControlDataDBF::FillFormsPresence()
{
    const Outline& outline = active().view->outline();
    QStringList codes;
    // Depth 1 holds the forms. Testing for anything but Unchecked also takes a form with just some
    // of its files ticked.
    for (const int node : outline.nodesAtDepth(1)) {
        if (active().view->state(node) != ThreeStatePolicy::Unchecked)
            codes << outline.caption(node);
    }
    m_forms->clear();
    // The filters are passed to the fill below, so the grid's own are dropped and do not act on
    // its result a second time.
    m_forms->setCellFilters({});
    // The list is empty by now, so a database failure leaves no rows of an earlier fill beside the
    // error message.
    try {
        const NetworkNames names(GetReadTransaction());
        // The namespace has to be written out, because inside the class the plain name means this
        // method, which takes no arguments.
        std::vector<FormPresenceRow> rows =
            exchange::FillFormsPresence(codes, names, m_filterStrForms, m_formGrid->filterText("NAZV"), m_formNames);
        // A stable sort keeps rows with the same code in the order in which the fill returned
        // them.
        std::ranges::stable_sort(rows, {}, &FormPresenceRow::code);
        std::vector<MemTable::Record> records;
        for (const FormPresenceRow& row : rows)
            records.push_back({row.code, row.name});
        m_forms->reset(m_forms->fields(), std::move(records));
    } catch (const DatabaseError& failure) {
        // An empty list alone would read as "no forms in the files".
        LogStr(failure.message());
        const QString text = tr("Не вдалося сформувати список форм: ") + failure.message();
        protocol().AddProtocolLine(LineKind::Error, text);
        protocol().AddProtocolSeparator();
        ShowErr(text);
    }
    m_formGrid->fitColumns();
}

// Reads the key sets of the ticked files into m_listed, sorts them there and only then loads the
// grid. m_listed stays the source for later sorting, so the files need not be read again for that.
void TControlDataDBF::FillTablesPresence()
{
    const Tree& tree = active();
    std::vector<TickedFile> files;
    // Files stand at depth 2. The node number gives the full path in tree.paths, and the caption
    // of the parent node is the form's code.
    for (const int node : tree.view->outline().nodesAtDepth(2)) {
        if (tree.view->isChecked(node))
            files.push_back({tree.paths[node], tree.view->outline().caption(tree.view->outline().parent(node))});
    }
    const NetworkNames names(GetReadTransaction());
    TablePresenceFilters filters{m_filterStrTables, m_tableGrid->filterText("FILENAME"), {}};
    for (int name = 0; name < 6; ++name)
        filters.names[name] = m_tableGrid->filterText(nameFields[name]);
    m_listed = exchange::FillTablesPresence(
        files, names, filters, m_choices, [](const QString& text) { ShowErr(text); }, m_keyList);
    // Turns the sort keys of the grid from field numbers into names, field 2 into "OGOD" for
    // example, so that a new fill comes in the sorting the user has set.
    std::vector<SortMark> marks;
    for (const SortKey& key : m_tables->sortKeys())
        marks.push_back({m_tables->fields()[key.field].name, key.ascending});
    sortTablesPresence(m_listed, tablesSortOrder(marks));
    // False also when the filters leave nothing, which turns off sorting, ticking all rows, import
    // and deletion.
    m_tablesOpen = !m_listed.empty();
    showTables();
}

// Loads m_listed into the grid, record for record. The values must follow the order of
// tablesFields, and the year goes in as text because its field is text.
void TControlDataDBF::showTables()
{
    std::vector<MemTable::Record> records;
    for (const TablePresenceRow& row : m_listed) {
        const ReportKey& key = row.key;
        records.push_back({row.ticked, row.fileName, QString::number(key.ogod), key.roz, row.names[0], key.obl,
                           row.names[1], key.ngr, row.names[2], key.ter, row.names[3], key.nlpu, row.names[4],
                           key.npodrazd, row.names[5]});
    }
    // The fill has applied the filters; the grid's own would filter again by other rules.
    m_tables->setCellFilters({});
    m_tables->reset(m_tables->fields(), std::move(records));
    m_tableGrid->fitColumns();
}

// Sorts m_listed and loads the grid from it anew. The user changes ticks in the table's records,
// so they are copied back first; without that, sorting would restore the ticks of the last load.
void TControlDataDBF::SortTablesPresence()
{
    if (!m_tablesOpen)
        return;
    // The records stand in the order of the listed rows; their ticks go with them.
    for (size_t row = 0; row < m_listed.size(); ++row)
        m_listed[row].ticked = m_tables->allRecords()[row][0].toBool();
    std::vector<SortMark> marks;
    for (const SortKey& key : m_tables->sortKeys())
        marks.push_back({m_tables->fields()[key.field].name, key.ascending});
    // Loaded in the full order, the rows that the marks leave equal keep it.
    sortTablesPresence(m_listed, tablesSortOrder(marks));
    showTables();
}

// Compares the ticked files with a list read from the file named on the absence page, and shows
// the result there.
void TControlDataDBF::BuildAbsenceReport()
{
    const QString listFile = m_absence->listFile();
    if (listFile.isEmpty() || !QFileInfo(listFile).isFile()) {
        ShowWarn(tr("Вибіріть файл для порівняння!"));
        return;
    }
    // Cleared only once the list file is known to exist, so the warning above leaves the last
    // report in place. A failure further on leaves the page empty.
    m_absence->clear();
    QStringList files;
    const Tree& tree = active();
    for (const int node : tree.view->outline().nodesAtDepth(2)) {
        if (tree.view->isChecked(node))
            files << tree.paths[node];
    }
    try {
        ValueRows list;
        {
            // The document lives just to the end of this block. The rows are read out of it, and
            // it is released before the comparison starts.
            const auto document = office::openInSuite(listFile);
            list = readAbsenceList(*document);
        }
        m_absence->show(
            exchange::BuildAbsenceReport(files, list, m_absence->parts(), [](const QString& text) { ShowErr(text); }));
    } catch (const std::exception& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        ShowErr(QString::fromUtf8(failure.what()));
    }
}

// Hands over the whole tables list, as each entry carries its own tick, together with the files of
// the tree in front.
void TControlDataDBF::ImportTablesActExecute()
{
    if (!m_tablesOpen || !hasFiles())
        return;
    std::vector<ListedKeySet> list;
    for (int row = 0; row < m_tables->rowCount(); ++row) {
        ListedKeySet entry{m_tables->text(row, "FILENAME"), listedKey(*m_tables, row),
                           m_tables->value(row, "isImport").toBool()};
        // One name that reads NetworkNames::missing() is enough to mark the row as having a code
        // that the directories lack.
        for (const QString& field : nameFields)
            entry.hasMissingCodes = entry.hasMissingCodes || m_tables->text(row, field) == NetworkNames::missing();
        list.push_back(entry);
    }
    // The callbacks are matched to the members by position. The last two have the same form, so
    // swapping them would compile and show errors as warnings.
    const FolderImportQuestions questions{
        conflictAsker(),
        [this](const QString& fileName, const QString& line) {
            return TConfirmImpTablesFromDBFWarningDlg::ask(fileName, line, this);
        },
        [] {
            return ShowQuestion(tr("У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!") + "\n\r"
                                + tr("Продовжити процедуру імпорту?"));
        },
        [](const QString& text) { ShowErr(text); }, [](const QString& text) { ShowWarn(text); }};
    // The work captures list and questions by reference, and both are locals of this method, so
    // run must not return before the work has ended.
    run(tr("Зачекайте. Виконується імпорт таблиць..."), [&](RunControl& control) {
        ImportFolderKeySets(GetDatabase(), protocol(), control, questions, list, treeFiles(), currentEditRights());
    });
}

// Gives the recoding page the tree in front, the keys and the names, and then has it rebuild its
// choices. The last call comes after the others so that it works on the new data.
void TControlDataDBF::refreshRecoding()
{
    if (m_pages->currentIndex() != RecodingPageIndex)
        return;
    const TWaitForm wait = ShowWait();
    // The names are loaded on first need and then kept. After a failure m_names stays null: the
    // page is given a null pointer, and the next refresh tries again.
    if (!m_names) {
        try {
            m_names = std::make_unique<NetworkNames>(GetReadTransaction());
        } catch (const DatabaseError& failure) {
            // The page works on codes alone then.
            LogStr(failure.message());
        }
    }
    // Makes the same choice as active(), which cannot be used because it returns a const tree and
    // the page is handed a changeable one.
    Tree& tree = m_trees->currentIndex() == 1 ? m_indicatorsTree : m_formsTree;
    m_recoding->setFilesTree(tree.view, &tree.paths);
    m_recoding->setKeys(&m_keyList, m_names.get());
    m_recoding->formsModeChanged();
}

void TControlDataDBF::RecodeActExecute()
{
    {
        // Showing the page must not refill its choices: the run recodes what the user chose.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(RecodingPageIndex);
    }
    // With nothing chosen the command just brings the recoding page to the front.
    if (!m_recoding->recodesAnything())
        return;
    if (!ShowQuestion(tr("У відмічених таблицях буде перекодовано вибрані реквізити") + "\n\r" + tr("Продовжити?")))
        return;
    // The collision callback turns the dialog's 1 or 2 into a CollisionChoice. The last callback
    // reads the keys again before it refreshes the page, since the page is given m_keyList and
    // would otherwise offer the codes from before the recoding.
    RecodeFiles(
        protocol(), m_recoding->recodingForms(), m_recoding->request(),
        {[this](const QString& keys) { return CollisionChoice(TDoubleRecDBFUserChoiceFrm::show_form(keys, this)); },
         [](const QString& text) { ShowErr(text); },
         [this] {
             reloadKeyList();
             refreshRecoding();
         }},
        currentEditRights());
}

void TControlDataDBF::resizeEvent(QResizeEvent* event)
{
    ExchangeWindow::resizeEvent(event);
    // A quarter for the trees and a third for the protocol, whatever the user made of them before.
    const int width = m_sides->width();
    // The second size is the remainder, so rounding loses no pixel: a width of 1001 gives 250 and
    // 751. The heights below are split in the same way, 700 into 467 and 233.
    m_sides->setSizes({qRound(width / 4.0), width - qRound(width / 4.0)});
    const int height = m_right->height();
    m_right->setSizes({height - qRound(height / 3.0), qRound(height / 3.0)});
}

// Returns true only when the copy was both written and handed to the editor.
bool TControlDataDBF::RepToNPActExecute()
{
    // The protocol file stays ANSI for other programs; the copy for the editor is in UTF-8 with its signature.
    const QString path = GetProtocolTxtFileName("tmp");
    if (!SaveProtocolToFile(protocol(), path, TextEncoding::Utf8))
        return false;
    if (!openDocument(path)) {
        ShowErr(tr("Невдається відкрити файл: ") + "\r\n" + path);
        return false;
    }
    return true;
}

// Takes the text by way of the saved file, so printing and preview show what that file holds. If
// saving fails the edit stays empty.
void TControlDataDBF::protocolText(QTextEdit& text)
{
    // Written anew, so that the text is the protocol as it is now.
    const QString path = GetProtocolTxtFileName(folderProtocolName);
    text.setFont(protocolView()->font());
    if (SaveProtocolToFile(protocol(), path))
        text.setPlainText(readLines(path).join(u'\n'));
}

void TControlDataDBF::PreviewRepActExecute()
{
    // Declared before the preview, which is given a pointer to it, so that it is destroyed after
    // the preview.
    QTextEdit text;
    protocolText(text);
    office::TPrintPreviewReport preview(this);
    preview.SetCurrentRE(&text);
    preview.exec();
}

void TControlDataDBF::DeleteTableActExecute()
{
    if (!m_tablesOpen || !hasFiles())
        return;
    if (!ShowQuestion(tr("По даній команді буде проведено процедуру видалення відмічених таблиць!")))
        return;
    // The ticked rows are copied out of the table first, because the last callback below calls
    // reloadKeyList, which empties m_tables.
    std::vector<KeySetInFile> keySets;
    for (int row = 0; row < m_tables->rowCount(); ++row) {
        if (!m_tables->value(row, "isImport").toBool())
            continue;
        keySets.push_back({m_tables->text(row, "FILENAME"), listedKey(*m_tables, row)});
    }
    // Rows hold bare file names, so the first callback finds the path in the tree in front. The
    // two message callbacks have the same form and are told apart by position alone.
    DeleteKeySets(protocol(), keySets,
                  {[this](const QString& fileName) { return GetDBFPath(fileName); },
                   [](const QString& text) { ShowInf(text); }, [](const QString& text) { ShowErr(text); },
                   [this] { reloadKeyList(); }},
                  currentEditRights());
}

} // namespace exchange
