/*
 * Arranges the selection panel, the year, the network tree and a results widget in nested
 * splitters, and ties each of the two form trees to a menu switch. A derived window hands its path
 * row and results to layOut() and can bind more settings to the storage it gets back. A run first
 * passes CheckSelection(), which settles the year and refuses an incomplete selection, and then
 * runOnData(), which bundles what the work needs into a DataRun. Each showing starts again from
 * the default year with nothing ticked.
 */
#include "exchange/data/ui/data_window.h"

#include "core/database/connection.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/ui/protocol_view.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/network_actions.h"
#include "exchange/data/exchange_forms.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>

namespace exchange {

namespace {

// True when focus is lost or when Return or the keypad's Enter is pressed. The cast to QKeyEvent
// is valid only because the event type has been tested before it.
bool leavesField(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return event.type() == QEvent::FocusOut;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A database error leaves an empty list, so the window still opens, only without forms. The
// details go to the log and the user gets a general text; other exceptions pass through.
ReportForms formsOrErrorBox(FormKind kind)
{
    try {
        return readExchangeForms(kind);
    } catch (const DatabaseError& failure) {
        LogStr(failure.message());
        ShowErr(QObject::tr("Виникла помилка під час формування дерева форм, таблиць!"));
        return {};
    }
}

} // namespace

DataWindow::DataWindow(const QString& caption, const ActionSpec& cancel, QWidget* parent)
    : ExchangeWindow(caption, tr("Ім'я таблиці (Результат)"), cancel, parent)
    , m_panel(new SelectionPanel(
          this, {.keepsNotCreated = true, .sectionsOfBothTabs = true, .sharedKeys = false, .yearCaption = tr("Рік:")}))
    , m_viewForms(makeViewAction("ActionViewTabls", tr("Показувати дерево: Форм"), FormKind::Report))
    , m_viewIndicators(makeViewAction("ActionViewPoks", QString(36, u' ') + tr("Показників"), FormKind::Indicator))
{
    m_panel->formsPane()->setSource(formsOrErrorBox);
    m_panel->yearEdit().setRange(1899, 2999);
    // A filter sees the event before the spin box does. A typed 24 lies below the minimum of 1899,
    // so it has to be expanded before the box corrects its own text.
    m_panel->yearEdit().installEventFilter(this);
}

QAction* DataWindow::makeViewAction(const QString& name, const QString& text, FormKind kind)
{
    QAction* action = makeAction(this, {.name = name, .text = text, .checked = true});
    // The ticks are dropped on hiding as well as on showing, so a tree that is out of sight cannot
    // add tables to the selection.
    connect(action, &QAction::toggled, this, [this, kind](bool shown) {
        m_panel->formsPane()->tree(kind)->checkOnly({});
        m_panel->formsPane()->tree(kind)->setEnabled(shown);
        m_panel->formsPane()->setTreeVisible(kind, shown);
    });
    return action;
}

WindowStorage& DataWindow::layOut(const QString& name, QLayout* pathRow, QWidget* results)
{
    QMenuBar* menus = frame()->menuBar();
    menus->addMenu(makeMenu(this, tr("Вид"), {m_viewForms, m_viewIndicators, nullptr, m_panel->ConfigLPUTreeAct}));
    menus->addMenu(makeMenu(this, tr("Дерево ЛПЗ"), m_panel->networkActions().list()));

    auto* network = new QWidget;
    auto* networkLayout = new QVBoxLayout(network);
    networkLayout->setContentsMargins({});
    networkLayout->setSpacing(2);
    networkLayout->addWidget(m_panel->yearPane());
    networkLayout->addWidget(m_panel->networkPane(), 1);

    // Only the ratio matters: QSplitter scales the sizes to the space it has, so two equal numbers
    // give two halves.
    m_panel->splitter()->setSizes({5000, 5000});
    // The chosen tables, the preview and the protocol are read as much as the facility tree: each takes half of the
    // right side. The trees take a quarter of the width.
    QSplitter* right = makeSplitter(Qt::Vertical, network, 1, results, 1);
    QSplitter* sides = makeSplitter(Qt::Horizontal, m_panel, 1, right, 3);

    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(pathRow);
    layout->addWidget(sides, 1);
    frame()->setCentralWidget(centre);

    setMinimumSize(800, 600);
    resizeWithinScreen({1240, 860});
    // The binding comes after the default sizes and the resize, so that these cannot overwrite
    // restored values.
    WindowStorage& storage = storeIn("FormParams", name);
    storage.bind("PanelLeft", sides);
    storage.bind("PanelRight", right);
    storage.bind("PanelForms", m_panel->splitter());
    storage.bind("lvProtocol", protocolView()->horizontalHeader());
    storage.bind("ActionViewTabls", m_viewForms);
    storage.bind("ActionViewPoks", m_viewIndicators);
    return storage;
}

void DataWindow::makeKeyModeSwitch(QAction* given, QAction* present)
{
    makeExclusive({given, present});
    // Tool buttons show the icon text and menus the full text, so the long captions survive in the
    // menu.
    given->setIconText(tr("Задані"));
    present->setIconText(tr("Присутні"));
    // A picture would hide which of the two the menu has on.
    given->setIconVisibleInMenu(false);
    present->setIconVisibleInMenu(false);
}

std::optional<Selection> DataWindow::CheckSelection(const QString& noFacilitiesText, MessageKind noFacilitiesKind)
{
    // A shortcut can start a run while the cursor is still in the year, so the typed text is
    // settled before the selection is read.
    SpinEditYearExit();
    Selection selection = m_panel->selection();
    if (selection.forms.empty()) {
        ShowInf(tr("Оберіть необхідні таблиці!"));
        m_panel->formsTree().setFocus();
    } else if (m_panel->networkTree().network().size() == 0) {
        // Tested before the ticks, since a network without nodes has none ticked either and the
        // user would be asked to choose from an empty tree.
        Msg_Dlg(noFacilitiesText, noFacilitiesKind, {Answer::Ok}, Answer::Ok);
    } else if (selection.nodes.empty()) {
        ShowInf(tr("Оберіть необхідні ЛПЗ!"));
        m_panel->networkTree().setFocus();
    } else {
        return selection;
    }
    return {};
}

void DataWindow::runOnData(const QString& waitText, const std::function<void(const DataRun&)>& work)
{
    run(waitText, [&](RunControl& control) {
        // The DataRun is put together inside the run, so the edit rights are those in force when
        // the work starts. `work` is captured by reference and must be finished before run()
        // returns.
        work({GetDatabase(), protocol(), control, conflictAsker(), currentEditRights()});
    });
}

void DataWindow::SpinEditYearExit()
{
    QSpinBox& edit = m_panel->yearEdit();
    bool isNumber = false;
    // One or two digits count from 2000: 7 gives 2007 and 99 gives 2099. Empty text or three
    // digits such as 202 fall through to interpretText(), which brings back a valid year.
    if (const int year = edit.cleanText().toInt(&isNumber); isNumber && edit.cleanText().size() <= 2)
        edit.setValue(2000 + year);
    edit.interpretText();
}

void DataWindow::FormShow()
{
    m_panel->yearEdit().setValue(get_program_settings().DefYear);
    for (FormsTree* tree : m_panel->formsPane()->trees())
        tree->checkOnly({});
    m_panel->refresh(WM_UPDATE_FORM_TREE);
    m_panel->networkTree().checkOnly({});
}

bool DataWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only watched, not consumed: it goes on to the base class, so Enter and the
    // focus change keep their usual effect.
    if (watched == &m_panel->yearEdit() && leavesField(*event))
        SpinEditYearExit();
    return ExchangeWindow::eventFilter(watched, event);
}

} // namespace exchange
