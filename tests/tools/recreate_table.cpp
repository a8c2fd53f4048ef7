// Re-creates a data table again and again, settles interrupted re-creations or checks a database, for the tests of
// re-creation and for trying it by hand with kills and several processes.
//
//   recreate_table DATABASE PASSWORD recreate TABLE ROUNDS [SEED]   with a seed, describes 5, 6 or 7 columns of a
//                                                                  precision of 8 or 9 at random before each round,
//                                                                  after up to 80 ms
//   recreate_table DATABASE PASSWORD narrow TABLE                  one re-creation that takes a new table
//   recreate_table DATABASE PASSWORD settle                        finishes what was interrupted, as a start does;
//                                                                  exits 4 and names the tables that only a backup
//                                                                  without their rows and a restore can rebuild
//   recreate_table DATABASE PASSWORD check TABLE                   prints the table's rows, after reading every table
//   recreate_table DATABASE PASSWORD validate                      a full validation of a database on a plain file
//
// With ZENTRAV_STOP_AT naming a step, the process ends itself without a word once that step is committed; with
// ZENTRAV_KILL_AT naming a step and ZENTRAV_KILL_DELAY_MS a number, it kills itself that many milliseconds after the
// step, whatever it is doing then; with ZENTRAV_SHOW_STEPS set, it names each step on the standard error once
// committed.

#include "core/report/data_table_recreation.h"
#include "platform/firebird/database_path.h"
#include "platform/firebird/service.h"
#include "platform/firebird/transaction.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

/// Without a seed the description is left as it is.
int recreate(Database& database, const TableCode& table, int rounds, std::optional<quint32> seed)
{
    // With ZENTRAV_HOLD_SNAPSHOT set, a second attachment keeps a snapshot open throughout, as an idle workstation may:
    // the engine then collects no deleted row, and the commit of a drop frees every page of the table.
    std::optional<Database> holder;
    std::optional<Transaction> snapshot;
    if (qEnvironmentVariableIsSet("ZENTRAV_HOLD_SNAPSHOT")) {
        holder.emplace(database.name(), database.credentials());
        snapshot.emplace(*holder, Transaction::Snapshot);
        snapshot->value("select count(*) from rdb$database");
    }
    QRandomGenerator random(seed.value_or(0));
    for (int round = 0; round < rounds; ++round) {
        if (seed) {
            QThread::msleep(random.bounded(80));
            // The other process's re-creation holds the row of STABLES meanwhile, and what it commits there makes
            // this update conflict: try again.
            for (int attempt = 0;; ++attempt) {
                try {
                    Transaction describing(database);
                    describing.execute("SET TRANSACTION WAIT LOCK TIMEOUT 60 READ COMMITTED RECORD_VERSION");
                    // A precision of 8 after 9 takes a new table; the rest is changed in place.
                    describing.execute("update stables set kgraf = :kgraf, len = :len where tabl = :tabl",
                                       {{"kgraf", 5 + int(random.bounded(3))},
                                        {"len", 8 + int(random.bounded(2))},
                                        {"tabl", table.text()}});
                    describing.commit();
                    break;
                } catch (const DatabaseError& error) {
                    if (attempt == 20 || !error.has(DatabaseError::Deadlock))
                        throw;
                }
            }
        }
        try {
            recreateDataTable(database, table);
        } catch (const DatabaseError& error) {
            std::printf("refused: %s\n", error.what());
        }
    }
    return 0;
}

/// One re-creation that takes a new table: a precision one less than the table has, down to 5, after which the table is
/// first widened to 18 in place.
int narrow(Database& database, const TableCode& table)
{
    const auto describe = [&](int len) {
        Transaction describing(database);
        describing.execute("update stables set len = :len where tabl = :tabl", {{"len", len}, {"tabl", table.text()}});
        describing.commit();
    };
    int len = 0;
    {
        Transaction reading(database, Transaction::Read);
        len = reading.value("select len from stables where tabl = :tabl", {{"tabl", table.text()}}).toInt();
    }
    if (len <= 5) {
        describe(len = 18);
        recreateDataTable(database, table);
    }
    describe(len - 1);
    recreateDataTable(database, table);
    return 0;
}

int check(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    for (const QString& relation : reading.texts("select trim(rdb$relation_name) from rdb$relations "
                                                 "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"))
        reading.value(QString("select count(*) from \"%1\"").arg(relation));
    for (const Statement& row :
         reading.query(QString("select ogod, nlpu, npodrazd, shstr, p1, p2, p3, p4, p5 from %1 order by 1, 2, 3, 4")
                           .arg(table.text()))) {
        QStringList fields;
        for (int field = 0; field < 9; ++field)
            fields << row[field].toString();
        std::printf("%s\n", fields.join(u'|').toUtf8().constData());
    }
    std::printf("unsettled: %s\n", qPrintable(unsettledRecreations(database).join(u',')));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: recreate_table DATABASE PASSWORD recreate|settle|check|validate …\n");
        return 64;
    }
    const Credentials credentials{"SYSDBA", arguments[2], {}};
    // With ZENTRAV_SHOW_STEPS, each committed step goes to the standard error, so that a trial by hand sees where a
    // kill struck.
    setRecreationStepHook([stop = qgetenv("ZENTRAV_STOP_AT"), show = qEnvironmentVariableIsSet("ZENTRAV_SHOW_STEPS"),
                           killAt = qgetenv("ZENTRAV_KILL_AT"),
                           delay = qEnvironmentVariableIntValue("ZENTRAV_KILL_DELAY_MS")](const char* step) {
        if (show) {
            std::fprintf(stderr, "step: %s\n", step);
            std::fflush(stderr);
        }
        if (stop == step)
            _exit(3);
        if (killAt == step)
            std::thread([delay] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                ::kill(::getpid(), SIGKILL);
            }).detach();
    });
    try {
        const QString& command = arguments[3];
        if (command == "validate") {
            Service(DatabasePath::parse(arguments[1]), credentials)
                .validate(DatabasePath::parse(arguments[1]).file, Service::Validation::Check,
                          [](const QString& line) { std::printf("%s\n", line.toUtf8().constData()); });
            return 0;
        }
        Database database(arguments[1], credentials);
        if (command == "recreate")
            return recreate(database, TableCode(arguments.value(4)), arguments.value(5).toInt(),
                            arguments.size() > 6 ? std::optional(arguments[6].toUInt()) : std::nullopt);
        if (command == "narrow")
            return narrow(database, TableCode(arguments.value(4)));
        if (command == "settle") {
            for (const QString& table : unsettledRecreations(database)) {
                try {
                    settleRecreation(database, TableCode(table));
                } catch (const DamagedRecreatedTable& error) {
                    // The start offers a correction, which backs the database up without the table's rows.
                    std::printf("damaged: %s\n", qPrintable(tablesBeingDropped(database).join(u',')));
                    std::fprintf(stderr, "%s\n", error.what());
                    return 4;
                }
            }
            return 0;
        }
        if (command == "check")
            return check(database, TableCode(arguments.value(4)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 64;
}
