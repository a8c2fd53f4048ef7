#pragma once

#include "core/trees/network_key.h"
#include "platform/widgets/check_policy.h"

namespace summaries {

/// Ticking rules whose states are the NodeRole values. Summary nodes have green boxes and data nodes blue ones.
class RolePolicy : public CheckPolicy
{
public:
    int clearState() const override;
    CheckLook look(int state) const override;
};

/// The facility tree when the nodes of one level sum those of a deeper one. A tick takes the subtree along, and
/// nodes below the data level have no box.
class LevelPolicy : public RolePolicy
{
public:
    LevelPolicy(NetworkLevel summaryLevel, NetworkLevel dataLevel);

    /// Ticking leaves a partly ticked node as it is.
    void mark(CheckStates& states, int node, bool checked) const override;
    int derive(const CheckStates& states, int node) const override;
    void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const override;

protected:
    virtual int tickedRole(int depth) const;
    /// Whether clicks pass a node in this state by, and its parent takes no account of it.
    virtual bool isFixed(int state) const;

    const int m_summaryDepth;
    const int m_dataDepth;
};

/// The facility tree when one node sums others of its own level. A click with Ctrl makes a node that one.
class SameLevelPolicy : public LevelPolicy
{
public:
    explicit SameLevelPolicy(NetworkLevel level);

    void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const override;

private:
    int tickedRole(int depth) const override;
    bool isFixed(int state) const override;
};

/// The sections tree when one section of each form sums others. That one is the first to be marked, and a click with
/// Ctrl moves the role to another.
class SectionRolePolicy : public RolePolicy
{
public:
    void mark(CheckStates& states, int node, bool checked) const override;
    int derive(const CheckStates& states, int node) const override;
    void click(CheckStates& states, int node, Qt::KeyboardModifiers modifiers) const override;
};

} // namespace summaries
