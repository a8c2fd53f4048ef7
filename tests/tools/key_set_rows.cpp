// Copies, recodes and deletes the rows of key sets again and again, or checks what that left, for the tests of those
// runs and for trying them by hand with kills and several processes. The key sets are facility 10101 in the years
// 2031 to 2036; each either holds the rows that the facility has in 2026 or is empty.
//
//   key_set_rows DATABASE PASSWORD prepare           fills the first three key sets of F121000 and F201100
//   key_set_rows DATABASE PASSWORD run ROUNDS SEED   recodes in F121000, which keeps three full key sets, and copies
//                                                    and deletes in F201100, each after up to 20 ms
//   key_set_rows DATABASE PASSWORD check             per table: "F121000 full=3 broken=0 others=…"
//   key_set_rows DATABASE PASSWORD validate          a full validation of a database on a plain file

#include "maintenance/key_set_rows.h"
#include "core/report/key_sql.h"
#include "platform/firebird/database_path.h"
#include "platform/firebird/service.h"
#include "platform/firebird/transaction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace {

using namespace maintenance;

constexpr int firstYear = 2031;
constexpr int keySets = 6;
const QStringList tables{"F121000", "F201100"};

TTablInfo keySet(int year)
{
    return {QString::number(year), "0", "1", "1", "1", "10101", "0"};
}

QString rowsOf(Transaction& reading, const QString& table, const QString& condition)
{
    QStringList rows;
    for (const Statement& row :
         reading.query(QString("select ogod, shstr, p1, p2, p3, p4, p5 from %1 where %2 order by 1, 2, 3")
                           .arg(table, condition))) {
        QStringList fields;
        for (int field = 1; field < row.columnCount(); ++field)
            fields << row[field].toString();
        rows << fields.join(u'|');
    }
    return rows.join(u'\n');
}

RunResult runOnce(Database& database, KeySetJob job, const QString& table, int from, int to, ReplaceAnswer answer)
{
    ProtocolModel protocol(KeySetRows::captions());
    ReplaceQuestion question([answer](const QString&) { return answer; });
    RunControl control;
    const RunResult result = KeySetRows(database, protocol, EditRights::everyNode())
                                 .run(job, {table}, keySet(from), keySet(to), question, control);
    for (const ProtocolLine& line : protocol.lines()) {
        if (line.kind == LineKind::Error)
            std::printf("refused: %s\n", qPrintable(line.cells.value(9)));
    }
    return result;
}

int prepare(Database& database)
{
    for (const QString& table : tables) {
        for (int year = firstYear; year < firstYear + 3; ++year)
            runOnce(database, KeySetJob::Copy, table, 2026, year, ReplaceAnswer::Yes);
    }
    return 0;
}

int run(Database& database, int rounds, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int round = 0; round < rounds; ++round) {
        QThread::msleep(random.bounded(20));
        const int from = firstYear + int(random.bounded(keySets));
        const int to = firstYear + int(random.bounded(keySets));
        if (from == to)
            continue;
        // A recode that would merge is skipped, so F121000 keeps as many full key sets as it had.
        runOnce(database, KeySetJob::Recode, "F121000", from, to, ReplaceAnswer::Skip);
        switch (random.bounded(4)) {
        case 0:
            runOnce(database, KeySetJob::Delete, "F201100", from, to, ReplaceAnswer::Yes);
            break;
        case 1:
            runOnce(database, KeySetJob::Copy, "F201100", 2026, to, ReplaceAnswer::Yes);
            break;
        default:
            runOnce(database, KeySetJob::Copy, "F201100", from, to, ReplaceAnswer::Yes);
        }
    }
    return 0;
}

int check(Database& database)
{
    Transaction reading(database, Transaction::Read);
    for (const QString& table : tables) {
        const QString whole = rowsOf(reading, table, "ogod = 2026 and roz = 0 and nlpu = 10101 and npodrazd = 0");
        int full = 0;
        int broken = 0;
        for (int year = firstYear; year < firstYear + keySets; ++year) {
            const QString rows = rowsOf(reading, table,
                                        QString("ogod = %1 and roz = 0 and obl = 1 and ngr = 1 and ter = 1 and "
                                                "nlpu = 10101 and npodrazd = 0")
                                            .arg(year));
            if (rows == whole)
                ++full;
            else if (!rows.isEmpty())
                ++broken;
        }
        const QString others = rowsOf(reading, table, QString("ogod < %1").arg(firstYear));
        std::printf("%s full=%d broken=%d others=%s\n", qPrintable(table), full, broken,
                    QCryptographicHash::hash(others.toUtf8(), QCryptographicHash::Md5).toHex().constData());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: key_set_rows DATABASE PASSWORD prepare|run|check|validate …\n");
        return 64;
    }
    const Credentials credentials{"SYSDBA", arguments[2], {}};
    try {
        const QString& command = arguments[3];
        if (command == "validate") {
            Service(DatabasePath::parse(arguments[1]), credentials)
                .validate(DatabasePath::parse(arguments[1]).file, Service::Validation::Check,
                          [](const QString& line) { std::printf("%s\n", line.toUtf8().constData()); });
            return 0;
        }
        Database database(arguments[1], credentials);
        if (command == "prepare")
            return prepare(database);
        if (command == "run")
            return run(database, arguments.value(4).toInt(), arguments.value(5).toUInt());
        if (command == "check")
            return check(database);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 64;
}
