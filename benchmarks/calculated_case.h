/*
 * Gives benchmarks of calculated tables a common setup, starting state and floor. The constructor
 * registers a form and its table, creates the table and builds a selection of all nodes of the
 * given level for 2026. A derived case supplies the remaining steps and uses that selection and
 * the table name. Before a run the result table is emptied, so that inserts meet no rows of an
 * earlier run.
 */
#pragma once

#include "core/database/connection.h"
#include "core/report/data_table.h"
#include "core/report/key_sql.h"
#include "core/trees/selection.h"
#include "core/trees/tree_readers.h"
#include "harness/bench_case.h"
#include "harness/key_insert.h"

/// A table of 20 rows that is calculated from F101000 for every node of one level. The floor fetches the source rows
/// with one select and inserts as many result rows, with a commit for each node.
class CalculatedCase : public BenchCase
{
public:
    void prepare() override { run("delete from " + m_table); }

    void floor() override
    {
        double sum = 0;
        for (const Statement& row : GetReadTransaction().query("select * from F101000 where ogod = 2026 and roz = 0")) {
            for (int column = 0; column < row.columnCount(); ++column)
                sum += row[column].toDouble();
        }
        // The sum makes use of every fetched value and shows that the select found figures to
        // read.
        require(sum > 0, "source rows");

        Transaction transaction(GetDatabase());
        KeyInsert insert(transaction, TableCode(m_table), m_columns, rowCount);
        for (const NetworkPlace& node : m_selection.nodes) {
            insert.insert(node.key.reportKey(m_selection.year, 0));
            // One transaction and one insert object serve all nodes, and the commit inside the
            // loop ends the work of a single node.
            transaction.commit();
        }
    }

protected:
    static constexpr int rowCount = 20;

    CalculatedCase(const QString& form, int columnCount, NetworkLevel level)
        : m_table(form + "9000")
    {
        run(QString("update or insert into sforms values ('%1', 'Форма') matching (shifr)").arg(form));
        // The first arg call fills %1 and both places of %2 together, and the next two fill %3 and
        // %4 with the row and column counts.
        run(QString("insert into stables (shifr, tabl, kstrok, kgraf, len, kzpt, nsh, nrastr, prkodir, prvgr) "
                    "values ('%1', '%2', %3, %4, 15, 2, '%2', 'F101000', 0, 1)")
                .arg(form, m_table)
                .arg(rowCount)
                .arg(columnCount));
        require(CreateDataTable(m_table), "the result table");
        for (int column = 1; column <= columnCount; ++column)
            m_columns << QString("P%1").arg(column);

        const Network network = readNetwork({});
        for (const int node : network.nodesAt(level))
            m_selection.nodes.push_back(network.place(node));
        m_selection.year = 2026;
        SelectedForm& chosen = m_selection.forms.emplace_back();
        chosen.shifr = form;
        chosen.tables = {{m_table}};
    }

    static void run(const QString& statement)
    {
        // The statement is committed before the return, so later steps that use other transactions
        // do not depend on this one.
        Transaction transaction(GetDatabase());
        transaction.execute(statement);
        transaction.commit();
    }

    static QString valueOf(const QString& select) { return GetReadTransaction().value(select).toString(); }

    QString m_table;
    Selection m_selection;

private:
    QStringList m_columns;
};
