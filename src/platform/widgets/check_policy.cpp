#include "platform/widgets/check_policy.h"

#include <algorithm>

void CheckStates::setSubtree(int node, int state)
{
    for (int below = node; below < m_outline.subtreeEnd(node); ++below) {
        if (m_states[below] != NoBox)
            m_states[below] = state;
    }
}

void CheckPolicy::settle(CheckStates& states, int top) const
{
    if (states.outline().isEmpty())
        return;
    for (int node = states.outline().subtreeEnd(top) - 1; node > top; --node) {
        if (states[node] != CheckStates::NoBox)
            states[node] = derive(states, node);
    }
    settlePath(states, top);
}

void CheckPolicy::settlePath(CheckStates& states, int node) const
{
    for (; node != Outline::None; node = states.outline().parent(node)) {
        if (states[node] != CheckStates::NoBox)
            states[node] = derive(states, node);
    }
}

CheckLook ThreeStatePolicy::look(int state) const
{
    if (state == Partly)
        return {Qt::PartiallyChecked};
    return {state == Checked ? Qt::Checked : Qt::Unchecked};
}

void ThreeStatePolicy::mark(CheckStates& states, int node, bool checked) const
{
    states.setSubtree(node, checked ? Checked : Unchecked);
}

int ThreeStatePolicy::derive(const CheckStates& states, int node) const
{
    int common = CheckStates::NoBox;
    for (const int child : states.outline().children(node)) {
        if (states[child] == CheckStates::NoBox)
            continue;
        if (common != CheckStates::NoBox && states[child] != common)
            return Partly;
        common = states[child];
    }
    return common == CheckStates::NoBox ? states[node] : common;
}

void ThreeStatePolicy::click(CheckStates& states, int node, Qt::KeyboardModifiers) const
{
    mark(states, node, states[node] == Unchecked);
    settlePath(states, node);
}

CheckLook IndependentPolicy::look(int state) const
{
    const bool aboveChecked = state == UncheckedAboveChecked || state == CheckedAboveChecked;
    return {state >= Checked ? Qt::Checked : Qt::Unchecked, aboveChecked ? QColor(48, 140, 198) : QColor()};
}

void IndependentPolicy::mark(CheckStates& states, int node, bool checked) const
{
    if (states[node] != CheckStates::NoBox)
        states[node] = checked ? Checked : Unchecked;
}

int IndependentPolicy::derive(const CheckStates& states, int node) const
{
    const bool aboveChecked =
        std::ranges::any_of(states.outline().children(node), [&](int child) { return states[child] > Unchecked; });
    if (isChecked(states[node]))
        return aboveChecked ? CheckedAboveChecked : Checked;
    return aboveChecked ? UncheckedAboveChecked : Unchecked;
}

void IndependentPolicy::click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const
{
    const Outline& outline = states.outline();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);

    if (control && shift) {
        toggleLevel(states, outline.depth(node));
        settle(states);
    } else if (shift) {
        if (node == Outline::Root)
            return;
        toggleTogether(states, outline.children(outline.parent(node)));
        settle(states, outline.parent(node));
    } else if (control) {
        states.setSubtree(node, isChecked(states[node]) ? Unchecked : Checked);
        settle(states, node);
    } else {
        mark(states, node, !isChecked(states[node]));
        settlePath(states, node);
    }
}

void IndependentPolicy::toggleLevel(CheckStates& states, int depth) const
{
    toggleTogether(states, states.outline().nodesAtDepth(depth));
}

void IndependentPolicy::toggleLevelBelow(CheckStates& states, int depth, int top) const
{
    for (const int parent : states.outline().nodesAtDepth(depth - 1, top))
        toggleTogether(states, states.outline().children(parent));
}

void IndependentPolicy::toggleTogether(CheckStates& states, const std::vector<int>& nodes) const
{
    const bool allChecked = std::ranges::all_of(nodes, [&](int node) { return isChecked(states[node]); });
    for (const int node : nodes)
        mark(states, node, !allChecked);
}
