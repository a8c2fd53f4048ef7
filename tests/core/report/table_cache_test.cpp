/*
 * Tests the cache that keeps table facts and rows in memory, and the conversion between stored and
 * shown row codes. A cached table is obtained by code, and its rows are then asked for by key.
 * Rows stay as first read, whatever changes in the database, until the row, the key or the whole
 * cache is refreshed or forgotten. The tests therefore change data behind the cache, check that
 * the old rows remain, and refresh. The last ones cover reading in key order and recovery after a
 * failed read.
 */
#include "core/report/key_sql.h"
#include "core/report/table_cache.h"
#include "support/database_fixture.h"

namespace {

const ReportKey hospital{2026, 0, 1, 1, 1, 10101, 0};
const ReportKey region{2026, 0, 1, 0, 0, 0, 0};

using TableCache = SampleFixture;

TEST_F(TableCache, FactsFollowTheDirectoriesThatATableBorrows)
{
    const TableFacts facts = loadTableFacts("F122000");
    EXPECT_TRUE(facts.described && facts.exists && facts.recoded);
    EXPECT_EQ(facts.form, "F12");
    EXPECT_EQ(facts.columns.value(4).caption, "З них уперше в житті");
    EXPECT_EQ(facts.columns.value(4).widths.print, 12);
    EXPECT_FALSE(facts.rowNameCaption);
    EXPECT_EQ(facts.page.headers, QStringList("Захворювання дорослих"));
    // The position is zero-based: the shown codes begin 1.0, 2.0, 3.0, 4.0, 4.1, 5.0. The index
    // differs from the code because 4.1 lies in between.
    EXPECT_EQ(facts.layout.findShown("5.0"), 5);
    EXPECT_EQ(loadTableFacts("F201100").rowNameCaption, "Найменування посад");

    // An unknown code, one with a stray bracket, an overlong one and a null string are all treated
    // as tables that do not exist. They yield default facts and no rows and do not throw.
    for (const QString& code : {QString("F999999"), QString("(F121000"), QString(300, u'Ф'), QString()}) {
        TTableCache cache(GetTransaction());
        TCachedTable& table = cache.GetCachedTable(code);
        EXPECT_FALSE(table.facts().described || table.facts().exists);
        EXPECT_EQ(QString("%1 %2").arg(table.facts().len).arg(table.facts().kzpt), "15 2");
        EXPECT_TRUE(table.rows(hospital).empty());
    }
}

TEST_F(TableCache, RowCodeConversionsAgreeWithTheDatabase)
{
    const struct
    {
        const char* table;
        double stored;
        // In the recoded F121000 the last two digits of the stored code become the part after the
        // point, without a leading zero: 1203 gives 12.3, 1230 gives 12.30 and 5 gives 0.5.
        // F201100 is not recoded and shows its codes unchanged.
        const char* shown;
    } cases[] = {{"F121000", 1203, "12.3"},  {"F121000", 1230, "12.30"}, {"F121000", 700, "7.0"},
                 {"F121000", 5, "0.5"},      {"F201100", 1203, "1203"},  {"F201100", 5.3, "5.3"},
                 {"F201100", 10.28, "10.28"}};
    for (const auto& [table, stored, shown] : cases) {
        SCOPED_TRACE(shown);
        const RowCode code(stored);
        const Parameters parameters{{"code", code.value()}, {"shown", shown}, {"tabl", table}};
        EXPECT_EQ(ConvertStr(code, table, true), shown);
        EXPECT_EQ(sqlText("select ConvertStr(:code, '', prkodir) from stables where tabl = :tabl", parameters), shown);
        EXPECT_EQ(UnConvertStr(QString(shown), table), code);
        // 5.3 has no exact binary form, so the database result is compared in single precision.
        EXPECT_EQ(
            sqlValue("select UnConvertStr(:shown, prkodir) from stables where tabl = :tabl", parameters).toFloat(),
            code.value());
    }

    // With false as the last argument, a zero part after the point is left out.
    EXPECT_EQ(ConvertStr(RowCode(700), "F121000", false), "7");
    // "7.05" and "7.5" both mean 705, since the part after the point is read as a number. Text
    // without a point is taken as a stored code, so "12" stays 12 and does not become 1200.
    EXPECT_EQ(UnConvertStr(u"7.05", "F121000"), RowCode(705));
    EXPECT_EQ(UnConvertStr(u"12", "F121000"), RowCode(12));
    EXPECT_EQ(sqlRows("select UnConvertStr('7.05', 1), UnConvertStr('12', 1) from empty"), QStringList("705|12"));
    // A stored code with a fraction makes no sense in a recoded table and is refused.
    EXPECT_THROW(ConvertStr(RowCode(5.3), "F121000", false), RowCodeError);
    EXPECT_THROW(UnConvertStr(u"7.a", "F121000"), RowCodeError);
}

TEST_F(TableCache, KeepsRowsUntilTheyAreRefreshed)
{
    TTableCache cache(GetTransaction());
    TCachedTable& table = cache.GetCachedTable("F201100");
    EXPECT_EQ(&cache.GetCachedTable("f201100"), &table);
    // This has to be a copy, since the refreshes below change the rows held by the cache.
    const DataRows before = table.rows(hospital);
    ASSERT_EQ(before.size(), 7u);

    GetTransaction().execute("update F201100 set p2 = 1.25 where " + keyCondition(), keyParameters(hospital));
    GetTransaction().execute("update F201100 set shstr = 5.3 where shstr = 7");
    EXPECT_EQ(table.rows(hospital), before);

    // Renumbering a row takes two refreshes: one for the new code 5.3, which adds the row, and one
    // for the old code 7, which removes it. With just the first, the cache would hold eight rows.
    cache.refreshRow("F201100", hospital, RowCode(5.3));
    cache.refreshRow("F201100", hospital, RowCode(7));
    const DataRows& rows = table.rows(hospital);
    ASSERT_EQ(rows.size(), 7u);
    // The new row takes its place by code, right after row 5, and values[1] holds p2.
    EXPECT_EQ(rows[5].code, RowCode(5.3));
    EXPECT_EQ(rows[5].values[1], 1.25);
    // The update changed p2 in row 5 as well, but that row was not refreshed and keeps its old
    // values.
    EXPECT_EQ(*findRow(rows, RowCode(5)), before[4]);

    GetTransaction().rollback();
    // The cache does not notice a rollback. Without this call it would go on showing the undone
    // changes.
    cache.forgetRows();
    EXPECT_EQ(table.rows(hospital), before);
}

TEST_F(TableCache, ALoadedSectionKeepsEditsAndSeesRefreshedKeys)
{
    TTableCache cache(GetTransaction());
    TCachedTable& table = cache.GetCachedTable("F201100");
    // Emptying the editable rows alters the cache alone. The hospital then no longer counts as a
    // key with rows, which leaves 24 of the 25 keys.
    table.editableRows(hospital).clear();
    EXPECT_EQ(table.keys(2026, 0).size(), 24u);
    EXPECT_EQ(table.rows({2026, 0, 1, 1, 1, 10101, 2}).size(), 7u);

    // Turns the facility's rows into rows of the region as a whole. The region is already known to
    // have none, so it stays empty until it is refreshed.
    sql("update F201100 set ngr = 0, ter = 0, nlpu = 0 where nlpu = 10301");
    EXPECT_TRUE(table.rows(region).empty());
    cache.RefreshTable("F201100", region);
    EXPECT_EQ(table.keys(2026, 0).front(), region);
}

TEST_F(TableCache, ASectionReadInKeyOrderGivesEachKeyItsOwnRowsWithOneSelect)
{
    TTableCache byKey(GetTransaction());
    // Asking for the keys loads the whole section into byKey. Its later rows() calls then cost no
    // statement, which the count of one below depends on.
    std::vector<ReportKey> keys = byKey.GetCachedTable("F201100").keys(2026, 0);
    ASSERT_EQ(keys.size(), 25u);
    // Keys without rows lie between those with rows, before the first and after the last.
    keys.insert(keys.begin() + 5, {2026, 0, 1, 1, 1, 10101, 99});
    keys.insert(keys.begin(), {2026, 0, 0, 0, 0, 0, 0});
    keys.push_back({2026, 0, 99, 0, 0, 0, 0});
    // Reading in key order goes forward through a single select, so the keys must be requested in
    // ascending order.
    std::ranges::sort(keys);

    TTableCache streamed(GetTransaction());
    streamed.readSectionsInKeyOrder();
    TCachedTable& table = streamed.GetCachedTable("F201100");
    const qint64 before = Statement::executions();
    for (const ReportKey& key : keys) {
        EXPECT_EQ(table.rows(key), byKey.GetCachedTable("F201100").rows(key));
        // Forgetting the rows after each key must not restart the select, or the count below would
        // rise.
        streamed.forgetRows();
    }
    EXPECT_EQ(Statement::executions() - before, 1);

    // Keys asked for again, or out of order, are read by themselves, and a refreshed key sees its change.
    GetTransaction().execute("update F201100 set p2 = 1.25 where " + keyCondition(), keyParameters(keys[20]));
    // Both caches need the refresh: byKey still holds the section as it was before the update and
    // serves as the reference.
    streamed.RefreshTable("F201100", keys[20]);
    byKey.RefreshTable("F201100", keys[20]);
    for (const ReportKey& key : {keys[7], keys[3], keys[20], keys[21]})
        EXPECT_EQ(table.rows(key), byKey.GetCachedTable("F201100").rows(key));
    EXPECT_EQ(table.rows(keys[20]).front().values[1], 1.25);
}

TEST_F(TableCache, ATableWhoseFactsCouldNotBeReadIsNotKept)
{
    TTableCache cache(GetTransaction());
    // Renaming a column that the facts query uses makes it fail.
    sql("alter table scol alter name to caption");
    EXPECT_THROW(cache.GetCachedTable("F201100"), DatabaseError);
    // loadTableFacts() handles the same failure differently: it returns undescribed facts and
    // shows the user one message, where the cache lets the exception through.
    EXPECT_FALSE(loadTableFacts("F201100").described);
    EXPECT_EQ(user.takeMessages().size(), 1);

    sql("alter table scol alter caption to name");
    // The same cache object succeeds once the column is back, so the failed attempt left no entry
    // behind.
    EXPECT_EQ(cache.GetCachedTable("F201100").facts().kgraf, 5);
}

} // namespace
