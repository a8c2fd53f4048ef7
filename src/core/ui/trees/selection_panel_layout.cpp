/*
 * Builds the panel's widgets and actions, once, from the constructor. layOut() wraps the sections
 * stack and the network in captioned panes, stacks them with the forms pane in a vertical splitter
 * and puts the year row on top. makeActions() then creates the actions and hangs the pop-up menus
 * on the finished panes, so it has to run second. Captions left empty in the options fall back to
 * the translated defaults.
 */
#include "core/navigation.h"
#include "core/ui/actions.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/selection_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The pane has no parent yet; it gets one when it is added to the splitter. The caption and the
// content become children of the pane through its layout.
QWidget* makePane(const char* name, QLabel* caption, QWidget* content)
{
    auto* pane = new QWidget;
    pane->setObjectName(name);
    caption->setContentsMargins(4, 2, 0, 0);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption);
    // The stretch factor gives the content all spare height, while the caption keeps its own.
    layout->addWidget(content, 1);
    return pane;
}

} // namespace

void SelectionPanel::layOut()
{
    setObjectName("AttributPanel");
    m_year->setObjectName("God");
    // The spin box clamps to this range: a key with the year 1850 would show as 1900.
    m_year->setRange(1900, 2100);
    m_year->setAlignment(Qt::AlignRight);
    m_yearPane = new QWidget(this);
    m_yearPane->setObjectName("YearPanel");
    auto* yearRow = new QHBoxLayout(m_yearPane);
    yearRow->setContentsMargins(4, 2, 0, 2);
    yearRow->addWidget(new QLabel(m_options.yearCaption.isEmpty() ? tr("Рік") : m_options.yearCaption));
    yearRow->addWidget(m_year);
    yearRow->addStretch();

    // The caption replaces that of the first tab, the one for the first entry of the kinds; other
    // tabs keep theirs.
    if (!m_options.formsCaption.isEmpty())
        m_formsPane->findChild<QTabWidget*>()->setTabText(0, m_options.formsCaption);

    m_currentSections->setObjectName("tvRoz");
    m_checkedSections->setObjectName("tvRozCheck");
    // Takes both sections trees over from the panel. The first one added shows until
    // setTableChecks() chooses.
    m_sectionsStack = new QStackedWidget;
    m_sectionsStack->addWidget(m_currentSections);
    m_sectionsStack->addWidget(m_checkedSections);
    const QString sectionsCaption = m_options.sectionsCaption.isEmpty() ? tr("Розрізи") : m_options.sectionsCaption;
    m_sectionsPane = makePane("RozPanel", new QLabel(sectionsCaption), m_sectionsStack);

    const QString networkCaption =
        m_options.networkCaption.isEmpty() ? tr("Область, група, територія, ЛПЗ") : m_options.networkCaption;
    m_networkPane = makePane("LPZPanel", new QLabel(networkCaption), m_network);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName("SelectionSplitter");
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_formsPane);
    m_splitter->addWidget(m_sectionsPane);
    m_splitter->addWidget(m_networkPane);
    // A splitter shares out its real height in proportion to these figures, which add up to 10000.
    // Of 1000 pixels the forms and the network get about 370 each and the sections 260, as far as
    // minimum sizes allow.
    m_splitter->setSizes({3700, 2600, 3700});
    if (!m_options.sections)
        m_sectionsPane->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_yearPane);
    layout->addWidget(m_splitter, 1);
}

void SelectionPanel::makeActions()
{
    const auto makeSettingsAction = [this](const char* name, const QString& text, SettingsPage page) {
        // The page is captured by value, because the action is triggered long after this function
        // has returned.
        return makeAction(this, {name, text, "configure"}, [page] { navigation().showSettings(page); });
    };

    ShowEmptyAct = m_formsPane->ShowEmptyAct;
    // Acts on the tree with boxes, whichever one shows; setTableChecks() hides the action while
    // the boxes are off.
    SelZeroRozAct = makeAction(this, {"SelZeroRozAct", tr("Позначити 0-ві розрізи")},
                               [this] { m_checkedSections->SetZeroCutChecked(); });
    ConfigTableTreeAction =
        makeSettingsAction("ConfigTableTreeAction", tr("Конфігурація дерева таблиць"), SettingsPage::FormsTree);
    ConfigRozTreeAction =
        makeSettingsAction("ConfigRozTreeAction", tr("Конфігурація дерева розрізів"), SettingsPage::SectionsTree);
    ConfigLPUTreeAct = makeSettingsAction("ConfigLPUTreeAct", tr("Конфігурація дерева ЛПУ"), SettingsPage::NetworkTree);

    formsMenu = setPopupMenu(m_formsPane, {ConfigTableTreeAction});
    // The menu shows the forms pane's own action, so both places share one checked state.
    formsMenu->addMenu(tr("Показувати"))->addAction(ShowEmptyAct);
    sectionsMenu = setPopupMenu(m_sectionsPane, {ConfigRozTreeAction, SelZeroRozAct});
    networkMenu = setPopupMenu(m_network, m_networkActions->list() + ActionList{nullptr, ConfigLPUTreeAct});
}
