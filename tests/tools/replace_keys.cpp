// Replaces the rows of keys of a data table again and again, or checks that every key is whole, for trying the
// replacement of keys by hand with kills and several processes.
//
//   replace_keys DATABASE PASSWORD write TABLE ROUNDS SEED [rows]
//       each round gives one of 30 keys from 1 to 400 rows, all of whose P1 is the round's mark and P2 their number;
//       they go many to a statement, or with "rows" row by row
//   replace_keys DATABASE PASSWORD check TABLE               prints each key with its rows and mark, and fails on a
//                                                           key that is not whole

#include "core/report/key_rows_writer.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int keyCount = 30;

ReportKey keyOf(int number)
{
    return {2025, 0, 1, 1, 1, 100 + number, 0};
}

int write(Database& database, const TableCode& table, int rounds, quint32 seed, KeyRowsWriter::Sending sending)
{
    QRandomGenerator random(seed);
    KeyRowsWriter writer(database, table, sending);
    for (int round = 1; round <= rounds; ++round) {
        const int rowCount = 1 + int(random.bounded(400));
        const double mark = seed * 10'000.0 + round;
        DataRows rows;
        for (int row = 1; row <= rowCount; ++row)
            rows.push_back({RowCode(row), {mark, double(rowCount)}});
        try {
            writer.replace(keyOf(int(random.bounded(keyCount))), rows);
        } catch (const DatabaseError& error) {
            // Two writers of one key: the later waits for the other's commit or is refused.
            std::printf("refused: %s\n", error.what());
        }
    }
    return 0;
}

int check(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    int broken = 0;
    for (const Statement& key : reading.query(
             QString("select nlpu, count(*), count(distinct shstr), min(p1), max(p1), min(p2), max(p2), max(shstr) "
                     "from %1 where nlpu between 100 and 129 group by nlpu order by nlpu")
                 .arg(table.text()))) {
        const int rows = key[1].toInt();
        const bool whole = key[2].toInt() == rows && key[3].toString() == key[4].toString() && key[5].toInt() == rows
                           && key[6].toInt() == rows && key[7].toInt() == rows;
        broken += !whole;
        std::printf("%s %d %s%s\n", qPrintable(key[0].toString()), rows, qPrintable(key[3].toString()),
                    whole ? "" : " broken");
    }
    return broken == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: replace_keys DATABASE PASSWORD write|check TABLE …\n");
        return 64;
    }
    try {
        Database database(arguments[1], {"SYSDBA", arguments[2], {}});
        const TableCode table(arguments[4]);
        if (arguments[3] == "write")
            return write(database, table, arguments.value(5).toInt(), arguments.value(6).toUInt(),
                         arguments.value(7) == "rows" ? KeyRowsWriter::Sending::RowByRow
                                                      : KeyRowsWriter::Sending::InBlocks);
        if (arguments[3] == "check")
            return check(database, table);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 64;
}
