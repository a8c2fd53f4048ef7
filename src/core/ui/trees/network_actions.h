#pragma once

#include "core/trees/network_key.h"
#include "core/ui/actions.h"

#include <QObject>

class NetworkTree;

/// The actions that tick many nodes of a facility tree with independent check boxes at once, and count the ticks.
/// The tree owns them. Their object names are those of the menu "Дерево ЛПЗ": SelectAllOblAct and so on.
class NetworkActions : public QObject
{
    Q_OBJECT

public:
    explicit NetworkActions(NetworkTree& tree);

    /// In menu order, with separators.
    const ActionList& list() const { return m_list; }
    /// They are of use only while the tree shows such boxes, and are hidden otherwise.
    void setActive(bool active);

    QAction* ClearSelectionsAct;
    QAction* SelectLPUByTypeAct;
    QAction* SelectPodrByTypeAct;
    QAction* ShowCheckedLPUNodsInfoAct;

private:
    QAction* makeLevelAction(const char* name, const QString& text, NetworkLevel level);
    QAction* makeBelowAction(const char* name, const QString& text, NetworkLevel level);
    void selectWithChildren();
    void SelectLPUByType();
    void SelectPodrByType();
    void showCheckedNodsCount() const;

    NetworkTree& m_tree;
    ActionList m_list;
};
