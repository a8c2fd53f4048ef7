#include "exchange/data/ui/folder_window.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/ui/run_guard.h"
#include "exchange/common/ui/path_chooser.h"
#include "exchange/data/folder_deletion.h"
#include "exchange/data/folder_import.h"
#include "exchange/data/folder_recoding.h"
#include "exchange/data/presence_sheets.h"
#include "exchange/data/ui/folder_dialogs.h"
#include "exchange/data/ui/recoding_page.h"
#include "office/show_workbook.h"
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
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace exchange {

namespace {

const QStringList nameFields{"NAZRAZ", "OBLNAZV", "NGRNAZV", "TERNAZV", "NLPUNAZV", "NPODRAZDNAZV"};

QList<Field> tablesFields()
{
    QList<Field> fields{
        {"isImport", FieldType::Boolean}, {"FILENAME", FieldType::Text, 255}, {"OGOD", FieldType::Text, 5}};
    const QStringList codes{"NOMRAZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};
    for (int code = 0; code < codes.size(); ++code) {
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
    , m_showNames(new QCheckBox(tr("Відображати назви реквізитів")))
    , m_tickAll(new QCheckBox(tr("Відмітити всі")))
{
    m_formsTree.view = new CheckTree;
    m_indicatorsTree.view = new CheckTree;
    layOut();
    fillTree(m_formsTree, tr("Форми"), {});
    fillTree(m_indicatorsTree, tr("Показники"), {});
}

void TControlDataDBF::show_form(QWidget* parent)
{
    TControlDataDBF(parent).exec();
}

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
    m_formGrid->setColumns({{"SHIFR", tr("Код")}, {"NAZV", tr("Назва")}});
    m_formGrid->setFilterRowVisible(true);

    m_tableGrid->setObjectName("TableGrid");
    m_tableGrid->setTable(m_tables);
    QList<GridColumn> columns{{.field = "isImport", .title = " ", .width = 24, .checkBox = true}};
    const QStringList titles{
        tr("Файл"),          tr("Рік"),       tr("Розріз"),      tr("Назва розрізу"),   tr("Область"),
        tr("Назва області"), tr("Група"),     tr("Назва групи"), tr("Територія"),       tr("Назва території"),
        tr("ЛПЗ"),           tr("Назва ЛПЗ"), tr("Підрозділ"),   tr("Назва підрозділу")};
    for (int field = 1; field < m_tables->fieldCount(); ++field)
        columns.push_back({.field = m_tables->fields()[field].name, .title = titles[field - 1], .readOnly = true});
    m_tableGrid->setColumns(columns);
    m_tableGrid->setFilterRowVisible(true);
    m_showNames->setObjectName("CheckBox1");
    m_showNames->setChecked(true);
    connect(m_showNames, &QCheckBox::toggled, this, [this](bool shown) {
        for (const QString& field : nameFields.mid(0, 5))
            m_tableGrid->setColumnVisible(field, shown);
    });
    m_tickAll->setObjectName("CheckAllTableChB");
    connect(m_tickAll, &QCheckBox::toggled, this, [this](bool ticked) {
        for (int row = 0; row < m_tables->rowCount(); ++row)
            m_tables->setValue(row, "isImport", ticked);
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
    m_pages->addTab(m_recoding, tr("Перокодування кодів"));
    connect(m_recoding, &RecodingPage::recodeRequested, this, [this] { RecodeActExecute(); });
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { refreshRecoding(); });
    connect(m_trees, &QTabWidget::currentChanged, this, [this] { refreshRecoding(); });
    for (CheckTree* tree : {m_formsTree.view, m_indicatorsTree.view})
        connect(tree, &CheckTree::checksChanged, this, [this] { refreshRecoding(); });

    QToolBar* protocolTools = makeToolBar(
        this, {makeAction(this, {"SaveRepAct", tr("Зберегти"), "document-save", {}, tr("Зберегти протокол")},
                          [this] {
                              if (const auto path = chooseFileToSave(
                                      tr("Зберегти"), workingFolder("Protocol") + "Protokol.txt", "*.txt", "txt"))
                                  SaveProtocolToFile(protocol(), *path);
                          }),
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
    right->setStretchFactor(0, 2);
    right->setStretchFactor(1, 1);
    auto* sides = new QSplitter;
    sides->addWidget(m_trees);
    sides->addWidget(right);
    sides->setStretchFactor(0, 1);
    sides->setStretchFactor(1, 3);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(pathRow);
    layout->addWidget(sides, 1);
    frame()->setCentralWidget(central);

    QAction* fill = makeAction(this, {"ControlDBFAct", tr("Формувати"), "view-refresh", "F5", tr("Формувати")},
                               [this] { ControlDBFActExecute(); });
    QAction* toFile = makeAction(
        this, {"ControlDBFandPrintAct", tr("Формувати в файл"), "x-office-spreadsheet", {}, tr("Формувати в файл")},
        [this] {
            ControlDBFActExecute();
            Workbook book;
            if (m_pages->currentIndex() == 0 && m_forms->rowCount() > 0) {
                std::vector<FormPresenceRow> rows;
                for (int row = 0; row < m_forms->rowCount(); ++row)
                    rows.push_back({m_forms->text(row, "SHIFR"), m_forms->text(row, "NAZV")});
                FormsPresenceToSheet(book.sheet(0), rows, protocol());
            } else if (m_pages->currentIndex() == 1 && !m_listed.empty()) {
                TablesPresenceToSheet(book.sheet(0), m_listed, protocol());
            } else {
                ShowInf(tr("Немає записів для виводу!"));
                return;
            }
            office::showWorkbook(book, tr("Протокол"));
        });
    QAction* recode =
        makeAction(this, {"RecodeAct", tr("Перекодувати"), "document-edit", {}, tr("Перекодувати вибрані реквізити")},
                   [this] { RecodeActExecute(); });
    frame()->addToolBar(makeToolBar(this, {fill, toFile, recode, cancelAction()}));
    setMinimumSize(1000, 700);
}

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
            outline.add(node, QFileInfo(file).fileName());
            tree.paths << file;
        }
    }
    tree.view->setOutline(std::move(outline));
    tree.view->setPolicy(std::make_unique<ThreeStatePolicy>());
    tree.view->expandAll();
}

void TControlDataDBF::DBFPathButtonClick()
{
    m_keyList.clear();
    if (const auto choice = TImportSelectPathDial::choose(m_choice, this))
        loadChoice(*choice);
}

void TControlDataDBF::loadChoice(const PathChoice& choice)
{
    m_choice = choice;
    m_keyList.clear();
    m_forms->clear();
    m_tables->clear();
    m_listed.clear();
    FolderScan scan;
    QStringList shown;
    QStringList folders;
    for (const QString& entry : choice.entries) {
        if (QFileInfo(entry).isFile()) {
            if (isDataFileName(QFileInfo(entry).fileName())) {
                scan.files << entry;
                shown << entry;
            }
        } else {
            folders << entry;
        }
    }
    for (const QString& folder : folders) {
        ScanFolder(folder, choice.recursive, scan);
        shown << folder;
    }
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
    const FolderTrees trees = groupFiles(scan.files);
    fillTree(m_formsTree, tr("Форми"), trees.forms);
    fillTree(m_indicatorsTree, tr("Показники"), trees.indicators);
    reloadKeyList();
    refreshRecoding();
}

void TControlDataDBF::reloadKeyList()
{
    const TWaitForm wait = ShowWait();
    m_tables->clear();
    m_listed.clear();
    m_keyList.clear();
    for (const Tree* tree : {&m_formsTree, &m_indicatorsTree}) {
        QStringList paths;
        for (const QString& path : tree->paths) {
            if (!path.isEmpty() && !paths.contains(path))
                paths << path;
        }
        FillKeyList(paths, m_keyList, [](const QString& path) { ShowErr(tr("Не правильна структура : ") + path); });
    }
}

const TControlDataDBF::Tree& TControlDataDBF::active() const
{
    return m_trees->currentIndex() == 1 ? m_indicatorsTree : m_formsTree;
}

CheckTree& TControlDataDBF::activeTree() const
{
    return *active().view;
}

bool TControlDataDBF::hasFiles() const
{
    if (active().view->outline().size() < 2) {
        ShowInf(tr("Немає таблиць для виводу!"));
        return false;
    }
    return true;
}

QStringList TControlDataDBF::treeFiles() const
{
    QStringList files;
    for (const QString& path : active().paths) {
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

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
    if (m_pages->currentIndex() > 1)
        m_pages->setCurrentIndex(1);
    if (m_pages->currentIndex() == 0)
        FillFormsPresence();
    else
        FillTablesPresence();
}

void TControlDataDBF::FillFormsPresence()
{
    const Outline& outline = active().view->outline();
    QStringList codes;
    for (const int node : outline.nodesAtDepth(1)) {
        if (active().view->state(node) != ThreeStatePolicy::Unchecked)
            codes << outline.caption(node);
    }
    m_forms->clear();
    try {
        const NetworkNames names(GetReadTransaction());
        QStringList choices;
        for (const FormPresenceRow& row : exchange::FillFormsPresence(codes, names, {}, {}, choices))
            m_forms->append({row.code, row.name});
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

void TControlDataDBF::FillTablesPresence()
{
    const Tree& tree = active();
    std::vector<TickedFile> files;
    for (const int node : tree.view->outline().nodesAtDepth(2)) {
        if (tree.view->isChecked(node))
            files.push_back({tree.paths[node], tree.view->outline().caption(tree.view->outline().parent(node))});
    }
    const NetworkNames names(GetReadTransaction());
    TablePresenceChoices choices;
    m_listed = exchange::FillTablesPresence(
        files, names, {}, choices, [](const QString& text) { ShowErr(text); }, m_keyList);
    sortTablesPresence(m_listed, tablesSortOrder({}));
    m_tables->clear();
    for (const TablePresenceRow& row : m_listed) {
        const ReportKey& key = row.key;
        m_tables->append({false, row.fileName, QString::number(key.ogod), key.roz, row.names[0], key.obl, row.names[1],
                          key.ngr, row.names[2], key.ter, row.names[3], key.nlpu, row.names[4], key.npodrazd,
                          row.names[5]});
    }
    m_tableGrid->fitColumns();
}

void TControlDataDBF::ImportTablesActExecute()
{
    if (m_tables->rowCount() == 0 || !hasFiles())
        return;
    std::vector<ListedKeySet> list;
    for (int row = 0; row < m_tables->rowCount(); ++row) {
        ListedKeySet entry{m_tables->text(row, "FILENAME"),
                           {m_tables->text(row, "OGOD").toInt(), m_tables->integer(row, "NOMRAZ"),
                            m_tables->integer(row, "OBL"), m_tables->integer(row, "NGR"), m_tables->integer(row, "TER"),
                            m_tables->integer(row, "NLPU"), m_tables->integer(row, "NPODRAZD")},
                           m_tables->value(row, "isImport").toBool()};
        for (const QString& field : nameFields)
            entry.hasMissingCodes = entry.hasMissingCodes || m_tables->text(row, field) == NetworkNames::missing();
        list.push_back(entry);
    }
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
    run(tr("Зачекайте. Виконується імпорт таблиць..."), [&](RunControl& control) {
        ImportFolderKeySets(GetDatabase(), protocol(), control, questions, list, treeFiles());
    });
}

void TControlDataDBF::refreshRecoding()
{
    if (m_pages->currentWidget() != m_recoding)
        return;
    const TWaitForm wait = ShowWait();
    const Tree& tree = active();
    const Outline& outline = tree.view->outline();
    std::vector<TickedForm> forms;
    for (const int node : outline.nodesAtDepth(1)) {
        if (tree.view->state(node) == ThreeStatePolicy::Unchecked)
            continue;
        TickedForm form{outline.caption(node), {}};
        for (const int file : outline.children(node)) {
            if (tree.view->isChecked(file))
                form.files << tree.paths[file];
        }
        forms.push_back(form);
    }
    if (!m_names) {
        try {
            m_names = std::make_unique<NetworkNames>(GetReadTransaction());
        } catch (const DatabaseError& failure) {
            // The page works on codes alone then.
            LogStr(failure.message());
        }
    }
    m_recoding->refresh(forms, m_keyList, m_names.get());
}

void TControlDataDBF::RecodeActExecute()
{
    {
        // Showing the page must not refill its choices: the run recodes what the user chose.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentWidget(m_recoding);
    }
    if (!m_recoding->recodesAnything())
        return;
    if (!ShowQuestion(tr("У відмічених таблицях буде перекодовано вибрані реквізити") + "\n\r" + tr("Продовжити?")))
        return;
    RecodeFiles(
        protocol(), m_recoding->recodingForms(), m_recoding->request(),
        {[this](const QString& keys) { return CollisionChoice(TDoubleRecDBFUserChoiceFrm::show_form(keys, this)); },
         [](const QString& text) { ShowErr(text); },
         [this] {
             reloadKeyList();
             refreshRecoding();
         }});
}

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

void TControlDataDBF::DeleteTableActExecute()
{
    if (m_tables->rowCount() == 0 || !hasFiles())
        return;
    if (!ShowQuestion(tr("По даній команді буде проведено процедуру видалення відмічених таблиць!")))
        return;
    std::vector<KeySetInFile> keySets;
    for (int row = 0; row < m_tables->rowCount(); ++row) {
        if (!m_tables->value(row, "isImport").toBool())
            continue;
        keySets.push_back({m_tables->text(row, "FILENAME"),
                           {m_tables->text(row, "OGOD").toInt(), m_tables->integer(row, "NOMRAZ"),
                            m_tables->integer(row, "OBL"), m_tables->integer(row, "NGR"), m_tables->integer(row, "TER"),
                            m_tables->integer(row, "NLPU"), m_tables->integer(row, "NPODRAZD")}});
    }
    DeleteKeySets(protocol(), keySets,
                  {[this](const QString& fileName) { return GetDBFPath(fileName); },
                   [](const QString& text) { ShowInf(text); }, [](const QString& text) { ShowErr(text); },
                   [this] { reloadKeyList(); }});
}

} // namespace exchange
