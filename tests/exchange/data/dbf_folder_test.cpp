/*
 * Tests the work on a folder of data files: accepting and grouping them by name, listing the key
 * sets they hold, and showing these with names, filters and sorting. Small files are written with
 * chosen keys, and sometimes with an altered field layout, then read back by the functions under
 * test. The key list and the presence list must agree on key sets and their order, since the
 * second can be built from the first.
 */
#include "exchange/data/dbf_folder.h"
#include "exchange_fixture.h"

#include <QFile>

namespace {

using namespace exchange;

class DbfFolder : public DataExchange
{
protected:
    /// Each record is the year, region, facility and sub-division.
    void writeKeys(const QString& name, const QList<QVariantList>& records,
                   const std::function<void(dbf::TDBaseFieldDefs&)>& changeLayout = {})
    {
        // The layout is altered before the table is created, so the file really has the changed
        // structure.
        auto layout = DataFile::layout({"P1"}, 9, 2);
        if (changeLayout)
            changeLayout(layout);
        auto table = dbf::TDBaseTable::CreateTableEx(folder + '/' + name, layout);
        for (const QVariantList& record : records) {
            // Section 0, group 1 and territory 1 are the same in every record, so a key line for
            // year 2025, region 1, facility 3 and subdivision 2 reads 2025|0|1|1|1|3|2.
            const QVariantMap values{{"OGOD", record[0]},
                                     {"ROZ", 0},
                                     {"OBL", record[1]},
                                     {"NGR", 1},
                                     {"TER", 1},
                                     {"NLPU", record[2]},
                                     {"NPODRAZD", record.value(3)},
                                     {"SHSTR", 1},
                                     {"P1", 5}};
            table.Append();
            // Values are looked up by field name, which keeps the records right when a test swaps
            // or removes fields; a value whose field is not in the layout is left unused.
            for (int field = 0; field < table.FieldCount(); ++field)
                table.setValue(field, values.value(layout[field].FieldName));
            table.Post();
        }
        table.Close();
    }
};

TEST_F(DbfFolder, AcceptsFilesByNameAndGroupsThemUnderFormsAndIndicators)
{
    QDir().mkpath(folder + "/sub");
    QDir().mkpath(folder + "/other");
    for (const char* name : {"F200100.DBF", "f200200.dbf", "P2000100.DBF", "P201100.DBF", "X200100.DBF", "F2001.DBF",
                             "F201100.DBF", "sub/F200100.DBF", "other/PF201100.DBF"}) {
        // The files are created empty, as scanning and grouping go by the name alone.
        QFile file(folder + '/' + QString(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FolderScan scan;
    // The scan accumulates over both calls. PF201100.DBF is accepted first, so F201100.DBF then
    // counts as its double, and the recursive second call meets PF201100.DBF again and lists it as
    // a double too.
    ScanFolder(folder + "/other", false, scan);
    ScanFolder(folder, true, scan);
    // F201100.DBF is taken for a double of PF201100.DBF.
    EXPECT_EQ(scan.files, QStringList({folder + "/other/PF201100.DBF", folder + "/F200100.DBF",
                                       folder + "/P2000100.DBF", folder + "/P201100.DBF", folder + "/f200200.dbf"}));
    EXPECT_EQ(scan.doubles,
              QStringList({folder + "/F201100.DBF", folder + "/other/PF201100.DBF", folder + "/sub/F200100.DBF"}));

    const FolderTrees trees = groupFiles(
        {folder + "/F200100.DBF", folder + "/f200200.dbf", folder + "/P2000100.DBF", folder + "/P201100.DBF"});
    ASSERT_EQ(trees.forms.size(), 1u);
    EXPECT_EQ(trees.forms[0].code, "F20");
    EXPECT_EQ(trees.forms[0].files.size(), 2);
    // P2000100.DBF can be read as belonging to P20 or to P200, so it is placed under both;
    // P201100.DBF goes under P20 alone.
    ASSERT_EQ(trees.indicators.size(), 2u);
    EXPECT_EQ(trees.indicators[0].code, "P20");
    EXPECT_EQ(trees.indicators[0].files.size(), 2);
    EXPECT_EQ(trees.indicators[1].code, "P200");
    EXPECT_EQ(trees.indicators[1].files, QStringList(folder + "/P2000100.DBF"));
}

TEST_F(DbfFolder, KeyListHoldsEachKeySetOfEachFileOnceInOrderOfAppearance)
{
    // The third record repeats the first and adds no line; the order is that of appearance, so
    // facility 3 stays ahead of 1.
    writeKeys("F201100.DBF", {{2025, 1, 3, 2}, {2025, 1, 1, 0}, {2025, 1, 3, 2}});
    // In the older layout the key has no subdivision, so its line ends after the facility.
    writeKeys("F201200.DBF", {{2024, 1, 1}, {2024, 1, 1}}, olderLayout);
    // The fields are all present but the first two have changed places, which is enough for the
    // file to be reported and give no lines.
    writeKeys("F201300.DBF", {{2024, 1, 1}}, [](auto& layout) { std::swap(layout[0], layout[1]); });

    QStringList lines;
    QStringList wrong;
    FillKeyList({folder + "/F201100.DBF", folder + "/F201200.DBF", folder + "/F201300.DBF"}, lines,
                [&](const QString& path) { wrong << path; });
    EXPECT_EQ(lines, QStringList({folder + "/F201100.DBF|2025|0|1|1|1|3|2", folder + "/F201100.DBF|2025|0|1|1|1|1|0",
                                  folder + "/F201200.DBF|2024|0|1|1|1|1"}));
    EXPECT_EQ(wrong, QStringList(folder + "/F201300.DBF"));
    EXPECT_EQ(splitKeyLine(" a | 1 |2").join(','), "a,1,2");
}

TEST_F(DbfFolder, PresenceListNamesTheCodesAndNarrowsTheNameChoicesByTheColumnsBefore)
{
    // Region 99 is not in the directory, and one record differs from the first in the year alone,
    // so that names and filters each have something to tell apart.
    writeKeys("F201100.DBF", {{2025, 1, 10101}, {2025, 99, 1}, {2025, 1, 20101}, {2024, 1, 10101}});
    writeKeys("P201100.DBF", {{2025, 1, 1}});
    // Declared before the names, which are looked up through it.
    Transaction reading(GetDatabase(), Transaction::Read);
    const NetworkNames names(reading);
    const QString region = sqlRows("select nazv from sobl where obl = 1").value(0);
    const QString facility =
        sqlRows("select nazv from slpu where obl = 1 and ngr = 1 and ter = 1 and nlpu = 10101").value(0);
    // Without this check, an absent directory entry would let the comparisons below succeed on two
    // empty names.
    ASSERT_FALSE(region.isEmpty());
    // A section takes its name from the form of its number, section 0 too; only an unnamed section 0 is blank.
    EXPECT_EQ(names.of("P12", {2025, 0})[0], "Усе населення");
    EXPECT_EQ(names.of("F12", {2025, 2})[0], "Сільські жителі");
    EXPECT_EQ(names.of("F20", {2025, 0})[0], "");
    EXPECT_EQ(names.of("F20", {2025, 1})[0], "Код відсутній в довіднику");

    const std::vector<TickedFile> files{{folder + "/F201100.DBF", "F20"}, {folder + "/P201100.DBF", "P20"}};
    TablePresenceChoices choices;
    QStringList failures;
    const auto fill = [&](const TablePresenceFilters& filters) {
        return FillTablesPresence(files, names, filters, choices, [&](const QString& text) { failures << text; });
    };

    std::vector<TablePresenceRow> rows = fill({});
    // Four key sets from the first file and one from the second. An empty subdivision name does
    // not count as a missing name, whereas an unknown region does.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].names[0], "");
    EXPECT_EQ(rows[0].names[1], region);
    EXPECT_EQ(rows[0].names[4], facility);
    EXPECT_EQ(rows[0].names[5], "");
    EXPECT_EQ(rows[1].names[1], "Код відсутній в довіднику");
    EXPECT_TRUE(rows[1].hasMissingNames());
    EXPECT_FALSE(rows[0].hasMissingNames());
    EXPECT_EQ(rows[4].fileName, "P201100.DBF");
    EXPECT_EQ(choices.fileNames, QStringList({"Всі", "F201100.DBF", "P201100.DBF"}));
    // The key list holds the same key sets in the same order.
    QStringList keyList;
    FillKeyList({folder + "/F201100.DBF", folder + "/P201100.DBF"}, keyList, [](const QString&) {});
    const std::vector<TablePresenceRow> fromList = FillTablesPresence(files, names, {}, choices, {}, keyList);
    ASSERT_EQ(fromList.size(), rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(fromList[row].key, rows[row].key);

    // Only the rows of region 1 pass, so the facility choices are theirs.
    rows = fill({tablesFilter({"2025", "", "", "", "", ""}).expression, "F201100.DBF", {"", region}});
    // Of the four rows in the file, the one of 2024 fails the year and the one of region 99 fails
    // the region name, which leaves facilities 10101 and 20101.
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(choices.names[1], QStringList({"Всі", region}));
    EXPECT_EQ(choices.names[4].size(), 3); // Всі and the two facilities of region 1
    // The blank name of section 0 is a choice of its own beside the one for everything.
    EXPECT_EQ(choices.names[0], QStringList({"Всі", ""}));
    EXPECT_TRUE(failures.isEmpty());

    // One file lacks its first field and the other does not exist. Each gets its own message, and
    // the first failure does not keep the second file from being tried.
    writeKeys("F201200.DBF", {{2025, 1, 1}}, [](auto& layout) { layout.erase(layout.begin()); });
    FillTablesPresence({{folder + "/F201200.DBF", "F20"}, {folder + "/absent/F201300.DBF", "F20"}}, names, {}, choices,
                       [&](const QString& text) { failures << text; });
    EXPECT_EQ(failures, QStringList({"Не правильна структура : " + folder + "/F201200.DBF",
                                     "Помилка при відкритті: " + folder + "/absent/F201300.DBF"}));
}

TEST_F(DbfFolder, CodeFiltersJoinIntoOneExpressionAndANonIntegerDropsThemAll)
{
    // The codes are trimmed, and an empty one adds no condition.
    EXPECT_EQ(tablesFilter({"2012", " 1 ", "", "", "", ""}).expression, "(OGOD=2012)AND(ROZ=1)");
    // The index of the wrong code is returned, here 2 for "20x". The valid 2012 and 3 are dropped
    // with it, so no half-applied filter results.
    const CodeFilter bad = tablesFilter({"2012", "", "20x", "", "", "3"});
    EXPECT_EQ(bad.expression, "");
    EXPECT_EQ(bad.notInteger, 2);
}

TEST_F(DbfFolder, SortAddsTheKeyFieldsThatNoMarkNamesAndComparesCodesAsNumbers)
{
    EXPECT_EQ(tablesSortOrder({}), "FILENAME ASC;OGOD ASC;NOMRAZ ASC;OBL ASC;NGR ASC;TER ASC;NLPU ASC");
    // A mark on the region's name takes the place of the region code, so OBL is not added again;
    // the remaining key fields follow in ascending order.
    EXPECT_EQ(tablesSortOrder({{"OBLNAZV", false}}),
              "OBLNAZV DESC;FILENAME ASC;OGOD ASC;NOMRAZ ASC;NGR ASC;TER ASC;NLPU ASC");

    std::vector<TablePresenceRow> rows{{"B", {2025, 0, 3}}, {"A", {2025, 0, 12}}, {"A", {2025, 0, 3}}};
    // Region 3 comes before 12, which a comparison as text would reverse. The two rows of region 3
    // are then ordered by file name, A before B.
    sortTablesPresence(rows, tablesSortOrder({{"OBL", true}}));
    EXPECT_EQ(rows[0].fileName, "A");
    EXPECT_EQ(rows[0].key.obl, 3);
    EXPECT_EQ(rows[1].fileName, "B");
    EXPECT_EQ(rows[2].key.obl, 12);

    // The facility names are empty in all three rows and decide nothing, so the descending region
    // puts 12 first; the tie in region 3 again goes to the file name.
    sortTablesPresence(rows, tablesSortOrder({{"NLPUNAZV", true}, {"OBL", false}}));
    EXPECT_EQ(rows[0].key.obl, 12);
    EXPECT_EQ(rows[1].fileName, "A");
}

} // namespace
