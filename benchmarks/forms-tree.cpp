/*
 * Times the update of the master forms tree together with a copy of it, against one query on each
 * table for a first row. The floor also notes which tables had one, and the check takes that list
 * as the expected state, so the floor has to run before it.
 */
#include "core/database/connection.h"
#include "core/database/table_code.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/forms_tree.h"
#include "harness/bench_case.h"

namespace {

/// The master forms tree with the state of every table, and a window's copy of it.
class FormsTreeCase : public BenchCase
{
public:
    // The join keeps just the codes that exist as relations in the database, since floor selects
    // from each of them.
    FormsTreeCase()
        : m_tables(GetReadTransaction().texts("select tabl from stables join rdb$relations on rdb$relation_name = tabl "
                                              "where shifr starting with 'F'"))
    {
    }

    double budget() const override { return 3; }

    void prepare() override { m_tree = std::make_unique<FormsTree>(FormKind::Report); }

    void floor() override
    {
        m_filled.clear();
        for (const QString& table : m_tables) {
            if (GetReadTransaction().hasRows("select first 1 1 from " + TableCode(table).text()))
                m_filled << table;
        }
    }

    void work() override
    {
        masterTrees().UpdateMainFormsTree();
        m_tree->copyFromMaster();
    }

    void check() override
    {
        int count = 0;
        for (const ReportForm& form : m_tree->forms()) {
            for (const ReportTable& table : form.tables) {
                const auto expected = m_filled.contains(table.tabl) ? TableStatus::HasData : TableStatus::Empty;
                require(table.status == expected, "the state of " + table.tabl);
                ++count;
            }
        }
        // Without this a tree with no tables would pass, as the loop would test nothing.
        require(count >= 500, "500 tables");
    }

private:
    QStringList m_tables;
    QStringList m_filled;
    std::unique_ptr<FormsTree> m_tree;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<FormsTreeCase>();
}
