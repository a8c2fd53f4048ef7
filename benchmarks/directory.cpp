/*
 * Times how long the row-names editor takes to open and to follow its tree through the first 100
 * tables, against a plain read of the same rows. The forms tree is updated once, in the
 * constructor, while the window is built anew in each run of the timed work. The window and the
 * running count stay behind as members, so the final checks hold only after a run of the work.
 */
#include "core/database/connection.h"
#include "core/trees/master_trees.h"
#include "directories/frame/ui/table_visualisation.h"
#include "directories/structure/ui/row_names_window.h"
#include "harness/bench_case.h"

#include <QApplication>

namespace {

constexpr int rowNames = 25'000;
constexpr int rowsPerTable = 50;
// The outline needs at least this many nodes at depth 2, since at(step) throws beyond the last.
constexpr int steps = 100;

/// Opens the row-names editor and steps through its tree, as with an arrow key held down: the list follows every
/// step, and the window is painted, with its visualisation, when it opens and where the steps end.
class DirectoryCase : public BenchCase
{
public:
    DirectoryCase() { masterTrees().UpdateMainFormsTree(); }

    double budget() const override { return 5; }

    // Without this the assignment in work would destroy the old window there, after the new one
    // was built.
    void prepare() override { m_window.reset(); }

    void floor() override
    {
        std::vector<QVariantList> rows;
        for (const Statement& row : GetReadTransaction().query("select * from sras order by NZAP, SHSTR"))
            rows.push_back(row.values());
        require(rows.size() == rowNames, "25,000 row names");
    }

    void work() override
    {
        m_window = std::make_unique<directories::TEditSras>();
        m_window->show();
        QApplication::processEvents();

        FormsTree& tree = m_window->tree().GetActiveTree();
        const std::vector<int> tables = tree.outline().nodesAtDepth(2);
        m_listed = 0;
        for (int step = 0; step < steps; ++step) {
            tree.setCurrentNode(tables.at(step));
            m_listed += m_window->activePage()->table().rowCount();
        }
        m_window->visualisation()->catchUp();
        QApplication::processEvents();
    }

    void check() override
    {
        const MemTable& rows = m_window->activePage()->table();
        // totalCount covers the rows of all tables, while rowCount took in just those listed: 50
        // for each step, 5,000 in 100 steps.
        require(rows.totalCount() == rowNames, "all row names read");
        require(m_listed == steps * rowsPerTable, "each table's own rows listed");
        require(rows.current("NZAP") == m_window->tree().table(), "the list on the last table");
        require(m_window->visualisation()->content().rowCount() == rowsPerTable, "the last table visualised");
    }

private:
    std::unique_ptr<directories::TEditSras> m_window;
    int m_listed = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<DirectoryCase>();
}
