/*
 * Checks how directory records are saved and deleted through a DirectoryTable, which lists
 * drop-downs offer and where a drop-down is placed. Records are changed in memory, saved or erased
 * through the table and then read back with plain SQL. save() returns a refusal, or nothing on
 * success, while a failed erase() throws.
 */
#include "directories/frame/directory_table.h"
#include "directories/frame/lookups.h"
#include "directories/frame/ui/drop_down.h"
#include "support/database_fixture.h"

#include <gmock/gmock.h>

using namespace directories;
using testing::ElementsAre;

using DirectoryTableTest = SampleFixture;

TEST_F(DirectoryTableTest, OfEqualRecordsWithoutAKeyOnlyOneIsChangedOrDeleted)
{
    sql("delete from wcong");
    for (int i = 0; i < 3; ++i)
        sql("insert into wcong (shifr, tabl, uslg) values ('F12', 'F121000', '1<2')");
    DirectoryTable rules({.table = "WCONG", .select = "select * from wcong"});
    rules.open();

    // The three rows are equal and have no key, so a change found by values alone would hit them
    // all. One is changed and another erased, which leaves two.
    DirectoryRecord rule = rules.currentRecord();
    rule.set("COMMENT", "перше");
    EXPECT_FALSE(rules.save(rule));
    rules.setCurrentRow(1);
    rules.erase({rules.currentRecord()});

    EXPECT_THAT(sqlRows("select uslg, strok, comment from wcong order by 3"),
                ElementsAre("1<2|null|null", "1<2|null|перше"));
}

TEST_F(DirectoryTableTest, JoinedColumnsAreNotWrittenAndTheDatabasesRefusalsAreTold)
{
    DirectoryTable sections({.table = "SPRAZ",
                             .select = "select r.*, f.nazv f_1 from spraz r join sforms f on f.shifr = r.shifr "
                                       "where r.shifr = :form order by nomraz",
                             .parameters = {{"form", "F12"}},
                             .keyFields = {"SHIFR", "NOMRAZ"}});
    sections.open();

    DirectoryRecord copy = sections.copyOfCurrent();
    EXPECT_EQ(sections.save(copy).value().message, "Запис із заданим кодом вже присутній в довіднику! ");
    // A null key passes the check for duplicates and is refused by the database, whose error code
    // follows the table's own text.
    copy.set("NOMRAZ", {});
    EXPECT_TRUE(sections.save(copy).value().message.startsWith("Збереження не можливе!\r\n335544"));
    copy.set("NOMRAZ", 7);
    EXPECT_FALSE(sections.save(copy));
    sections.reopenAt(copy);
    EXPECT_EQ(sections.current("NOMRAZ").toInt(), 7);

    // A record that another workstation has deleted is not reported as saved, and stops a deletion of several.
    sql("delete from spraz where nomraz = 7");
    DirectoryRecord gone = sections.currentRecord();
    gone.set("NAZRAZ", "інша");
    EXPECT_EQ(sections.save(gone).value().kind, Refusal::Failure);
    // The list still holds the deleted record. The failure must undo the whole deletion, so all
    // three sections remain.
    EXPECT_ANY_THROW(sections.erase(sections.listedRecords()));
    EXPECT_EQ(sqlInt("select count(*) from spraz where shifr = 'F12'"), 3);
}

TEST_F(DirectoryTableTest, LookupsBeginWithTheirNeutralRow)
{
    const auto keys = [](const Lookup& lookup) {
        SqlTable rows(GetReadTransaction(), lookup.select);
        rows.open(lookup.parameters);
        QStringList found;
        for (int row = 0; row < rows.rowCount(); ++row)
            found << rows.text(row, lookup.keyField);
        return found.join(',');
    };
    sql("insert into sppok (shifr, ngrup, npokaz) values ('F99', 1, 4)");

    EXPECT_TRUE(keys(drop_down_sforms()).startsWith(",F12,F20"));
    // Not every list has a neutral row: forms begin with an empty key and indicators with 0, while
    // tables have none.
    EXPECT_EQ(keys(drop_down_stables("F12")), "F121000,F122000");
    EXPECT_EQ(keys(drop_down_sppok("F99")), "0,4");
    EXPECT_EQ(keys(drop_down_form_scol("F202100")), "0,1,2,3,4");
    EXPECT_EQ(keys(drop_down_form_scol("F122000")), "0");
    EXPECT_EQ(keys(drop_down_prizn_sum47()), "1,2,3,4,5,6,7");
}

TEST(DropDownPlacement, StaysWithinTheWorkArea)
{
    const QRect area(0, 0, 1000, 420);
    const QSize size(300, 250);
    // Too wide at x = 900, so it moves left to 1000 - 300 = 700; the top is 50 + 20 + 1 = 71.
    EXPECT_EQ(AdjustDropDownForm(size, {900, 50, 80, 20}, area), QRect(700, 71, 300, 250));
    EXPECT_EQ(AdjustDropDownForm(size, {10, 380, 80, 20}, area), QRect(10, 130, 300, 250));
    // Neither side holds 250: 210 lie above and 189 below, so it goes above, cut to 210. One step
    // on, with 200 above and 199 below, it goes below.
    EXPECT_EQ(AdjustDropDownForm(size, {10, 210, 80, 20}, area), QRect(10, 0, 300, 210));
    EXPECT_EQ(AdjustDropDownForm(size, {10, 200, 80, 20}, area), QRect(10, 221, 300, 199));
}
