#pragma once

#include "core/trees/network.h"
#include "directories/frame/directory_record.h"

#include <QWidget>

class NetworkTree;
class QSplitter;
class QTabWidget;

namespace directories {

class DirectoryPage;

/// The network's tree beside a page for each level and the page "Всі". Each level lists the children of the current
/// row of the level above, and the tree and the pages follow each other.
class NetworkBrowser : public QWidget
{
    Q_OBJECT

public:
    /// Reads the network; a failure is shown.
    NetworkBrowser();

    NetworkTree& tree() const { return *m_tree; }
    QSplitter& splitter() const { return *m_splitter; }
    DirectoryPage& page(NetworkLevel level) const { return *m_pages.at(depthOf(level) - 1); }
    DirectoryPage& flatPage() const { return *m_pages.back(); }
    DirectoryPage& activePage() const;

    /// The key of a page's current row; nothing when it has none.
    std::optional<NetworkKey> currentKey(const DirectoryPage& page) const;
    /// The level that editing is meant for, by the active page and the tree; Root when there is none.
    NetworkLevel targetLevel() const;

    /// Selects the node of the active page's current row.
    void followPage();

    // Each shows one committed change without reading the rest of the network again. They throw DatabaseError.

    void showSaved(NetworkLevel level, const DirectoryRecord& record);
    void showDeleted(NetworkLevel level, const DirectoryRecord& record);

private:
    void addPage(DirectoryPage* page, const QString& caption);
    NetworkLevel levelOf(const DirectoryPage& page) const;
    void openChildren(NetworkLevel level);
    void followTree();
    void standOn(const NetworkKey& key);

    NetworkTree* m_tree;
    QTabWidget* m_tabs;
    QSplitter* m_splitter;
    std::vector<DirectoryPage*> m_pages;
    bool m_synchronising = false;
};

} // namespace directories
