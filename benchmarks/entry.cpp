/*
 * Times data entry by simulated key presses in the real edit form. The constructor adds check
 * rules, opens the form on one table, triggers its editing and check actions and collects the
 * facilities; the same window then serves each run. Every run takes a new figure, which the floor
 * stores by direct updates and the timed work types into the grid and saves. The final check finds
 * the rows by that figure, so it has to come before the figure moves on.
 */
#include "core/database/connection.h"
#include "core/report/key_sql.h"
#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/ui/edit_form.h"
#include "harness/bench_case.h"
#include "platform/widgets/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int year = 2026;
constexpr int facilityCount = 200;
// Twenty cells over 12 columns fill P1 to P12 of row 1 and P1 to P8 of row 2.
constexpr int cellCount = 20;
constexpr int columnCount = 12;
constexpr char table[] = "F101000";

/// The real window: each facility is selected, its first cells are typed key by key under both live checks, and the
/// table is saved. It stays off the screen, for which the floor has nothing.
class EntryCase : public BenchCase
{
public:
    EntryCase()
    {
        addRules();
        t_program_settings& settings = get_program_settings();
        settings.CurSysDataLevel = dlGrp;
        settings.DefYear = year;
        masterTrees().UpdateMainTrees();

        m_window = std::make_unique<entry::TEditForm>();
        m_window->setAttribute(Qt::WA_DontShowOnScreen);
        m_window->show();
        m_panel = m_window->findChild<SelectionPanel*>();
        m_grid = m_window->findChild<Grid*>("Grid");
        m_panel->positionOn("F10", table);
        for (const char* name : {"EditAct", "ConGAct", "ConVAct"})
            m_window->findChild<QAction*>(name)->trigger();
        QApplication::processEvents();

        const Network& network = m_panel->networkTree().network();
        for (const int node : network.nodesAt(NetworkLevel::Facility))
            m_places.push_back(network[node].key);
        // Keeps the first 200. The network needs at least that many, since resize would fill up
        // with default keys.
        m_places.resize(facilityCount);
    }

    double budget() const override { return 2.5; }

    // The first run types 301. Rows of an earlier run hold a smaller figure, so check does not
    // count them.
    void prepare() override { ++m_figure; }

    /// The least that the engine needs for what the window does: for each facility the rows on show, the test for
    /// duplicates, the key's rows for the checks, each typed figure stored, the test whether the table has rows and the
    /// commit. The rules are read once, and a row that was just stored is not read again: its figures are in memory.
    void floor() override
    {
        Transaction transaction(GetDatabase());
        const QString where = " where " + keyCondition();
        Statement shown(transaction, m_shownRows.sql);
        // These parameters hold for all facilities and are bound once; the loop adds just the key.
        shown.bind(m_shownRows.parameters);
        Statement checked(transaction, QString("select shstr, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12 from ")
                                           + table + where);
        Statement duplicates(transaction,
                             QString("select shstr from ") + table + where + " group by shstr having count(*) > 1");
        Statement state(transaction, QString("select first 1 1 from ") + table);
        // A column name cannot be a parameter, so each column has its own prepared update.
        std::vector<Statement> updates;
        for (int column = 1; column <= columnCount; ++column)
            updates.emplace_back(
                transaction,
                QString("update %1 set p%2 = :figure %3 and shstr = :shstr").arg(table).arg(column).arg(where));
        for (const char* rules : {"wcong", "wconv"}) {
            Statement read =
                transaction.query(QString("select * from %1 where tabl = :tabl").arg(rules), {{"tabl", table}});
            while (read.next()) {
            }
        }

        for (const NetworkKey& place : m_places) {
            const ReportKey key = place.reportKey(year, 0);
            fetch(shown.bind(keyParameters(key)));
            fetch(bindKey(duplicates, key));
            fetch(bindKey(checked, key));
            for (int cell = 0; cell < cellCount; ++cell) {
                // Cell 13 goes to index 1, which is P2, in row 13 / 12 + 1 = 2; the division is of
                // integers.
                updates[cell % columnCount]
                    .bind(keyParameters(key))
                    .bind("figure", m_figure)
                    .bind("shstr", float(cell / columnCount + 1))
                    .execute();
            }
            fetch(state);
            transaction.commit();
        }
    }

    void work() override
    {
        QAction* save = m_window->findChild<QAction*>("SaveChangesAct");
        const QString digits = QString::number(m_figure);
        for (const NetworkKey& place : m_places) {
            m_panel->networkTree().FocusLPZ_Tree(place);
            for (int cell = 0; cell < cellCount; ++cell) {
                // For digits the Qt key code equals the character code, so unicode() serves as the
                // key.
                for (const QChar digit : digits)
                    press(digit.unicode(), digit);
                // Return has to finish the cell and move on to the next, into row 2 after P12, or
                // the figures land elsewhere and check fails.
                press(Qt::Key_Return);
            }
            save->trigger();
        }
    }

    void check() override
    {
        // P1 and P8 are the first and last columns typed in row 2, and both are typed in row 1
        // too, so two rows match for each facility: 400 in all.
        const int typed = GetReadTransaction()
                              .value(QString("select count(*) from %1 where p1 = :figure and p8 = :figure").arg(table),
                                     {{"figure", m_figure}})
                              .toInt();
        require(typed == 2 * facilityCount, "two saved rows for each facility");
        // The space matters: a count of 10 ends in 0, but not in a space and 0.
        for (const QLabel* count : m_window->findChildren<QLabel*>("errorCount"))
            require(!count->text().endsWith(u" 0"), "findings of both live checks");
    }

private:
    static void addRules()
    {
        Transaction transaction(GetDatabase());
        // Each typed cell holds the same figure, so P2>P1 and P3>P1 are false in both typed rows,
        // as 301>301 is.
        for (const char* condition : {"P1#P2+P3", "P2>P1", "P3>P1"})
            transaction.execute("insert into wcong (shifr, tabl, uslg) values ('F10', :tabl, :uslg)",
                                {{"tabl", table}, {"uslg", condition}});
        transaction.execute(
            "insert into wconv (shifr, tabl, str, znsrav, uslv) values ('F10', :tabl, '1', '#', '2:50')",
            {{"tabl", table}});
        transaction.commit();
    }

    static void fetch(Statement& select)
    {
        select.execute();
        while (select.next()) {
        }
    }

    void press(int key, const QString& text = {})
    {
        // sendEvent delivers at once, so the grid has handled the key when this returns and the
        // event can live on the stack.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_grid, &event);
    }

    const ReportQuery m_shownRows = GenerateSelectSQL(loadTableFacts(table), {}, ReportRows::WholeLayout);
    std::unique_ptr<entry::TEditForm> m_window;
    SelectionPanel* m_panel = nullptr;
    Grid* m_grid = nullptr;
    std::vector<NetworkKey> m_places;
    int m_figure = 300;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<EntryCase>();
}
