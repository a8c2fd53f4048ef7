#pragma once

#include "core/ui/trees/forms_pane.h"

namespace directories {

class DirectoryPage;

/// The forms and tables beside a directory's list. It keeps the shared form and table keys on its current node, and
/// follows the master trees.
class TableTree : public FormsPane
{
    Q_OBJECT

public:
    /// The window is the one that will show it.
    TableTree(const std::vector<FormKind>& kinds, const QString& onlyForm, QWidget* window);

    /// The form of the current node; empty at the root.
    QString form() const;
    /// Empty unless the current node is a table.
    QString table() const;

    /// Within chosen(): the root is current, and another node was before.
    bool hasReturnedToRoot() const { return m_returnedToRoot; }

    /// Selects the table in the tree that is in front; nothing happens when that lacks it.
    void selectTable(const QString& code);
    void selectRoot();
    /// Lets the tree follow the user's moves in a list, by the table code in this field; not while it is edited.
    void follow(DirectoryPage& page, const QString& tableField);

    /// Copies the master trees again, and emits chosen().
    void rebuild();

    QAction* const ConfigTableTreeAction;

signals:
    /// Another node is current, or the current one was clicked again. The shared keys are already set.
    void chosen();
    /// A double click on a table.
    void tableActivated();

private:
    void announce();

    const FormsTree* m_treeAtRoot = nullptr;
    bool m_returnedToRoot = false;
};

} // namespace directories
