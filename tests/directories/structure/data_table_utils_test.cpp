#include "directories/structure/data_table_utils.h"

#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/report/data_table_recreation.h"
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

    describe("kgraf = 6");
    Database otherWorkstation(databaseFile(), GetDatabase().credentials());
    Transaction reading(otherWorkstation, Transaction::Read);
    Statement inUse = reading.query("select * from F201100");
    inUse.next();
    expectRefusal();
}

TEST_F(DataTableUtils, ARowThatAnotherWorkstationCommitsMeanwhileIsKept)
{
    describe("kgraf = 6");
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
    EXPECT_EQ(sqlInt("select count(*) from F201100 where ogod = 1999 and p1 = 7 and p6 = 0"), 1);
}

TEST_F(DataTableUtils, ARowWrittenIntoTheEmptiedTableIsKept)
{
    // A workstation that had the table open before the re-creation writes into it after its rows were set aside.
    describe("kgraf = 6");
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
    for (const QString step : {"set aside", "index dropped", "table dropped", "created"}) {
        SCOPED_TRACE(step.toStdString());
        kgraf = kgraf == 5 ? 7 : 5;
        sql("update stables set kgraf = :kgraf where tabl = 'F201100'", {{"kgraf", kgraf}});
        disconnectDatabase();
        auto recreating = start({"recreate", "F201100", "1"}, step);
        EXPECT_EQ(finish(*recreating), 3);
        connectDatabase(settings().DBPath, administratorCredentials());

        QString message;
        EXPECT_FALSE(TDataTableUtils::isDataTableConsistent("F201100", message));
        EXPECT_TRUE(message.contains("Перестворення таблиці F201100 не завершено")) << message.toStdString();

        const TableFacts facts = TableFacts::read(GetReadTransaction(), "F201100");
        EXPECT_EQ(facts.valueColumns.size(), kgraf);
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(TDataTableUtils::isDataTableConsistent("F201100", message)) << message.toStdString();
        EXPECT_EQ(sqlInt("select count(*) from rdb$indices where rdb$index_name = 'F201100_IDX'"), 1);
        EXPECT_EQ(sqlInt("select count(*) from set_aside_rows"), 0);
    }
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
