/*
 * Checks an in-memory table of typed fields: sorting, filtering, searching, conversion, the
 * current record, and the exact return of each kind of cell. Rows are positions in the view left
 * by the current sort and filter, so the tests change records by row and then clear both to see
 * which record was reached. The storage tests run one set of sample columns through reset() and
 * appendTyped() and compare type, text and nullness. The title layout and the conversion of floats
 * to numbers are tested at the end.
 */
#include "platform/data/mem_table.h"

#include "platform/data/cell_filter.h"
#include "platform/data/title_layout.h"
#include "platform/firebird/decimal.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

class MemTableTest : public testing::Test
{
protected:
    MemTableTest()
    {
        // The records exercise conversion on the way in: a text with a decimal comma for SUM and
        // ints for the Float field. The repeated code 5.3 and the nulls in NAME and SUM serve the
        // sorting and filtering tests. The first record stays current through the later appends.
        table.append({"Ямпіль", 5.3, "10,5"});
        table.append({"Ізюм", 5, 9});
        table.append({QVariant(), 12.1, 9});
        table.append({"Ґорґани", 5.3, QVariant()});
        table.append({"Київ", 1, 100});
    }

    // Joins the shown rows with spaces; a null adds an empty text, which appears as a trailing or
    // doubled space.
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
    // Nulls come last in ascending order. The current record, "Ямпіль", moves from row 0 to row 3,
    // and the current row follows it.
    table.sort({{0, true}});
    EXPECT_EQ(shown("name"), "Ґорґани Ізюм Київ Ямпіль ");
    EXPECT_EQ(table.currentRow(), 3);

    // The second field settles ties of the first: both sums of 9 stand together, with code 12.1
    // before 5 because CODE descends.
    table.sort({{2, true}, {1, false}});
    EXPECT_EQ(shown("sum"), "9 9 10.5 100 ");
    EXPECT_EQ(shown("code"), "12.1 5 5.3 1 5.3");

    // No sort fields means the order of loading again.
    table.sort({});
    EXPECT_EQ(shown("code"), "5.3 5 12.1 5.3 1");
}

TEST_F(MemTableTest, ChangesReachTheRightRecordUnderSortAndFilter)
{
    table.sort({{1, false}});
    table.setFilter([](const MemTable::Record& record) { return !record[0].isNull(); });
    // The view now reads Ямпіль, Ґорґани, Ізюм, Київ with codes 5.3, 5.3, 5, 1.
    ASSERT_TRUE(table.locate("CODE", 5));
    // The new record stays at the row asked for and is not sorted into place. Its code 7 would
    // sort to row 0, and the removal below would then take it instead of "Ямпіль".
    table.insert(1, {"Біла", 7});
    table.remove(0);
    table.setValue(table.currentRow(), "SUM", "0.015");
    EXPECT_EQ(shown("name"), "Біла Ґорґани Ізюм Київ");

    // With filter and sort gone, the new record stands before "Ґорґани", the record that was shown
    // at row 1 when it was inserted. The record with the null name was only hidden and is back.
    table.setFilter({});
    table.sort({});
    EXPECT_EQ(shown("name"), "Ізюм  Біла Ґорґани Київ");
    // 0.015 is rounded to the field's scale of 2, giving 2 hundredths.
    EXPECT_EQ(table.current("sum").value<Decimal>(), Decimal(2, 2));

    // Row 99 does not exist. The current row must still be a usable one, since the loop removes at
    // it until nothing is left.
    table.setCurrentRow(99);
    while (!table.isEmpty())
        table.remove(table.currentRow());
    EXPECT_EQ(table.currentRow(), -1);
}

TEST_F(MemTableTest, LocatesExactlyAndRefusesWhatDoesNotSuit)
{
    // The sought values are converted to the field types first: the text "5.3" matches a Float,
    // and a null matches a null cell.
    EXPECT_EQ(table.find({"CODE", "SUM"}, {"5.3", QVariant()}), 3);
    EXPECT_EQ(table.find({"NAME"}, {"київ"}), -1);
    EXPECT_EQ(table.find({"NAME"}, {"ки"}, {.ignoreCase = true, .prefix = true}), 4);
    // A text that is no number finds nothing here, whereas setValue() below throws for one.
    EXPECT_FALSE(table.locate("CODE", "word"));

    EXPECT_THROW(table.setValue(0, "SUM", "12a"), std::invalid_argument);
    // At scale 2 this needs about 10^20 hundredths, beyond the 64-bit unscaled value of a Decimal,
    // whose limit is about 9.2 * 10^18.
    EXPECT_THROW(table.setValue(0, "SUM", "999999999999999999"), std::invalid_argument);
    EXPECT_THROW(table.value(0, "ABSENT"), std::out_of_range);
    EXPECT_FALSE((Field{"N", FieldType::Integer}.convert("2.5")));
}

TEST_F(MemTableTest, FilterTexts)
{
    // Each case holds the field index, the filter text and the codes of the rows left. Plain text
    // matches the start of a name in any case, while "=" wants the whole value and, alone, finds
    // nulls. A null sum fails "<=9" but passes "<> 9", which is why 5.3 appears twice there.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "ІЗ", "5"},       {0, "я%", "5.3"},        {0, "=Киї", ""}, {0, "=", "12.1"},
        {1, "5", "5"},        {1, "5,3", "5.3 5.3"},   {1, "word", ""}, {2, ">9.999", "5.3 1"},
        {2, "<=9", "5 12.1"}, {2, "<> 9", "5.3 5.3 1"}};
    for (const auto& [field, text, codes] : cases) {
        table.setCellFilters({{field, parseCellFilter(text, table.field(field))}});
        EXPECT_EQ(shown("code"), codes) << text;
    }
    // The last filter, "<> 9" on SUM, is still set. The values offered for SUM ignore the filter
    // on SUM itself, so 9 is counted with 10.5 and 100. Those for CODE obey it and leave 5.3 and
    // 1.
    EXPECT_EQ(table.distinctValues("SUM").size(), 3);
    EXPECT_EQ(table.distinctValues("CODE").size(), 2);
}

/// The cells of one field as given, in the order of loading, and the same sorted as compareCells() orders them.
struct StoredField
{
    Field field;
    QVariantList cells;
};

std::vector<StoredField> storedFields()
{
    const auto decimal = [](qint64 unscaled, int scale) { return QVariant::fromValue(Decimal(unscaled, scale)); };
    const QVariant null;
    return {
        {{"T"}, {"Київ", null, "Ізюм", "Київ", QString(""), "ізюм", QString(), "Київ"}},
        {{"I", FieldType::Integer}, {5, null, -3, 5, INT_MAX, 0, INT_MIN, 7}},
        {{"L", FieldType::Integer}, {qlonglong(5), qlonglong(1) << 40, null, qlonglong(-2), qlonglong(5)}},
        {{"D", FieldType::Decimal, 0, 2},
         {decimal(1250, 2), null, decimal(-5, 2), decimal(std::numeric_limits<qint64>::max(), 2), decimal(0, 2),
          decimal(1250, 2)}},
        {{"R", FieldType::Double}, {2.5, null, -0.0, 0.0, 1e300, -2.5, 0.1}},
        {{"F", FieldType::Float}, {2.5f, 0.1f, null, -7.f, 0.1f}},
        {{"B", FieldType::Boolean}, {true, null, false, true}},
        {{"DT", FieldType::Date}, {QDate(2026, 1, 31), null, QDate(1900, 2, 28), QDate(2026, 1, 31)}},
        {{"TM", FieldType::Time}, {QTime(12, 30), null, QTime(0, 0, 1)}},
        {{"BL", FieldType::Blob}, {QByteArray("b"), null, QByteArray("a")}},
        // Cells that reset() was given unconverted: a Decimal of another scale, an int among qlonglongs. Each stays
        // as it was.
        {{"MD", FieldType::Decimal, 0, 2}, {decimal(1250, 2), decimal(12501, 3), null, decimal(-1, 0)}},
        {{"MI", FieldType::Integer}, {qlonglong(9), 3, null, qlonglong(-9)}},
    };
}

// The type name is part of the text, so an int that came back as a qlonglong would be noticed even
// though both read the same.
std::string describe(const QVariantList& cells)
{
    QStringList texts;
    for (const QVariant& cell : cells)
        texts << QString("%1:%2").arg(cell.metaType().name(), cellText(cell)) + (cell.isNull() ? "(null)" : "");
    return texts.join(' ').toStdString();
}

TEST(MemTableStorage, EveryKindOfCellComesBackAsItWasKeptThroughSortFilterAndChange)
{
    for (const auto& [field, cells] : storedFields()) {
        SCOPED_TRACE(field.name.toStdString());
        std::vector<MemTable::Record> records;
        for (const QVariant& cell : cells)
            records.push_back({cell});
        MemTable table;
        table.reset({field}, std::move(records));

        QVariantList kept;
        for (int row = 0; row < table.rowCount(); ++row) {
            kept << table.value(row, 0);
            EXPECT_EQ(table.isNull(row, 0), cells[row].isNull());
            EXPECT_EQ(table.text(row, 0), cellText(cells[row]));
            EXPECT_EQ(table.number(row, 0), cellNumber(cells[row]));
        }
        EXPECT_EQ(describe(kept), describe(cells));
        // The largest qint64 has no exact double, so a detour through floating point would change
        // it.
        if (field.name == "D") {
            EXPECT_EQ(kept[3].value<Decimal>().unscaled(), std::numeric_limits<qint64>::max());
        }

        QVariantList sorted = cells;
        // Stable, so cells that compare equal keep the order of loading; the table's own sort is
        // held to the same order of ties.
        std::ranges::stable_sort(sorted, [](const QVariant& a, const QVariant& b) { return compareCells(a, b) < 0; });
        table.sort({{0, true}});
        QVariantList shown;
        for (int row = 0; row < table.rowCount(); ++row)
            shown << table.value(row, 0);
        EXPECT_EQ(describe(shown), describe(sorted));

        table.sort({{0, false}});
        // The last cell of the ascending order must lead the descending one.
        EXPECT_EQ(describe({table.value(0, 0)}), describe({sorted.back()}));

        QVariantList distinct;
        // Equal texts are neighbours after sorting, so comparing with the last one kept is enough
        // to drop repeats; nulls are left out.
        for (const QVariant& cell : std::as_const(sorted))
            if (!cell.isNull() && (distinct.isEmpty() || cellText(distinct.back()) != cellText(cell)))
                distinct << cell;
        EXPECT_EQ(describe(table.distinctValues(0)), describe(distinct));

        table.setFilter([](const MemTable::RecordView& record) { return !record.isNull(0); });
        table.sort({});
        EXPECT_EQ(table.rowCount(), std::ranges::count_if(cells, [](const QVariant& c) { return !c.isNull(); }));

        // A change reaches its own cell only, and a null goes in and out again.
        table.setFilter({});
        table.setValue(0, 0, QVariant());
        EXPECT_TRUE(table.isNull(0, 0));
        table.setValue(0, 0, cells[0]);
        kept.clear();
        for (int row = 0; row < table.rowCount(); ++row)
            kept << table.value(row, 0);
        EXPECT_EQ(describe(kept), describe(cells));
    }
}

TEST(MemTableStorage, TypedCellsAppendAsAResetKeepsThem)
{
    // Each kind of cell, unconverted ones and nulls among them, and at the end a short record whose cells are null.
    QList<Field> fields;
    std::vector<QVariantList> columns;
    for (const auto& [field, cells] : storedFields()) {
        fields << field;
        columns.push_back(cells);
    }
    // The longest column has 8 cells. Shorter ones are filled up with invalid variants, which
    // value() returns past the end.
    const qsizetype count = std::ranges::max(columns, {}, &QVariantList::size).size();
    std::vector<MemTable::Record> records;
    MemTable typed{fields};
    QStringList signalled;
    QObject::connect(&typed, &MemTable::rowInserted, [&](int row) { signalled << QString("+%1").arg(row); });
    QObject::connect(&typed, &MemTable::currentRowChanged, [&](int row) { signalled << QString("@%1").arg(row); });
    // The bound is inclusive: the extra pass, with record equal to count, leaves cells empty and
    // appends the short record.
    for (qsizetype record = 0; record <= count; ++record) {
        std::vector<QVariant> cells;
        for (size_t field = 0; field < columns.size() && record < count; ++field)
            cells.push_back(columns[field].value(record));
        records.emplace_back(cells.begin(), cells.end());
        EXPECT_EQ(typed.appendTyped(cells), record);
    }
    MemTable reset;
    reset.reset(fields, std::move(records));

    // The current row is signalled once, when the first record gives the empty table a current
    // row; later appends leave it alone.
    EXPECT_EQ(signalled.join(' ').toStdString(), "+0 @0 +1 +2 +3 +4 +5 +6 +7 +8");
    EXPECT_EQ(typed.currentRow(), 0);
    ASSERT_EQ(typed.rowCount(), reset.rowCount());
    for (int row = 0; row < typed.rowCount(); ++row)
        EXPECT_EQ(describe(typed.record(row)), describe(reset.record(row))) << row;
    typed.sort({{0, false}});
    reset.sort({{0, false}});
    EXPECT_EQ(describe(typed.record(0)), describe(reset.record(0)));
}

TEST(MemTableStorage, ARepeatedTextChangesInItsOwnRecordOnly)
{
    MemTable table{{{"NAME"}, {"N", FieldType::Integer}}};
    for (int i = 0; i < 4; ++i)
        table.append({"Ямпіль", i});
    // Three other records hold the same name and must keep it. The inserted record shifts the
    // changed one to row 2, where it is removed, and 2^40 then goes beyond 32 bits in an Integer
    // field.
    table.setValue(1, "NAME", "Ізюм");
    table.insert(0, {"Ямпіль", 9});
    table.remove(2);
    table.setRecord(3, {"Ізюм", qlonglong(1) << 40});
    QStringList texts;
    for (const MemTable::Record& record : table.allRecords())
        texts << cellText(record[0]) + cellText(record[1]);
    EXPECT_EQ(texts.join(' ').toStdString(), "Ямпіль9 Ямпіль0 Ямпіль2 Ізюм1099511627776");
    EXPECT_EQ(table.find({"NAME", "N"}, {"Ізюм", QString::number(qlonglong(1) << 40)}), 3);
    EXPECT_EQ(table.distinctValues("NAME"), (QVariantList{"Ізюм", "Ямпіль"}));
}

TEST(MemTableStorage, AnEmptyTextStaysApartFromANullOneWhereverItComes)
{
    MemTable table{{{"NAME"}}};
    for (const QVariant& cell : {QVariant(QString("")), QVariant("а"), QVariant(QString("")), QVariant(QString())})
        table.appendTyped({{cell}});
    QStringList kinds;
    // text() reads as empty in both cases, so a null text is recognised through the value.
    for (int row = 0; row < table.rowCount(); ++row)
        kinds << (table.value(row, 0).toString().isNull() ? "null" : '[' + table.text(row, 0) + ']');
    EXPECT_EQ(kinds.join(' ').toStdString(), "[] [а] [] null");
}

TEST(MemTableStorage, ResetFromAnotherTableTakesItsRecordsAndKeepsTheOrder)
{
    MemTable shown{{{"NAME"}, {"N", FieldType::Integer}}};
    shown.append({"Б", 1});
    shown.sort({{1, false}});
    MemTable formed{shown.fields()};
    for (int i = 0; i < 3; ++i)
        formed.append({QString("А%1").arg(i), i});
    int resets = 0;
    QObject::connect(&shown, &MemTable::wasReset, [&] { ++resets; });

    // The records are taken out of the other table, the descending sort stays in force so "А2"
    // comes first, and listeners hear one reset.
    shown.resetFrom(std::move(formed));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(formed.totalCount(), 0);
    EXPECT_EQ(shown.totalCount(), 3);
    EXPECT_EQ(shown.text(0, "NAME"), "А2");
    EXPECT_EQ(shown.currentRow(), 0);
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
    // Each box reads text:columns/levels, first and last. "A" spans columns 1 to 3 across the
    // hidden column 2, which keeps its index. The two "x" stay apart because the lowest captions
    // are not merged, and so do the two "B", which have different parents. Numbers always sit on
    // level 3.
    EXPECT_EQ(boxes.join(' ').toStdString(),
              "Name:00/02 А:00/33 A:13/00 B:13/11 x:11/22 1:11/33 x:33/22 2:33/33 C:44/00 B:44/11 y:44/22 3:44/33");
    // "Name" needs 50 over levels 0 to 2; the others give 10 each, so the lowest of the three
    // takes the missing 20 and becomes 30.
    EXPECT_EQ(layout.levelHeights([](const TitleCell& cell) { return cell.text == "Name" ? 50 : 10; }),
              (QList<int>{10, 10, 30, 10}));
}

} // namespace

TEST(CellNumber, AFloatReadsAsTheNumberItsTextShows)
{
    // The values include 2^24, past which a float can no longer hold every integer, and fractions
    // such as 1.1f, whose plain widening to double would differ from the number read from a short
    // text.
    for (const float number : {1.f, -7.f, 0.f, 16777215.f, 16777216.f, -16777217.f, 1.1f, 0.1f, 123.25f, 3e9f}) {
        const QVariant value(number);
        EXPECT_EQ(cellNumber(value), cellText(value).toDouble()) << number;
    }
}
