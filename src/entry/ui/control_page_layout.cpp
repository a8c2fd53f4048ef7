/*
 * Builds the control page once, from the page's constructor, and wires its controls to the methods
 * that act on them. layOut puts the modes, rule kinds and commands in a row above the protocol
 * panel, then adds two tool bars to the window's network pane, outside the page itself. Mode
 * changes go to applyModes, the year goes straight to the panel's year box, and the commands start
 * runs or edit the protocol settings. The members filled here are used by the rest of the class
 * without null checks.
 */
#include "core/errors.h"
#include "core/ui/actions.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/window_storage.h"
#include "entry/ui/control_page.h"
#include "entry/ui/control_protocol_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace entry {
namespace {

using control::RuleKind;

// Made without a parent; the widget whose layout receives the box becomes its owner.
QCheckBox* makeBox(const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

// The order of the two entries is a contract with applyModes, which takes index 1 as the list
// mode. The box starts in that mode.
QComboBox* makeModeBox(const char* name, const QString& one, const QString& list)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems({one, list});
    box->setCurrentIndex(1);
    return box;
}

} // namespace

void ControlPage::layOut()
{
    setObjectName("tsCheckData");

    auto* options = new QWidget(this);
    options->setObjectName("Panel22");
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins(4, 4, 4, 0);
    row->setSpacing(12);
    row->addLayout(makeModes());
    row->addWidget(makeKinds());
    row->addLayout(makeCommands());
    row->addStretch();

    m_protocol = new ControlProtocolPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->addWidget(options);
    layout->addWidget(m_protocol, 1);

    setFocusProxy(m_withinForm);
    // Comes last, yet applyModes needs these bars. That holds because makeModes sets the starting
    // indexes before it connects their signals, so nothing calls applyModes while the bar pointers
    // are still null.
    makeFacilityToolBar();
}

void ControlPage::bindTo(WindowStorage& storage)
{
    storage.bind("cbCheckMode.ItemIndex", cbCheckMode);
    storage.bind("cmbbLPZList.ItemIndex", cmbbLPZList);
}

QLayout* ControlPage::makeModes()
{
    QSpinBox& year = m_panel.yearEdit();
    seYearCheck = new QSpinBox;
    seYearCheck->setObjectName("seYearCheck");
    // Copied once, when the page is built; a later change to the range of the panel's box is not
    // followed here.
    seYearCheck->setRange(year.minimum(), year.maximum());
    seYearCheck->setAlignment(Qt::AlignRight);
    // Runs one way only; refresh brings the panel's year back into this box.
    connect(seYearCheck, &QSpinBox::valueChanged, &year, &QSpinBox::setValue);

    cbCheckMode = makeModeBox("cbCheckMode", tr("Одна таблиця"), tr("Список таблиць"));
    cmbbLPZList = makeModeBox("cmbbLPZList", tr("Один ЛПЗ"), tr("Список ЛПЗ"));
    for (const QComboBox* mode : {cbCheckMode, cmbbLPZList})
        connect(mode, &QComboBox::currentIndexChanged, this, &ControlPage::applyModes);

    auto* form = new QFormLayout;
    form->setSpacing(6);
    form->setFormAlignment(Qt::AlignVCenter);
    form->addRow(tr("Рік"), seYearCheck);
    form->addRow(tr("Режими"), cbCheckMode);
    form->addRow(QString(u' '), cmbbLPZList);
    return form;
}

QWidget* ControlPage::makeKinds()
{
    m_withinForm = makeBox("CheckBox9", tr("внутриформовий"));
    // Must stand in the order of the RuleKind values, since the boxes are looked up as
    // m_kinds[int(kind)]. With two of them swapped, ticking one would run the rules of the other.
    m_kinds = {makeBox("CheckGC", tr("горизонтальний")), makeBox("CheckVC", tr("вертикальний")),
               makeBox("CheckMTC", tr("міжтабличний")), makeBox("CheckMFC", tr("міжформовий")),
               makeBox("cbConMG", tr("міжрічний"))};
    cbSelectedForms = makeBox("cbSelectedForms", tr("для обраних форм"));
    // Matches the between-forms box, which starts unticked and whose toggle, connected below,
    // enables this one.
    cbSelectedForms->setEnabled(false);

    auto* group = new QGroupBox(tr("Контролі"));
    auto* boxes = new QGridLayout(group);
    boxes->setContentsMargins(6, 4, 6, 4);
    boxes->setVerticalSpacing(2);
    // A box that depends on the one above it stands in from it.
    boxes->setColumnMinimumWidth(0, 12);
    boxes->setColumnMinimumWidth(2, 12);

    // Columns 0 and 2 are the 12-pixel indents. This box spans columns 0 and 1, while its
    // dependents sit in column 1 only: the horizontal kind, index 0, lands in row 1, the vertical
    // in row 2.
    boxes->addWidget(m_withinForm, 0, 0, 1, 2);
    for (const RuleKind kind : {RuleKind::Horizontal, RuleKind::Vertical, RuleKind::BetweenTables}) {
        boxes->addWidget(m_kinds[int(kind)], int(kind) + 1, 1);
        // Works downwards only: unticking a single kind leaves the box above it ticked.
        connect(m_withinForm, &QCheckBox::toggled, m_kinds[int(kind)], &QCheckBox::setChecked);
    }
    QCheckBox* betweenForms = m_kinds[int(RuleKind::BetweenForms)];
    connect(betweenForms, &QCheckBox::toggled, cbSelectedForms, &QWidget::setEnabled);
    boxes->addWidget(betweenForms, 0, 2, 1, 2);
    boxes->addWidget(cbSelectedForms, 1, 3);
    boxes->addWidget(m_kinds[int(RuleKind::BetweenYears)], 2, 2, 1, 2);
    return group;
}

QLayout* ControlPage::makeCommands()
{
    QAction* start =
        makeAction(this, {"StartCheckAct", tr("Контроль"), "media-playback-start", "F3"}, [this] { RunControl(); });
    // Gets no handler here; RunControl hands it to the RunGuard of each run.
    CancelCheckAct = makeAction(this, {"CancelCheckAct", tr("Скасувати"), "process-stop"});
    CancelCheckAct->setEnabled(false);
    QAction* single = makeAction(this, {"ExecContrAct", tr("Виконати один контроль"), "debug-step-over"},
                                 [this] { runSingleRule(); });
    QAction* settings = makeAction(this, {"ProtocolSettingsAct", tr("Налаштування протоколу"), "configure"},
                                   [this] { editProtocolSettings(); });

    ProtocolFormToExcelCheckBx = makeBox("ProtocolFormToExcelCheckBx", tr("Формувати протокол в Excel"));
    ProtocolFormToExcelCheckBx->setChecked(m_settings.ProtocolFormToExcel);
    // Listens to clicked, not toggled, so only the user's own change is written. The setting
    // changes in memory first, so the next run follows the box even if writing fails.
    connect(ProtocolFormToExcelCheckBx, &QCheckBox::clicked, this, [this](bool checked) {
        m_settings.ProtocolFormToExcel = checked;
        runGuarded([this] { WriteProtocolSettings(m_settings); });
    });

    auto* commands = new QGridLayout;
    commands->setSpacing(6);
    commands->setAlignment(Qt::AlignVCenter);
    // Fills two columns row by row: place 0 goes to cell (0, 0), 1 to (0, 1), 2 to (1, 0) and 3 to
    // (1, 1). A fifth action would land on (2, 0), where the Excel box stands.
    int place = 0;
    for (QAction* action : {start, single, CancelCheckAct, settings}) {
        QToolButton* button = makeButton(action);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        commands->addWidget(button, place / 2, place % 2);
        ++place;
    }
    commands->addWidget(ProtocolFormToExcelCheckBx, 2, 0, 1, 2);
    return commands;
}

void ControlPage::makeFacilityToolBar()
{
    LPUToolBar = makeToolBar(m_panel.networkPane(), {}, Qt::ToolButtonIconOnly);
    LPUToolBar->setObjectName("LPUToolBar");
    LPUToolBar->setIconSize({16, 16});
    // The bar belongs to the network pane and would stay visible beside other pages, so it is
    // hidden until applyModes shows it.
    LPUToolBar->hide();
    m_panel.networkPane()->layout()->addWidget(LPUToolBar);
    // In Russian and Azerbaijani the level captions leave no room beside them.
    m_facilityTools = makeToolBar(m_panel.networkPane(), {}, Qt::ToolButtonIconOnly);
    m_facilityTools->setObjectName("FacilityToolBar");
    m_facilityTools->setIconSize({16, 16});
    m_facilityTools->hide();
    m_panel.networkPane()->layout()->addWidget(m_facilityTools);

    // The captions of the level actions are made for a menu, where each continues the one above it.
    const QStringList levels{tr("Обл"), tr("Гр"), tr("Тер"), tr("ЛПЗ"), tr("Підр")};
    const QStringList hints{tr("області"), tr("групи"), tr("території"), tr("ЛПЗ"), tr("підрозділи")};
    const ActionList& actions = m_panel.networkActions().list();
    // Relies on the action list beginning with the five level actions, in the order of these
    // captions. Menus show an action's text and tool buttons its icon text, so the short caption
    // leaves the menu as it is.
    for (int level = 0; level < levels.size(); ++level) {
        actions[level]->setIconText(levels[level]);
        actions[level]->setToolTip(tr("Вибрати всі: ") + hints[level]);
        LPUToolBar->addAction(actions[level]);
    }
    // The list may hold null entries, which are skipped along with actions that have no icon to
    // show on an icon-only bar.
    for (QAction* action : actions) {
        if (action && !action->icon().isNull())
            m_facilityTools->addAction(action);
    }
}

} // namespace entry
