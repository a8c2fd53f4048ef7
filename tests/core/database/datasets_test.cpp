/*
 * Checks the in-memory tables that hold query results: where the current row lands after
 * reopening, what remains after a failed query, how repeated texts read, and when a key counts as
 * unique. Every test starts with regions 10, 20 and 30 and a closed table over them. OpenDataset
 * reports a failure to the user and returns false, while fillTable throws.
 */
#include "core/database/datasets.h"
#include "support/database_fixture.h"

using testing::ElementsAre;

namespace {

class DatasetsTest : public DatabaseFixture
{
protected:
    DatasetsTest()
    {
        for (int code : {10, 20, 30})
            sql("insert into sobl (obl, nazv) values (:code, 'Область')", {{"code", code}});
    }

    SqlTable regions{GetReadTransaction(),
                     "select obl, nazv as f_nazv, num from sobl where obl >= :first order by obl"};
};

TEST_F(DatasetsTest, ReopeningKeepsTheRecordOrElseThePosition)
{
    ASSERT_TRUE(OpenDataset(regions, {{"first", 0}}));
    regions.setCurrentRow(1);

    // Region 5 sorts before the others and moves 20 from row 1 to row 2, so keeping the row number
    // alone would select 10.
    sql("insert into sobl (obl) values (5)");
    ASSERT_TRUE(ReopenDataset(regions));
    EXPECT_EQ(regions.current("OBL"), 20);

    // With the current record gone, its position is used: row 2 of 5, 10, 30 is 30.
    sql("delete from sobl where obl = 20");
    ASSERT_TRUE(ReopenDataset(regions));
    EXPECT_EQ(regions.current("OBL"), 30);

    ASSERT_TRUE(ReopenDataset(regions, {{"first", 99}}));
    EXPECT_FALSE(check_ds_for_del_and_sel(&regions));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Пустий набір даних!"));
}

TEST_F(DatasetsTest, AFailedQueryIsReportedAndLeavesNoOldRows)
{
    ASSERT_TRUE(OpenDataset(regions, {{"first", 0}}));
    regions.setSql("select * from nowhere");
    // The failed table is closed, not empty, which is why the second message says that the set is
    // not active.
    EXPECT_FALSE(OpenDataset(regions));
    EXPECT_FALSE(check_ds_for_del_and_sel(&regions));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Помилка при виконанні запиту!\nselect * from nowhere", "Не активний набір даних!"));
}

TEST_F(DatasetsTest, AQueryThatFailsAfterItsFirstRowsLeavesTheRowsAsTheyWere)
{
    regions.open({{"first", 0}});
    regions.setCurrentRow(2);
    // For region 10 the expression gives 1 / -10 = 0, and for 20 it divides by zero. The query has
    // two columns against the table's three, so the field count below would also betray a partial
    // replacement.
    Statement failing = GetReadTransaction().query("select obl, 1 / (obl - 20) as n from sobl order by obl");
    EXPECT_THROW(fillTable(regions, failing), DatabaseError);
    EXPECT_EQ(regions.fieldCount(), 3);
    EXPECT_EQ(regions.totalCount(), 3);
    EXPECT_EQ(regions.current("OBL"), 30);
}

/// A text that a row repeats from the row before is made once, which must not blur a NULL, an empty text or padding.
TEST_F(DatasetsTest, TextsRepeatedFromRowToRowReadAsTheyStand)
{
    QStringList rows;
    // Neighbouring rows repeat a text, go to NULL and back, or go from empty to NULL, so a value
    // wrongly carried over from the row above would show.
    const char* const cells[][2] = {{"'Київ'", "'ab'"}, {"'Київ'", "'ab'"}, {"null", "'ab'"},  {"'Київ'", "''"},
                                    {"''", "'ab '"},    {"''", "null"},     {"'Біла'", "'ab'"}};
    // The row number becomes the first column and fixes the order, since a union promises none.
    for (const auto& [varying, fixed] : cells)
        rows << QString("select %1 n, cast(%2 as varchar(20)) t, cast(%3 as char(4)) c from rdb$database")
                    .arg(rows.size())
                    .arg(varying, fixed);
    SqlTable read(GetReadTransaction(), "select * from (" + rows.join(" union all ") + ") order by 1");
    read.open();

    QStringList shown;
    for (int row = 0; row < read.rowCount(); ++row) {
        // NULL is shown without brackets and an empty text as [], so the two can't be confused.
        // The char(4) value is expected without its padding.
        for (int column : {1, 2})
            shown << (read.isNull(row, read.fields()[column].name) ? "null" : '[' + read.text(row, column) + ']');
    }
    EXPECT_EQ(shown.join(' ').toStdString(), "[Київ] [ab] [Київ] [ab] null [ab] [Київ] [] [] [ab] [] null [Біла] [ab]");
}

TEST_F(DatasetsTest, OnlyAChangedKeyIsLookedUp)
{
    regions.open({{"first", 0}});
    const MemTable::Record stored = regions.record(0);
    const auto isUnique = [&](const MemTable::Record& edited, const MemTable::Record& original) {
        return IsUniqueRecord(TableCode("sobl"), regions.fields(), edited, original);
    };
    // Key 10 is in the table, but it is the record's own, so only the name has changed and the
    // answer is still true.
    EXPECT_TRUE(isUnique({10, "інша назва", {}}, stored));
    EXPECT_TRUE(isUnique({11, {}, {}}, stored));
    EXPECT_FALSE(isUnique({20, {}, {}}, stored));
    // Without an original the record counts as new, and its key 10 is already taken.
    EXPECT_FALSE(isUnique(stored, {}));
}

} // namespace
