#include "platform/data/mem_table.h"

#include "platform/data/cell_filter.h"
#include "platform/data/title_layout.h"
#include "platform/firebird/decimal.h"

#include <gtest/gtest.h>

namespace {

class MemTableTest : public testing::Test
{
protected:
    MemTableTest()
    {
        table.append({"Ямпіль", 5.3, "10,5"});
        table.append({"Ізюм", 5, 9});
        table.append({QVariant(), 12.1, 9});
        table.append({"Ґорґани", 5.3, QVariant()});
        table.append({"Київ", 1, 100});
    }

    std::string shown(const char* field) const
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts.append(table.text(row, field));
        return texts.join(' ').toStdString();
    }

    MemTable table{{{"NAME"}, {"CODE", FieldType::Float}, {"SUM", FieldType::Decimal, 0, 2}}};
};

TEST_F(MemTableTest, SortsBySeveralFieldsAndKeepsTheCurrentRecord)
{
    table.sort({{0, true}});
    EXPECT_EQ(shown("name"), "Ґорґани Ізюм Київ Ямпіль ");
    EXPECT_EQ(table.currentRow(), 3);

    table.sort({{2, true}, {1, false}});
    EXPECT_EQ(shown("sum"), "9 9 10.5 100 ");
    EXPECT_EQ(shown("code"), "12.1 5 5.3 1 5.3");

    table.sort({});
    EXPECT_EQ(shown("code"), "5.3 5 12.1 5.3 1");
}

TEST_F(MemTableTest, ChangesReachTheRightRecordUnderSortAndFilter)
{
    table.sort({{1, false}});
    table.setFilter([](const MemTable::Record& record) { return !record[0].isNull(); });
    ASSERT_TRUE(table.locate("CODE", 5));
    table.insert(1, {"Біла", 7});
    table.remove(0);
    table.setValue(table.currentRow(), "SUM", "0.015");
    EXPECT_EQ(shown("name"), "Біла Ґорґани Ізюм Київ");

    table.setFilter({});
    table.sort({});
    EXPECT_EQ(shown("name"), "Ізюм  Біла Ґорґани Київ");
    EXPECT_EQ(table.current("sum").value<Decimal>(), Decimal(2, 2));

    table.setCurrentRow(99);
    while (!table.isEmpty())
        table.remove(table.currentRow());
    EXPECT_EQ(table.currentRow(), -1);
}

TEST_F(MemTableTest, LocatesExactlyAndRefusesWhatDoesNotSuit)
{
    EXPECT_EQ(table.find({"CODE", "SUM"}, {"5.3", QVariant()}), 3);
    EXPECT_EQ(table.find({"NAME"}, {"київ"}), -1);
    EXPECT_EQ(table.find({"NAME"}, {"ки"}, {.ignoreCase = true, .prefix = true}), 4);
    EXPECT_FALSE(table.locate("CODE", "word"));

    EXPECT_THROW(table.setValue(0, "SUM", "12a"), std::invalid_argument);
    EXPECT_THROW(table.setValue(0, "SUM", "999999999999999999"), std::invalid_argument);
    EXPECT_THROW(table.value(0, "ABSENT"), std::out_of_range);
    EXPECT_FALSE((Field{"N", FieldType::Integer}.convert("2.5")));
}

TEST_F(MemTableTest, FilterTexts)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "ІЗ", "5"},       {0, "я%", "5.3"},        {0, "=Киї", ""}, {0, "=", "12.1"},
        {1, "5", "5"},        {1, "5,3", "5.3 5.3"},   {1, "word", ""}, {2, ">9.999", "5.3 1"},
        {2, "<=9", "5 12.1"}, {2, "<> 9", "5.3 5.3 1"}};
    for (const auto& [field, text, codes] : cases) {
        table.setCellFilters({{field, parseCellFilter(text, table.field(field))}});
        EXPECT_EQ(shown("code"), codes) << text;
    }
    EXPECT_EQ(table.distinctValues("SUM").size(), 3);
    EXPECT_EQ(table.distinctValues("CODE").size(), 2);
}

TEST(TitleLayoutTest, MergesNeighboursAndKeepsTheNumbersInOneLine)
{
    const TitleLayout layout({{.title = "Name", .number = "А"},
                              {.title = "A|B|x", .number = "1"},
                              {.title = "Hidden", .visible = false},
                              {.title = "A|B|x", .number = "2"},
                              {.title = "C|B|y", .number = "3"}});
    QStringList boxes;
    for (const TitleCell& c : layout.cells)
        boxes << c.text + QString(":%1%2/%3%4").arg(c.firstColumn).arg(c.lastColumn).arg(c.firstLevel).arg(c.lastLevel);
    EXPECT_EQ(boxes.join(' ').toStdString(),
              "Name:00/02 А:00/33 A:13/00 B:13/11 x:11/22 1:11/33 x:33/22 2:33/33 C:44/00 B:44/11 y:44/22 3:44/33");
    EXPECT_EQ(layout.levelHeights([](const TitleCell& cell) { return cell.text == "Name" ? 50 : 10; }),
              (QList<int>{10, 10, 30, 10}));
}

} // namespace

TEST(CellNumber, AFloatReadsAsTheNumberItsTextShows)
{
    for (const float number : {1.f, -7.f, 0.f, 16777215.f, 16777216.f, -16777217.f, 1.1f, 0.1f, 123.25f, 3e9f}) {
        const QVariant value(number);
        EXPECT_EQ(cellNumber(value), cellText(value).toDouble()) << number;
    }
}
