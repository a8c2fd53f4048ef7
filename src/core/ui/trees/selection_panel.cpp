/*
 * Joins the year, the forms, the sections and the network into one choice. Moves in the trees,
 * refreshes and positioning run through change(), which sets m_changing for their duration, so
 * that the changes they cause in turn are absorbed. At its end followForms() brings both sections
 * trees in line with the forms where needed, the shared keys are read and a single
 * currentChanged() goes out. When the window is shown, the waiting messages are worked off without
 * that signal, and one change of Part::All closes the showing.
 */
#include "core/ui/trees/selection_panel.h"

#include "core/report/shared_keys.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/refresh_listener.h"
#include "core/ui/trees/tree_keys.h"

#include <QAction>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStackedWidget>

SelectionPanel::SelectionPanel(QWidget* window, SelectionOptions options)
    : QWidget(window)
    , m_options(std::move(options))
    , m_listener(new RefreshListener(window))
    , m_year(new QSpinBox(this))
    , m_formsPane(new FormsPane(m_options.kinds, m_options.tableFilter, m_options.onlyForm, this))
    , m_currentSections(new SectionsTree(this))
    , m_checkedSections(new SectionsTree(this))
    , m_network(new NetworkTree(this))
    , m_networkActions(new NetworkActions(*m_network))
{
    // Both come before the rest, because setTableChecks() below uses m_sectionsStack and
    // SelZeroRozAct, which are null until then.
    layOut();
    makeActions();

    for (FormsTree* tree : m_formsPane->trees())
        tree->setPolicy(std::make_unique<ThreeStatePolicy>());
    m_checkedSections->setPolicy(std::make_unique<ThreeStatePolicy>());
    m_network->setPolicy(std::make_unique<IndependentPolicy>());

    m_year->setValue(get_program_settings().DefYear);
    m_formsPane->setKeepsNotCreated(m_options.keepsNotCreated);
    m_formsPane->copyFromMaster();
    fillNetwork();
    {
        // The shared keys are still those of the window before, and are taken over when this one is shown.
        const QScopedValueRollback changing(m_changing, true);
        setTableChecks(m_options.tableChecks);
        setNetworkChecks(m_options.networkChecks);
        followForms();
    }
    // Connected last, so that filling the parts above sets off no change().
    connectParts();
}

void SelectionPanel::connectParts()
{
    connect(m_year, &QSpinBox::valueChanged, this, [this] { change(Part::Year); });
    connect(m_formsPane, &FormsPane::currentChanged, this, [this] { change(Part::Table); });
    connect(m_formsPane, &FormsPane::checksChanged, this, [this] {
        // The ticks decide what the sections tree with boxes lists. followForms() is passed as a
        // step because change() calls it by itself just for Part::Table and Part::All.
        change(Part::Section, [this] { followForms(); });
        emit checksChanged();
    });
    for (SectionsTree* tree : {m_currentSections, m_checkedSections})
        connect(tree, &CheckTree::currentNodeChanged, this, [this] { change(Part::Section); });
    connect(m_network, &CheckTree::currentNodeChanged, this, [this] { change(Part::Place); });
    connect(m_checkedSections, &CheckTree::checksChanged, this, &SelectionPanel::checksChanged);
    connect(m_network, &CheckTree::checksChanged, this, &SelectionPanel::checksChanged);

    connect(m_listener, &RefreshListener::refresh, this, [this](RefreshMessage message) {
        if (!m_options.unheard.contains(message))
            refresh(message);
    });
    connect(m_listener, &RefreshListener::windowShown, this, [this] {
        const bool takeOver = m_options.sharedKeys && get_program_settings().SameKeys && sharedKeys().KeyOgod != u"0";
        // Runs even when no keys are taken over, since it also makes up for the followForms() and
        // the signal that the waiting refreshes left out.
        change(Part::All, [&] {
            if (takeOver)
                positionTrees(sharedKeys());
        });
    });
}

Selection SelectionPanel::selection() const
{
    Selection selection{.year = year(), .nodes = m_network->chosenPlaces()};
    for (ReportForm& chosen : formsTree().chosenForms()) {
        SelectedForm form{std::move(chosen)};
        // Tells a form that has no node in the sections tree from one whose sections are merely
        // not chosen; the list is empty for both.
        form.hasSections = sectionsTree().find(form.shifr) != Outline::None;
        form.sections = sectionsTree().chosenSections(form.shifr);
        selection.forms.push_back(std::move(form));
    }
    // Without the first test an empty tree would count as fully chosen, 0 of 0.
    selection.allForms = !selection.forms.empty() && selection.forms.size() == formsTree().forms().size();
    return selection;
}

int SelectionPanel::year() const
{
    return m_year->value();
}

void SelectionPanel::setTableChecks(bool visible)
{
    change(Part::Section, [&] {
        // Set before the last step, where sectionsTree() picks the tree by this flag. Both trees
        // are kept filled all the time, so a switch only turns the stack to the other one.
        m_tableChecks = visible;
        for (FormsTree* tree : m_formsPane->trees())
            tree->setChecksVisible(visible);
        SelZeroRozAct->setVisible(visible);
        m_sectionsStack->setCurrentWidget(&sectionsTree());
    });
}

void SelectionPanel::setNetworkChecks(bool visible)
{
    m_network->setChecksVisible(visible);
    m_networkActions->setActive(visible);
}

void SelectionPanel::setSectionsPolicy(std::unique_ptr<CheckPolicy> policy)
{
    change(Part::Section, [&] {
        // Once the tree is empty, followForms() finds every form new, and SetStateTvRoz() then
        // marks first sections under the new policy.
        m_checkedSections->SetStateTvRoz({});
        m_checkedSections->setPolicy(std::move(policy));
        // Otherwise followForms() would take the form for the one it followed last and skip the
        // move to its first section.
        m_followedForm.clear();
        followForms();
    });
}

void SelectionPanel::PosTrees(const ReportKeys& keys)
{
    change(Part::All, [&] { positionTrees(keys); });
}

void SelectionPanel::positionOn(const QString& form, const QString& table)
{
    change(Part::Table, [&] { m_formsPane->positionOn(form, table); });
}

void SelectionPanel::refresh(RefreshMessage message)
{
    change(Part::All, [&] {
        if (message == WM_UPDATE_FORM_TREE || message == WM_TABLES_CHANGED)
            m_formsPane->copyFromMaster();
        if (message == WM_RELOAD_CONFIG)
            m_year->setValue(get_program_settings().DefYear);
        if (message == WM_UPDATE_LPZ_TREE || message == WM_RELOAD_CONFIG)
            fillNetwork();
        // Sent from within the steps, before change() calls followForms(): a slot finds the forms
        // and the network rebuilt, but the sections trees may still show the earlier state.
        emit refreshed(message);
    });
}

void SelectionPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        for (QWidget* pane : std::initializer_list<QWidget*>{m_yearPane, m_formsPane, m_sectionsPane, m_networkPane}) {
            // Qt passes the enabled state on to child widgets. A pane that a window has moved into
            // a layout of its own is no longer a child of the panel and has to be told.
            if (!isAncestorOf(pane))
                pane->setEnabled(isEnabled());
        }
        m_listener->setHeld(!isEnabled());
    }
    QWidget::changeEvent(event);
}

// If the user picks another table, for example, this runs with Part::Table. followForms() moves
// the sections trees, whose signals come back here with Part::Section and return early as nested.
// Then the keys are read and one currentChanged(Part::Table) follows.
void SelectionPanel::change(Part part, const std::function<void()>& steps)
{
    const bool nested = m_changing;
    {
        const QScopedValueRollback changing(m_changing, true);
        if (steps)
            steps();
        // The outer call, or the windowShown() that follows the catching up, does the rest once
        // for all the steps.
        if (nested || m_listener->isCatchingUp())
            return;
        if (part == Part::Table || part == Part::All)
            followForms();
    }
    // m_changing is back to false here, so a slot of currentChanged() that moves a node starts a
    // full change of its own. A hidden window does not touch the shared keys.
    if (m_options.sharedKeys && window()->isVisible())
        GetKeys(&formsTree(), &sectionsTree(), m_network, m_year);
    emit currentChanged(part);
}

void SelectionPanel::fillNetwork()
{
    if (m_options.masterNetwork) {
        m_network->setNetwork(masterTrees().network());
        m_network->focusOwnNode();
    } else {
        m_network->FillLPZ_Tree(NetworkTree::Extent::Limited);
    }
}

void SelectionPanel::followForms()
{
    if (!m_options.sections)
        return;
    const ReportForm* form = formsTree().formAt(formsTree().currentNode());
    const ReportForms current = form ? ReportForms{*form} : ReportForms();
    // With a single fixed form, both trees show its sections whatever is ticked or current.
    // Otherwise, with A and B ticked and A current, m_currentSections lists A, and
    // m_checkedSections lists A and B.
    const bool fixed = !m_options.onlyForm.isEmpty();
    m_currentSections->SetStateTvRoz(fixed ? formsTree().forms() : current);
    m_checkedSections->SetStateTvRoz(fixed ? formsTree().forms() : formsOfTickedSections());

    const QString code = form ? form->shifr : QString();
    // A move between tables of the same form leaves the current section alone; a move to another
    // form goes to that form's first section.
    if (std::exchange(m_followedForm, code) != code) {
        m_currentSections->positionOnFirstSection(code);
        m_checkedSections->positionOnFirstSection(code);
    }
}

ReportForms SelectionPanel::formsOfTickedSections() const
{
    ReportForms forms;
    for (const FormsTree* tree : m_formsPane->trees()) {
        if (m_options.sectionsOfBothTabs || tree == &formsTree())
            std::ranges::move(tree->checkedForms(), std::back_inserter(forms));
    }
    return forms;
}

void SelectionPanel::positionTrees(const ReportKeys& keys)
{
    const ReportKey key = keys.key();
    m_formsPane->positionOn(keys.KeyForm, keys.KeyTabl);
    // The sections trees must hold the new form before find() can locate its section. The later
    // call from change() meets the same form and so keeps the section chosen here.
    followForms();
    for (SectionsTree* tree : {m_currentSections, m_checkedSections})
        tree->positionOn(tree->find(keys.KeyRozForm, key.roz));
    m_network->FocusLPZ_Tree(NetworkKey::of(key));
    // A key without a year, 0, leaves the year as it is.
    if (key.ogod != 0)
        m_year->setValue(key.ogod);
}
