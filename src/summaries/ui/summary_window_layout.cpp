/*
 * Builds the summary window in three steps: actions, menus, then the central widget. makeActions()
 * has to run first, because makeMenus() puts its actions into menus and layOut() wraps the same
 * actions in radio buttons and a check box. An action and the controls made from it thus share one
 * checked state, and there is nothing to synchronise by hand. layOut() calls makeControls(), which
 * calls the two row builders, and ends by binding the finished widgets to stored settings.
 */
#include "core/ui/command_menus.h"
#include "core/ui/protocol_view.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/selection_panel.h"
#include "summaries/ui/level_chooser.h"
#include "summaries/ui/summary_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace summaries {
namespace {

// The box is returned without a parent. Its layout takes over the given widgets, pulling them out
// of the parent they had, and the caller must put the box into a layout or splitter to give it an
// owner.
QWidget* stack(QBoxLayout::Direction direction, const QWidgetList& widgets)
{
    auto* box = new QWidget;
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins({});
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return box;
}

QGroupBox* group(const QString& title, const QWidgetList& widgets)
{
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 4, 6, 4);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return box;
}

// The object name lets the box be found with findChild(); for the missing-data box the same text
// also begins its storage key in layOut().
QCheckBox* checkBox(const char* name, const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

} // namespace

void TSummary::makeActions()
{
    // Only this action of the pair has a handler. The two are made exclusive below, so checking
    // m_bySections also unchecks this one.
    m_byFacilities = makeAction(this, {.name = "ByFacilitiesAct", .text = tr("по закладах"), .checked = true},
                                [this] { SetSummaryType(); });
    m_bySections = makeAction(this, {.name = "BySectionsAct", .text = tr("по розрізах"), .checked = false});
    makeExclusive({m_byFacilities, m_bySections});
    m_printZeroRows = makeAction(
        this, {.name = "PrintZeroStrAct", .text = tr("Виводити нульові рядки у файл при формуванні"), .checked = true});
    m_markSummarySection =
        makeAction(this, {"MarkSummarySectionAct", tr("Відмітити як розріз зводу (Ctrl+Space)"), "flag-green"}, [this] {
            // The Ctrl modifier makes this click mark a summary section; the same click without
            // it, in layOut(), marks a data node. Both act on the current node of the sections
            // tree.
            m_selection->sectionsTree().click(m_selection->sectionsTree().currentNode(), Qt::ControlModifier);
        });
    m_cancel = makeAction(this, {"CancelFormingAct", tr("Скасувати"), "process-stop"});
    // Nothing is being formed when the window opens, so there is no run to cancel yet.
    m_cancel->setEnabled(false);

    frame()->addToolBar(
        makeToolBar(this, {makeAction(this, {"StartFormingAct", tr("Формувати і зберегти"), "document-save"},
                                      [this] { form(Destination::Tables); }),
                           makeAction(this, {"StartFormingPrintAct", tr("Формувати в файл"), "x-office-spreadsheet"},
                                      [this] { form(Destination::File); }),
                           m_cancel, nullptr,
                           makeAction(this, {"TickCountAct", tr("Відмічено вузлів ЛПЗ"), "dialog-information"},
                                      [this] { showTickCount(); })}));
}

void TSummary::makeMenus()
{
    setUpReportWindow(*this, Command::SummaryAct,
                      {makeMenu(this, tr("Вид"),
                                {m_selection->ShowEmptyAct, nullptr, m_selection->ConfigTableTreeAction,
                                 m_selection->ConfigRozTreeAction, m_selection->ConfigLPUTreeAct}),
                       makeMenu(this, tr("Друк"), {m_printZeroRows, makeCommandAction(this, Command::PrintSetupAct)})},
                      true);

    m_selection->SelZeroRozAct->setText(tr("Позначити 0-й розріз"));
    // insertAction() puts the new entry before the given one, so ConfigRozTreeAction must already
    // be in sectionsMenu; otherwise Qt appends the entry at the end.
    m_selection->sectionsMenu->insertAction(m_selection->ConfigRozTreeAction, m_markSummarySection);

    // The other ways of ticking many nodes know nothing of summary and data nodes.
    NetworkActions& ticking = m_selection->networkActions();
    // The order matters: switching the whole set off comes first, so that the visibility given to
    // these two actions is the last word on them.
    ticking.setActive(false);
    ticking.SelectLPUByTypeAct->setVisible(true);
    ticking.SelectPodrByTypeAct->setVisible(true);
    // first() needs a menu with at least one action in it, and calling it on an empty list is
    // undefined behaviour in a release build.
    m_selection->networkMenu->insertAction(m_selection->networkMenu->actions().first(), m_levels->SetSameLevelDstAct);
}

void TSummary::layOut()
{
    QAction* markData = makeAction(this, {"MarkDataSectionAct", tr("Відмітити вузол даних"), "flag-blue"}, [this] {
        m_selection->sectionsTree().click(m_selection->sectionsTree().currentNode());
    });
    // Goes through m_markSummarySection instead of repeating the Ctrl click, so the button and the
    // menu entry run the same handler.
    QAction* markSummary = makeAction(this, {"MarkSummaryNodeAct", tr("Відмітити вузол зводу"), "flag-green"},
                                      [this] { m_markSummarySection->trigger(); });
    m_sectionButtons = stack(QBoxLayout::TopToBottom, {makeButton(markSummary), makeButton(markData)});
    m_sectionButtons->layout()->setSpacing(2);
    m_selection->sectionsPane()->layout()->addWidget(m_sectionButtons);

    // A ticked network is mostly collapsed, and the protocol is what is read after a run.
    QSplitter* work = makeSplitter(Qt::Vertical, m_selection->networkPane(), 1, m_protocol, 1);
    auto* right = new QWidget;
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins({});
    column->addWidget(makeControls());
    column->addWidget(work, 1);

    QSplitter* sides = makeSplitter(Qt::Horizontal, m_selection, 1, right, 3);
    // QSplitter treats sizes that don't fit the available length as proportions. 2000 to 1000
    // gives the first pane two thirds: of 900 pixels about 600, leaving 300 to the second, as far
    // as minimum sizes allow.
    m_selection->splitter()->setSizes({2000, 1000});
    frame()->setCentralWidget(sides);
    m_selection->formsTree().setFocus();
    resizeWithinScreen({1280, 860});

    // Binding comes last, when the bound widgets exist and have their defaults. The keys identify
    // the saved values, so changing one cuts the link to what was saved under it, even where it
    // doesn't match a widget here: "Panel1.Width" is the outer splitter and "LPZPanel.Height" the
    // one between network and protocol.
    WindowStorage& storage = storeIn("TSummary", "Summary");
    storage.bind("AutoFit.Checked", m_protocol->AutoFitProtocolAct);
    storage.bind("ProtocolNoDataLPZChckBx.Checked", m_reportMissingData);
    storage.bind("ShowEmptyAct.Checked", m_selection->ShowEmptyAct);
    storage.bind("Panel1.Width", sides);
    storage.bind("Panel5.Height", m_selection->splitter());
    storage.bind("LPZPanel.Height", work);
}

// Fills m_reportMissingData and m_facilityControls, and through the row builders the care level
// boxes. layOut() must therefore call it before it binds m_reportMissingData to storage.
QWidget* TSummary::makeControls()
{
    m_reportMissingData = checkBox("ProtocolNoDataLPZChckBx", tr("Повідомляти про відсутність вузлів рівня даних"));
    m_reportMissingData->setChecked(true);
    m_facilityControls = stack(QBoxLayout::TopToBottom, {m_levels, m_reportMissingData});
    m_facilityControls->setObjectName("InstitutionControlPnl");

    auto* controls = new QWidget;
    auto* rows = new QVBoxLayout(controls);
    rows->setContentsMargins(4, 2, 6, 0);
    rows->addLayout(makeModeRow());
    rows->addWidget(m_facilityControls);
    rows->addLayout(makeSelectionRow());
    return controls;
}

// The returned row has no parent widget yet. Its widgets are adopted when makeControls() adds the
// row to its own layout; at that point the year pane leaves the selection panel for the controls
// above the network.
QLayout* TSummary::makeModeRow()
{
    m_selection->yearEdit().setRange(1990, 2050);
    m_selection->yearPane()->layout()->setContentsMargins({});

    auto* row = new QHBoxLayout;
    row->addWidget(m_selection->yearPane());
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Звод")));
    row->addWidget(makeRadioButton(m_byFacilities));
    row->addWidget(makeRadioButton(m_bySections));
    row->addStretch(1);
    row->addWidget(makeCheckBox(m_printZeroRows));
    return row;
}

QLayout* TSummary::makeSelectionRow()
{
    const auto button = [this](const ActionSpec& spec, std::function<void()> handler) {
        return makeButton(makeAction(this, spec, std::move(handler)));
    };
    // The handlers below capture this reference by reference, which binds them to the
    // NetworkActions object itself and not to the local name. They stay valid after this method
    // returns for as long as m_selection keeps that object.
    NetworkActions& ticking = m_selection->networkActions();
    // The three boxes get no handler here: ticking one only records a choice, and the button
    // beside them starts selectByCareLevel().
    m_primaryCare = checkBox("PrimaryCare", tr("Первинна ланка"));
    m_secondaryCare = checkBox("SecondaryCare", tr("Вторинна ланка"));
    m_tertiaryCare = checkBox("TertiaryCare", tr("Третинна ланка"));

    auto* row = new QHBoxLayout;
    // These buttons trigger the two actions that makeMenus() leaves visible, so button and menu
    // entry share one implementation.
    row->addWidget(group(tr("Вибрати за типом:"), {button({"FacilityTypesAct", tr("ЛПЗ"), "view-filter"},
                                                          [&ticking] { ticking.SelectLPUByTypeAct->trigger(); }),
                                                   button({"SubdivisionTypesAct", tr("Підрозділи"), "view-list-tree"},
                                                          [&ticking] { ticking.SelectPodrByTypeAct->trigger(); })}));
    row->addWidget(
        group(tr("Вибрати за рівнем надання медичної допомоги"),
              {m_primaryCare, m_secondaryCare, m_tertiaryCare,
               button({"SelectByCareLevelAct", tr("Вибрати"), "edit-select-all"}, [this] { selectByCareLevel(); }),
               button({"CareLevelHelpAct", tr("Роз’яснення"), "help-contextual"}, [this] { explainCareLevels(); })}));
    row->addStretch();
    return row;
}

} // namespace summaries
