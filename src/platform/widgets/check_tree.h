#pragma once

#include "platform/data/outline.h"
#include "platform/widgets/check_policy.h"

#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

/// Shows an Outline, with check boxes when it has a policy. Nodes are the outline's numbers throughout.
/// A click on a box, or Space on the current node, goes to the policy with the modifier keys held.
class CheckTree : public QTreeView
{
    Q_OBJECT

public:
    explicit CheckTree(QWidget* parent = nullptr);
    ~CheckTree() override;

    const Outline& outline() const { return m_outline; }

    /// Shows another outline, without a signal. `counterparts` has for each old node its new one, or None;
    /// such nodes keep their ticks, expansion, selection and place in the view. Without a counterpart of the current
    /// node the root becomes current.
    void setOutline(Outline outline, const std::vector<int>& counterparts = {});

    /// Sets the ticking rules and clears all ticks; null takes the boxes away.
    void setPolicy(std::unique_ptr<CheckPolicy> policy);
    /// Hides the boxes for a while; the ticks are kept.
    void setChecksVisible(bool visible);
    bool hasVisibleChecks() const { return m_policy && m_checksVisible; }

    int state(int node) const { return m_states[node]; }
    bool isChecked(int node) const { return m_policy && m_policy->isChecked(m_states[node]); }
    /// In tree order.
    std::vector<int> checkedNodes() const;
    /// A tree that shows boxes chooses its ticked nodes, any other its current node.
    bool isChosen(int node) const { return hasVisibleChecks() ? isChecked(node) : node == currentNode(); }
    std::vector<int> chosenNodes() const;

    /// Does what a click on the node's box does.
    void click(int node, Qt::KeyboardModifiers modifiers = {});
    /// Ticks the nodes and leaves the others as they are.
    void check(const std::vector<int>& nodes);
    /// Ticks the nodes and unticks all others.
    void checkOnly(const std::vector<int>& nodes);
    /// Lets `change` write states, then settles the tree by the policy.
    void changeChecks(const std::function<void(CheckStates&)>& change);

    /// None when the tree is empty.
    int currentNode() const;
    /// Selects the node and brings it into view; None is ignored.
    void setCurrentNode(int node);
    /// Selects the node and scrolls it to the top, unless it is current already.
    void positionOn(int node);
    QModelIndex indexOf(int node) const;
    /// The node's check box in viewport coordinates; empty when it has none.
    QRect checkRect(int node) const;

    /// Opens the root by one level.
    void ExpandFirstNode();

    /// Whether a right click makes the node under the mouse current, as it does at first; else it only opens the
    /// pop-up menu, which then acts on the current node.
    void setRightClickSelects(bool selects) { m_rightClickSelects = selects; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void currentNodeChanged(int node);
    void checksChanged();

protected:
    /// The colour of a caption that is not selected; invalid for the usual one.
    virtual QColor textColor(int node) const;

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    void verticalScrollbarValueChanged(int value) override;

private:
    class Model;
    class Delegate;

    bool hasBox(int node) const { return hasVisibleChecks() && m_states[node] != CheckStates::NoBox; }
    bool ignoresRightClick(const QMouseEvent& event) const;
    bool clickBoxAt(const QMouseEvent& event);
    void resetStates();
    void announceChecks();

    Outline m_outline;
    CheckStates m_states{m_outline};
    std::unique_ptr<CheckPolicy> m_policy;
    Model* m_model;
    Delegate* m_delegate;
    bool m_checksVisible = true;
    bool m_rebuilding = false;
    bool m_rightClickSelects = true;
};
