#include "platform/firebird/transaction.h"

#include <QTemporaryDir>
#include <array>
#include <bit>
#include <gtest/gtest.h>

namespace {

class StatementTest : public testing::Test
{
protected:
    StatementTest()
    {
        database.create(folder.filePath("база даних.gdb"), {"SYSDBA"});
        writing.execute("create table t (id integer not null unique, code float, amount numeric(15,2), "
                        "name varchar(10), letter char(3), note blob sub_type text, stamp timestamp)");
        writing.commit();
    }

    void insertIds(int count)
    {
        Statement insert(writing, "insert into t (id) values (?)");
        for (int id = 1; id <= count; ++id)
            insert.bind(0, id).execute();
    }

    int count() { return reading.value("select count(*) from t").toInt(); }

    QTemporaryDir folder;
    Database database;
    Transaction writing{database};
    Transaction reading{database, Transaction::Read};
};

TEST_F(StatementTest, ValuesComeBackAsTheyWereStored)
{
    const QVariant amount = QVariant::fromValue(Decimal(-999999999999999, 2));
    const QDateTime stamp(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    const QList<QVariantList> rows = {
        {1, 5.3f, amount, "Львівщина ", "ї", QString("рядок\r\n").repeated(9000), stamp},
        {2, {}, {}, {}, {}, {}, {}},
        {3, 0.f, QVariant::fromValue(Decimal(5, 2)), "", "abc", "", stamp},
    };
    Statement insert(writing, "insert into t values (?, ?, ?, ?, ?, ?, ?)");
    for (const QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i)
            insert.bind(i, row[i]);
        EXPECT_EQ(insert.execute().rowsAffected(), 1);
    }

    QList<QVariantList> stored;
    for (const Statement& row : writing.query("select * from t order by id"))
        stored << row.values();
    EXPECT_TRUE(stored == rows);

    Statement select = writing.query("select code, amount as total, name from t where code = :code", {{"code", 5.3}});
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select["Code"].toString(), "5.3");
    EXPECT_EQ(select["total"].value().toString(), "-9999999999999.99");
    EXPECT_EQ(select.columns()[1].scale, 2);
    EXPECT_EQ(select.columns()[2].length, 10);
}

TEST_F(StatementTest, ARunOfFiguresReadsAsEachOfItsFields)
{
    const QString figures = "cast(-7 as smallint), cast(123456 as integer), cast(-9007199254740993 as bigint), "
                            "cast(-12345.67 as numeric(9,2)), cast(0.1234 as numeric(18,4)), "
                            "cast(-0.000000000000000001 as numeric(18,18)), cast(5.3 as float), "
                            "cast(0.1 as double precision), cast('2,5' as varchar(5)), true";
    const QString nulls = QStringList(10, "null").join(", ");
    Statement select = writing.query(
        QString("select 0, %1 from rdb$database union all select 1, %2 from rdb$database").arg(figures, nulls));
    int rows = 0;
    for (const Statement& row : select) {
        std::array<double, 10> numbers{};
        row.readDoubles(1, numbers);
        for (size_t i = 0; i < numbers.size(); ++i) {
            const double expected = row[int(i) + 1].toDouble();
            EXPECT_EQ(std::bit_cast<quint64>(numbers[i]), std::bit_cast<quint64>(expected))
                << "row " << rows << ", column " << i + 1 << ": " << numbers[i] << " for " << expected;
        }
        EXPECT_THROW(row.readDoubles(2, numbers), DatabaseError);
        const bool isNull = row[0].toInt() == 1;
        EXPECT_EQ(row[1].toInt(), isNull ? 0 : -7);
        EXPECT_EQ(row[2].toInt64(), isNull ? 0 : 123456);
        EXPECT_EQ(row[3].toInt64(), isNull ? 0 : -9007199254740993);
        EXPECT_EQ(row[4].toInt64(), isNull ? 0 : -12346);
        ++rows;
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(StatementTest, TheEngineConvertsParametersAndRefusesWhatDoesNotFit)
{
    Statement insert(writing, "insert into t (id, amount, name) values (:id, :amount, :name) returning amount, name");
    insert.execute({{"id", "1"}, {"amount", 1.256}, {"name", 2.5f}});
    EXPECT_EQ(insert[0].toString() + insert[1].toString(), "1.262.5");
    insert.bind("id", 2).bind("amount", Decimal(7)).bind("name", 12).execute();
    EXPECT_EQ(insert[0].toString() + insert[1].toString(), "7.0012");

    EXPECT_THROW(insert.execute({{"id", 3}, {"name", "одинадцять!"}}), DatabaseError);
    try {
        insert.execute({{"id", 2}, {"name", "ще"}});
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.code(), DatabaseError::UniqueKeyViolation);
        EXPECT_EQ(error.sql(), insert.sql());
    }
    EXPECT_THROW(writing.execute("delete from t where id = :id"), DatabaseError);
}

TEST_F(StatementTest, OnlyRealParametersAreReplaced)
{
    insertIds(3);
    const QString sql = "select ':a''s' || count(*) /* :b */ from t -- :c\n where :id is null or id = :ID";
    EXPECT_EQ(writing.value(sql, {{"id", 2}}), ":a's1");
    EXPECT_EQ(writing.value(sql, {{"id", {}}}), ":a's3");
    EXPECT_EQ(writing.value("execute block (low integer = :first) returns (n integer) as begin "
                            "select count(*) from t where id >= :low into :n; suspend; end",
                            {{"first", 2}}),
              2);
}

TEST_F(StatementTest, OnlyCommittedWorkStays)
{
    {
        Transaction forgotten(database);
        forgotten.execute("insert into t (id) values (9)");
    }
    insertIds(2);
    {
        Savepoint undone(writing);
        EXPECT_EQ(writing.execute("delete from t"), 2);
    }
    EXPECT_EQ(count(), 0);
    writing.commit();
    EXPECT_EQ(count(), 2);

    Statement erase(writing, "delete from t");
    erase.execute();
    database.open(database.name(), database.credentials());
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(erase.execute().rowsAffected(), 2);
}

TEST_F(StatementTest, RowsCutOffByACommitAreNotTakenForTheEnd)
{
    insertIds(2);
    Statement select = writing.query("select id from t");
    ASSERT_TRUE(select.next());
    writing.commit();
    EXPECT_THROW(select.next(), DatabaseError);
}

TEST_F(StatementTest, OwnReadersDoNotBlockDroppingATable)
{
    insertIds(2);
    writing.commit();
    Statement idle(writing, "select count(*) from t");
    Statement halfRead = reading.query("select id from t order by id");
    ASSERT_TRUE(halfRead.next());

    writing.execute("recreate table t (id integer)");
    writing.commit();

    ASSERT_TRUE(halfRead.next());
    EXPECT_EQ(halfRead[0].toInt(), 2);
    ASSERT_TRUE(idle.execute().next());
    EXPECT_EQ(idle[0].toInt(), 0);
}

TEST(DecimalTest, RoundsHalfAwayFromZeroAndRefusesWhatIsNoNumber)
{
    EXPECT_EQ(Decimal::fromDouble(1.005, 2).toString(), "1.01");
    EXPECT_EQ(Decimal::fromDouble(-0.045, 2).toString(), "-0.05");
    EXPECT_EQ(Decimal::fromDouble(1e-30, 1).toString(), "0.0");
    EXPECT_EQ((*Decimal::parse(u" 0,1") + *Decimal::parse(u"-.25")).toString(), "-0.15");
    EXPECT_EQ(Decimal(125, 1), Decimal(1250, 2));
    for (const QString text : {"", "-", "1.2.3", "1e3", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
    EXPECT_THROW(Decimal::fromDouble(1e18, 2), std::overflow_error);
}

} // namespace
