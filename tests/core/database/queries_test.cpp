/*
 * Checks the rules for table codes and the queries that tell the state of report tables. A code
 * has to be a plain identifier, and a report's code must also differ from the names that the
 * program itself uses. TTablesState answers from what it finds in the database, so each test
 * prepares its rows before creating one.
 */
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "support/database_fixture.h"

using testing::AllOf;
using testing::ElementsAre;

namespace {

using QueriesTest = SampleFixture;
using DeliveredNames = DatabaseFixture;

TEST(TableCodeTest, AdmitsOnlyIdentifiers)
{
    // Surrounding spaces are cut and letters are raised to upper case before the code is kept.
    EXPECT_EQ(TableCode(" f12_1000 ").text(), "F12_1000");
    // Only a whole reserved word is refused: ORDERS passes, while "order" in any case doesn't.
    EXPECT_EQ(TableCode("ORDERS").text(), "ORDERS");
    for (const QString text :
         {"", "1F", "F1;drop", "F1 F2", "../F1", "Ф12", "ß", "RDB$ROLES", "F1\nF", "SELECT", "order"})
        EXPECT_THROW(TableCode{text}, InvalidName) << text;
}

TEST_F(DeliveredNames, NoReportTableCodeNamesAnObjectOfTheDeliveredDatabase)
{
    // Whatever the delivered database comes to hold is named in the list.
    const QStringList names =
        sqlRows("select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 union "
                "select trim(rdb$procedure_name) from rdb$procedures where coalesce(rdb$system_flag, 0) = 0 union "
                "select trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0 union "
                "select trim(rdb$exception_name) from rdb$exceptions where coalesce(rdb$system_flag, 0) = 0 union "
                "select trim(rdb$role_name) from rdb$roles where coalesce(rdb$system_flag, 0) = 0 union "
                "select trim(rdb$field_name) from rdb$fields where coalesce(rdb$system_flag, 0) = 0 and "
                "rdb$field_name not starting with 'RDB$'");
    // A query that found too little would let the loop below pass without checking much.
    ASSERT_GT(names.size(), 30);
    for (const QString& name : names)
        EXPECT_TRUE(isProgramObjectName(name)) << name.toStdString();
    for (const QString code : {"SOBL", "sobl", "SPARE_F1", "TMP_TABLE"})
        EXPECT_TRUE(isProgramObjectName(code)) << code.toStdString();
    // A longer code may begin with a name of the program's own: SOBL1000 is allowed although SOBL
    // is not.
    for (const QString code : {"F121000", "P1201", "SOBL1000"})
        EXPECT_EQ(reportTableCodeFault(code), std::nullopt) << code.toStdString();
    EXPECT_TRUE(reportTableCodeFault("SOBL")->contains("самої програми"));
    // Lower case is a fault here, although TableCode would accept it and raise it.
    EXPECT_TRUE(reportTableCodeFault("f121000")->contains("великі латинські літери"));
}

TEST_F(QueriesTest, TheStateOfATableBeingRecreatedComesFromItsRowsSetAside)
{
    // Such a table may be half dropped and is not read: the empty one has rows waiting, the filled one none.
    sql("insert into recreations (tabl, step) values ('F202100', 3)");
    // The sample has rows in F121000 and none in F202100, so both answers are the reverse of what
    // reading the tables would give.
    sql("insert into recreations (tabl, step) values ('F121000', 3)");
    sql("insert into set_aside_rows (tabl, row_id, col, ogod, shstr) values ('F202100', x'0000000000000001', 0, "
        "2025, 1)");
    // One whose old table is dropped and whose new one is not yet made.
    sql("insert into recreations (tabl, step) values ('F201100', 3)");
    sql("insert into set_aside_rows (tabl, row_id, col, ogod, shstr) values ('F201100', x'0000000000000001', 0, "
        "2025, 1)");
    // Without the rows set aside, a table that doesn't exist would count as Missing; with them it
    // is Filled, since its data still await the new table.
    sql("drop table F201100");
    const TTablesState states;
    EXPECT_EQ(states.GetState("F202100"), TTablesState::Filled);
    EXPECT_EQ(states.GetState("F121000"), TTablesState::Empty);
    EXPECT_EQ(states.GetState("F201100"), TTablesState::Filled);
}

TEST_F(QueriesTest, TellsTheStateOfEveryDescribedTable)
{
    sql("insert into stables (shifr, tabl) values ('F20', 'F209000')");
    // The doubled quote stores the name x'; --, which checks that a name from the description
    // can't break the query that looks at the table.
    sql("insert into stables (shifr, tabl) values ('F20', 'x''; --')");
    const TTablesState states;
    EXPECT_EQ(states.GetState("F121000"), TTablesState::Filled);
    EXPECT_EQ(states.GetState("F202100"), TTablesState::Empty);
    EXPECT_EQ(states.GetState("F209000"), TTablesState::Missing);
    EXPECT_EQ(states.GetState("x'; --"), TTablesState::Missing);
    // SOBL exists in the database but has no row in STABLES, which is a state of its own and not
    // Missing.
    EXPECT_EQ(states.GetState("SOBL"), TTablesState::NotDescribed);

    EXPECT_TRUE(TableExists("F121000"));
    // The name has to match exactly, system tables don't count, and a name of 40 characters,
    // longer than Firebird 3 allows, gives false and not an error.
    for (const QString& name : QStringList{"f121000", "RDB$ROLES", QString(40, u'F')})
        EXPECT_FALSE(TableExists(name)) << name;
}

TEST_F(QueriesTest, WarnsWhenATableDiffersFromItsDescription)
{
    EXPECT_TRUE(CheckConsistensy("F201100"));
    EXPECT_EQ(GetPFldCount("F201100"), sqlInt("select kgraf from stables where tabl = 'F201100'"));

    // Both the number of columns and the format are made wrong, and the user must get one message
    // that names both.
    sql("update stables set kgraf = kgraf + 1, kzpt = kzpt + 1 where tabl = 'F201100'");
    EXPECT_FALSE(CheckConsistensy("F201100"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(HasText("Структура таблиці"), HasText("Формат графи"))));
}

} // namespace
