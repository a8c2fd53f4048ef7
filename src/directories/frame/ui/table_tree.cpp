/*
 * Keeps the trees of forms and tables in step with the shared keys and with a directory's list.
 * Changes of the current node, clicks and rebuilding all meet in announce(), which works out
 * whether the root was returned to, sets the keys and only then emits chosen(). In the other
 * direction, follow() watches a grid through UserMoves and selects the table of the row the user
 * moved to.
 */
#include "directories/frame/ui/table_tree.h"

#include "core/navigation.h"
#include "core/ui/actions.h"
#include "core/ui/trees/refresh_listener.h"
#include "core/ui/trees/tree_keys.h"
#include "directories/frame/ui/directory_page.h"
#include "platform/widgets/grid/grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace directories {

namespace {

/// Calls back when the user has moved to a row of a grid.
class UserMoves : public QObject
{
public:
    UserMoves(Grid& grid, std::function<void()> moved)
        : QObject(&grid)
        , m_moved(std::move(moved))
    {
        // The callback may filter the list, and the second click of a double click must still hit the same row.
        m_afterClick.setSingleShot(true);
        m_afterClick.setInterval(QApplication::doubleClickInterval());
        connect(&m_afterClick, &QTimer::timeout, this, m_moved);
        // A second click restarts the timer, so a double click calls back once, after its last
        // click.
        connect(&grid, &Grid::clicked, &m_afterClick, qOverload<>(&QTimer::start));
        grid.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        static const QList<int> movingKeys{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        if (event->type() == QEvent::FocusOut) {
            // Leaving the grid drops a click that still waits, so the callback does not come when
            // the user is already elsewhere.
            m_afterClick.stop();
        } else if (event->type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // By the release the grid has handled the press and stands on its new row. Releases
            // from auto-repeat are skipped: holding Down through twenty rows calls back once, at
            // the end.
            if (!key.isAutoRepeat() && movingKeys.contains(key.key()) && static_cast<Grid*>(parent())->hasFocus())
                m_moved();
        }
        return false;
    }

private:
    std::function<void()> m_moved;
    QTimer m_afterClick;
};

} // namespace

TableTree::TableTree(const std::vector<FormKind>& kinds, const QString& onlyForm, QWidget* window)
    : FormsPane(kinds, false, onlyForm, window)
    , ConfigTableTreeAction(makeAction(this, {"ConfigTableTreeAction", tr("Конфігурація дерева таблиць"), "configure"},
                                       [] { navigation().showSettings(SettingsPage::FormsTree); }))
{
    copyFromMaster();
    // Sets the shared keys without chosen(), to which nobody can be connected during construction.
    GetKeys(&GetActiveTree(), nullptr, nullptr, nullptr);

    connect(this, &FormsPane::currentChanged, this, &TableTree::announce);
    for (FormsTree* tree : trees()) {
        setPopupMenu(tree, {ConfigTableTreeAction});
        // A click on the node that is already current changes nothing in the tree, yet has to be
        // announced.
        connect(tree, &QTreeView::clicked, this, &TableTree::announce);
        connect(tree, &QTreeView::doubleClicked, this, [this] {
            if (!table().isEmpty())
                emit tableActivated();
        });
    }
    connect(new RefreshListener(window), &RefreshListener::refresh, this, [this](RefreshMessage message) {
        if (message == WM_UPDATE_FORM_TREE || message == WM_TABLES_CHANGED)
            rebuild();
    });
}

QString TableTree::form() const
{
    const ReportForm* current = GetActiveTree().formAt(GetActiveTree().currentNode());
    return current ? current->shifr : QString();
}

QString TableTree::table() const
{
    const ReportTable* current = GetActiveTree().tableAt(GetActiveTree().currentNode());
    return current ? current->tabl : QString();
}

void TableTree::selectTable(const QString& code)
{
    // Without this, moving between rows of the same table could jump to another form that holds it
    // too.
    if (code == table())
        return;
    FormsTree& tree = GetActiveTree();
    // A table may stand under several forms; the first one in the tree's order that has it wins.
    for (const ReportForm& candidate : tree.forms()) {
        if (const int node = tree.find(candidate.shifr, code); node != Outline::None && tree.tableAt(node))
            return tree.positionOn(node);
    }
}

void TableTree::selectRoot()
{
    GetActiveTree().setCurrentNode(GetActiveTree().find({}));
}

void TableTree::follow(DirectoryPage& page, const QString& tableField)
{
    // The grid owns the watcher, which keeps plain references to this tree and the page, so both
    // must live as long as the grid can call back.
    new UserMoves(page.grid(), [this, &page, tableField] {
        // An empty list has no current row to take a code from.
        if (!page.grid().isEditable() && !page.table().isEmpty())
            selectTable(cellText(page.table().current(tableField)));
    });
}

void TableTree::rebuild()
{
    copyFromMaster();
    // Announced even when the same code is current again, as the nodes behind it were copied anew.
    announce();
}

void TableTree::announce()
{
    const FormsTree* atRoot = form().isEmpty() ? &GetActiveTree() : nullptr;
    // From a table to the root, the stored pointer goes from null to this tree, which gives true.
    // Clicking the root again finds the same pointer and gives false, as does leaving the root,
    // where the new pointer is null. Changing to another tree that stands at its root counts as a
    // return.
    m_returnedToRoot = std::exchange(m_treeAtRoot, atRoot) != atRoot && atRoot;
    GetKeys(&GetActiveTree(), nullptr, nullptr, nullptr);
    emit chosen();
}

} // namespace directories
