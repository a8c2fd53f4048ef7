#include "core/database/queries.h"
#include "support/database_fixture.h"

using testing::AllOf;
using testing::ElementsAre;

namespace {

using QueriesTest = SampleFixture;

TEST(TableCodeTest, AdmitsOnlyIdentifiers)
{
    EXPECT_EQ(TableCode(" f12_1000 ").text(), "F12_1000");
    EXPECT_EQ(TableCode("ORDERS").text(), "ORDERS");
    for (const QString text :
         {"", "1F", "F1;drop", "F1 F2", "../F1", "Ф12", "ß", "RDB$ROLES", "F1\nF", "SELECT", "order"})
        EXPECT_THROW(TableCode{text}, InvalidName) << text;
}

TEST_F(QueriesTest, TellsTheStateOfEveryDescribedTable)
{
    sql("insert into stables (shifr, tabl) values ('F20', 'F209000')");
    sql("insert into stables (shifr, tabl) values ('F20', 'x''; --')");
    const TTablesState states;
    EXPECT_EQ(states.GetState("F121000"), TTablesState::Filled);
    EXPECT_EQ(states.GetState("F202100"), TTablesState::Empty);
    EXPECT_EQ(states.GetState("F209000"), TTablesState::Missing);
    EXPECT_EQ(states.GetState("x'; --"), TTablesState::Missing);
    EXPECT_EQ(states.GetState("SOBL"), TTablesState::NotDescribed);

    EXPECT_TRUE(TableExists("F121000"));
    for (const QString& name : QStringList{"f121000", "RDB$ROLES", QString(40, u'F')})
        EXPECT_FALSE(TableExists(name)) << name;
}

TEST_F(QueriesTest, WarnsWhenATableDiffersFromItsDescription)
{
    EXPECT_TRUE(CheckConsistensy("F201100"));
    EXPECT_EQ(GetPFldCount("F201100"), sqlInt("select kgraf from stables where tabl = 'F201100'"));

    sql("update stables set kgraf = kgraf + 1, kzpt = kzpt + 1 where tabl = 'F201100'");
    EXPECT_FALSE(CheckConsistensy("F201100"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(AllOf(HasText("Структура таблиці"), HasText("Формат графи"))));
}

} // namespace
