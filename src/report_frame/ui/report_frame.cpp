#include "report_frame/ui/report_frame.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/protocol/protocol_file.h"
#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "core/ui/actions.h"
#include "core/ui/command_menus.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/sections_tree.h"
#include "office/grid_output.h"
#include "office/show_workbook.h"
#include "office/ui/grid_preview.h"
#include "office/ui/print_setup.h"
#include "platform/data/mem_table.h"
#include "platform/widgets/check_policy.h"
#include "platform/workbook/sheet.h"
#include "platform/workbook/workbook.h"
#include "report_frame/year_entry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace report_frame {
namespace {

using enum ReportLevel;

QWidget* labelled(const QString& caption, QWidget* field)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins({});
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field, 1);
    return box;
}

/// The message that names the default a level needs above it, in the nominative and the accusative.
std::pair<QString, QString> missingDefault(ReportLevel level)
{
    switch (level) {
    case rlGrp:
        // The first letter is a Latin o, as the users know the message.
        return {QObject::tr("oбласть"), QObject::tr("oбласть")};
    case rlTer:
        return {QObject::tr("група"), QObject::tr("групу")};
    case rlPodr:
        return {QObject::tr("ЛПЗ"), QObject::tr("ЛПЗ")};
    default:
        return {QObject::tr("територія"), QObject::tr("територію")};
    }
}

} // namespace

TReportFrame::TReportFrame(FrameOptions options, QWidget* parent)
    : TfrmModal(parent)
    , m_options(std::move(options))
{
    setWindowTitle(m_options.boxCaption);
    m_scan = new QTimer(this);
    m_scan->setInterval(1);
    connect(m_scan, &QTimer::timeout, this, [this] { scanNextTable(); });
    makeActions();
}

TReportFrame::~TReportFrame() = default;

void TReportFrame::makeActions()
{
    m_tableMode = makeAction(this, {.name = "ActionTableMode", .text = tr("Звід по таблиці"), .checked = false});
    m_listMode =
        makeAction(this, {.name = "ActionTableListMode", .text = tr("Звід за списком таблиць"), .checked = true},
                   [this] { setListMode(m_listMode->isChecked()); });
    makeExclusive({m_tableMode, m_listMode});
    m_cancel = makeAction(this, {"ActionCancelSummaryTable", tr("Скасувати"), "process-stop"});
    m_cancel->setEnabled(false);

    const auto levelAction = [this](const char* prefix, ReportLevel level, bool data) {
        static const char* names[] = {"", "God", "Roz", "Obl", "Grp", "Ter", "Lpu", "Podr"};
        QAction* action = makeAction(this,
                                     {.name = QString("Action%1%2").arg(prefix, names[levelNumber(level)]),
                                      .text = levelCaption(level),
                                      .checked = false},
                                     {});
        connect(action, &QAction::triggered, this, [this, level, data] {
            if (data)
                setDataLevel(level);
            else
                setConsolidationLevel(level);
        });
        return action;
    };
    for (int number = levelNumber(rlGod); number <= levelNumber(m_options.subdivisionLevel ? rlPodr : rlLpu);
         ++number) {
        const ReportLevel level = ReportLevel(number);
        if (level == rlGod && !m_options.yearLevel)
            continue;
        m_consolidationActions.emplace_back(level, levelAction("Svod", level, false));
        if (!m_options.dataLevel)
            continue;
        if (level != rlGod)
            m_dataActions.emplace_back(level, levelAction("Data", level, true));
        if (level >= rlRoz && level <= rlLpu)
            m_totalsActions.emplace_back(level, makeAction(this, {.name = QString("ActionTotal%1").arg(number),
                                                                  .text = levelCaption(level),
                                                                  .checked = false}));
    }

    const auto resort = [this] { LoadNetworkElements(); };
    m_sortById = makeAction(this, {.name = "ActionSortById", .text = tr("За кодом"), .checked = true}, resort);
    m_sortByNum = makeAction(this, {.name = "ActionSortByNum", .text = tr("За № п/п"), .checked = false}, resort);
    m_sortByAlphabet =
        makeAction(this, {.name = "ActionSortByAlphabet", .text = tr("За алфавітом"), .checked = false}, resort);
    makeExclusive({m_sortById, m_sortByNum, m_sortByAlphabet});

    const auto refillForms = [this] { FillFormsTree(); };
    m_viewForms = makeAction(
        this, {.name = "ActionViewTabls", .text = tr("Показувати в списку: Форми"), .checked = true}, refillForms);
    m_viewIndicators =
        makeAction(this, {.name = "ActionViewPoks", .text = tr("Показники"), .checked = false}, refillForms);
    m_headerCaption =
        makeAction(this, {.name = "ActionHeaderCaption", .text = tr("Заголовок таблиці"), .checked = true},
                   [this] { m_headerPanel->setVisible(m_headerCaption->isChecked()); });
    m_columnNames = makeAction(this, {.name = "ActionGrafNames", .text = tr("Назви граф"), .checked = true},
                               [this] { applyGridCaptions(); });
    m_columnNumbers = makeAction(this, {.name = "ActionGrafNumeration", .text = tr("Нумерація граф"), .checked = true},
                                 [this] { applyGridCaptions(); });
    m_autoFit = makeAction(this, {"ActionAutoFitGridCols", tr("Автопідбір ширини стовпців"), "zoom-fit-width"},
                           [this] { m_grid->fitColumns(); });
    m_filterTree =
        makeAction(this, {.name = "ActionLpuFilter", .text = tr("Фільтрація дерева установ"), .checked = false},
                   [this] { LoadNetworkElements(); });
    m_toolBarShow = makeAction(this, {.name = "ActionToolBarShow", .text = tr("Панель інструментів"), .checked = true},
                               [this] { applyViewOptions(); });
    m_toolBarCaptions =
        makeAction(this, {.name = "ActionToolBarCaptionsShow", .text = tr("Підписи кнопок"), .checked = true},
                   [this] { applyViewOptions(); });

    m_portrait =
        makeAction(this, {.name = "ActionPortrait", .text = tr("Книжкова орієнтація сторінки"), .checked = false});
    m_landscape =
        makeAction(this, {.name = "ActionLandscape", .text = tr("Альбомна орієнтація сторінки"), .checked = true});
    makeExclusive({m_portrait, m_landscape});
    m_titleRows =
        makeAction(this, {.name = "ActionTitleRows", .text = tr("Шапка таблиці на кожній сторінці"), .checked = true});
    m_fullTitle = makeAction(this, {.name = "ActionFullTitle", .text = tr("Повна шапка таблиці"), .checked = true});
    m_throughColumns = makeAction(this, {.name = "ActionTitleColumns", .text = tr("Крізні стовпці"), .checked = true});
    m_borderColumns = makeAction(this, {.name = "ActionBorderCols", .text = tr("Стовбці     "), .checked = true});
    m_borderRows = makeAction(this, {.name = "ActionBorderRows", .text = tr("Рядки"), .checked = true});
    // A full header differs from its last row only when each column is captioned by its name and its number.
    const auto followFullTitle = [this] {
        m_fullTitle->setEnabled(m_titleRows->isChecked() && m_columnNames->isChecked() && m_columnNumbers->isChecked());
    };
    for (QAction* action : {m_titleRows, m_columnNames, m_columnNumbers})
        connect(action, &QAction::toggled, this, followFullTitle);
}

void TReportFrame::finishFrame(const QList<QAction*>& formingActions, const QList<QMenu*>& ownMenus)
{
    layOut(formingActions, ownMenus);
}

void TReportFrame::layOut(const QList<QAction*>& formingActions, const QList<QMenu*>& ownMenus)
{
    QAction* print = makeAction(
        this, {"ActionPrintSummaryTable", tr("Друк"), "document-print", "F11", tr("Друк сформованої таблиці")},
        [this] { printResult(); });
    QAction* preview =
        makeAction(this, {"ActionSummaryTablePreview", tr("Попередній перегляд"), "document-preview", "Ctrl+F11"},
                   [this] { this->preview(); });
    QAction* printSetup =
        makeAction(this, {"ActionPrintSetup", tr("Параметри друку"), "document-properties", "Shift+F11"},
                   [this] { office::ShowPrintSetup(this); });
    QAction* config = makeAction(this, {"ActionCofig", tr("Конфігурація"), "configure"}, [this] {
        navigation().run(Command::Config);
        followSettings();
    });

    ActionList modes{m_tableMode, m_listMode, nullptr};
    modes += formingActions;
    modes << m_cancel;
    m_modesMenu = makeMenu(this, tr("Режими"), modes);
    ActionList consolidation;
    for (const auto& [level, action] : m_consolidationActions)
        consolidation << action;
    ActionList data;
    for (const auto& [level, action] : m_dataActions)
        data << action;
    ActionList totals;
    for (const auto& [level, action] : m_totalsActions)
        totals << action;
    QMenu* levels = makeMenu(this, tr("Рівень зводу"), consolidation);
    if (m_options.dataLevel) {
        levels->addMenu(makeMenu(this, tr("Рівень даних"), data));
        levels->addMenu(makeMenu(this, tr("Підсумки"), totals));
    }
    QMenu* sorts = makeMenu(this, tr("Сортування ЛПЗ"), {m_sortById, m_sortByNum, m_sortByAlphabet});
    m_sortsMenu = sorts;
    QMenu* printing = makeMenu(this, tr("Друк"),
                               {print, preview, printSetup, nullptr, m_portrait, m_landscape, nullptr, m_titleRows,
                                m_fullTitle, m_throughColumns, m_borderColumns, m_borderRows});
    ActionList viewActions{m_viewForms, m_viewIndicators, nullptr};
    QAction* resultPage = nullptr;
    QAction* protocolPage = nullptr;
    if (m_options.protocolInTableMode) {
        resultPage = makeAction(this, {.name = "ActionSummaryView", .text = tr("Звід"), .checked = true},
                                [this] { showResultPage(); });
        protocolPage = makeAction(this, {.name = "ActionProtocolView", .text = tr("Протокол"), .checked = false},
                                  [this] { showProtocolPage(); });
        makeExclusive({resultPage, protocolPage});
        viewActions << resultPage << protocolPage << nullptr;
    }
    viewActions << m_headerCaption << m_columnNames << m_columnNumbers << m_autoFit << nullptr << m_filterTree
                << nullptr << m_toolBarShow << m_toolBarCaptions << nullptr << config;
    QMenu* view = makeMenu(this, tr("Вид"), viewActions);
    QList<QMenu*> menus{m_modesMenu, levels, sorts};
    menus += ownMenus;
    menus << printing << view;
    setUpReportWindow(*this, m_options.own, menus);
    setWindowTitle(m_options.boxCaption);

    ActionList bar = formingActions;
    bar << m_cancel << nullptr << print << preview;
    m_toolBar = makeToolBar(this, bar);
    frame()->addToolBar(m_toolBar);

    // The left side holds the forms' combo box and tree, whose names run long; a third of the width shows them whole
    // and leaves the grid the room of a sample table.
    QSplitter* sides = makeSplitter(Qt::Horizontal, makeLeftSide(), 1, makeRightSide(), 2);
    frame()->setCentralWidget(sides);
    if (resultPage) {
        connect(m_rightPages, &QTabWidget::currentChanged, this, [this, resultPage, protocolPage](int page) {
            resultPage->setChecked(page == 0);
            protocolPage->setChecked(page == 1);
        });
    }
    ActionList gridMenu = formingActions;
    gridMenu << m_cancel << nullptr << print << preview << nullptr << m_headerCaption << m_columnNames
             << m_columnNumbers << m_autoFit;
    setPopupMenu(m_grid, gridMenu);
    setPopupMenu(m_tablesTree, bar);
    resize(1280, 720);

    WindowStorage& storage = storeIn(m_options.storageFile, m_options.storageFile);
    m_storage = &storage;
    for (QAction* action : {m_tableMode,  m_listMode,       m_sortById,        m_sortByNum,     m_sortByAlphabet,
                            m_viewForms,  m_viewIndicators, m_headerCaption,   m_columnNames,   m_columnNumbers,
                            m_filterTree, m_toolBarShow,    m_toolBarCaptions, m_portrait,      m_landscape,
                            m_titleRows,  m_fullTitle,      m_throughColumns,  m_borderColumns, m_borderRows})
        storage.bind(action->objectName() + ".Checked", action);
    storage.bind("PanelLeft.Width", sides);
    storage.bind("lvProtocol.Columns", m_protocol->view()->horizontalHeader());
    setListMode(m_listMode->isChecked());
    applyViewOptions();
}

QWidget* TReportFrame::makeLeftSide()
{
    m_formCombo = new QComboBox;
    m_formCombo->setObjectName("CBForms");
    connect(m_formCombo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(m_forms.size()))
            chooseForm(m_forms[index].shifr);
    });
    m_tablesTree = new FormsTree(FormKind::Report);
    m_tablesTree->setObjectName("TreeView1");
    m_tablesTree->setPolicy(std::make_unique<ThreeStatePolicy>());

    m_year = new QLineEdit;
    m_year->setObjectName("SpinEditYear");
    m_year->setMaxLength(4);
    m_year->setMaximumWidth(70);
    connect(m_year, &QLineEdit::editingFinished, this, [this] { followYearField(); });
    m_yearList = new QLineEdit;
    m_yearList->setObjectName("EdYearSvod");
    connect(m_yearList, &QLineEdit::editingFinished, this, [this] { emit yearChanged(); });
    m_yearPanel = labelled(tr("Звітний рік:"), m_year);
    m_yearListPanel = labelled(tr("Роки:"), m_yearList);

    m_consolidationCombo = new QComboBox;
    m_consolidationCombo->setObjectName("CBSvodLevel");
    connect(m_consolidationCombo, &QComboBox::activated, this,
            [this](int index) { setConsolidationLevel(ReportLevel(m_consolidationCombo->itemData(index).toInt())); });
    m_dataCombo = new QComboBox;
    m_dataCombo->setObjectName("CBDataLevel");
    connect(m_dataCombo, &QComboBox::activated, this,
            [this](int index) { setDataLevel(ReportLevel(m_dataCombo->itemData(index).toInt())); });

    m_sections = new SectionsTree;
    m_sections->setObjectName("TreeView2");
    connect(m_sections, &CheckTree::checksChanged, this, &TReportFrame::sectionsChanged);
    connect(m_sections, &CheckTree::currentNodeChanged, this, &TReportFrame::sectionsChanged);

    m_network = new NetworkTree;
    m_network->setObjectName("TreeView3");
    m_network->setPolicy(std::make_unique<ThreeStatePolicy>());
    connect(m_network, &CheckTree::checksChanged, this, &TReportFrame::networkChecksChanged);
    m_networkPage = new QWidget;
    m_filters = new NetworkCombos(m_networkPage);
    m_filters->box(NetworkLevel::Subdivision)->hide();
    connect(m_filters, &NetworkCombos::chosen, this, [this] {
        if (m_filterTree->isChecked())
            LoadNetworkElements();
    });
    auto* filterRows = new QFormLayout;
    for (const NetworkLevel level :
         {NetworkLevel::Region, NetworkLevel::Group, NetworkLevel::Territory, NetworkLevel::Facility})
        filterRows->addRow(NetworkCombos::caption(level) + ":", m_filters->box(level));
    auto* networkColumn = new QVBoxLayout(m_networkPage);
    networkColumn->setContentsMargins(2, 2, 2, 2);
    if (!m_options.networkCaption.isEmpty())
        networkColumn->addWidget(new QLabel(m_options.networkCaption));
    networkColumn->addLayout(filterRows);
    networkColumn->addWidget(makeCheckBox(m_filterTree));
    networkColumn->addWidget(m_network, 1);

    m_leftPages = new QTabWidget;
    m_leftPages->setObjectName("PageControlForTrees");
    QWidget* sectionsPage = m_sections;
    if (!m_options.sectionsCaption.isEmpty()) {
        sectionsPage = new QWidget;
        auto* sectionsColumn = new QVBoxLayout(sectionsPage);
        sectionsColumn->setContentsMargins(2, 2, 2, 2);
        sectionsColumn->addWidget(new QLabel(m_options.sectionsCaption));
        sectionsColumn->addWidget(m_sections, 1);
    }
    m_leftPages->addTab(sectionsPage, tr("Розрізи"));
    m_leftPages->addTab(m_networkPage, tr("ЛПЗ"));

    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    m_leftColumn = column;
    column->setContentsMargins(4, 2, 2, 2);
    column->addWidget(labelled(tr("Форма:"), m_formCombo));
    column->addWidget(m_tablesTree, 2);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(m_yearPanel);
    yearRow->addWidget(m_yearListPanel, 1);
    column->addLayout(yearRow);
    column->addWidget(labelled(tr("Рівень зводу:"), m_consolidationCombo));
    QWidget* dataRow = labelled(tr("Рівень даних:"), m_dataCombo);
    dataRow->setVisible(m_options.dataLevel);
    column->addWidget(dataRow);
    column->addWidget(m_leftPages, 3);
    return side;
}

QWidget* TReportFrame::makeRightSide()
{
    m_headerPanel = new QWidget;
    m_headerPanel->setObjectName("PanelHeader_Caption");
    m_headerLabel = new QLabel;
    m_headerLabel->setObjectName("HeaderLabel");
    m_headerLabel->setWordWrap(true);
    m_headerLabel->setTextFormat(Qt::PlainText);
    auto* headerLayout = new QVBoxLayout(m_headerPanel);
    headerLayout->setContentsMargins(4, 2, 4, 2);
    headerLayout->addWidget(m_headerLabel);
    m_grid = new ReportGrid;
    m_grid->setObjectName("GridTotalSummaryTable");
    auto* result = new QWidget;
    auto* resultColumn = new QVBoxLayout(result);
    resultColumn->setContentsMargins({});
    resultColumn->addWidget(m_headerPanel);
    resultColumn->addWidget(m_grid, 1);

    m_protocol = new ProtocolPanel(tr("Протокол"), {tr("Дія (Опис)"), tr("Ім'я таблиці (Результат)")});
    m_protocol->setObjectName("lvProtocol");
    m_rightPages = new QTabWidget;
    m_rightPages->setObjectName("PageControlView");
    m_rightPages->addTab(result, tr("Звід "));
    m_rightPages->addTab(m_protocol, tr("Протокол"));
    return m_rightPages;
}

void TReportFrame::addLeftRow(QWidget* row)
{
    m_leftColumn->insertWidget(m_leftColumn->indexOf(m_leftPages), row);
}

void TReportFrame::FormShow()
{
    navigation().CloseCode.reset();
    m_protocol->protocol().clear();
    const t_program_settings& settings = get_program_settings();
    if (m_lastYear.isEmpty() || m_year->text().isEmpty()) {
        setYear(settings.DefYear);
        m_yearList->setText(QString::number(settings.DefYear));
    }
    const bool sameSystem = m_previousSystemLevel == settings.CurSysDataLevel;
    m_previousSystemLevel = settings.CurSysDataLevel;
    m_filters->setNetwork(masterTrees().network());
    m_filters->UpdateLPZ_Filters(ownNetworkKey());
    fillLevelCombos();
    m_consolidation = rlNone;
    m_data = rlNone;
    if (sameSystem && m_previousConsolidation)
        setConsolidationLevel(*m_previousConsolidation);
    else
        followConsolidationLevel();
    if (sameSystem && m_previousData)
        setDataLevel(*m_previousData);
    FillFormsTree();
    if (!m_previousForm.isEmpty())
        chooseForm(m_previousForm);
    m_consolidationCombo->setFocus();
}

void TReportFrame::FormClose()
{
    m_scan->stop();
    m_previousConsolidation = m_consolidation;
    m_previousData = m_data;
    m_previousForm = m_form ? m_form->shifr : QString();
}

void TReportFrame::followSettings()
{
    const t_program_settings& settings = get_program_settings();
    setYear(settings.DefYear);
    if (m_previousSystemLevel != settings.CurSysDataLevel) {
        m_previousSystemLevel = settings.CurSysDataLevel;
        fillLevelCombos();
        m_consolidation = rlNone;
        m_data = rlNone;
        followConsolidationLevel();
    }
    m_filters->setNetwork(masterTrees().network());
    m_filters->UpdateLPZ_Filters(ownNetworkKey());
    LoadNetworkElements();
}

void TReportFrame::FillFormsTree()
{
    const bool forms = m_viewForms->isChecked();
    const bool indicators = m_viewIndicators->isChecked();
    m_forms.clear();
    m_formCombo->clear();
    try {
        m_forms = readFrameForms(forms, indicators);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        tell(QMessageBox::Critical, tr("Не вдається отримати інформацію про форми!"));
    }
    for (const FrameForm& form : m_forms)
        m_formCombo->addItem(form.shifr + "  " + form.caption());
    m_formCombo->setToolTip(m_formCombo->currentText());
    const QString kept = m_form ? m_form->shifr : QString();
    m_form.reset();
    m_tables.clear();
    m_tablesTree->setForms({});
    m_sections->SetStateTvRoz({});
    if (!kept.isEmpty())
        chooseForm(kept);
    else
        m_formCombo->setCurrentIndex(-1);
}

void TReportFrame::chooseForm(const QString& shifr)
{
    const auto found = std::ranges::find(m_forms, shifr, &FrameForm::shifr);
    if (found == m_forms.end())
        return;
    m_formCombo->setCurrentIndex(int(found - m_forms.begin()));
    m_formCombo->setToolTip(m_formCombo->currentText());
    m_form = *found;
    FillFormTables();
    FillFormCuts();
    emit formChanged();
}

void TReportFrame::FillFormTables()
{
    m_scan->stop();
    m_tables.clear();
    try {
        m_tables = readFrameTables(m_form->shifr);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        m_tables.clear();
        tell(QMessageBox::Critical, tr("Не вдається отримати інформацію про таблиці!"));
    }
    ReportForm form{m_form->shifr, m_form->name, m_form->shifr + "  " + m_form->caption()};
    for (const FrameTable& table : m_tables)
        form.tables.push_back({table.tabl, table.name, tableCaption(table.name, table.tabl)});
    m_tablesTree->setForms({form});
    m_tablesTree->checkTables({});
    m_tablesTree->expandAll();
    if (!m_tables.empty())
        m_tablesTree->setCurrentNode(m_tablesTree->find(m_form->shifr, m_tables.front().tabl));
    m_scanned = 0;
    m_scan->start();
}

void TReportFrame::scanNextTable()
{
    if (m_scanned >= m_tables.size()) {
        m_scan->stop();
        frame()->statusBar()->clearMessage();
        return;
    }
    FrameTable& table = m_tables[m_scanned++];
    frame()->statusBar()->showMessage(tr(" Оновлення списку таблиць...Таблиця ") + table.tabl);
    try {
        // One row tells whether a table is empty; a list of its years would read the whole table.
        const TableStatus status = readTableStatus(table.tabl);
        table.missing = status == TableStatus::NotCreated;
        table.empty = status == TableStatus::Empty;
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        table.missing = true;
    }
    ReportForms forms = m_tablesTree->forms();
    if (!forms.empty()) {
        for (ReportTable& shown : forms.front().tables) {
            if (shown.tabl == table.tabl)
                shown.status =
                    table.missing ? TableStatus::NotCreated : (table.empty ? TableStatus::Empty : TableStatus::HasData);
        }
        m_tablesTree->setForms(std::move(forms));
    }
}

void TReportFrame::finishTableScan()
{
    while (m_scan->isActive())
        scanNextTable();
}

void TReportFrame::FillFormCuts()
{
    ReportForm form{m_form->shifr, m_form->name};
    m_sections->SetStateTvRoz({form});
    m_sections->expandAll();
    m_sections->positionOnFirstSection(m_form->shifr);
    followConsolidationLevel();
}

QString TReportFrame::sectionForm() const
{
    if (!m_form)
        return {};
    const QString shifr = GetRozFormShifr(m_form->shifr);
    const FormSections* sections = masterTrees().sectionsOf(shifr);
    return sections && !sections->sections.empty() ? shifr : QString();
}

std::vector<Section> TReportFrame::chosenSections() const
{
    if (!m_form)
        return {};
    return m_sections->chosenSections(m_form->shifr);
}

const FrameTable* TReportFrame::currentTable() const
{
    const ReportTable* shown = m_tablesTree->tableAt(m_tablesTree->currentNode());
    if (!shown)
        return nullptr;
    const auto found = std::ranges::find(m_tables, shown->tabl, &FrameTable::tabl);
    return found == m_tables.end() ? nullptr : &*found;
}

std::vector<const FrameTable*> TReportFrame::checkedTables() const
{
    std::vector<const FrameTable*> checked;
    const QStringList codes = m_tablesTree->checkedTables();
    for (const FrameTable& table : m_tables) {
        if (codes.contains(table.tabl))
            checked.push_back(&table);
    }
    return checked;
}

void TReportFrame::selectTable(const QString& tabl)
{
    if (m_form)
        m_tablesTree->setCurrentNode(m_tablesTree->find(m_form->shifr, tabl));
}

bool TReportFrame::isListMode() const
{
    return m_listMode->isChecked();
}

void TReportFrame::setListMode(bool list)
{
    m_listMode->setChecked(list);
    m_tableMode->setChecked(!list);
    m_tablesTree->setChecksVisible(list);
    m_rightPages->setTabVisible(1, list || m_options.protocolInTableMode);
    const QString mode = list ? m_listMode->text() : m_tableMode->text();
    setWindowTitle(m_options.modeCaptionPrefix.isEmpty() ? mode : m_options.modeCaptionPrefix + ": " + mode);
}

ReportLevel TReportFrame::dataLevel() const
{
    return m_data == rlNone ? m_consolidation : m_data;
}

void TReportFrame::fillLevelCombos()
{
    std::vector<ReportLevel> enabled =
        enabledLevels(get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    if (!m_options.yearLevel)
        std::erase(enabled, rlGod);
    m_consolidationCombo->clear();
    for (const auto& [level, action] : m_consolidationActions) {
        const bool on = std::ranges::find(enabled, level) != enabled.end();
        action->setEnabled(on);
        if (on)
            m_consolidationCombo->addItem(levelCaption(level), levelNumber(level));
    }
    m_consolidationCombo->setCurrentIndex(-1);
}

void TReportFrame::setConsolidationLevel(ReportLevel level)
{
    std::vector<ReportLevel> enabled =
        enabledLevels(get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    if (!m_options.yearLevel)
        std::erase(enabled, rlGod);
    if (std::ranges::find(enabled, level) == enabled.end())
        level = rlNone;
    m_consolidation = level;
    m_data = rlNone;
    followConsolidationLevel();
}

void TReportFrame::setDataLevel(ReportLevel level)
{
    const std::vector<ReportLevel> below =
        dataLevelsBelow(m_consolidation, get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    m_data = std::ranges::find(below, level) != below.end() ? level : rlNone;
    for (const auto& [each, action] : m_dataActions)
        action->setChecked(each == m_data);
    m_dataCombo->setCurrentIndex(m_dataCombo->findData(levelNumber(m_data)));
    updateTotalsActions();
    emit levelsChanged();
}

void TReportFrame::followConsolidationLevel()
{
    for (const auto& [each, action] : m_consolidationActions)
        action->setChecked(each == m_consolidation);
    m_consolidationCombo->setCurrentIndex(m_consolidationCombo->findData(levelNumber(m_consolidation)));

    const std::vector<ReportLevel> below =
        m_consolidation == rlNone || !m_options.dataLevel
            ? std::vector<ReportLevel>()
            : dataLevelsBelow(m_consolidation, get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    m_dataCombo->clear();
    for (const auto& [each, action] : m_dataActions) {
        const bool on = std::ranges::find(below, each) != below.end();
        action->setEnabled(on);
        action->setChecked(false);
    }
    for (const ReportLevel each : below)
        m_dataCombo->addItem(levelCaption(each), levelNumber(each));
    if (below.size() == 1)
        m_data = below.front();
    m_dataCombo->setCurrentIndex(m_dataCombo->findData(levelNumber(m_data)));
    for (const auto& [each, action] : m_dataActions)
        action->setChecked(each == m_data);

    const bool byYears = m_consolidation == rlGod && m_options.yearLevel;
    m_yearListPanel->setVisible(byYears);
    m_yearPanel->setVisible(!byYears);
    // Sections are ticked only when they are what is summed.
    const bool sectionChecks = m_consolidation == rlRoz || m_options.sectionsTicked;
    if (sectionChecks != m_sections->hasVisibleChecks()) {
        m_sections->setPolicy(sectionChecks ? std::make_unique<ThreeStatePolicy>() : nullptr);
        if (m_form) {
            m_sections->SetStateTvRoz({});
            m_sections->SetStateTvRoz({ReportForm{m_form->shifr, m_form->name}});
            m_sections->expandAll();
            m_sections->positionOnFirstSection(m_form->shifr);
        }
    }
    m_leftPages->setTabVisible(m_leftPages->indexOf(m_networkPage), levelNumber(m_consolidation) >= levelNumber(rlObl));
    LoadNetworkElements();
    updateTotalsActions();
    emit levelsChanged();
}

void TReportFrame::updateTotalsActions()
{
    const int top = levelNumber(m_consolidation);
    const int bottom = levelNumber(dataLevel());
    for (const auto& [level, action] : m_totalsActions) {
        const bool between = levelNumber(level) > top && levelNumber(level) < bottom;
        action->setEnabled(between);
        action->setChecked(between);
    }
}

std::vector<ReportLevel> TReportFrame::totalsLevels() const
{
    // Read by the levels, not by the actions' state: a run disables every action of the window.
    const int top = levelNumber(m_consolidation);
    const int bottom = levelNumber(dataLevel());
    std::vector<ReportLevel> levels;
    for (const auto& [level, action] : m_totalsActions) {
        if (levelNumber(level) > top && levelNumber(level) < bottom && action->isChecked())
            levels.push_back(level);
    }
    return levels;
}

void TReportFrame::LoadNetworkElements()
{
    if (!m_network)
        return;
    if (levelNumber(m_consolidation) < levelNumber(rlObl)) {
        m_network->setNetwork(std::make_shared<Network>());
        emit networkChecksChanged();
        return;
    }
    const NetworkLevel deepest = networkLevelOf(m_consolidation);
    const NetworkLevel parentLevel = NetworkLevel(depthOf(deepest) - 1);
    const NetworkKey named = m_filterTree->isChecked() ? m_filters->place().key : ownNetworkKey();
    NetworkOptions options = wholeNetworkOptions();
    options.deepest = deepest;
    const TreeOrder order = m_sortByNum->isChecked()        ? TreeOrder::ByNumber
                            : m_sortByAlphabet->isChecked() ? TreeOrder::ByName
                                                            : TreeOrder::ByCode;
    options.order.fill(order);
    options.only = named.upTo(parentLevel);
    // Below the regions only the elements of the one parent that the filter or the defaults name can be chosen,
    // since the elements summed together share the codes above them.
    const bool parentNamed = depthOf(options.only.level()) >= depthOf(parentLevel);
    try {
        auto network = std::make_shared<Network>(readNetwork(options));
        m_network->setNetwork(network);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        m_network->setNetwork(std::make_shared<Network>());
    }
    m_network->setChecksVisible(parentNamed);
    m_network->ExpandFirstNode();
    emit networkChecksChanged();
}

TreeOrder TReportFrame::networkOrder() const
{
    return m_sortByNum->isChecked()        ? TreeOrder::ByNumber
           : m_sortByAlphabet->isChecked() ? TreeOrder::ByName
                                           : TreeOrder::ByCode;
}

std::vector<NetworkPlace> TReportFrame::chosenElements() const
{
    std::vector<NetworkPlace> chosen;
    if (!m_network->hasVisibleChecks())
        return chosen;
    const Network& network = m_network->network();
    for (const int node : network.nodesAt(networkLevelOf(m_consolidation))) {
        if (m_network->isChecked(node))
            chosen.push_back(network.place(node));
    }
    return chosen;
}

std::vector<NetworkPlace> TReportFrame::checkedPlaces() const
{
    std::vector<NetworkPlace> places;
    if (!m_network->hasVisibleChecks())
        return places;
    const Network& network = m_network->network();
    for (int node = 1; node < network.size(); ++node) {
        if (m_network->state(node) != ThreeStatePolicy::Unchecked)
            places.push_back(network.place(node));
    }
    return places;
}

int TReportFrame::year() const
{
    return m_year->text().toInt();
}

void TReportFrame::setYear(int year)
{
    m_year->setText(QString::number(year));
    m_lastYear = m_year->text();
    emit yearChanged();
}

void TReportFrame::followYearField()
{
    m_year->setText(settledYear(m_year->text(), m_lastYear));
    m_lastYear = m_year->text();
    emit yearChanged();
}

bool TReportFrame::CheckLevelSelection()
{
    if (m_consolidation == rlNone) {
        tell(QMessageBox::Information, tr("Оберіть необхідний рівень зводу!"));
        m_consolidationCombo->setFocus();
        return false;
    }
    if (m_data == rlNone && m_dataCombo->count() > 0) {
        tell(QMessageBox::Information, tr("Оберіть необхідний рівень даних!"));
        m_dataCombo->setFocus();
        return false;
    }
    return true;
}

bool TReportFrame::CheckTableSelection(bool singleTable)
{
    if (!m_form) {
        tell(QMessageBox::Information, tr("Оберіть необхідну форму!"));
        m_formCombo->setFocus();
        return false;
    }
    if (m_tables.empty()) {
        tell(QMessageBox::Warning, tr("Не можливо виконати формування, оскільки відсутні таблиці!"));
        return false;
    }
    if (singleTable && !currentTable()) {
        tell(QMessageBox::Information, tr("Виділіть необхідну таблицю!"));
        m_tablesTree->setFocus();
        return false;
    }
    if (!singleTable && checkedTables().empty()) {
        tell(QMessageBox::Information, tr("Оберіть необхідні таблиці!"));
        m_tablesTree->setFocus();
        return false;
    }
    return true;
}

std::optional<std::vector<int>> TReportFrame::CheckYears()
{
    followYearField();
    if (m_consolidation != rlGod)
        return std::vector<int>{year()};
    const YearList list = ParseYearList(m_yearList->text());
    if (!list.ok()) {
        tell(QMessageBox::Warning, list.error);
        m_yearList->setFocus();
        return std::nullopt;
    }
    return list.years;
}

std::optional<std::vector<int>> TReportFrame::checkChoices(bool singleTable)
{
    if (isRunning())
        return std::nullopt;
    finishTableScan();
    if (!CheckLevelSelection() || !CheckTableSelection(singleTable))
        return std::nullopt;
    std::optional<std::vector<int>> years = CheckYears();
    if (!years || !CheckLpzSelection())
        return std::nullopt;
    return years;
}

void TReportFrame::focusNetwork()
{
    m_leftPages->setCurrentWidget(m_networkPage);
    m_network->setFocus();
}

bool TReportFrame::CheckLpzTree()
{
    if (levelNumber(m_consolidation) < levelNumber(rlObl))
        return true;
    if (m_network->network().size() <= 1) {
        focusNetwork();
        tell(QMessageBox::Warning, tr("Не можливо виконати формування таблиць,") + "\n" + tr("оскільки відсутні ЛПЗ!"));
        return false;
    }
    if (!m_network->hasVisibleChecks()) {
        focusNetwork();
        if (levelNumber(m_consolidation) >= levelNumber(rlGrp)) {
            const auto [nominative, accusative] = missingDefault(m_consolidation);
            tell(QMessageBox::Information, tr("Не задана %1 по замовченню. Оберіть необхідну %2 в режимі фільтрації.")
                                               .arg(nominative, accusative));
        } else {
            tell(QMessageBox::Information, tr("Оберіть необхідні ЛПЗ!"));
        }
        return false;
    }
    return true;
}

bool TReportFrame::CheckLpzSelection()
{
    if (!CheckLpzTree())
        return false;
    if (levelNumber(m_consolidation) >= levelNumber(rlObl) && chosenElements().empty()) {
        focusNetwork();
        tell(QMessageBox::Information, tr("Оберіть необхідні ЛПЗ!"));
        return false;
    }
    return true;
}

void TReportFrame::tell(QMessageBox::Icon icon, const QString& text) const
{
    const MessageKind kind = icon == QMessageBox::Warning    ? MessageKind::Warning
                             : icon == QMessageBox::Critical ? MessageKind::Error
                                                             : MessageKind::Information;
    Msg_Dlg(text, kind, {Answer::Ok}, Answer::Ok, m_options.boxCaption);
}

ProtocolModel& TReportFrame::protocol() const
{
    return m_protocol->protocol();
}

void TReportFrame::SaveProtocolToFile()
{
    ::SaveProtocolToFile(protocol(), GetProtocolTxtFileName(m_options.protocolFile));
}

void TReportFrame::startListProtocol(const QString& first)
{
    ProtocolModel& lines = protocol();
    lines.AddProtocolLine(LineKind::Done, first);
    lines.AddProtocolLine(LineKind::Done, tr("Поточна дата: ") + QDate::currentDate().toString("dd.MM.yyyy")
                                              + tr(" Поточний час: ") + QTime::currentTime().toString("hh:mm:ss"));
}

bool TReportFrame::takesPart(const FrameTable& table)
{
    if (!table.missing && !table.empty)
        return true;
    protocol().AddProtocolLine(LineKind::Warning,
                               table.missing ? tr("Відсутня таблиця!") : tr("Відсутні дані в таблиці!"), table.tabl);
    return false;
}

void TReportFrame::finishListProtocol(bool cancelled)
{
    ProtocolModel& lines = protocol();
    const QString time = QTime::currentTime().toString("hh:mm:ss");
    lines.AddProtocolLine(LineKind::Done, cancelled ? tr("Формування таблиць скасовано. Поточний час: ") + time
                                                    : tr("Формування таблиць виконано. Поточний час: ") + time);
    lines.AddProtocolLine(LineKind::Done, tr("Запис протоколу в файл..."));
    SaveProtocolToFile();
    lines.AddProtocolLine(LineKind::Done, tr("Процес завершено."));
    lines.AddProtocolSeparator();
}

void TReportFrame::showProtocolPage()
{
    m_rightPages->setCurrentWidget(m_protocol);
}

void TReportFrame::showResultPage()
{
    m_rightPages->setCurrentIndex(0);
}

void TReportFrame::noteSharedKeys(const FrameTable& table, const ReportKey& key) const
{
    ReportKeys& keys = sharedKeys();
    if (m_form) {
        keys.KeyForm = m_form->shifr;
        keys.KeyFormName = m_form->caption();
    }
    keys.KeyTabl = table.tabl;
    keys.KeyTablName = table.name;
    keys.setKey(key);
}

std::optional<TableFacts> TReportFrame::readTableFacts(const QString& table)
{
    try {
        return TableFacts::read(GetReadTransaction(), table);
    } catch (const DatabaseError& error) {
        LogStr(table + ": " + error.message());
        protocol().AddProtocolLine(
            LineKind::Error, "Error When Try Get Some Name! (" + tr("Подробиці: ") + error.message() + ")", table);
        return std::nullopt;
    }
}

void TReportFrame::showResult(const TableFacts& table, std::unique_ptr<MemTable> rows, int year,
                              const QStringList& header)
{
    m_resultRows = std::move(rows);
    m_resultTable = table;
    m_resultYear = year;
    m_header = header;
    m_grid->setColumns({});
    m_grid->setTable(m_resultRows.get());
    m_grid->UpdateTitles(table, year);
    applyGridCaptions();
    showHeader();
}

void TReportFrame::clearResult()
{
    m_grid->setColumns({});
    m_grid->setTable(nullptr);
    m_resultRows.reset();
    m_resultTable.reset();
    m_header.clear();
    showHeader();
}

void TReportFrame::showHeader()
{
    m_headerLabel->setText(m_header.join('\n'));
    m_headerLabel->setToolTip(m_header.join('\n'));
}

void TReportFrame::applyGridCaptions()
{
    m_grid->setTitleLines(m_columnNumbers->isChecked(), m_columnNames->isChecked());
}

void TReportFrame::applyViewOptions()
{
    if (!m_toolBar)
        return;
    m_toolBar->setVisible(m_toolBarShow->isChecked());
    m_toolBar->setToolButtonStyle(m_toolBarCaptions->isChecked() ? Qt::ToolButtonTextBesideIcon
                                                                 : Qt::ToolButtonIconOnly);
    m_headerPanel->setVisible(m_headerCaption->isChecked());
}

TReportFrame::SheetOptions TReportFrame::sheetOptions() const
{
    return {m_landscape->isChecked(),      m_titleRows->isChecked(),     m_fullTitle->isChecked(),
            m_throughColumns->isChecked(), m_borderColumns->isChecked(), m_borderRows->isChecked()};
}

QString TReportFrame::nowText()
{
    return QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss");
}

bool TReportFrame::writeGridSheet(Workbook& book, bool firstSheet, const QString& titleLine,
                                  const std::vector<std::pair<QString, QStringList>>& labelled, RunControl* control)
{
    Sheet& sheet = firstSheet ? book.sheet(0) : book.addSheet();
    if (m_resultTable)
        sheet.setName(Sheet::legalName(m_resultTable->table));
    int row = 1;
    sheet.write(row++, 1, titleLine).setBold();
    for (const QString& line : m_header.mid(0, 2))
        sheet.write(row++, 2, line).setBold();
    for (const auto& [label, values] : labelled) {
        sheet.write(row, 2, label).setBold();
        for (const QString& value : values)
            sheet.write(row++, 3, value);
        if (values.isEmpty())
            ++row;
    }
    if (control && control->cancelled())
        return false;
    const QString waiting = tr("Зачекайте. Виконується друк таблиці...");
    if (control) {
        control->startProgress(waiting, 0);
        control->startSubProgress(waiting, m_grid->content().rowCount());
    }
    const office::GridOutput written = office::ToExcelEh(sheet, m_grid->content(),
                                                         {.TableLayout = m_resultTable ? &*m_resultTable : nullptr,
                                                          .Row = row,
                                                          .progress = control,
                                                          .OwnProgress = false});
    if (control)
        control->setProgressText(tr("Завершено."));
    if (!written.ok)
        return false;

    try {
        const SheetOptions options = sheetOptions();
        PageSetup& page = sheet.page();
        page.orientation = options.landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
        page.header = "&C&8" + titleLine + "&R&8&P";
        page.acrossFirst = true;
        const CellBlock block = written.XLRange;
        const int titleLast = block.bottom - m_grid->content().rowCount();
        if (options.titleRows)
            page.titleRows =
                PageSetup::Span{options.fullTitle || !m_fullTitle->isEnabled() ? block.top : titleLast, titleLast};
        else
            page.titleRows.reset();
        if (options.throughColumns)
            page.titleColumns = PageSetup::Span{block.left, block.left + 1};
        else
            page.titleColumns.reset();
        Edges edges;
        if (options.borderColumns || options.borderRows)
            edges = Edge::Outline;
        if (options.borderColumns)
            edges |= Edge::InsideVertical;
        if (options.borderRows)
            edges |= Edge::InsideHorizontal;
        sheet.range(block).setBorders(edges);
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        tell(QMessageBox::Critical, tr("Не вдається застосувати задані параметри друку!"));
    }
    return !(control && control->cancelled());
}

void TReportFrame::printResult()
{
    if (!m_resultTable)
        return;
    Workbook book;
    RunControl control;
    if (writeGridSheet(book, true, tr("Звід сформовано ") + nowText(), {}, &control))
        office::showWorkbook(book);
}

void TReportFrame::preview()
{
    office::previewGrid(*m_grid, m_header.mid(0, 2));
}

} // namespace report_frame
