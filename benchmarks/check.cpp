/*
 * Measures running a set of planted rules of four kinds over all facilities, against plain selects
 * of the tables the rules refer to. The constructor stores the rules and builds the selection
 * once. Each run writes its findings to a protocol model, which has to be emptied beforehand
 * because the check counts the findings in it. The result's error count and the protocol text must
 * both give one finding for each facility.
 */
#include "control/check/check_run.h"
#include "control/protocol/text_protocol.h"
#include "core/database/connection.h"
#include "core/protocol/text_protocol_model.h"
#include "core/report/key_sql.h"
#include "core/run_control.h"
#include "core/trees/tree_readers.h"
#include "harness/bench_case.h"

using namespace control;

namespace {

constexpr int year = 2026;

/// 50 rules over every facility. All hold for the national set but one, which each facility breaks in one row.
class CheckCase : public BenchCase
{
public:
    CheckCase()
    {
        addRules();

        const Network network = readNetwork({});
        for (const int node : network.nodesAt(NetworkLevel::Facility))
            m_selection.nodes.push_back(network.place(node));
        m_selection.year = year;
        SelectedForm& form = m_selection.forms.emplace_back();
        form.shifr = "F10";
        form.tables = {{"F101000"}, {"F101100"}};
    }

    double budget() const override { return 1.5; }

    void prepare() override { m_protocol.clear(); }

    /// One select for each table and year that the rules read, as a check of the whole network reads them.
    void floor() override
    {
        // Here %1 stands both in the column list and in the order, so the first arg call below
        // fills it twice together with %2, and the second call fills the year.
        const QString select = "select shstr, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, %1 from %2 "
                               "where ogod = %3 and roz = 0 order by %1";
        // Three reads are enough: the current year of F101000, the second table that the rules
        // name, and F101000 for 2025.
        const std::pair<const char*, int> reads[] = {{"F101000", year}, {"F101100", year}, {"F101000", year - 1}};
        for (const auto& [table, ogod] : reads)
            fetch(GetReadTransaction().query(select.arg(keyColumns, table).arg(ogod)));
    }

    void work() override
    {
        // This object only writes into m_protocol, so the lines are still there for the check
        // after it is gone.
        TMemProtocol protocol(m_protocol);
        RunControl control;
        m_result =
            runChecks(GetReadTransaction(), m_selection,
                      {RuleKind::Horizontal, RuleKind::Vertical, RuleKind::BetweenTables, RuleKind::BetweenYears},
                      {.PrimaryProtocol = &protocol, .control = &control});
    }

    void check() override
    {
        int findings = 0;
        bool faultyFormula = false;
        for (int row = 0; row < m_protocol.lineCount(); ++row) {
            const QString line = m_protocol.line(row);
            // The text is that of the one rule meant to be broken, so the two have to be changed
            // together. Occurrences are counted, not lines, in case one line holds several.
            findings += int(line.count("|P2>P1-P1"));
            faultyFormula |= line.contains("Вираз");
        }
        require(m_result.errorCount == facilityCount(), "one finding for each facility");
        require(findings == facilityCount(), "each finding in the protocol");
        require(!faultyFormula, "no fault in any formula");
    }

private:
    static void addRules()
    {
        Transaction transaction(GetDatabase());
        const auto add = [&](const QString& table, const QString& fields, const QString& values) {
            transaction.execute(
                QString("insert into %1 (shifr, tabl, %2) values ('F10', 'F101000', %3)").arg(table, fields, values));
        };

        // This is the only rule given a row, 7, and the one that yields the findings.
        add("wcong", "uslg, strok", "'P2>P1-P1', '7'");
        add("wcong", "uslg", "'P1#P2+P3'");
        // Nine columns with two rules each make 18, which gives 20 rules in this table with the
        // two above.
        for (int column = 4; column <= 12; ++column) {
            add("wcong", "uslg", QString("'P%1<0'").arg(column));
            add("wcong", "uslg", QString("'P%1>P1+P%1'").arg(column));
        }

        add("wconv", "str, znsrav, uslv", "'1', '#', '2:50'");
        // Row 2 gives '2:4,50' and row 20 gives '20:22,50'. These 19 rules and the one above make
        // another 20.
        for (int row = 2; row <= 20; ++row)
            add("wconv", "str, znsrav, uslv", QString("'1', '<', '%1:%2,50'").arg(row).arg(row + 2));

        // Five columns with one rule in each of two tables add the last 10 of the 50.
        for (int column = 1; column <= 5; ++column) {
            add("wconmt", "lvir, znsrav, pvir", QString("'2:50(%1)', '#', 'F101100[1(%1)]'").arg(column));
            add("wconmg", "chislit, znamen, grmin, grmax",
                QString("'F101000[I(%1)]+1', 'PF101000[I(%1)]+1', 0.01, 200").arg(column));
        }
        transaction.commit();
    }

    void fetch(Statement select)
    {
        for (const Statement& row : select) {
            // Every value is converted and added up, so the floor pays for reading the figures and
            // not only for stepping through rows.
            for (int column = 0; column < row.columnCount(); ++column)
                m_sum += row[column].toDouble();
        }
    }

    Selection m_selection;
    TextProtocolModel m_protocol;
    CheckResult m_result;
    double m_sum = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<CheckCase>();
}
