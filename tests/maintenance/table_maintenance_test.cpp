/*
 * Creates, clears, drops and recreates data tables in the sample database and checks both the
 * tables and the notes in the protocol. The fixture's run() answers the confirmation with a fixed
 * yes or no and records which tables were asked about. Protocol and recorded names last for the
 * whole test, so lastNote() looks from the end rather than from the start.
 */
#include "maintenance/table_maintenance.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "support/database_fixture.h"

namespace {

using maintenance::TableJob;
using maintenance::TableMaintenance;

class TableMaintenanceTest : public SampleFixture
{
protected:
    RunResult run(TableJob job, const QStringList& tables, bool drops = true)
    {
        RunControl control;
        return TableMaintenance(GetDatabase(), protocol, EditRights::everyNode())
            .run(job, tables, control, [&](const QString& table) {
                asked << table;
                return drops;
            });
    }

    // The note of the last table stands second from the end, as one more line closes the run. The
    // protocol must already hold two lines or more.
    QString lastNote() const { return protocol.lines().at(protocol.lines().size() - 2).cells.value(1); }

    static int indices(const QString& table)
    {
        // Firebird lists its indices in this system table. Object names there are in upper case,
        // so the table has to be given that way.
        return sqlInt("select count(*) from rdb$indices where rdb$relation_name = :t", {{"t", table}});
    }

    ProtocolModel protocol{TableMaintenance::captions()};
    QStringList asked;
};

TEST_F(TableMaintenanceTest, DropsAndCreatesATableWithItsIndex)
{
    // The table has to be empty: a drop asks about a table with rows, and here no question is
    // expected.
    ASSERT_EQ(sqlInt("select count(*) from F202100"), 0);
    EXPECT_EQ(run(TableJob::Drop, {"F202100"}), RunResult::Done);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(TableExists("F202100"));
    EXPECT_EQ(indices("F202100"), 0);

    // Dropping a table that is not there, or creating one that is, ends as Done with a note and
    // not as a failure.
    EXPECT_EQ(run(TableJob::Drop, {"F202100"}), RunResult::Done);
    EXPECT_EQ(lastNote(), "Таблиця не створена");

    EXPECT_EQ(run(TableJob::Create, {"F202100"}), RunResult::Done);
    EXPECT_TRUE(TableExists("F202100"));
    EXPECT_EQ(indices("F202100"), 1);
    EXPECT_EQ(run(TableJob::Create, {"F202100"}), RunResult::Done);
    EXPECT_EQ(lastNote(), "Таблиця вже існує");
}

TEST_F(TableMaintenanceTest, ATableWithRowsIsDroppedOnlyWhenConfirmed)
{
    const int rows = sqlInt("select count(*) from F121000");
    ASSERT_GT(rows, 0);
    // A refusal spares the table but does not cancel the run, so the result is still Done.
    EXPECT_EQ(run(TableJob::Drop, {"F121000"}, false), RunResult::Done);
    EXPECT_EQ(asked, QStringList{"F121000"});
    EXPECT_EQ(sqlInt("select count(*) from F121000"), rows);

    EXPECT_EQ(run(TableJob::Clear, {"F121000"}), RunResult::Done);
    EXPECT_EQ(lastNote(), "Таблицю очищено, видалено записів: " + QString::number(rows));
    EXPECT_EQ(sqlInt("select count(*) from F121000"), 0);
    EXPECT_EQ(run(TableJob::Drop, {"F121000"}), RunResult::Done);
    EXPECT_FALSE(TableExists("F121000"));
}

TEST_F(TableMaintenanceTest, RecreationFollowsTheDescriptionAndKeepsTheRows)
{
    // The columns are named, because a "select *" would also show the column that the recreation
    // adds.
    const QStringList before = sqlRows("select ogod, nlpu, shstr, p1, p2 from F121000 order by 1, 2, 3");
    const int columns = sqlInt("select kgraf from stables where tabl = 'F121000'");
    // Raising kgraf makes the description ask for one column more than the table has, a difference
    // that the recreation must carry over.
    sql("update stables set kgraf = kgraf + 1 where tabl = 'F121000'");

    // The second code has no table to recreate. It gives the warning at index 1 and does not spoil
    // the result.
    EXPECT_EQ(run(TableJob::Recreate, {"F121000", "F999999"}), RunResult::Done);
    EXPECT_EQ(GetPFldCount("F121000"), columns + 1);
    EXPECT_EQ(sqlRows("select ogod, nlpu, shstr, p1, p2 from F121000 order by 1, 2, 3"), before);
    EXPECT_EQ(indices("F121000"), 1);
    EXPECT_EQ(protocol.lines()[1].kind, LineKind::Warning);
}

} // namespace

TEST_F(TableMaintenanceTest, OnlyADataTableIsClearedDroppedOrRecreated)
{
    // Codes that an older import could store: a directory of the program, and a table of another kind.
    sql("create table EXTRA (OGOD SMALLINT, X INTEGER)");
    // One row in the table gives the jobs something to lose.
    sql("insert into EXTRA values (2025, 1)");
    const int regions = sqlInt("select count(*) from SOBL");
    ASSERT_GT(regions, 0);
    for (const TableJob job : {TableJob::Clear, TableJob::Drop, TableJob::Recreate, TableJob::Create}) {
        for (const QString table : {"SOBL", "EXTRA"}) {
            SCOPED_TRACE(table.toStdString());
            // Create is refused here as well, with the same note, although both tables exist and
            // "already exists" might be expected.
            EXPECT_EQ(run(job, {table}), RunResult::Failed);
            EXPECT_EQ(lastNote(), "Таблиця " + table + " не є таблицею даних звітів");
        }
    }
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(sqlInt("select count(*) from SOBL"), regions);
    EXPECT_EQ(sqlInt("select count(*) from EXTRA"), 1);
}
