#pragma once

#include "platform/data/outline.h"

#include <QColor>

#include <vector>

/// The check state of each node of an outline. What a state number means is up to the tree's policy.
class CheckStates
{
public:
    static constexpr int NoBox = -1;

    explicit CheckStates(const Outline& outline)
        : m_outline(outline)
    {
    }

    const Outline& outline() const { return m_outline; }

    int operator[](int node) const { return m_states[node]; }
    int& operator[](int node) { return m_states[node]; }

    /// Gives every node of the outline the state.
    void reset(int state) { m_states.assign(m_outline.size(), state); }
    /// Gives the state to the node and to those of its descendants that have a box.
    void setSubtree(int node, int state);

private:
    const Outline& m_outline;
    std::vector<int> m_states;
};

/// How a check box is drawn: its mark and, if valid, a colour washed over it.
struct CheckLook
{
    Qt::CheckState mark = Qt::Unchecked;
    QColor tint = {};
};

/// The ticking rules of a CheckTree.
class CheckPolicy
{
public:
    virtual ~CheckPolicy() = default;

    /// The state of a node that nobody has ticked.
    virtual int clearState() const = 0;
    /// Whether the node gets a box at all.
    virtual bool hasBox([[maybe_unused]] const Outline& outline, [[maybe_unused]] int node) const { return true; }
    virtual CheckLook look(int state) const = 0;
    /// Ticks or unticks a node. The nodes above it are settled by the caller.
    virtual void mark(CheckStates& states, int node, bool checked) const = 0;
    /// The state that a node with a box has, given its own state and those of its children.
    virtual int derive(const CheckStates& states, int node) const = 0;
    /// What a click on the node's box does, the nodes above included.
    virtual void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const = 0;

    bool isChecked(int state) const { return state != CheckStates::NoBox && look(state).mark == Qt::Checked; }

    /// Derives the states of the node's subtree, bottom up, and then those of its ancestors.
    void settle(CheckStates& states, int top = Outline::Root) const;
    /// Derives the states of the node and of its ancestors, without visiting the rest of the tree.
    void settlePath(CheckStates& states, int node) const;
};

/// A tick takes the whole subtree along, and a parent shows whether all, some or none of its children are ticked.
class ThreeStatePolicy : public CheckPolicy
{
public:
    enum State { Partly = 1, Unchecked = 2, Checked = 3 };

    int clearState() const override { return Unchecked; }
    CheckLook look(int state) const override;
    void mark(CheckStates& states, int node, bool checked) const override;
    int derive(const CheckStates& states, int node) const override;
    void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const override;
};

/// Every node is ticked by itself, and its box is shaded when something below it is ticked. A click with Ctrl takes
/// the subtree along, one with Shift the siblings, one with both the whole level.
class IndependentPolicy : public CheckPolicy
{
public:
    enum State { Unchecked = 1, UncheckedAboveChecked = 2, Checked = 3, CheckedAboveChecked = 4 };

    int clearState() const override { return Unchecked; }
    CheckLook look(int state) const override;
    void mark(CheckStates& states, int node, bool checked) const override;
    int derive(const CheckStates& states, int node) const override;
    void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const override;

    /// Ticks all nodes of the depth, or unticks them when all are ticked. The caller settles the tree.
    void toggleLevel(CheckStates& states, int depth) const;
    /// The same for the nodes of the depth below `top`, each run of siblings deciding for itself.
    void toggleLevelBelow(CheckStates& states, int depth, int top) const;

private:
    void toggleTogether(CheckStates& states, const std::vector<int>& nodes) const;
};
