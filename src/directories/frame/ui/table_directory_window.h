#pragma once

#include "directories/frame/ui/directory_window.h"
#include "directories/frame/ui/table_tree.h"

namespace directories {

class TableVisualisation;

/// What stands beside and below the lists of a TableDirectoryWindow.
struct TreeSpec
{
    std::vector<FormKind> kinds = {FormKind::Report, FormKind::Indicator};
    /// The tree holds this form alone.
    QString onlyForm = {};
    /// The switch "Дерево таблиць".
    bool canHideTree = false;
    /// The chosen table's layout under the lists, with the switch "Візуалізація таблиці".
    bool withVisualisation = false;
};

/// A list window with the table tree on its left. A member filters or positions its pages in treeChosen(), and lets
/// the tree follow them with TableTree::follow().
class TableDirectoryWindow : public DirectoryWindow
{
    Q_OBJECT

public:
    TableTree& tree() const { return *m_tree; }
    /// Null when the window has none. It is refreshed after every change of a page.
    TableVisualisation* visualisation() const { return m_visualisation; }

    /// Each is null when the window does not have it.
    QAction* ShowTreeAct = nullptr;
    QAction* actVis_Tab_Act = nullptr;

protected:
    TableDirectoryWindow(WindowSpec spec, const TreeSpec& treeSpec);

    /// The base's, with this window's switches in the menu "Вид".
    WindowBars standardBars(bool withExport = true);
    /// The base's, with the tree and the visualisation round the content; then treeChosen() runs for the first time.
    WindowStorage& setUp(QWidget* content, const WindowBars& bars);

    /// Runs when TableTree::chosen() is emitted.
    virtual void treeChosen() = 0;

private:
    void followTree();

    TableTree* m_tree;
    TableVisualisation* m_visualisation = nullptr;
};

} // namespace directories
