/*
 * Two linked combo boxes choose the level that gets the sums and the level that supplies the data,
 * and a third picks the destination node when the two are equal. A change of level goes through
 * cbDstChange or cbSrcChange, which keep the summary level from being deeper than the data level,
 * and then resetTicks gives the tree a matching policy and fresh ticks. The destination is set
 * from two sides, by the combo box and by clicks in the tree, and the tree's states are the record
 * of it. The constructor restores the stored levels but leaves the tree alone, so resetTicks has
 * to be called before the ticks mean anything.
 */
#include "summaries/ui/level_chooser.h"

#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/network_tree.h"
#include "platform/files/ini_file.h"
#include "platform/widgets/narrow_combo_box.h"
#include "summaries/ui/summary_policies.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace summaries {
namespace {

const QString levelsSection = "CommonConfig";

// The data level of the installation caps the depth that both level lists offer.
NetworkLevel deepestLevel()
{
    switch (get_program_settings().CurSysDataLevel) {
    case dlUkr:
        return NetworkLevel::Region;
    case dlObl:
        return NetworkLevel::Territory;
    default:
        return NetworkLevel::Subdivision;
    }
}

// Brings an index from the settings or from another list into range, so 7 in a list of four
// entries becomes 3, and -1 becomes 0. The list must not be empty, as the upper bound would then
// fall below the lower one.
void choose(QComboBox& combo, int index)
{
    combo.setCurrentIndex(std::clamp(index, 0, combo.count() - 1));
}

} // namespace

// The action's lambda reads m_tree, which is initialized after the action. That works because the
// lambda runs only when the action is triggered.
LevelChooser::LevelChooser(NetworkTree& tree, QWidget* parent)
    : QWidget(parent)
    , SetSameLevelDstAct(makeAction(this,
                                    {"SetSameLevelDstAct", tr("Відмітити як заклад зводу (Ctrl+Space)"), "flag-green"},
                                    [this] { m_tree.click(m_tree.currentNode(), Qt::ControlModifier); }))
    , m_tree(tree)
    , m_summaryLevel(new QComboBox)
    , m_dataLevel(new QComboBox)
    , m_destinationLabel(new QLabel(tr("Заклад зводу")))
    , m_destination(new NarrowComboBox)
{
    m_summaryLevel->setObjectName("cbDst");
    m_dataLevel->setObjectName("cbSrc");
    m_destination->setObjectName("DstLPZCmbBx");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(new QLabel(tr("Рівень зводу")));
    row->addWidget(m_summaryLevel);
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Рівень даних")));
    row->addWidget(m_dataLevel);
    row->addSpacing(12);
    row->addWidget(m_destinationLabel);
    row->addWidget(m_destination, 1);

    fillLevels();
    const IniFile stored(get_program_settings().ConfigFileName);
    // The data level goes first, because the summary level is then capped by it.
    choose(*m_dataLevel, stored.readInteger(levelsSection, "Src"));
    choose(*m_summaryLevel, std::min(stored.readInteger(levelsSection, "Dst"), depthOf(dataLevel())));

    // The signal activated comes only from the user's choices, not from setCurrentIndex. The
    // handlers can therefore move each other's lists without calling one another in a loop.
    connect(m_summaryLevel, &QComboBox::activated, this, &LevelChooser::cbDstChange);
    connect(m_dataLevel, &QComboBox::activated, this, &LevelChooser::cbSrcChange);
    connect(m_destination, &QComboBox::activated, this, &LevelChooser::DstLPZCmbBxChange);
    connect(&m_tree, &CheckTree::checksChanged, this, &LevelChooser::showDestination);
}

// Clearing the lists loses their current rows, so these are read first and put back within the new
// range. On the first call both are -1 and become 0.
void LevelChooser::fillLevels()
{
    const int summaryIndex = m_summaryLevel->currentIndex();
    const int dataIndex = m_dataLevel->currentIndex();
    QStringList captions;
    for (int depth = 1; depth <= depthOf(deepestLevel()); ++depth)
        captions << NetworkCombos::caption(NetworkLevel(depth));

    m_dataLevel->clear();
    m_dataLevel->addItems(captions);
    choose(*m_dataLevel, dataIndex);
    m_summaryLevel->clear();
    // The root comes first here, so an index in this list equals the depth, while in the data list
    // it is the depth less one.
    m_summaryLevel->addItems(QStringList(get_program_settings().RootNodeAlternateName) + captions);
    const bool limited = deepestLevel() != NetworkLevel::Subdivision;
    choose(*m_summaryLevel, limited ? std::min(summaryIndex, m_dataLevel->count() - 1) : summaryIndex);
}

void LevelChooser::resetTicks()
{
    const bool sameLevel = summaryLevel() == dataLevel();
    // Filled in the same order as the combo box, since DstLPZCmbBxChange and showDestination use a
    // row of one as an index into the other.
    m_candidates = sameLevel ? m_tree.network().nodesAt(dataLevel()) : std::vector<int>();
    QStringList captions;
    for (const int node : m_candidates)
        captions << m_tree.outline().caption(node);
    m_destination->clear();
    m_destination->addItems(captions);
    m_destination->setEnabled(sameLevel);
    m_destinationLabel->setEnabled(sameLevel);
    SetSameLevelDstAct->setEnabled(sameLevel);

    if (sameLevel) {
        m_tree.setPolicy(std::make_unique<SameLevelPolicy>(dataLevel()));
        m_tree.check({});
        // Filling the emptied combo box has made its first row current, so this call makes the
        // first candidate the destination. The policy must be in place by then, as it gives the
        // Ctrl click its meaning.
        DstLPZCmbBxChange();
    } else {
        m_tree.setPolicy(std::make_unique<LevelPolicy>(summaryLevel(), dataLevel()));
        m_tree.check({Outline::Root});
    }
}

void LevelChooser::saveLevels() const
{
    IniFile stored(get_program_settings().ConfigFileName);
    stored.writeInteger(levelsSection, "Dst", m_summaryLevel->currentIndex());
    stored.writeInteger(levelsSection, "Src", m_dataLevel->currentIndex());
    stored.save();
}

std::vector<SummaryNode> LevelChooser::nodes() const
{
    return summaryNodes(
        m_tree.network(), [this](int node) { return m_tree.state(node); }, dataLevel());
}

QString LevelChooser::summaryLevelText() const
{
    return m_summaryLevel->currentText();
}

QString LevelChooser::dataLevelText() const
{
    return m_dataLevel->currentText();
}

NetworkLevel LevelChooser::summaryLevel() const
{
    return NetworkLevel(m_summaryLevel->currentIndex());
}

NetworkLevel LevelChooser::dataLevel() const
{
    return NetworkLevel(m_dataLevel->currentIndex() + 1);
}

// With summary row 2 (depth 2) over data row 0 (depth 1), the data list moves to row 2, which is
// depth 3. If there is no deeper level, the clamp picks the last row and the two levels become
// equal.
void LevelChooser::cbDstChange()
{
    // The same index names, in the other list, the level just below.
    if (dataLevel() < summaryLevel())
        choose(*m_dataLevel, m_summaryLevel->currentIndex());
    resetTicks();
}

// The reverse case: data row 1 (depth 2) under summary depth 3 moves the summary list to row 1,
// which is depth 1.
void LevelChooser::cbSrcChange()
{
    if (dataLevel() < summaryLevel())
        choose(*m_summaryLevel, m_dataLevel->currentIndex());
    resetTicks();
}

// Passes the choice on as a Ctrl click, so the policy also takes the role away from the former
// destination.
void LevelChooser::DstLPZCmbBxChange()
{
    if (m_candidates.empty())
        return;
    const int node = m_candidates[m_destination->currentIndex()];
    m_tree.click(node, Qt::ControlModifier);
    m_tree.setCurrentNode(node);
    m_tree.collapse(m_tree.indexOf(node));
}

// Follows a destination chosen in the tree. On different levels there are no candidates, and the
// combo box stays as it is.
void LevelChooser::showDestination()
{
    const auto isDestination = [this](int node) {
        // Candidates are node numbers from the last resetTicks, so the size is tested first in
        // case the outline has become shorter since.
        return node < m_tree.outline().size() && m_tree.state(node) == Summary;
    };
    if (const auto found = std::ranges::find_if(m_candidates, isDestination); found != m_candidates.end())
        m_destination->setCurrentIndex(int(found - m_candidates.begin()));
}

} // namespace summaries
