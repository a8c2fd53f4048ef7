/*
 * Decides which role each tree node takes when it is ticked, cleared or Ctrl-clicked, and how a
 * parent's box follows from its children. A click first writes roles into the states of the nodes
 * concerned, and then settling brings the parents' states into line. LevelPolicy works by depth,
 * and SameLevelPolicy reuses it through tickedRole and isFixed so that ordinary clicks pass the
 * destination by. SectionRolePolicy keeps a separate summary section within each form.
 */
#include "summaries/ui/summary_policies.h"

#include "summaries/summary_nodes.h"

#include <algorithm>

namespace summaries {
namespace {

constexpr int sectionDepth = 2;

bool anyHasRole(const CheckStates& states, const std::vector<int>& nodes, int role)
{
    return std::ranges::any_of(nodes, [&](int node) { return states[node] == role; });
}

// The former holder becomes Unused, not Data. Clearing comes before setting, so choosing the
// present holder again leaves it in place.
void moveSummaryRole(CheckStates& states, const std::vector<int>& candidates, int chosen)
{
    for (const int node : candidates) {
        if (states[node] == Summary)
            states[node] = Unused;
    }
    states[chosen] = Summary;
}

} // namespace

int RolePolicy::clearState() const
{
    return Unused;
}

CheckLook RolePolicy::look(int state) const
{
    const QColor summaryTint(0, 190, 60);
    switch (state) {
    case Summary:
        return {Qt::Checked, summaryTint};
    case PartlySummary:
        return {Qt::PartiallyChecked, summaryTint};
    case Data:
        return {Qt::Checked, QColor(20, 110, 255)};
    case Passage:
        return {Qt::Checked};
    case PartlyPassage:
        return {Qt::PartiallyChecked};
    default:
        return {};
    }
}

LevelPolicy::LevelPolicy(NetworkLevel summaryLevel, NetworkLevel dataLevel)
    : m_summaryDepth(depthOf(summaryLevel))
    , m_dataDepth(depthOf(dataLevel))
{
}

// With summary depth 1 and data depth 3, ticking a node at depth 1 makes it Summary, its children
// Passage and the nodes at depth 3 Data.
void LevelPolicy::mark(CheckStates& states, int node, bool checked) const
{
    if (checked && states[node] != Unused)
        return;
    const Outline& outline = states.outline();
    for (int below = node; below < outline.subtreeEnd(node); ++below) {
        if (outline.depth(below) <= m_dataDepth && !isFixed(states[below]))
            states[below] = checked ? tickedRole(outline.depth(below)) : Unused;
    }
}

// Nodes at the data level keep their own state, and those above are worked out from their
// children. A child in Data beside one in Unused makes the parent PartlySummary at the summary
// depth and PartlyPassage elsewhere.
int LevelPolicy::derive(const CheckStates& states, int node) const
{
    const int depth = states.outline().depth(node);
    if (depth >= m_dataDepth)
        return depth == m_dataDepth ? states[node] : CheckStates::NoBox;

    bool someTicked = false;
    bool someLeftOut = false;
    for (const int child : states.outline().children(node)) {
        if (!isFixed(states[child])) {
            // One child can set both flags: any state but Unused counts as ticked, and any that
            // isChecked denies counts as left out.
            someTicked |= states[child] != Unused;
            someLeftOut |= !isChecked(states[child]);
        }
    }
    if (someTicked && someLeftOut)
        return depth == m_summaryDepth ? PartlySummary : PartlyPassage;
    if (someTicked)
        return tickedRole(depth);
    // With neither flag set there is no child to judge by, or all are fixed, so the node keeps its
    // state.
    return someLeftOut ? Unused : states[node];
}

void LevelPolicy::click(CheckStates& states, int node, Qt::KeyboardModifiers) const
{
    // Only an Unused node gets ticked, so a click on a partly ticked one clears its subtree.
    mark(states, node, states[node] == Unused);
    settlePath(states, node);
}

int LevelPolicy::tickedRole(int depth) const
{
    if (depth == m_summaryDepth)
        return Summary;
    return depth == m_dataDepth ? Data : Passage;
}

bool LevelPolicy::isFixed(int) const
{
    return false;
}

SameLevelPolicy::SameLevelPolicy(NetworkLevel level)
    : LevelPolicy(level, level)
{
}

// Ctrl moves the destination and does nothing on nodes of other levels. A plain click on the
// destination itself leaves it unchanged, because isFixed shields it in mark.
void SameLevelPolicy::click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const
{
    if (!modifiers.testFlag(Qt::ControlModifier))
        return LevelPolicy::click(states, node, modifiers);
    if (states.outline().depth(node) == m_dataDepth) {
        moveSummaryRole(states, states.outline().nodesAtDepth(m_dataDepth), node);
        // The former destination may lie under another parent, so settling the clicked node's path
        // alone would not be enough.
        settle(states);
    }
}

int SameLevelPolicy::tickedRole(int depth) const
{
    return depth == m_dataDepth ? Data : Passage;
}

bool SameLevelPolicy::isFixed(int state) const
{
    return state == Summary;
}

// Sections are taken in turn, so the first one ticked in a form without a Summary claims that role
// and the next ones find it taken: three unused sections become Summary, Data, Data. Clearing
// spares the Summary section.
void SectionRolePolicy::mark(CheckStates& states, int node, bool checked) const
{
    const Outline& outline = states.outline();
    for (const int section : outline.nodesAtDepth(sectionDepth, node)) {
        if (checked && !anyHasRole(states, outline.children(outline.parent(section)), Summary))
            states[section] = Summary;
        else if (states[section] != Summary)
            states[section] = checked ? Data : Unused;
    }
}

// A Summary section alone does not make its form partly ticked: Summary, Unused, Unused gives
// Unused. A node without children counts as fully ticked, since all_of holds for an empty list.
int SectionRolePolicy::derive(const CheckStates& states, int node) const
{
    if (states.outline().depth(node) == sectionDepth)
        return states[node];
    const std::vector<int>& children = states.outline().children(node);
    if (std::ranges::all_of(children, [&](int child) { return isChecked(states[child]); }))
        return Passage;
    const bool some =
        std::ranges::any_of(children, [&](int child) { return states[child] != Unused && states[child] != Summary; });
    return some ? PartlyPassage : Unused;
}

// Clicking a form with Summary, Data, Unused clears the Data section, and the next click turns
// both others into Data. Ctrl on anything but a section acts as a plain click.
void SectionRolePolicy::click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const
{
    const Outline& outline = states.outline();
    if (outline.depth(node) == sectionDepth && modifiers.testFlag(Qt::ControlModifier)) {
        moveSummaryRole(states, outline.children(outline.parent(node)), node);
    } else {
        // Not by the node's own box: a form with a single section always looks ticked, and so would the root.
        mark(states, node, !anyHasRole(states, outline.nodesAtDepth(sectionDepth, node), Data));
    }
    settle(states);
}

} // namespace summaries
