/*
 * Lets the user choose which sections and current keys of the ticked files to recode and which new
 * codes they get, and turns this into a RecodingRequest and a list of RecodingForm. File ticks
 * give m_forms, these and the key list give the sections tree, and the ticked sections give the
 * choices of the key levels from year to sub-division. refresh runs this whole chain, refillFrom
 * only its lower end. The new keys form a second chain, in which a list and a code field mirror
 * each other. Signal blockers and m_ticking hold back handlers while the page changes its own
 * controls.
 */
#include "exchange/data/ui/recoding_page.h"

#include "core/report/report_key.h"
#include "exchange/data/dbf_folder.h"
#include "platform/widgets/check_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>

namespace exchange {

namespace {

/// The piece of a split key-list line that holds each level's code.
constexpr std::array<int, RecodingPage::Levels> pieceOf{1, 3, 4, 5, 6, 7};

/// One section a form: a click ticks the section and unticks the others of its form. Nothing changes while every
/// section is chosen.
class OneSectionPolicy : public IndependentPolicy
{
public:
    // Keeps a reference to the box, so the box has to outlive the policy. The click rule follows
    // the state of the box at the moment of the click.
    explicit OneSectionPolicy(const QCheckBox& allSections)
        : m_allSections(allSections)
    {
    }

    // Depth 2 holds the sections; the top node and the forms at depth 1 get no box.
    bool hasBox(const Outline& outline, int node) const override { return outline.depth(node) == 2; }

    void click(CheckStates& states, int node, Qt::KeyboardModifiers) const override
    {
        if (m_allSections.isChecked() || states.outline().depth(node) != 2)
            return;
        // The clicked node is among its parent's children, so it is unticked here too and ticked
        // again below: a second click on the chosen section leaves it chosen.
        for (const int sibling : states.outline().children(states.outline().parent(node)))
            mark(states, sibling, false);
        mark(states, node, true);
        settlePath(states, node);
    }

private:
    const QCheckBox& m_allSections;
};

/// The code of an item "code - name": its text before the first "-", or the whole text.
std::optional<int> itemCode(const QString& item)
{
    bool isInteger = false;
    // For "12 - Name" the text before the first dash is "12 ", which trims to 12. A placeholder
    // such as "- Список форм" has nothing before its dash and so yields no code.
    const int code = item.section(u'-', 0, 0).trimmed().toInt(&isInteger);
    return isInteger ? std::optional(code) : std::nullopt;
}

// Leaves one placeholder in the list and disables it. The disabled state is also read back:
// oneSectionChanged and newCodeTyped take it as a sign that there is nothing to choose.
void offerOnly(QComboBox& list, const QString& text)
{
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItem(text);
    list.setEnabled(false);
}

} // namespace

RecodingPage::RecodingPage(QWidget* parent)
    : QWidget(parent)
    , m_formsMode(new QComboBox)
    , m_oneForm(new QComboBox)
    , m_tablesMode(new QComboBox)
    , m_oneTable(new QComboBox)
    , m_sections(new CheckTree)
    , m_allSections(new QCheckBox)
    , m_oneSection(new QComboBox)
{
    // The handlers are connected after layOut, so the mode indexes set there do not start them.
    layOut();
    connect(m_formsMode, &QComboBox::currentIndexChanged, this, [this] { formsModeChanged(); });
    connect(m_oneForm, &QComboBox::currentIndexChanged, this, [this] { oneFormChanged(); });
    connect(m_tablesMode, &QComboBox::currentIndexChanged, this, [this] { tablesModeChanged(); });
    connect(m_oneTable, &QComboBox::currentIndexChanged, this, [this] { oneTableChanged(); });
    connect(m_oneSection, &QComboBox::currentIndexChanged, this, [this] { oneSectionChanged(); });
    connect(m_sections, &CheckTree::checksChanged, this, [this] {
        // The list shows the section that a click in the tree ticked.
        for (const int node : m_sections->checkedNodes()) {
            // Without the blocker, setting the list would run oneSectionChanged, which clicks the
            // tree again.
            const QSignalBlocker quiet(m_oneSection);
            // When the list holds only its placeholder, findText finds no section and the list
            // stays as it is.
            if (const int item = m_oneSection->findText(m_sections->outline().caption(node)); item >= 0)
                m_oneSection->setCurrentIndex(item);
            break;
        }
        refillFrom(Year);
    });
    connect(m_allSections, &QCheckBox::toggled, this, [this] { refresh(); });
    for (int level = 0; level < Levels; ++level) {
        // A new value leaves the levels above alone and narrows those below. For the last level
        // refillFrom receives Levels and returns at once.
        connect(m_current[level], &QComboBox::currentIndexChanged, this, [this, level] {
            showName(level);
            refillFrom(level + 1);
        });
        // The box's own level is refilled as well, since its list changes between the values and
        // the "all" text.
        connect(m_all[level], &QCheckBox::toggled, this, [this, level] { refillFrom(level); });
    }
    // Key 0 is the year, which has a code field but no list.
    for (int key = 1; key < 7; ++key) {
        connect(m_newLists[key], &QComboBox::currentIndexChanged, this, [this, key] { newListChosen(key); });
        connect(m_newCodes[key], &QSpinBox::valueChanged, this, [this, key] { newCodeTyped(key); });
    }
    offerOnly(*m_oneForm, tr("- Список форм"));
    offerOnly(*m_oneTable, tr("- Список таблиць"));
    offerOnly(*m_oneSection, tr("- Список форм"));
    offerOnly(*m_newLists[1], tr("- Список форм"));
    m_tablesMode->setEnabled(false);
    refillFrom(Year);
}

void RecodingPage::layOut()
{
    m_formsMode->setObjectName("ComboBox3");
    m_formsMode->addItems({tr("Одна форма"), tr("Список форм"), tr("Всі форми")});
    m_formsMode->setCurrentIndex(FormList);
    m_oneForm->setObjectName("ComboBox1");
    m_tablesMode->setObjectName("ComboBox4");
    m_tablesMode->addItems({tr("Одна таблиця"), tr("Список таблиць"), tr("Всі таблиці")});
    m_tablesMode->setCurrentIndex(TableList);
    m_oneTable->setObjectName("ComboBox2");
    auto* filesBox = new QGroupBox(tr("Файли"));
    auto* filesGrid = new QGridLayout(filesBox);
    const auto addRow = [](QGridLayout* grid, int row, int column, const QString& caption, QWidget* control) {
        auto* label = new QLabel(caption);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
    };
    addRow(filesGrid, 0, 0, tr("Режим:"), m_formsMode);
    addRow(filesGrid, 0, 2, tr("Форми:"), m_oneForm);
    addRow(filesGrid, 1, 0, tr("Режим:"), m_tablesMode);
    addRow(filesGrid, 1, 2, tr("Таблиці:"), m_oneTable);
    filesGrid->setColumnStretch(3, 1);

    m_sections->setObjectName("RozTreeView");
    m_sections->setPolicy(std::make_unique<OneSectionPolicy>(*m_allSections));
    m_allSections->setObjectName("CheckBox3");
    m_allSections->setToolTip(tr("Для всіх"));
    m_oneSection->setObjectName("ComboBox6");

    auto* currentBox = new QGroupBox(tr("Поточні ключі"));
    auto* currentGrid = new QGridLayout(currentBox);
    currentGrid->addWidget(new QLabel(tr("Для всіх")), 0, 3);
    const std::array<QString, Levels> captions{tr("Рік:"),       tr("Область:"), tr("Група:"),
                                               tr("Територія:"), tr("ЛПЗ:"),     tr("Підрозділ:")};
    const std::array<const char*, Levels> lists{"ComboBox5", "ComboBox7",  "ComboBox8",
                                                "ComboBox9", "ComboBox10", "ComboBox16"};
    const std::array<const char*, Levels> boxes{"CheckBox2", "CheckBox4", "CheckBox5",
                                                "CheckBox6", "CheckBox7", "CheckBox28"};
    for (int level = 0; level < Levels; ++level) {
        // Row 2 is left for the section, which is not one of the levels: the year goes to row 1,
        // the region (level 1) to row 3 and the sub-division (level 5) to row 7.
        const int row = level == 0 ? 1 : level + 2;
        m_current[level] = new QComboBox;
        m_current[level]->setObjectName(lists[level]);
        m_current[level]->setMinimumContentsLength(6);
        m_all[level] = new QCheckBox;
        m_all[level]->setObjectName(boxes[level]);
        m_all[level]->setToolTip(tr("Для всіх"));
        addRow(currentGrid, row, 0, captions[level], m_current[level]);
        // The year has no name to show; showName skips a level without a name field.
        if (level != Year) {
            m_names[level] = new QLineEdit;
            m_names[level]->setReadOnly(true);
            m_names[level]->setFocusPolicy(Qt::NoFocus);
            m_names[level]->setMinimumWidth(120);
            currentGrid->addWidget(m_names[level], row, 2);
        }
        currentGrid->addWidget(m_all[level], row, 3);
    }
    addRow(currentGrid, 2, 0, tr("Розріз:"), m_oneSection);
    currentGrid->addWidget(m_allSections, 2, 3);
    currentGrid->setColumnStretch(2, 1);

    auto* newBox = new QGroupBox(tr("Нові ключі"));
    auto* newGrid = new QGridLayout(newBox);
    // The section is key 1 here, between year and region, so from the region on a key index is one
    // higher than the level index used for the current keys.
    const std::array<QString, 7> keyCaptions{tr("Рік:"),       tr("Розріз:"), tr("Область:"),  tr("Група:"),
                                             tr("Територія:"), tr("ЛПЗ:"),    tr("Підрозділ:")};
    const std::array<const char*, 7> newLists{"",           "ComboBox15", "ComboBox11", "ComboBox12",
                                              "ComboBox13", "ComboBox14", "ComboBox17"};
    for (int key = 0; key < 7; ++key) {
        m_recodes[key] = new QCheckBox(keyCaptions[key]);
        m_recodes[key]->setToolTip(tr("Перекодувати"));
        m_newCodes[key] = new QSpinBox;
        m_newCodes[key]->setRange(0, key == 0 ? 9999 : 99999999);
        newGrid->addWidget(m_recodes[key], key, 0);
        if (key > 0) {
            m_newLists[key] = new QComboBox;
            m_newLists[key]->setObjectName(newLists[key]);
            m_newLists[key]->setMinimumContentsLength(14);
            m_newLists[key]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            newGrid->addWidget(m_newLists[key], key, 1);
        }
        newGrid->addWidget(m_newCodes[key], key, 2);
    }
    newGrid->setColumnStretch(1, 1);

    auto* recode = new QPushButton(QIcon::fromTheme("document-edit"), tr("Перекодувати"));
    recode->setObjectName("BitBtn1");
    connect(recode, &QPushButton::clicked, this, &RecodingPage::recodeRequested);

    auto* sectionsBox = new QGroupBox(tr("Розрізи"));
    auto* sectionsLayout = new QVBoxLayout(sectionsBox);
    sectionsLayout->addWidget(m_sections);
    auto* keys = new QHBoxLayout;
    keys->addWidget(sectionsBox, 2);
    keys->addWidget(currentBox, 4);
    keys->addWidget(newBox, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filesBox);
    layout->addLayout(keys, 1);
    layout->addWidget(recode, 0, Qt::AlignRight);
}

// Only the pointers are kept, so both objects have to stay valid while the page uses them. The
// paths are looked up by node number of this very tree, so the two belong together.
void RecodingPage::setFilesTree(CheckTree* tree, const QStringList* paths)
{
    m_files = tree;
    m_paths = paths;
}

// Does not rebuild the sections or the current keys; that is left to refresh. The names are
// compared by address: the new-key lists are refilled, and their codes reset, only when a
// different object arrives.
void RecodingPage::setKeys(const QStringList* keyList, const NetworkNames* names)
{
    m_keyList = keyList;
    if (names == m_networkNames)
        return;
    m_networkNames = names;
    fillNewList(2);
}

// Brings the files tree in line with the mode: one form starts from no ticks, all forms ticks the
// file nodes, and a list of forms keeps the ticks as they are.
void RecodingPage::formsModeChanged()
{
    if (!m_files)
        return;
    {
        // While m_ticking is set, refresh returns at once and does not read half-changed ticks.
        // The block ends before the last refresh, so that the guard has cleared the flag by then.
        m_ticking = true;
        const auto done = qScopeGuard([this] { m_ticking = false; });
        const Outline& outline = m_files->outline();
        if (m_formsMode->currentIndex() == OneForm) {
            m_files->checkOnly({});
            {
                const QSignalBlocker quiet(m_oneForm);
                m_oneForm->clear();
                for (const int form : outline.nodesAtDepth(1))
                    m_oneForm->addItem(outline.caption(form));
                m_oneForm->setEnabled(true);
            }
            m_tablesMode->setEnabled(true);
            // The list was filled under a blocker, so its handler is called by hand to tick a file
            // of the first form.
            oneFormChanged();
        } else {
            if (m_formsMode->currentIndex() == AllForms)
                m_files->check(outline.nodesAtDepth(2));
            offerOnly(*m_oneForm, tr("- Список форм"));
            offerOnly(*m_oneTable, tr("- Список таблиць"));
            const QSignalBlocker quiet(m_tablesMode);
            // The table modes apply to a single chosen form, so outside that mode the choice goes
            // back to the list and is locked.
            m_tablesMode->setCurrentIndex(TableList);
            m_tablesMode->setEnabled(false);
        }
    }
    refresh();
}

// Finds the node by the caption shown in the list. The result is -1 outside the one-form mode,
// without a tree or without a match, and the callers take that as no form.
int RecodingPage::chosenForm() const
{
    if (!m_files || m_formsMode->currentIndex() != OneForm)
        return -1;
    for (const int form : m_files->outline().nodesAtDepth(1)) {
        if (m_files->outline().caption(form) == m_oneForm->currentText())
            return form;
    }
    return -1;
}

// Clears the ticks, then clicks the node as a user would. A negative node leaves nothing ticked.
void RecodingPage::tickOnly(int fileNode)
{
    m_files->checkOnly({});
    if (fileNode < 0)
        return;
    m_files->setCurrentNode(fileNode);
    m_files->click(fileNode);
}

void RecodingPage::oneFormChanged()
{
    if (!m_files || m_formsMode->currentIndex() != OneForm)
        return;
    {
        m_ticking = true;
        const auto done = qScopeGuard([this] { m_ticking = false; });
        const int form = chosenForm();
        const std::vector<int> files = form < 0 ? std::vector<int>{} : m_files->outline().children(form);
        // A form without files passes -1, which only clears the ticks.
        tickOnly(files.empty() ? -1 : files.front());
        // Runs with m_ticking set, so it adapts the ticks to the table mode and leaves the refresh
        // to the call below.
        tablesModeChanged();
    }
    refresh();
}

void RecodingPage::tablesModeChanged()
{
    const int form = chosenForm();
    if (!m_files || form < 0)
        return;
    switch (m_tablesMode->currentIndex()) {
    case OneTable: {
        {
            const QSignalBlocker quiet(m_oneTable);
            m_oneTable->clear();
            for (const int file : m_files->outline().children(form))
                m_oneTable->addItem(m_files->outline().caption(file));
            m_oneTable->setEnabled(true);
        }
        oneTableChanged();
        return;
    }
    case AllTables: {
        // The earlier value is put back instead of false, because oneFormChanged may have set the
        // flag and still rely on it.
        const bool ticking = std::exchange(m_ticking, true);
        m_files->check(m_files->outline().children(form));
        m_ticking = ticking;
        break;
    }
    default:
        break;
    }
    // Reached for all tables and for a list of tables, where no single table is chosen. In the
    // list mode the ticks are left as they are.
    offerOnly(*m_oneTable, tr("- Список таблиць"));
    if (!m_ticking)
        refresh();
}

// Ticks the file whose caption the table list shows. When it is called inside another ticking
// step, it restores the flag as it found it and leaves the refresh to that step.
void RecodingPage::oneTableChanged()
{
    const int form = chosenForm();
    if (!m_files || form < 0 || m_tablesMode->currentIndex() != OneTable)
        return;
    {
        const bool ticking = std::exchange(m_ticking, true);
        const auto done = qScopeGuard([this, ticking] { m_ticking = ticking; });
        for (const int file : m_files->outline().children(form)) {
            if (m_files->outline().caption(file) == m_oneTable->currentText()) {
                tickOnly(file);
                break;
            }
        }
    }
    if (!m_ticking)
        refresh();
}

// Tells whether a click may change the tick of a files-tree node, and adapts the page's modes to a
// click that is let through.
bool RecodingPage::CanToggleTreeNode(CheckStates& states, int node)
{
    const Outline& outline = states.outline();
    switch (m_formsMode->currentIndex()) {
    case OneForm: {
        const bool ofChosenForm = outline.depth(node) == 2 && outline.parent(node) == chosenForm();
        // With all tables chosen the ticks are fixed, and in the one-form mode files of other
        // forms cannot join.
        if (m_tablesMode->currentIndex() == AllTables || !ofChosenForm)
            return false;
        if (m_tablesMode->currentIndex() == OneTable) {
            // One table means one tick, so the others are removed before the click sets the new
            // one. The list follows under a blocker, since oneTableChanged would click the tree
            // itself.
            states.reset(ThreeStatePolicy::Unchecked);
            const QSignalBlocker quiet(m_oneTable);
            m_oneTable->setCurrentText(outline.caption(node));
        }
        return true;
    }
    case AllForms: {
        // A click on a single file ends the "all forms" state, so the mode falls back to the list.
        // The blocker keeps formsModeChanged from running in the middle of the click.
        const QSignalBlocker quiet(m_formsMode);
        m_formsMode->setCurrentIndex(FormList);
        return true;
    }
    default:
        return true;
    }
}

std::vector<TickedForm> RecodingPage::tickedForms() const
{
    std::vector<TickedForm> forms;
    if (!m_files || !m_paths)
        return forms;
    const Outline& outline = m_files->outline();
    for (const int node : outline.nodesAtDepth(1)) {
        // A partly ticked form is not Unchecked either, so it is taken too, with its ticked files
        // only.
        if (m_files->state(node) == ThreeStatePolicy::Unchecked)
            continue;
        TickedForm form{outline.caption(node), {}};
        for (const int file : outline.children(node)) {
            if (m_files->isChecked(file))
                form.files << m_paths->value(file);
        }
        forms.push_back(form);
    }
    return forms;
}

// Rebuilds the page from the file ticks. The order matters: fillSections reads m_forms, the
// section list copies captions from the new tree, and refillFrom reads the ticked sections.
void RecodingPage::refresh()
{
    if (m_ticking)
        return;
    m_forms = tickedForms();
    fillSections();
    if (m_formsMode->currentIndex() != OneForm) {
        offerOnly(*m_oneSection, tr("- Список форм"));
        // Without a single form there is no section list to choose from, and the new section is
        // given by its code field alone.
        offerOnly(*m_newLists[1], tr("- Список форм"));
    } else {
        if (m_allSections->isChecked()) {
            offerOnly(*m_oneSection, tr("- Всі розрізи"));
        } else {
            {
                const QSignalBlocker quiet(m_oneSection);
                m_oneSection->clear();
                for (const int node : m_sections->outline().nodesAtDepth(2))
                    m_oneSection->addItem(m_sections->outline().caption(node));
                m_oneSection->setEnabled(true);
            }
            // The filled list stands on its first item; clicking the matching node makes the tree
            // agree with it.
            oneSectionChanged();
        }
        const QSignalBlocker quiet(m_newLists[1]);
        m_newLists[1]->clear();
        if (m_networkNames)
            m_newLists[1]->addItems(m_networkNames->sections(m_oneForm->currentText()));
        m_newLists[1]->setEnabled(true);
        // A refresh in the one-form mode drops the new section chosen before, in the list and in
        // the code field alike.
        m_newLists[1]->setCurrentIndex(-1);
        const QSignalBlocker quietCode(m_newCodes[1]);
        m_newCodes[1]->setValue(0);
    }
    refillFrom(Year);
}

// Passes the list's choice on as a click in the tree, so that OneSectionPolicy unticks the form's
// other sections.
void RecodingPage::oneSectionChanged()
{
    if (!m_oneSection->isEnabled())
        return;
    for (const int node : m_sections->outline().nodesAtDepth(2)) {
        if (m_sections->outline().caption(node) == m_oneSection->currentText()) {
            m_sections->click(node);
            return;
        }
    }
}

void RecodingPage::fillSections()
{
    const QSignalBlocker quiet(m_sections);
    Outline outline;
    // Both lists are indexed by the node number in the outline, so each add needs its push_back.
    // With two sections in the first form and one in the second, m_formOf becomes {-1, 0, 0, 0, 1,
    // 1}.
    m_formOf = {-1};
    m_sectionOf = {QString()};
    const int top = outline.add(Outline::None, tr("Розрізи"));
    std::vector<int> chosen;
    for (int form = 0; form < int(m_forms.size()); ++form) {
        const int node = outline.add(top, m_forms[form].code);
        m_formOf.push_back(form);
        m_sectionOf.push_back({});
        QStringList codes;
        for (const QString& line : m_keyList ? *m_keyList : QStringList()) {
            const QStringList pieces = line.split(u'|');
            // Piece 0 names the file and piece 2 the section. Shorter lines are passed over, and a
            // code shared by several keys is listed once.
            if (pieces.size() > 2 && m_forms[form].files.contains(pieces[0]) && !codes.contains(pieces[2]))
                codes << pieces[2];
        }
        // The codes are sorted as text, so "10" stands before "2".
        codes.sort();
        for (const QString& code : codes) {
            QString caption = code;
            // Here a form takes the names of its own sections: an indicator form has them only under its own code.
            const QString name = m_networkNames ? m_networkNames->section(m_forms[form].code, code.toInt()) : QString();
            if (!name.isEmpty())
                caption += " - " + name;
            const int section = outline.add(node, caption);
            m_formOf.push_back(form);
            m_sectionOf.push_back(code);
            // The child count is 1 just after the form's first section was added, so that section
            // is the one ticked by default.
            if (m_allSections->isChecked() || outline.children(node).size() == 1)
                chosen.push_back(section);
        }
    }
    m_sections->setOutline(std::move(outline));
    m_sections->setPolicy(std::make_unique<OneSectionPolicy>(*m_allSections));
    // checksChanged is blocked here, so the key levels are not refilled by this; refresh does it
    // as its last step.
    m_sections->checkOnly(chosen);
    m_sections->expandAll();
}

// Returns the split key lines that belong to a ticked section and to a file of that section's
// form. A line needs seven pieces, which reach down to the facility; the sub-division in piece 7
// may be absent.
std::vector<QStringList> RecodingPage::selectedKeys() const
{
    std::vector<QStringList> keys;
    if (!m_keyList)
        return keys;
    const Outline& outline = m_sections->outline();
    for (const QString& line : *m_keyList) {
        const QStringList pieces = line.split(u'|');
        if (pieces.size() < 7)
            continue;
        for (const int node : outline.nodesAtDepth(2)) {
            // m_formOf gives an index into m_forms, so the outline and m_forms have to come from
            // the same refresh.
            if (m_sections->isChecked(node) && m_sectionOf[node] == pieces[2]
                && m_forms[m_formOf[node]].files.contains(pieces[0])) {
                keys.push_back(pieces);
                // One match is enough; going on could add the same line again for another node
                // that fits it.
                break;
            }
        }
    }
    return keys;
}

// Works from the given level downwards, because a level offers only the values found under the
// choices above it. With year 2020 and region 5 chosen, the groups are piece 4 of the lines whose
// piece 1 is "2020" and piece 3 is "5". A refilled list stands on its first value, so earlier
// choices further down are not kept.
void RecodingPage::refillFrom(int first)
{
    if (first >= Levels)
        return;
    const std::vector<QStringList> keys = selectedKeys();
    const std::array<QString, Levels> allTexts{tr("- Всі роки"),      tr("- Всі області"), tr("- Всі групи"),
                                               tr("- Всі території"), tr("- Всі ЛПЗ"),     tr("- Всі Підрозділи")};
    for (int level = first; level < Levels; ++level) {
        const QSignalBlocker quietBox(m_all[level]);
        const QSignalBlocker quietList(m_current[level]);
        // All regions force all groups, and so on down to facilities; all territories or facilities force all
        // sub-divisions.
        const bool forced = level >= Group && m_all[level - 1]->isChecked() && level - 1 != Year;
        // The tick set here forces the next level in the following pass. When the force ends, the
        // box is enabled again but stays ticked until the user clears it.
        if (forced)
            m_all[level]->setChecked(true);
        m_all[level]->setEnabled(!forced);
        m_current[level]->clear();
        if (m_all[level]->isChecked()) {
            m_current[level]->addItem(allTexts[level]);
            m_current[level]->setEnabled(false);
        } else {
            QStringList values;
            for (const QStringList& key : keys) {
                // A line of seven pieces has no piece 7, so it offers nothing to the sub-division
                // list.
                if (key.size() <= pieceOf[level])
                    continue;
                bool passes = true;
                // A level above that is set to "all" lets any value pass; otherwise the line has
                // to match the text chosen there.
                for (int above = 0; above < level && passes; ++above)
                    passes = m_all[above]->isChecked() || key[pieceOf[above]] == m_current[above]->currentText();
                if (passes && !values.contains(key[pieceOf[level]]))
                    values << key[pieceOf[level]];
            }
            values.sort();
            m_current[level]->addItems(values);
            m_current[level]->setEnabled(true);
        }
        // The list's own handler is blocked, so the name is brought up to date here.
        showName(level);
    }
}

// A name is looked up by the codes from the region down to its level. The field therefore stays
// empty as soon as one of these levels is set to "all" or has no value. The year takes no part in
// the lookup.
void RecodingPage::showName(int level)
{
    if (level >= Levels || !m_names[level])
        return;
    m_names[level]->clear();
    if (!m_networkNames)
        return;
    ReportKey key;
    std::array<int*, Levels> codes{&key.ogod, &key.obl, &key.ngr, &key.ter, &key.nlpu, &key.npodrazd};
    for (int above = Region; above <= level; ++above) {
        if (m_all[above]->isChecked() || m_current[above]->count() == 0)
            return;
        *codes[above] = m_current[above]->currentText().toInt();
    }
    m_names[level]->setText(m_networkNames->of({}, key)[level]);
    // A long name shows its beginning.
    m_names[level]->setCursorPosition(0);
}

void RecodingPage::newListChosen(int key)
{
    // A placeholder or a list without a selection gives no code, and the code field then keeps its
    // number.
    if (const auto code = itemCode(m_newLists[key]->currentText())) {
        // Blocked so that newCodeTyped does not search the list again and refill the level below a
        // second time.
        const QSignalBlocker quiet(m_newCodes[key]);
        m_newCodes[key]->setValue(*code);
    }
    // Only a facility chosen from its list refills the sub-divisions.
    if (key >= 2 && key <= 5)
        fillNewList(key + 1);
}

// A typed code need not be in the list: without a match the selection is cleared and the number
// stands.
void RecodingPage::newCodeTyped(int key)
{
    // A disabled section list holds only its placeholder, which has to stay selected.
    if (key == 1 && !m_newLists[1]->isEnabled())
        return;
    {
        const QSignalBlocker quiet(m_newLists[key]);
        int found = -1;
        for (int item = 0; item < m_newLists[key]->count() && found < 0; ++item) {
            if (itemCode(m_newLists[key]->itemText(item)) == m_newCodes[key]->value())
                found = item;
        }
        m_newLists[key]->setCurrentIndex(found);
    }
    if (key >= 2 && key <= 4)
        fillNewList(key + 1);
}

// Refills one key's list from the codes above it and resets its code, which in turn does the same
// for the next key: a new region clears group, territory and facility. For key 4, the codes of
// keys 2 and 3 are passed on with level 2.
void RecodingPage::fillNewList(int key)
{
    {
        const QSignalBlocker quiet(m_newLists[key]);
        m_newLists[key]->clear();
        if (m_networkNames) {
            std::vector<int> above;
            for (int upper = 2; upper < key; ++upper)
                above.push_back(m_newCodes[upper]->value());
            m_newLists[key]->addItems(m_networkNames->below(key - 2, above));
        }
        m_newLists[key]->setCurrentIndex(-1);
    }
    // The code's own handler selects its item and refills the level below.
    if (m_newCodes[key]->value() != 0)
        m_newCodes[key]->setValue(0);
    else
        newCodeTyped(key);
}

std::vector<RecodingForm> RecodingPage::recodingForms() const
{
    // The files are those ticked in the tree when the run starts, which the user may have changed on another page
    // since the page was filled; each form keeps the section that its branch of the sections tree shows ticked.
    std::vector<RecodingForm> forms;
    const Outline& outline = m_sections->outline();
    for (const TickedForm& ticked : tickedForms()) {
        RecodingForm form{ticked.code, ticked.files, {}};
        for (const int node : outline.nodesAtDepth(1)) {
            if (outline.caption(node) != ticked.code)
                continue;
            for (const int section : outline.children(node)) {
                if (m_sections->isChecked(section)) {
                    // The first ticked section counts. With all sections ticked it is merely the
                    // first of several, and request then sets no section entry among the current
                    // keys.
                    form.section = m_sectionOf[section].toInt();
                    break;
                }
            }
            break;
        }
        forms.push_back(form);
    }
    return forms;
}

RecodingRequest RecodingPage::request() const
{
    RecodingRequest request;
    // Maps a level to its index in the request, where 1 belongs to the section: the region, level
    // 1, goes to index 2.
    constexpr std::array<int, Levels> keyOf{0, 2, 3, 4, 5, 6};
    for (int level = 0; level < Levels; ++level) {
        // A level set to "all" leaves its entry as the request was created.
        if (!m_all[level]->isChecked()) {
            // An empty list has no rows to offer: a code no row bears recodes nothing.
            bool valid = false;
            const int code = m_current[level]->currentText().toInt(&valid);
            request.current[keyOf[level]] = valid ? code : -1;
        }
    }
    // Marks that the section is restricted; the code itself travels with each form from
    // recodingForms.
    if (!m_allSections->isChecked())
        request.current[1] = 0;
    for (int key = 0; key < 7; ++key) {
        // A code field counts only while its box is ticked, whatever number it shows.
        if (m_recodes[key]->isChecked())
            request.recodeTo[key] = m_newCodes[key]->value();
    }
    return request;
}

// Looks at the boxes alone, so a ticked key with the code 0 counts as a recoding.
bool RecodingPage::recodesAnything() const
{
    return std::ranges::any_of(m_recodes, [](const QCheckBox* box) { return box->isChecked(); });
}

} // namespace exchange
