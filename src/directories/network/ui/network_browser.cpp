/*
 * Keeps a tree of the network and a set of tabbed pages on the same node. A move in either ends in
 * standOn, which walks the level pages from the region down to the node and then moves the flat
 * page. A row change in a level page also refills the page of the next level, so an upper page has
 * to stand right before a lower one is searched. m_synchronising marks a move in progress and
 * stops the tree and the pages from answering each other's signals. After a save or a deletion the
 * same walk follows the repair of the tree and the flat page.
 */
#include "directories/network/ui/network_browser.h"

#include "core/database/datasets.h"
#include "core/errors.h"
#include "core/trees/tree_settings.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/network_tree.h"
#include "directories/frame/ui/directory_page.h"
#include "directories/network/flat_network.h"
#include "directories/network/level_directories.h"
#include "directories/network/network_levels.h"
#include "directories/network/ui/node_dialogs.h"
#include "platform/widgets/grid/grid.h"

#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace directories {

// m_splitter is built from the other two widgets, so the members must stay declared in the order
// tree, tabs, splitter.
NetworkBrowser::NetworkBrowser()
    : m_tree(new NetworkTree)
    , m_tabs(new QTabWidget)
    , m_splitter(makeSplitter(Qt::Horizontal, m_tree, 1, m_tabs, 3))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_splitter);
    m_tabs->setObjectName("LPZPgCntrl");
    // TEditLPZ connects the double click to activateCurrent, so it must not fold or unfold the
    // branch as well.
    m_tree->setExpandsOnDoubleClick(false);

    // The names go by depth: a region has depth 1 and takes the first, a subdivision has depth 5
    // and takes the last.
    const QStringList gridNames{"obl_grid", "gr_grid", "ter_grid", "lpz_grid", "podr_grid"};
    for (const NetworkLevel level : NetworkLevels)
        addPage(new DirectoryPage(levelDirectory(level), gridNames[depthOf(level) - 1]), levelCaption(level));
    // The flat page must be added last. flatPage() takes the last page, and page() finds a level's
    // page at its depth less one.
    addPage(new DirectoryPage(flatNetworkDirectory(), "all_grid"), tr("Всі"));
    runGuarded([this] { m_tree->FillLPZ_Tree(NetworkTree::Extent::Whole); });
    openChildren(NetworkLevel::Region);

    // Connected only now, so that filling the tree above does not call followTree.
    connect(m_tree, &NetworkTree::currentNodeChanged, this, &NetworkBrowser::followTree);
    connect(m_tabs, &QTabWidget::currentChanged, this, &NetworkBrowser::followPage);
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this] { activePage().setFocus(); });
}

void NetworkBrowser::addPage(DirectoryPage* page, const QString& caption)
{
    m_pages.push_back(page);
    m_tabs->addTab(page, caption);
    connect(&page->table(), &MemTable::currentRowChanged, this, [this, page] {
        // This also runs for pages that are not active and while m_synchronising is set; standOn
        // relies on it to refill each lower page. Only the active page goes on to move the tree.
        if (page != &flatPage())
            openChildren(levelOf(*page));
        if (page == &activePage())
            followPage();
    });
    // The row may have been current all along, while the tree stood on its root.
    connect(page, &DirectoryPage::activated, this, &NetworkBrowser::followPage);
}

DirectoryPage& NetworkBrowser::activePage() const
{
    return *m_pages[m_tabs->currentIndex()];
}

// The flat page belongs to no level, which is told by Root. For the others the tab index is also
// the index in NetworkLevels, as both follow the order of adding.
NetworkLevel NetworkBrowser::levelOf(const DirectoryPage& page) const
{
    return &page == &flatPage() ? NetworkLevel::Root : NetworkLevels[m_tabs->indexOf(&page)];
}

std::optional<NetworkKey> NetworkBrowser::currentKey(const DirectoryPage& page) const
{
    const DirectoryTable& table = page.table();
    if (table.isEmpty())
        return {};
    return readKey(table.directory().keyFields, [&](const QString& field) { return table.current(field); });
}

// A level page decides by itself unless the tree has the focus. With the tree in focus, or on the
// flat page, the tree's node counts, and its root gives no target.
NetworkLevel NetworkBrowser::targetLevel() const
{
    const NetworkLevel pageLevel = levelOf(activePage());
    if (window()->focusWidget() != m_tree && pageLevel != NetworkLevel::Root)
        return pageLevel;

    const NetworkKey node = m_tree->currentKey();
    const NetworkLevel treeLevel = node.level();
    if (treeLevel == NetworkLevel::Root)
        return treeLevel;
    // With the tree on a group and the facility page active, the result is Facility: the user is
    // working below the selected node.
    if (pageLevel > treeLevel)
        return pageLevel;
    // The page's current row is what gets changed, so it must be the node that the user sees selected. That node may
    // have been deleted on another workstation.
    const std::optional<NetworkKey> row = currentKey(page(treeLevel));
    return row == node || (!row && pageLevel == treeLevel) ? treeLevel : NetworkLevel::Root;
}

void NetworkBrowser::openChildren(NetworkLevel level)
{
    // Subdivisions are the lowest level, so the chain of refills ends here.
    if (level == NetworkLevel::Subdivision)
        return;
    DirectoryPage& children = page(NetworkLevel(depthOf(level) + 1));
    const NetworkKey parent = currentKey(page(level)).value_or(NetworkKey());
    // If the first current child, cut to this level, still gives the parent's key, the page
    // already lists the right children and is only reloaded. Child 5/2/7 under group 5/2 is such a
    // case; after a move to group 5/3 the page is opened with new parameters.
    const std::optional<NetworkKey> child = currentKey(children);
    if (child && child->upTo(level) == parent)
        children.reload();
    else
        OpenDataset(children.table(), pathParameters(keyFields(level), parent));
}

// The pages move before the tab changes, so the page that comes up already stands on the node. The
// flat page stays in front, and the root brings up no page.
void NetworkBrowser::followTree()
{
    if (m_synchronising)
        return;
    const QScopedValueRollback synchronising(m_synchronising, true);
    const NetworkKey key = m_tree->currentKey();
    standOn(key);
    if (key.level() != NetworkLevel::Root && &activePage() != &flatPage())
        m_tabs->setCurrentWidget(&page(key.level()));
}

// An active page without rows has no key, and the tree then stays where it was.
void NetworkBrowser::followPage()
{
    const std::optional<NetworkKey> key = currentKey(activePage());
    if (m_synchronising || !key)
        return;
    const QScopedValueRollback synchronising(m_synchronising, true);
    standOn(*key);
}

// Callers must hold m_synchronising, since the moves made here emit the signals that lead to
// followTree and followPage. For a territory the region, group and territory pages are set in that
// order.
void NetworkBrowser::standOn(const NetworkKey& key)
{
    m_tree->FocusLPZ_Tree(key);
    m_tree->expand(m_tree->currentIndex());

    for (int depth = 1; depth <= depthOf(key.level()); ++depth) {
        const auto level = NetworkLevel(depth);
        DirectoryPage& list = page(level);
        const auto locate = [&] { return list.table().locate(keyFields(level), codesOf(key, level)); };
        // Left on another row, the page would lead the levels below it, and any editing, to the wrong node.
        if (currentKey(list) != key.upTo(level) && !locate()) {
            // A filter may be hiding the row, so it is dropped and the search is made once more.
            // If that fails too, the page keeps its row, and targetLevel guards against editing
            // it.
            list.grid().clearFilters();
            locate();
        }
    }
    if (currentKey(flatPage()) != key)
        flatPage().table().locate(flatKeyFields(), codesOf(key, NetworkLevel::Subdivision));
}

void NetworkBrowser::showSaved(NetworkLevel level, const DirectoryRecord& record)
{
    const QScopedValueRollback synchronising(m_synchronising, true);
    const LPZ_Tree_Node saved{keyOf(record, level), level, record.text(nameField(level)), record.integer("NUM")};
    // A new record has no earlier key, so the saved one stands in and the comparisons below see no
    // change of code.
    const LPZ_Tree_Node old{record.isNew() ? saved.key : oldKeyOf(record, level), level};

    // After a change of code both branches are reread, the old one to drop its rows and the new
    // one to show them.
    if (old.key != saved.key)
        rereadBranch(flatPage().table(), level, old.key);
    rereadBranch(flatPage().table(), level, saved.key);

    // Under a code that is new to the tree there may be children that had lost their parent.
    if ((record.isNew() || old.key != saved.key) && hasChildren(level, saved.key))
        m_tree->FillLPZ_Tree(NetworkTree::Extent::Whole);
    else
        m_tree->setNetwork(
            std::make_shared<Network>(replaceNode(m_tree->network(), old, saved, wholeNetworkOptions())));
    // This comes last because the tree must already hold the saved node.
    standOn(saved.key);
}

// The tree gets a copy of the network without the node, and the node's parent becomes current.
void NetworkBrowser::showDeleted(NetworkLevel level, const DirectoryRecord& record)
{
    const QScopedValueRollback synchronising(m_synchronising, true);
    const LPZ_Tree_Node deleted{keyOf(record, level), level};
    rereadBranch(flatPage().table(), level, deleted.key);
    m_tree->setNetwork(std::make_shared<Network>(replaceNode(m_tree->network(), deleted, {}, wholeNetworkOptions())));
    standOn(deleted.key.upTo(levelAbove(level)));
}

} // namespace directories
