#include "directories/structure/data_table_utils.h"

#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_rows_writer.h"
#include "core/report/key_sql.h"
#include "core/report/table_facts.h"
#include "support/database_fixture.h"
#include "support/server_fixture.h"

#include <QCoreApplication>
#include <QProcess>

#include <future>
#include <thread>

namespace {

using directories::TDataTableUtils;

class DataTableUtils : public SampleFixture
{
protected:
    static void describe(const QString& change) { sql("update stables set " + change + " where tabl = 'F201100'"); }

    static QStringList stored(const QString& values, const QString& table = "F201100")
    {
        return sqlRows("select ogod, nlpu, npodrazd, shstr, " + values + " from " + table + " order by 1, 2, 3, 4");
    }

    static QString faults()
    {
        QString message;
        const bool consistent = TDataTableUtils::isDataTableConsistent("F201100", message);
        EXPECT_EQ(consistent, message.isEmpty());
        return message;
    }

    bool recreate() { return TDataTableUtils::recreateDataTable("F201100", failure); }

    QString failure;
};

TEST_F(DataTableUtils, RecreationKeepsTheRowsInTheNewShape)
{
    const QStringList widened = stored("cast(p1 as integer), cast(p5 as integer), 0");
    describe("kgraf = 6, kzpt = 0");
    EXPECT_EQ(faults(), "Структура таблиці в базі не відповідає опису в довіднику таблиць!\r\n"
                        "Формат графи таблиці в базі не відповідає опису в довіднику таблиць!");
    connectAs("OLENA");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
    EXPECT_EQ(sqlInt("select count(*) from rdb$indices where rdb$index_name = 'F201100_IDX'"), 1);

    connectAs("PETRO");
    EXPECT_EQ(stored("p1, p5, p6"), widened);
    const QStringList narrowed = stored("p1, p2");
    describe("kgraf = 2");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    EXPECT_EQ(stored("p1, p2"), narrowed);
    EXPECT_EQ(GetPFldCount("F201100"), 2);

    ASSERT_TRUE(TDataTableUtils::dropDataTable("F201100", failure)) << failure.toStdString();
    EXPECT_EQ(faults(), "");
    EXPECT_TRUE(recreate());
    EXPECT_TRUE(TableExists("F201100"));
}

TEST_F(DataTableUtils, WhatTheEngineChangesInPlaceKeepsTheTableAndItsRows)
{
    // Columns added and dropped at the end, a wider number with fewer decimals: no drop, no row set aside.
    const QString relation = "select rdb$relation_id from rdb$relations where rdb$relation_name = 'F201100'";
    const int id = sqlInt(relation);
    sql("insert into F201100 (ogod, shstr, p1, p2) values (1998, 1, 1.25, -1.25)");
    const QStringList keys = stored("0");
    const int rows = keys.size();
    int altered = 0;
    setRecreationStepHook([&](const char* step) {
        EXPECT_TRUE(std::string_view(step) == "added" || std::string_view(step) == "altered") << step;
        if (std::string_view(step) == "altered")
            ++altered;
    });
    describe("kgraf = 7, len = 12, kzpt = 1");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    setRecreationStepHook({});
    EXPECT_EQ(altered, 1);
    EXPECT_EQ(sqlInt(relation), id);
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(stored("0"), keys);
    EXPECT_EQ(sqlInt("select count(*) from F201100 where p6 = 0 and p7 = 0"), rows);
    EXPECT_EQ(sqlRows("select p1, p2 from F201100 where ogod = 1998"), QStringList("1.3|-1.3"));
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
    EXPECT_EQ(sqlInt("select count(*) from recreations"), 0);
    // The new columns are as a created table has them.
    sql("insert into F201100 (ogod, shstr, p1) values (1999, 1, 7)");
    EXPECT_EQ(sqlRows("select p6, p7 from F201100 where ogod = 1999"), QStringList("null|null"));

    describe("kgraf = 3, len = 12, kzpt = 1");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    EXPECT_EQ(sqlInt(relation), id);
    EXPECT_EQ(GetPFldCount("F201100"), 3);
    EXPECT_EQ(sqlInt("select count(*) from F201100"), rows + 1);

    // Fewer digits, or more decimals than the stored integer can always hold, take a new table.
    describe("kgraf = 3, len = 11, kzpt = 1");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    const int renewed = sqlInt(relation);
    EXPECT_NE(renewed, id);
    describe("kgraf = 3, len = 11, kzpt = 3");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    EXPECT_NE(sqlInt(relation), renewed);
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(sqlRows("select p1, p2 from F201100 where ogod = 1998"), QStringList("1.300|-1.300"));
    EXPECT_EQ(sqlInt("select count(*) from F201100"), rows + 1);
}

TEST_F(DataTableUtils, ATableThatIsNoDataTableIsNeitherOfferedNorRecreatedNorDropped)
{
    // Rows that an older import stored: a directory of the program, and a table of another kind.
    sql("create table F201199 (OGOD SMALLINT, P1 NUMERIC(9, 2))");
    sql("insert into F201199 values (2025, 1)");
    for (const QString table : {"SOBL", "F201199"})
        sql("insert into STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT) select SHIFR, :tabl, 'x', 1, 3, 9, 2 "
            "from STABLES where TABL = 'F201100'",
            {{"tabl", table}});
    for (const QString table : {"SOBL", "F201199"}) {
        SCOPED_TRACE(table.toStdString());
        const QStringList columns = sqlRows("select rdb$field_name from rdb$relation_fields where rdb$relation_name = "
                                            "'"
                                            + table + "' order by rdb$field_position");
        const QStringList rows = sqlRows("select * from " + table);
        ASSERT_FALSE(rows.isEmpty());
        QString message;
        EXPECT_TRUE(TDataTableUtils::isDataTableConsistent(table, message));
        EXPECT_EQ(message, "");
        EXPECT_FALSE(TDataTableUtils::recreateDataTable(table, failure));
        EXPECT_EQ(failure, "Таблиця " + table + " не є таблицею даних звітів");
        EXPECT_FALSE(TDataTableUtils::dropDataTable(table, failure));
        EXPECT_EQ(sqlRows("select rdb$field_name from rdb$relation_fields where rdb$relation_name = '" + table
                          + "' order by rdb$field_position"),
                  columns);
        EXPECT_EQ(sqlRows("select * from " + table), rows);
    }
}

TEST_F(DataTableUtils, AFailedRecreationLeavesTheOldRows)
{
    const QStringList before = stored("p1, p5");
    const auto expectRefusal = [&] {
        failure.clear();
        EXPECT_FALSE(recreate());
        EXPECT_FALSE(failure.isEmpty());
        EXPECT_EQ(stored("p1, p5"), before);
        EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
    };

    describe("len = 4, kzpt = 4");
    expectRefusal();
    describe("len = 9, kzpt = 2, kgraf = 0");
    expectRefusal();

    // A smaller precision, which the engine does not make in place: the table is dropped, and it is in use. The user
    // is told in the program's words which table is held and by whom, as the engine tells an administrator.
    const QString held = "Таблицю F201100 тримають відкритою на іншому робочому місці (SYSDBA), тому змінити її зараз "
                         "не можна. Попросіть там зберегти зміни в таблиці й закрити її, тоді повторіть.";
    describe("kgraf = 6, len = 8");
    Database otherWorkstation(databaseFile(), GetDatabase().credentials());
    {
        Transaction reading(otherWorkstation, Transaction::Read);
        Statement inUse = reading.query("select * from F201100");
        inUse.next();
        expectRefusal();
        EXPECT_EQ(failure, held);
    }
    // A figure typed there and not saved yet holds the table against the rows being set aside.
    Transaction typing(otherWorkstation);
    typing.execute("update F201100 set p1 = p1 where nlpu = 10101");
    expectRefusal();
    EXPECT_EQ(failure, held);
    typing.rollback();
    ASSERT_TRUE(recreate()) << failure.toStdString();
}

TEST_F(DataTableUtils, ARowThatAnotherWorkstationCommitsMeanwhileIsKept)
{
    // In place, and by a new table.
    for (const auto& [change, added] : {std::pair("kgraf = 6", "p6"), std::pair("kgraf = 7, len = 8", "p7")}) {
        SCOPED_TRACE(change);
        describe(change);
        sql("delete from F201100 where ogod = 1999");
        std::promise<void> written;
        std::jthread otherWorkstation([&, file = databaseFile(), credentials = GetDatabase().credentials()] {
            Database database(file, credentials);
            Transaction writing(database);
            writing.execute("insert into F201100 (ogod, shstr, p1) values (1999, 1, 7)");
            written.set_value();
            // Nothing shows that the re-creation has begun to wait. The row must be kept whenever the commit comes.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            writing.commit();
        });
        written.get_future().wait();
        const bool recreated = recreate();
        otherWorkstation.join();

        EXPECT_TRUE(recreated || recreate()) << failure.toStdString();
        EXPECT_EQ(sqlInt(QString("select count(*) from F201100 where ogod = 1999 and p1 = 7 and %1 = 0").arg(added)),
                  1);
    }
}

TEST_F(DataTableUtils, ARowWrittenIntoTheEmptiedTableIsKept)
{
    // A workstation that had the table open before the re-creation writes into it after its rows were set aside.
    describe("kgraf = 6, len = 8");
    Database otherWorkstation(databaseFile(), GetDatabase().credentials());
    setRecreationStepHook([&](const char* step) {
        if (std::string_view(step) != "set aside")
            return;
        Transaction writing(otherWorkstation);
        writing.execute("insert into F201100 (ogod, shstr, p1) values (1999, 1, 7)");
        writing.commit();
    });
    const int before = sqlInt("select count(*) from F201100");
    const bool recreated = recreate();
    setRecreationStepHook({});

    ASSERT_TRUE(recreated) << failure.toStdString();
    EXPECT_EQ(sqlInt("select count(*) from F201100"), before + 1);
    EXPECT_EQ(sqlInt("select count(*) from F201100 where ogod = 1999 and p1 = 7 and p6 = 0"), 1);
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
}

TEST_F(DataTableUtils, AFigureSavedDuringTheRecreationLeavesOneRowUnderItsKey)
{
    // A workstation that had the table open saves a figure of a stored row while the re-creation runs. Our own writers
    // are refused; another program's update finds no row and so inserts the whole row anew, and that later row stands
    // in place of the set-aside one.
    const QStringList keys =
        sqlRows("select first 4 ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, cast(p1 as integer) "
                "from F201100 "
                "order by 1, 2, 3, 4, 5, 6, 7, 8");
    ASSERT_EQ(keys.size(), 4);
    Database otherWorkstation(databaseFile(), GetDatabase().credentials());
    int kgraf = 5;
    for (int i = 0; i < 4; ++i) {
        const std::string_view when = i % 2 == 0 ? "set aside" : "created";
        const bool ownWriter = i >= 2;
        SCOPED_TRACE(std::string(when) + (ownWriter ? ", own writer" : ", another program"));
        const QStringList parts = keys[i].split(u'|');
        const ReportKey key{parts[0].toInt(), parts[1].toInt(),         parts[2].toInt(), parts[3].toInt(),
                            parts[4].toInt(), int(parts[5].toDouble()), parts[6].toInt()};
        Parameters row = keyParameters(key);
        row.insert("shstr", parts[7].toDouble());
        const QString where = " where " + keyCondition() + " and shstr = :shstr";
        ASSERT_EQ(sqlInt("select count(*) from F201100" + where, row), 1) << keys[i].toStdString();
        describe(QString("kgraf = %1, len = %2").arg(++kgraf).arg(8 - i));
        bool refused = false;
        setRecreationStepHook([&](const char* step) {
            if (step != when)
                return;
            if (ownWriter) {
                // The test for a re-creation rides on the last block of rows, or follows the rows sent one by one.
                KeyRowsWriter writer(otherWorkstation, TableCode("F201100"),
                                     i == 2 ? KeyRowsWriter::Sending::InBlocks : KeyRowsWriter::Sending::RowByRow);
                EXPECT_THROW(writer.replace(key, {{RowCode(parts[7].toDouble()), {77}}, {RowCode(999), {77}}}),
                             TableBeingRecreated);
                refused = true;
                return;
            }
            Transaction writing(otherWorkstation);
            if (writing.execute("update F201100 set p1 = 77" + where, row) == 0)
                writing.execute(QString(insertRowSql(TableCode("F201100"), {"P1"})).replace(":P1", "77"), row);
            writing.commit();
        });
        const bool recreated = recreate();
        setRecreationStepHook({});
        ASSERT_TRUE(recreated) << failure.toStdString();
        EXPECT_EQ(refused, ownWriter);
        EXPECT_EQ(sqlRows("select cast(p1 as integer) from F201100" + where, row),
                  QStringList(ownWriter ? parts[8] : "77"));
    }
}

TEST_F(DataTableUtils, RowsSetAsideUnderOneRowIdAllGoBack)
{
    // Settles of an earlier version could set late rows aside under one ROW_ID, each in a commit of its own; of two
    // under one key, the later stands.
    sql("insert into recreations (tabl, step) values ('F201100', 2)");
    int round = 0;
    for (const int year : {1997, 1998, 1998}) {
        Transaction settling(GetDatabase());
        settling.execute(QString("insert into set_aside_rows (tabl, row_id, col, ogod, shstr) "
                                 "values ('F201100', x'FF80000000000001', 0, %1, 1)")
                             .arg(year));
        settling.execute(QString("insert into set_aside_rows (tabl, row_id, col, val, scale) "
                                 "values ('F201100', x'FF80000000000001', 1, '%1', 0)")
                             .arg(year - 1990 + round++));
        settling.commit();
    }
    EXPECT_TRUE(settleRecreation(GetDatabase(), TableCode("F201100")));
    EXPECT_EQ(sqlRows("select ogod, cast(p1 as integer) from F201100 where ogod in (1997, 1998) order by 1"),
              QStringList({"1997|7", "1998|10"}));
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
}

TEST_F(DataTableUtils, EveryValueOfAWideTableComesBackRoundedToTheNewScale)
{
    // More columns than one set-aside row holds, values at the ends of the range, a missing one, and halves to round.
    describe("kgraf = 230, len = 18, kzpt = 6");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    sql("update F201100 set p1 = -999999999999.999999, p100 = 1.235, p101 = -1.225, p201 = null, "
        "p230 = 999999999999.999999 where ogod = (select min(ogod) from F201100)");
    sql("update F201100 set p2 = 0.000001, p150 = 12, p230 = -0.5");
    const QStringList wide = stored("p1, p2, p100, p101, p150, p201, p230");
    describe("kgraf = 231, len = 17");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    EXPECT_EQ(stored("p1, p2, p100, p101, p150, p201, p230"), wide);
    EXPECT_EQ(sqlInt("select count(*) from F201100 where p231 <> 0 or p231 is null"), 0);

    describe("kgraf = 101, len = 16, kzpt = 2");
    ASSERT_TRUE(recreate()) << failure.toStdString();
    EXPECT_EQ(sqlRows("select distinct p100, p101 from F201100 where p100 <> 0 or p101 <> 0"),
              QStringList("1.24|-1.23"));
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
}

TEST_F(DataTableUtils, RowsSetAsideByAnOlderVersionGoBackBesideLateOnes)
{
    // An older version kept each value in a row of its own and was stopped once the rows were set aside; a row was
    // then written into the emptied table, which the settle sets aside in the present form.
    describe("kgraf = 6");
    const QStringList before = stored("p1, p5");
    const int columns = GetPFldCount("F201100");
    const int scale = sqlInt("select kzpt from stables where tabl = 'F201100'");
    {
        Transaction settingAside(GetDatabase());
        settingAside.execute("insert into set_aside_rows (tabl, row_id, col, " + QString(keyColumns)
                             + ", shstr) select 'F201100', rdb$db_key, 0, " + keyColumns + ", shstr from F201100");
        for (int column = 1; column <= columns; ++column)
            settingAside.execute(QString("insert into set_aside_rows (tabl, row_id, col, val, scale) "
                                         "select 'F201100', rdb$db_key, %1, cast(p%1 as varchar(40)), %2 from F201100")
                                     .arg(column)
                                     .arg(scale));
        settingAside.execute("delete from F201100");
        settingAside.execute("insert into recreations (tabl, step) values ('F201100', 1)");
        settingAside.commit();
    }
    sql("insert into F201100 (ogod, shstr, p1, p5) values (1999, 1, 7, 8)");

    EXPECT_TRUE(settleRecreation(GetDatabase(), TableCode("F201100")));
    EXPECT_EQ(stored("p1, p5"), QStringList("1999|null|0|1|7.00|8.00") + before);
    EXPECT_EQ(GetPFldCount("F201100"), 6);
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
}

TEST_F(DataTableUtils, AFailedCommitOfTheDropLeavesTheRowsWaiting)
{
    // The commit may have freed pages of the table before it failed, so the table is not read again.
    describe("kgraf = 6, len = 8");
    const QStringList before = stored("p1, p5");
    setRecreationStepHook([](const char* step) {
        if (std::string_view(step) == "drop commit")
            throw DatabaseError("connection lost");
    });
    EXPECT_FALSE(recreate());
    setRecreationStepHook({});
    EXPECT_TRUE(failure.contains("Рядки таблиці F201100 збережено в базі даних окремо")) << failure.toStdString();
    EXPECT_GT(sqlInt("select count(*) from set_aside_rows"), 0);
    EXPECT_TRUE(hasUnsettledRecreation(GetDatabase(), TableCode("F201100")));

    EXPECT_TRUE(settleRecreation(GetDatabase(), TableCode("F201100")));
    EXPECT_EQ(stored("p1, p5"), before);
    EXPECT_EQ(GetPFldCount("F201100"), 6);
}

/// Re-creations in processes of their own on a private server, which may be stopped at a committed step.
class RecreationProcesses : public ServerFixture
{
protected:
    static QStringList stored()
    {
        return sqlRows("select ogod, nlpu, npodrazd, shstr, p1, p5 from F201100 order by 1, 2, 3, 4");
    }

    /// The main connection holds what it has read, so it lets go while the other processes work.
    std::unique_ptr<QProcess> start(const QStringList& arguments, const QString& stopAt = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!stopAt.isEmpty())
            environment.insert("ZENTRAV_STOP_AT", stopAt);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationDirPath() + "/recreate_table",
                       QStringList{settings().DBPath, settings().AdminPassword} + arguments);
        return process;
    }

    static int finish(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(120'000));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

TEST_F(RecreationProcesses, AnInterruptedRecreationIsFinishedBeforeTheTableIsRead)
{
    const QStringList before = stored();
    int kgraf = 5;
    // Each time a smaller precision, which the engine does not make in place, but for an addition in place.
    sql("update stables set len = 18 where tabl = 'F201100'");
    recreateDataTable(GetDatabase(), TableCode("F201100"));
    int len = 18;
    for (const QString step : {"set aside", "index dropped", "dropping", "table dropped", "created", "added"}) {
        SCOPED_TRACE(step.toStdString());
        kgraf = kgraf == 5 ? 7 : 5;
        if (step == "added")
            kgraf = 9;
        else
            --len;
        sql("update stables set kgraf = :kgraf, len = :len where tabl = 'F201100'", {{"kgraf", kgraf}, {"len", len}});
        disconnectDatabase();
        auto recreating = start({"recreate", "F201100", "1"}, step);
        EXPECT_EQ(finish(*recreating), 3);
        connectDatabase(settings().DBPath, administratorCredentials());

        QString message;
        EXPECT_FALSE(TDataTableUtils::isDataTableConsistent("F201100", message));
        EXPECT_TRUE(message.contains("Перестворення таблиці F201100 не завершено")) << message.toStdString();
        // The main connection has not read the table yet.
        if (step == "added") {
            EXPECT_EQ(sqlInt("select count(*) from rdb$relation_fields where rdb$relation_name = 'F201100' and "
                             "rdb$null_flag = 1"),
                      2);
        }

        const TableFacts facts = TableFacts::read(GetReadTransaction(), "F201100");
        EXPECT_EQ(facts.valueColumns.size(), kgraf);
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(TDataTableUtils::isDataTableConsistent("F201100", message)) << message.toStdString();
        EXPECT_EQ(sqlInt("select count(*) from rdb$indices where rdb$index_name = 'F201100_IDX'"), 1);
        EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
        if (step == "added") {
            EXPECT_EQ(sqlInt("select count(*) from rdb$relation_fields where rdb$relation_name = 'F201100' and "
                             "(rdb$null_flag = 1 or rdb$default_source is not null)"),
                      0);
        }
    }
    EXPECT_EQ(sqlInt("select count(*) from F201100 where p8 = 0 and p9 = 0"), before.size());
}

TEST_F(RecreationProcesses, ARowWrittenAfterTheRowsWereSetAsideSurvivesTheSettling)
{
    sql("update stables set kgraf = 7, len = 8 where tabl = 'F201100'");
    disconnectDatabase();
    auto recreating = start({"recreate", "F201100", "1"}, "set aside");
    EXPECT_EQ(finish(*recreating), 3);
    connectDatabase(settings().DBPath, administratorCredentials());
    // A workstation that had the table open before the re-creation saves a figure into the emptied table.
    sql("insert into F201100 (ogod, shstr, p1) values (1999, 1, 7)");

    TableFacts::read(GetReadTransaction(), "F201100");
    EXPECT_EQ(sqlInt("select count(*) from F201100 where ogod = 1999 and p1 = 7"), 1);
}

TEST_F(RecreationProcesses, LateRowsOfTwoSettlesAreSetAsideUnderTwoMarkers)
{
    // A late row may take the record slot of one set aside by an earlier settle, so a marker is never used twice.
    sql("update stables set kgraf = 7, len = 8 where tabl = 'F201100'");
    disconnectDatabase();
    EXPECT_EQ(finish(*start({"recreate", "F201100", "1"}, "set aside")), 3);
    for (const int year : {1998, 1999}) {
        connectDatabase(settings().DBPath, administratorCredentials());
        sql(QString("insert into F201100 (ogod, shstr, p1) values (%1, 1, 7)").arg(year));
        disconnectDatabase();
        EXPECT_EQ(finish(*start({"settle"}, "late rows set aside")), 3);
    }
    connectDatabase(settings().DBPath, administratorCredentials());
    EXPECT_EQ(sqlRows("select distinct ascii_val(substring(row_id from 2 for 1)) from set_aside_rows "
                      "where row_id >= x'FF80000000000000' order by 1"),
              QStringList({"128", "129"}));

    TableFacts::read(GetReadTransaction(), "F201100");
    EXPECT_EQ(sqlInt("select count(*) from F201100 where ogod in (1998, 1999) and p1 = 7"), 2);
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
}

TEST_F(RecreationProcesses, TwoWorkstationsRecreatingOneTableKeepEveryRow)
{
    const QStringList before = stored();
    disconnectDatabase();
    auto first = start({"recreate", "F201100", "3", "1"});
    auto second = start({"recreate", "F201100", "3", "2"});
    EXPECT_EQ(finish(*first), 0);
    EXPECT_EQ(finish(*second), 0);
    connectDatabase(settings().DBPath, administratorCredentials());

    EXPECT_EQ(stored(), before);
    QString message;
    EXPECT_TRUE(TDataTableUtils::isDataTableConsistent("F201100", message)) << message.toStdString();
    EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
}

} // namespace
