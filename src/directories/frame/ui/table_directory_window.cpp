/*
 * Puts a table tree beside the lists of a directory window and, if asked, the layout of the chosen
 * table below them. A choice in the tree runs followTree(), which lets the derived window react
 * through treeChosen() and then passes the table on to the visualisation. The derived window calls
 * setUp() once its pages exist, because their changes are connected there.
 */
#include "directories/frame/ui/table_directory_window.h"

#include "core/errors.h"
#include "core/ui/splitter.h"
#include "directories/frame/ui/table_visualisation.h"

namespace directories {

TableDirectoryWindow::TableDirectoryWindow(WindowSpec spec, const TreeSpec& treeSpec)
    : DirectoryWindow(std::move(spec))
    , m_tree(new TableTree(treeSpec.kinds, treeSpec.onlyForm, this))
{
    resize(1200, 680);
    if (treeSpec.canHideTree) {
        ShowTreeAct = makeAction(this, {.name = "ShowTreeAct", .text = tr("Дерево таблиць"), .checked = true});
        connect(ShowTreeAct, &QAction::toggled, m_tree, &QWidget::setVisible);
    }
    if (treeSpec.withVisualisation) {
        m_visualisation = new TableVisualisation(this);
        actVis_Tab_Act =
            makeAction(this, {.name = "actVis_Tab_Act", .text = tr("Візуалізація таблиці"), .checked = true});
        connect(actVis_Tab_Act, &QAction::toggled, m_visualisation, &QWidget::setVisible);
    }
}

WindowBars TableDirectoryWindow::standardBars(bool withExport)
{
    WindowBars bars = DirectoryWindow::standardBars(withExport);
    for (QAction* action : {actVis_Tab_Act, ShowTreeAct}) {
        // Both go right after VidPanelZ, so the one inserted last stands first: VidPanelZ,
        // ShowTreeAct, actVis_Tab_Act. Without VidPanelZ the index is -1 + 1 = 0, the top of the
        // menu.
        if (action)
            bars.view.insert(bars.view.indexOf(VidPanelZ) + 1, action);
    }
    return bars;
}

WindowStorage& TableDirectoryWindow::setUp(QWidget* content, const WindowBars& bars)
{
    QSplitter* lists = m_visualisation ? makeSplitter(Qt::Vertical, content, 2, m_visualisation, 1) : nullptr;
    QSplitter* whole = makeSplitter(Qt::Horizontal, m_tree, 1, lists ? lists : content, 3);
    WindowStorage& storage = DirectoryWindow::setUp(whole, bars);

    storage.bind("TreePanel.Width", whole);
    if (ShowTreeAct)
        storage.bind(ShowTreeAct->objectName() + ".Checked", ShowTreeAct);
    if (m_visualisation) {
        storage.bind("VisColsGridPnl.Height", lists);
        storage.bind("actVis_Tab_Act.Checked", actVis_Tab_Act);
        for (const DirectoryPage* page : pages())
            connect(page, &DirectoryPage::changed, m_visualisation, &TableVisualisation::refresh);
    }

    connect(m_tree, &TableTree::chosen, this, &TableDirectoryWindow::followTree);
    // The tree already has a current node that nobody announced, so the first run is made by hand.
    followTree();
    return storage;
}

void TableDirectoryWindow::followTree()
{
    runGuarded([this] { treeChosen(); });
    // Asked for after treeChosen(), so that a selection it changes is the one shown. An empty
    // code, as on a form or the root, clears the layout.
    if (m_visualisation)
        m_visualisation->showLayoutOf(m_tree->table());
}

} // namespace directories
