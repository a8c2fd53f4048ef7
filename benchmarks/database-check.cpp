/*
 * Measures the table checks on a database with known faults, against reading the key columns of
 * every described table. The constructor plants the faults once and they stay in place, as neither
 * the floor nor the checks are meant to mend them. The checks leave two lists, one of table faults
 * and one of key faults. The check compares both with the planted set, so a fault too many fails
 * it as much as a missing one.
 */
#include "core/database/connection.h"
#include "core/report/data_table.h"
#include "core/run_control.h"
#include "harness/bench_case.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/table_checks.h"

using namespace shell;

namespace {

/// The table checks on every data table, with one fault of each kind planted.
class DatabaseCheckCase : public BenchCase
{
public:
    DatabaseCheckCase()
    {
        // Every box gets a value first, so only the five named below are on, whatever the defaults
        // are.
        for (int box = 1; box <= CheckChoices::LastBox; ++box)
            m_choices[box] = false;
        for (const int box : {13, 14, 15, 16, 21})
            m_choices[box] = true;

        // The table is created without a row in STABLES being added here, which is the first of
        // the expected faults.
        createDataTable(GetDatabase(), TableCode("F109999"), {12, 12, 0});
        Transaction transaction(GetDatabase());
        const QString row = "insert into F101000 (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1) values ";
        // Copying a stored row whole repeats its key, which gives the fault of equal keys.
        transaction.execute(
            "insert into F101000 select first 1 * from F101000 where OGOD = 2026 and OBL = 1 and SHSTR = 1");
        // These three rows differ from good ones in one place each: table row 51, facility 99999
        // and section 5. The first shows up among the table faults, the other two among the key
        // faults.
        transaction.execute(row + "(2026, 0, 1, 1, 1, 10111, 0, 51, 1)");
        transaction.execute(row + "(2026, 0, 1, 1, 1, 99999, 0, 1, 1)");
        transaction.execute(row + "(2026, 5, 1, 1, 1, 10111, 0, 1, 1)");
        transaction.commit();
        // The data is committed before the structure is changed, and the change has a transaction
        // of its own kind.
        Transaction schema(GetDatabase(), Transaction::Schema);
        schema.execute("alter table F591900 drop P12");
        schema.commit();

        // The names come from the descriptions, so the floor reads the described tables and not
        // every table of the database.
        m_tables = transaction.texts("select trim(TABL) from STABLES order by 1");
    }

    double budget() const override { return 5; }

    void floor() override
    {
        Transaction transaction(GetDatabase(), Transaction::Read);
        for (const QString& table : m_tables) {
            Statement rows(transaction, "select OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR from " + table);
            rows.execute();
            while (rows.next())
                m_sum += rows[0].toInt() + rows[7].toDouble();
        }
    }

    void work() override
    {
        RunControl control;
        m_checks.check(m_choices, control);
    }

    void check() override
    {
        const QStringList expected{
            "F109999: Опис таблиці відсуній у довіднику таблиць", "F101000: Рядки з однаковими реквізитами!",
            "F101000: Рядок відсутній в довіднику рядків!", "F591900: Структура таблиці не відповідає опису!"};
        QStringList faults;
        for (int row = 0; row < m_checks.faults().rowCount(); ++row)
            faults << m_checks.faults().text(row, "NAME") + ": " + m_checks.faults().text(row, "TEXT");
        // The sizes are compared first, then the order and the beginnings, so a message may go on
        // after the expected text.
        bool matches = faults.size() == expected.size();
        for (int i = 0; matches && i < faults.size(); ++i)
            matches = faults[i].startsWith(expected[i]);
        require(matches, "one fault of each table kind: " + faults.join(", "));
        QStringList keys;
        for (int row = 0; row < m_checks.keyFaults().rowCount(); ++row)
            keys << m_checks.keyFaults().text(row, "NLPU") + " " + m_checks.keyFaults().text(row, "NAZV");
        require(keys == QStringList{"99999 Відсутній код ЛПЗ", "10111 Розріз відсутній в довіднику"},
                "the two key faults: " + keys.join(", "));
    }

private:
    CheckChoices m_choices;
    TableChecks m_checks;
    QStringList m_tables;
    double m_sum = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<DatabaseCheckCase>();
}
