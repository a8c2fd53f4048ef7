#include "directories/structure/data_table_utils.h"

#include "core/database/queries.h"
#include "support/database_fixture.h"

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

    const QString work = "TMP_TABLE_F201100";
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
    EXPECT_FALSE(TableExists(work));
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
        EXPECT_FALSE(TableExists(work));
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

TEST_F(DataTableUtils, RowsLeftInTheWorkTableAreNeverDropped)
{
    const QStringList before = stored("p1, p5");
    ASSERT_TRUE(TDataTableUtils::createDataTable("F201100", work, failure));
    sql("insert into " + work + " select * from F201100");
    sql("delete from F201100 where ogod = 2025");

    EXPECT_TRUE(faults().contains(work));
    EXPECT_FALSE(recreate());
    EXPECT_TRUE(failure.contains(work));

    ASSERT_TRUE(TDataTableUtils::dropDataTable("F201100", failure)) << failure.toStdString();
    describe("len = 4, kzpt = 4");
    EXPECT_FALSE(recreate());
    EXPECT_EQ(stored("p1, p5", work), before);

    describe("len = 9, kzpt = 2");
    EXPECT_TRUE(recreate()) << failure.toStdString();
    EXPECT_EQ(stored("p1, p5"), before);
    EXPECT_FALSE(TableExists(work));
}

} // namespace
