/*
 * Builds the common window around a selection panel and a protocol, and takes a run from the
 * checks to the display of its results. The derived class supplies the texts and options through
 * the spec, its own check through canStart() and the work itself through makeRun(). start()
 * gathers the selection, lets the run work under a guard and passes the run's last keys to
 * showResults(). Closing the window writes the protocol to its file.
 */
#include "summaries/calculated/ui/calculated_form_window.h"

#include "core/errors.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/trees/master_trees.h"
#include "core/ui/command_menus.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/network_actions.h"
#include "core/version.h"
#include "summaries/calculated/calculated_run.h"

#include <QMainWindow>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>

namespace summaries {

// m_spec is declared first, so the members after it can read it although the parameter has been
// moved from. m_protocol likewise has to exist before the menu that takes its actions.
CalculatedFormWindow::CalculatedFormWindow(CalculatedFormSpec spec, QWidget* parent)
    : TfrmModal(parent)
    , m_spec(std::move(spec))
    , m_panel(new SelectionPanel(this, m_spec.selection))
    , m_protocol(new ProtocolPanel(m_spec.protocolCaption, m_spec.protocolColumns, this))
    , m_startAct(makeAction(this, m_spec.start, [this] { start(); }))
    , m_cancelAct(makeAction(this, m_spec.cancel))
    , m_toolBarAct(
          makeAction(this, {.name = m_spec.toolBarActionName, .text = tr("Панель інструментів"), .checked = true}))
    , m_protocolMenu(
          makeMenu(this, tr("Протокол"), {m_protocol->AutoFitProtocolAct, m_protocol->ClearProtocolAct})->menuAction())
{
    setObjectName(m_spec.name);
    // There is no run to cancel yet; start() hands this action to the RunGuard.
    m_cancelAct->setEnabled(false);
    layOut();
}

void CalculatedFormWindow::layOut()
{
    QToolBar* toolBar =
        makeToolBar(this, {m_startAct, m_cancelAct, m_panel->networkActions().ShowCheckedLPUNodsInfoAct});
    frame()->addToolBar(toolBar);
    connect(m_toolBarAct, &QAction::toggled, toolBar, &QWidget::setVisible);

    QSplitter* left = makeSplitter(Qt::Vertical, m_panel->formsPane(), 1, m_panel->sectionsPane(), 1);
    // A ticked network is mostly collapsed, and the protocol is what is read after a run.
    QSplitter* right = makeSplitter(Qt::Vertical, m_panel, 1, m_protocol, 1);
    QSplitter* whole = makeSplitter(Qt::Horizontal, left, 1, right, 3);
    frame()->setCentralWidget(whole);
    setPopupMenu(whole, {m_toolBarAct, nullptr, m_protocolMenu});
    m_panel->formsMenu->clear();
    m_panel->formsMenu->addActions({m_panel->ConfigTableTreeAction, m_panel->ShowEmptyAct});

    // Neighbours are linked in pairs, so the five widgets take four calls, and their order here is
    // the order of the Tab key.
    const std::initializer_list<QWidget*> tabOrder{&m_panel->formsTree(), &m_panel->sectionsTree(),
                                                   &m_panel->yearEdit(), &m_panel->networkTree(), m_protocol->view()};
    for (auto next = tabOrder.begin() + 1; next != tabOrder.end(); ++next)
        setTabOrder(next[-1], *next);
    m_panel->formsTree().setFocus();

    resizeWithinScreen({1280, 860});
    WindowStorage& storage = storeIn(u'T' + m_spec.name, m_spec.name);
    storage.bind("Panel1.Width", whole);
    storage.bind("Panel8.Height", left);
    storage.bind("Panel9.Height", right);
    // The tool bar is shown exactly when its action is checked.
    storage.bind("ActionToolBar1.Visible", m_toolBarAct);
    // The object name is part of the key, so renaming one of these actions changes the key its
    // state is stored under.
    for (QAction* action : {m_protocol->AutoFitProtocolAct, m_panel->ShowEmptyAct, m_toolBarAct})
        storage.bind(action->objectName() + ".Checked", action);
}

// Called by the derived constructor, because the view menu is put together from actions that exist
// only once this base is built.
void CalculatedFormWindow::setUpMenus(const ActionList& viewMenu)
{
    setUpReportWindow(
        *this, m_spec.command,
        {makeMenu(this, tr("Вид"), viewMenu), makeMenu(this, tr("Дерево ЛПЗ"), m_panel->networkActions().list())});
    setWindowTitle(windowCaption(m_spec.caption));
}

void CalculatedFormWindow::start()
{
    // Has to come before interpretText(), which can put a number back into an empty box and so
    // hide that the year is missing.
    if (m_panel->yearEdit().cleanText().isEmpty())
        return ShowWarn(tr("Заповніть поле \"Звітний рік\"!"));
    // Typed text may not have become the box's value yet; this settles it before the selection is
    // gathered.
    m_panel->yearEdit().interpretText();

    const Selection selection = m_panel->selection();
    if (selection.nodes.empty())
        return ShowWarn(tr("Не вибрано область, групу, територію або ЛПЗ!"));
    if (!canStart(selection))
        return;

    // Declared outside the block so that the keys outlive the run. Inside, the run is destroyed
    // before the guard it was given as its control, and both are gone before the results are
    // shown.
    std::optional<ReportKeys> lastKeys;
    {
        RunGuard guard(*this, m_cancelAct);
        const std::unique_ptr<CalculatedRun> run = makeRun(guard);
        runGuarded([&] { run->run(selection); });
        lastKeys = run->lastKeys();
    }
    showResults(lastKeys);
}

void CalculatedFormWindow::showResults(const std::optional<ReportKeys>& lastKeys)
{
    masterTrees().UpdateMainFormsTree(true);
    postRefresh(WM_TABLES_CHANGED, this);
    // The panel reads its keys when it is refreshed, so that has to come before the run's keys are left for others.
    m_panel->refresh(WM_TABLES_CHANGED);
    // A run that has no last keys leaves the shared ones as they were.
    if (lastKeys)
        sharedKeys() = *lastKeys;
    m_protocol->view()->scrollToBottom();
}

void CalculatedFormWindow::FormClose()
{
    SaveProtocol(m_protocol->protocol(), GetProtocolTxtFileName(m_spec.protocolFile), m_spec.protocolTitle);
}

} // namespace summaries
