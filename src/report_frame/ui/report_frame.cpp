/*
 * Builds the common window of the reports and keeps its state between showings. The constructor
 * makes the shared actions and the scan timer; finishFrame() then lays out menus, tool bar, trees,
 * grid and protocol around the actions that the concrete window supplies. FormShow() refills the
 * window from the settings and restores the previous levels and form, which FormClose() saved.
 * Many handlers use widgets that exist only after finishFrame(), so that call has to come before
 * the window is shown.
 */
#include "report_frame/ui/report_frame.h"

#include "core/navigation.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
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
#include "office/ui/print_setup.h"
#include "platform/widgets/check_policy.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace report_frame {
namespace {

using enum ReportLevel;

// Puts a caption to the left of a field, which takes all the spare width. The buddy link lets a
// shortcut in the caption focus the field. The returned box gets its parent from the layout it is
// added to.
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

} // namespace

TReportFrame::TReportFrame(FrameOptions options, QWidget* parent)
    : TfrmModal(parent)
    , m_options(std::move(options))
{
    setWindowTitle(m_options.boxCaption);
    // The timer is only prepared here. Each tick handles one table, so the event loop runs between
    // tables and the window stays responsive during a scan.
    m_scan = new QTimer(this);
    m_scan->setInterval(1);
    connect(m_scan, &QTimer::timeout, this, [this] { scanNextTable(); });
    // Handlers made here capture this and read widget members when they run, not now, which is why
    // actions can be made before the widgets.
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
        // Indexed by level number, so the order has to follow ReportLevel; the empty entry stands
        // for rlNone. With the prefix "Data", rlLpu gives the object name "ActionDataLpu".
        static const char* names[] = {"", "God", "Roz", "Obl", "Grp", "Ter", "Lpu", "Podr"};
        QAction* action = makeAction(this,
                                     {.name = QString("Action%1%2").arg(prefix, names[levelNumber(level)]),
                                      .text = levelCaption(level),
                                      .checked = false},
                                     {});
        // triggered is emitted for the user's choice but not for setChecked(), so code can tick a
        // level without starting the change of level again.
        connect(action, &QAction::triggered, this, [this, level, data] {
            if (data)
                setDataLevel(level);
            else
                setConsolidationLevel(level);
        });
        return action;
    };
    // With the year, data and sub-division options all on, this makes 7 consolidation, 6 data and
    // 5 totals actions: data has no year, and totals have neither year nor sub-division.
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

    // All three orders share this handler, since the tree is loaded anew and the checked action
    // tells the order.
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
        // Only the availability changes; the check mark stays, so the choice returns when the
        // three conditions hold again.
        m_fullTitle->setEnabled(m_titleRows->isChecked() && m_columnNames->isChecked() && m_columnNumbers->isChecked());
    };
    // toggled also reports changes made by code, such as a restored state. The three actions start
    // checked, which matches the enabled start of m_fullTitle, so no first call is needed.
    for (QAction* action : {m_titleRows, m_columnNames, m_columnNumbers})
        connect(action, &QAction::toggled, this, followFullTitle);
}

// To be called once by the concrete window, after it has made its own actions and menus, because
// the layout creates the widgets and binds the storage.
void TReportFrame::finishFrame(const QList<QAction*>& formingActions, const QList<QMenu*>& ownMenus)
{
    layOut(formingActions, ownMenus);
}

// Works in a fixed order: actions and menus, tool bar, the two sides, then the storage bindings,
// which need the finished widgets.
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
    // The command may change the year, the data level or the network, so the window reads the
    // settings again once it returns.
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
    // Without the data option these two action lists are empty, so their menus are left out.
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
    // Both stay null unless the window offers the protocol in table mode; the connection to the
    // tabs further down relies on that.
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

    // The same list serves the tool bar and the popup menu of the tables tree.
    ActionList bar = formingActions;
    bar << m_cancel << nullptr << print << preview;
    m_toolBar = makeToolBar(this, bar);
    frame()->addToolBar(m_toolBar);

    // The left side holds the forms' combo box and tree, whose names run long; a third of the width shows them whole
    // and leaves the grid the room of a sample table.
    QSplitter* sides = makeSplitter(Qt::Horizontal, makeLeftSide(), 1, makeRightSide(), 2);
    frame()->setCentralWidget(sides);
    if (resultPage) {
        // Keeps the two menu entries in step with the tabs, however the page was changed. The
        // numbers follow the order in which makeRightSide() adds the pages.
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
    // The storage key is the object name plus ".Checked", as in "ActionPortrait.Checked", so
    // renaming an action changes its key too. The level actions are not bound; FormClose()
    // remembers the levels instead.
    for (QAction* action : {m_tableMode,  m_listMode,       m_sortById,        m_sortByNum,     m_sortByAlphabet,
                            m_viewForms,  m_viewIndicators, m_headerCaption,   m_columnNames,   m_columnNumbers,
                            m_filterTree, m_toolBarShow,    m_toolBarCaptions, m_portrait,      m_landscape,
                            m_titleRows,  m_fullTitle,      m_throughColumns,  m_borderColumns, m_borderRows})
        storage.bind(action->objectName() + ".Checked", action);
    storage.bind("PanelLeft.Width", sides);
    storage.bind("lvProtocol.Columns", m_protocol->view()->horizontalHeader());
    // Runs after the bindings, so that the list mode, tool bar and header panel follow whatever
    // states the actions have by then.
    setListMode(m_listMode->isChecked());
    applyViewOptions();
}

// Builds the side from its parts to the column that stacks them: form, tables tree, years, levels,
// and the tabs with the sections and the network.
QWidget* TReportFrame::makeLeftSide()
{
    m_formCombo = new QComboBox;
    m_formCombo->setObjectName("CBForms");
    // activated comes from the user's choice only, so filling the combo does not choose a form.
    // Entries and m_forms share their indexes and have to be filled in the same order; the range
    // check covers an index without a form.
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
    // Fires on Enter or on leaving the field, so typing 2024 does not set off a change for 2, 20
    // and 202.
    connect(m_year, &QLineEdit::editingFinished, this, [this] { followYearField(); });
    m_yearList = new QLineEdit;
    m_yearList->setObjectName("EdYearSvod");
    connect(m_yearList, &QLineEdit::editingFinished, this, [this] { emit yearChanged(); });
    m_yearPanel = labelled(tr("Звітний рік:"), m_year);
    m_yearListPanel = labelled(tr("Роки:"), m_yearList);

    m_consolidationCombo = new QComboBox;
    m_consolidationCombo->setObjectName("CBSvodLevel");
    // The level is read from the item's data and not from its position, since the list can lack
    // levels that are not enabled.
    connect(m_consolidationCombo, &QComboBox::activated, this,
            [this](int index) { setConsolidationLevel(ReportLevel(m_consolidationCombo->itemData(index).toInt())); });
    m_dataCombo = new QComboBox;
    m_dataCombo->setObjectName("CBDataLevel");
    connect(m_dataCombo, &QComboBox::activated, this,
            [this](int index) { setDataLevel(ReportLevel(m_dataCombo->itemData(index).toInt())); });

    m_sections = new SectionsTree;
    m_sections->setObjectName("TreeView2");
    // Ticking a section and moving to another one raise the same signal, so listeners need not
    // tell them apart.
    connect(m_sections, &CheckTree::checksChanged, this, &TReportFrame::sectionsChanged);
    connect(m_sections, &CheckTree::currentNodeChanged, this, &TReportFrame::sectionsChanged);

    m_network = new NetworkTree;
    m_network->setObjectName("TreeView3");
    m_network->setPolicy(std::make_unique<ThreeStatePolicy>());
    connect(m_network, &CheckTree::checksChanged, this, &TReportFrame::networkChecksChanged);
    m_networkPage = new QWidget;
    m_filters = new NetworkCombos(m_networkPage);
    // Filtering stops at the facility. The box belongs to the combos all the same, so it is hidden
    // here and gets no row in the layout below.
    m_filters->box(NetworkLevel::Subdivision)->hide();
    // A choice in the combos reloads the tree only while filtering is on. Switching the filter on
    // later reloads it through the handler of m_filterTree.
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
    // The check box is made from the action that is also in the view menu, so both show one state.
    networkColumn->addWidget(makeCheckBox(m_filterTree));
    networkColumn->addWidget(m_network, 1);

    m_leftPages = new QTabWidget;
    m_leftPages->setObjectName("PageControlForTrees");
    // Without a caption the tree itself is the page; with one, a wrapper holds the label above the
    // tree.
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
    // Kept so that addLeftRow() can insert rows later.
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
    // The row is built in either case and only hidden, so m_dataCombo exists even in windows
    // without data levels.
    dataRow->setVisible(m_options.dataLevel);
    column->addWidget(dataRow);
    column->addWidget(m_leftPages, 3);
    return side;
}

// Builds two pages whose order matters: the result is page 0 and the protocol page 1, as the tab
// handler in layOut() expects.
QWidget* TReportFrame::makeRightSide()
{
    m_headerPanel = new QWidget;
    m_headerPanel->setObjectName("PanelHeader_Caption");
    m_headerLabel = new QLabel;
    m_headerLabel->setObjectName("HeaderLabel");
    m_headerLabel->setWordWrap(true);
    // A caption is shown as it is; signs such as < are not taken for markup.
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

// The row lands just above the tabs, so several calls keep their order from top to bottom. It
// needs the column and tabs made by the layout, so it comes after finishFrame().
void TReportFrame::addLeftRow(QWidget* row)
{
    m_leftColumn->insertWidget(m_leftColumn->indexOf(m_leftPages), row);
}

// Prepares each showing in steps that build on each other: settings and year, network filters,
// levels, then the forms and the form chosen last.
void TReportFrame::FormShow()
{
    navigation().CloseCode.reset();
    m_protocol->protocol().clear();
    const t_program_settings& settings = get_program_settings();
    // A year left from an earlier showing is kept. Only a first showing or an emptied field takes
    // the default year, and the list of years is then reset with it.
    if (m_lastYear.isEmpty() || m_year->text().isEmpty()) {
        setYear(settings.DefYear);
        m_yearList->setText(QString::number(settings.DefYear));
    }
    // Compared before the member is overwritten on the next line; the other way round it would be
    // true each time.
    const bool sameSystem = m_previousSystemLevel == settings.CurSysDataLevel;
    m_previousSystemLevel = settings.CurSysDataLevel;
    m_filters->setNetwork(masterTrees().network());
    m_filters->UpdateLPZ_Filters(ownNetworkKey());
    fillLevelCombos();
    m_consolidation = rlNone;
    m_data = rlNone;
    // Levels remembered under another data level may not be enabled now, so they are restored only
    // when that level is unchanged.
    if (sameSystem && m_previousConsolidation)
        setConsolidationLevel(*m_previousConsolidation);
    else
        followConsolidationLevel();
    // Comes after the consolidation level, because the data levels to choose from are those below
    // it.
    if (sameSystem && m_previousData)
        setDataLevel(*m_previousData);
    FillFormsTree();
    // Follows the filling of the list, which has to hold the form before it can be chosen.
    if (!m_previousForm.isEmpty())
        chooseForm(m_previousForm);
    m_consolidationCombo->setFocus();
}

// Stops a running scan, so no tick touches a closed window, and keeps the levels and the form for
// the next FormShow().
void TReportFrame::FormClose()
{
    m_scan->stop();
    m_previousConsolidation = m_consolidation;
    m_previousData = m_data;
    // Without a chosen form an empty code is kept, and FormShow() then chooses none.
    m_previousForm = m_form ? m_form->shifr : QString();
}

// Brings an open window in line with changed settings. Unlike FormShow(), it replaces the typed
// year each time and does not bring back remembered levels.
void TReportFrame::followSettings()
{
    const t_program_settings& settings = get_program_settings();
    setYear(settings.DefYear);
    // The levels are reset only when the installation's data level changed; otherwise the user's
    // present choice stays.
    if (m_previousSystemLevel != settings.CurSysDataLevel) {
        m_previousSystemLevel = settings.CurSysDataLevel;
        fillLevelCombos();
        m_consolidation = rlNone;
        m_data = rlNone;
        followConsolidationLevel();
    }
    m_filters->setNetwork(masterTrees().network());
    m_filters->UpdateLPZ_Filters(ownNetworkKey());
    // Comes last, because loading the tree depends on the network and the filters set just above.
    LoadNetworkElements();
}

void TReportFrame::applyViewOptions()
{
    // The tool bar is null until the layout makes it, and a view action may be switched before
    // that. The layout calls this method again at its end, so no state is lost.
    if (!m_toolBar)
        return;
    m_toolBar->setVisible(m_toolBarShow->isChecked());
    m_toolBar->setToolButtonStyle(m_toolBarCaptions->isChecked() ? Qt::ToolButtonTextBesideIcon
                                                                 : Qt::ToolButtonIconOnly);
    m_headerPanel->setVisible(m_headerCaption->isChecked());
}

} // namespace report_frame
