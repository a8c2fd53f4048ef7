// Stores summaries of one table again and again, or checks what they left, for trying the saving by hand with kills
// and several processes.
//
//   store_summaries DATABASE PASSWORD plant               puts a sub-division row under each target key
//   store_summaries DATABASE PASSWORD store ROUNDS SEED   sums the facilities of region 1, 2 or 3 of F121000 (2026,
//                                                         section 0) into the key of region 91 to 95, at random
//   store_summaries DATABASE PASSWORD check               each target key must hold the planted row alone or
//                                                         exactly the sums of one of the three regions

#include "core/report/table_facts.h"
#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"
#include "summaries/previous_summary.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <map>

using namespace summaries;
using report_frame::ReportLevel;

namespace {

// Both ends are included, so there are five targets. They must stay apart from source regions 1 to
// 3: a summary saved into a source would change the sums that later rounds and the check form
// anew.
constexpr int firstTarget = 91;
constexpr int lastTarget = 95;

// Storing and checking both form their sums here, so a change to the levels or elements changes
// what is written and what is expected together.
std::vector<SummaryRow> regionSums(Transaction& reading, const TableFacts& table, int region)
{
    return formSummary(reading, table,
                       {.high = ReportLevel::rlObl,
                        .low = ReportLevel::rlLpu,
                        .years = {2026},
                        .sections = {0},
                        .elements = {{region}}});
}

// One text per row, the code first and then the values, as "3|10|20". The check builds its texts
// from the table in the same shape, so the two must change together.
QStringList asTexts(const std::vector<SummaryRow>& rows)
{
    QStringList texts;
    for (const SummaryRow& row : rows) {
        QStringList fields{QString::number(row.code.value())};
        for (const Decimal& value : row.values)
            fields << value.toString();
        texts << fields.join(u'|');
    }
    return texts;
}

// One commit covers all five rows. The sub-division 7 is what later tells a planted row from a
// summary's rows, which the check expects under sub-division 0.
int plant(Database& database)
{
    Transaction writing(database);
    for (int target = firstTarget; target <= lastTarget; ++target)
        writing.execute("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) "
                        "values (2026, 0, :obl, 0, 0, 0, 7, 9999, 1)",
                        {{"obl", target}});
    writing.commit();
    return 0;
}

int store(Database& database, int rounds, quint32 seed)
{
    QRandomGenerator random(seed);
    Transaction reading(database, Transaction::Read);
    const TableFacts table = TableFacts::read(reading, "F121000");
    // Only error lines are printed, and the rounds go on after them. Every conflict is answered
    // with Replace, so a planted row does not stop a saving.
    SummarySaving saving{database, reading,
                         [](LineKind kind, const QString& text, const QString& detail, bool) {
                             if (kind == LineKind::Error)
                                 std::printf("refused: %s %s\n", qPrintable(text), qPrintable(detail));
                         },
                         [](const QString&, const QString&) { return exchange::ConflictAnswer::Replace; },
                         EditRights::everyNode()};
    for (int round = 0; round < rounds; ++round) {
        // The upper bound is excluded: bounded(3) gives 0 to 2, hence regions 1 to 3, and the next
        // draw gives 0 to 4, hence 91 to 95. Equal seeds repeat the same pairs.
        const int source = 1 + int(random.bounded(3));
        const int target = firstTarget + int(random.bounded(lastTarget - firstTarget + 1));
        saveSummary(saving, table, {2026, 0, {target}}, regionSums(reading, table, source));
        // Ends this round's reading, so that no read transaction stays open through the whole run;
        // the next round reads through the same object.
        reading.commit();
    }
    return 0;
}

int check(Database& database)
{
    Transaction reading(database, Transaction::Read);
    const TableFacts table = TableFacts::read(reading, "F121000");
    // Keyed by the complete list of rows, so one missing, extra or differing row finds nothing.
    // Should two regions have equal sums, the later number is the one reported.
    std::map<QStringList, int> wholes;
    for (const int region : {1, 2, 3})
        wholes[asTexts(regionSums(reading, table, region))] = region;
    int broken = 0;
    for (int target = firstTarget; target <= lastTarget; ++target) {
        QStringList rows;
        QString select = "select shstr, npodrazd, p1";
        // P1 is already in the list: with a kgraf of 3 this adds p2 and p3, and the values are
        // then at indexes 2 to 4.
        for (int column = 2; column <= table.kgraf; ++column)
            select += QString(", p%1").arg(column);
        // Sub-divisions are not filtered, so that a planted row is seen too. The order matters
        // because the lists are compared row by row.
        select += " from F121000 where ogod = 2026 and roz = 0 and obl = :obl and ngr = 0 and ter = 0 and nlpu = 0 "
                  "order by shstr, npodrazd";
        bool planted = false;
        for (const Statement& row : reading.query(select, {{"obl", target}})) {
            if (row[1].toInt() != 0) {
                planted = true;
                continue;
            }
            QStringList fields{QString::number(row[0].toFloat())};
            for (int column = 0; column < table.kgraf; ++column)
                fields << row[2 + column].toDecimal().toString();
            rows << fields.join(u'|');
        }
        const auto whole = wholes.find(rows);
        // Planted and summary rows together count as broken, since a replacement must remove the
        // one as it writes the other. A key with no rows at all is broken too, unless a source
        // region has an empty summary.
        if (planted && rows.isEmpty()) {
            std::printf("key %d: as planted\n", target);
        } else if (!planted && whole != wholes.end()) {
            std::printf("key %d: region %d\n", target, whole->second);
        } else {
            std::printf("key %d: BROKEN, %lld rows, planted row %s\n", target, qlonglong(rows.size()),
                        planted ? "kept" : "gone");
            ++broken;
        }
    }
    return broken == 0 ? 0 : 1;
}

} // namespace

// Exits 64 on a wrong call, and 1 on an exception as well as on a broken key; only the output
// tells these two apart.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: store_summaries DATABASE PASSWORD plant|store|check …\n");
        return 64;
    }
    try {
        Database database(arguments[1], {"SYSDBA", arguments[2], {}});
        const QString& command = arguments[3];
        if (command == "plant")
            return plant(database);
        // A missing ROUNDS or one that is no number becomes 0, so nothing is stored and the exit
        // code is still 0.
        if (command == "store")
            return store(database, arguments.value(4).toInt(), arguments.value(5).toUInt());
        if (command == "check")
            return check(database);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 64;
}
