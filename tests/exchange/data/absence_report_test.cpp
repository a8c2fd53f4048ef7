/*
 * Tests the comparison of a list of expected tables with the key sets held in data files. Each
 * test writes a data file, passes a list as rows of values and checks the status lines, with
 * problems collected as texts through a callback. The last test also reads such a list from an
 * office document.
 */
#include "exchange/data/absence_report.h"
#include "exchange_fixture.h"
#include "office/drivers/memory_document.h"

namespace {

using exchange::AbsenceRow;

class AbsenceReport : public DataExchange
{
protected:
    std::vector<AbsenceRow> compare(const ValueRows& list, const exchange::AbsenceParts& parts = {})
    {
        return exchange::BuildAbsenceReport(files, list, parts, [this](const QString& text) { failures << text; });
    }

    // Puts file, year, region, facility, section and status into one line, so that a whole report
    // can be compared at once.
    static QStringList texts(const std::vector<AbsenceRow>& rows)
    {
        QStringList result;
        for (const AbsenceRow& row : rows)
            result << QString("%1,%2,%3,%4,%5 %6")
                          .arg(row.fileName, row.year)
                          .arg(row.obl)
                          .arg(row.nlpu)
                          .arg(row.roz)
                          .arg(row.statusText());
        return result;
    }

    QStringList files{file};
    QStringList failures;
};

TEST_F(AbsenceReport, ListsTheListsKeySetsFoundOrNotAndThenThoseOnlyInTheFiles)
{
    writeDataFile({{1, 1, 11}, {1, 2, 12}, {2, 1, 21}});
    // The list's region, group, territory and facility stand in columns 5, 7, 9 and 11.
    const ValueRows list{{"f201100.dbf", 2025.0, 0.0, "", 1.0, "", 1.0, "", 1.0, "", 1.0},
                         {"F201100.DBF", 2025.0, 0.0, "", 1.0, "", 1.0, "", 1.0, "", 3.0}};

    // The file holds facilities 1 and 2, the list 1 and 3. The list's entries come first in the
    // expected statuses only by key order: 1 is on both sides, 2 in the file alone, 3 in the list
    // alone. File names match regardless of case.
    EXPECT_EQ(texts(compare(list)),
              QStringList({"F201100.DBF,2025,1,1,0 ОК", "F201100.DBF,2025,1,2,0 Таблиця відсутня в XLS",
                           "F201100.DBF,2025,1,3,0 Таблиця відсутня в DBF"}));

    // Only file and year: one key each side; a constant year speaks for a list without years.
    exchange::AbsenceParts parts;
    // Parts that are not counted are reported as 0, and the file's two facilities merge into one
    // key. The constant fills in for the empty year of the list.
    parts.counted = {true, true, false, false, false, false, false};
    parts.constants[1] = "2025";
    const std::vector<AbsenceRow> rows = compare({{"F201100.DBF", "", 0.0}}, parts);
    EXPECT_EQ(texts(rows), QStringList("F201100.DBF,2025,0,0,0 ОК"));
    EXPECT_EQ(rows[0].workbookStatusText(), "OK");

    // Without files, both entries of the list are reported as absent from them, and this is not a
    // failure.
    files.clear();
    EXPECT_EQ(texts(compare(list)).filter("Таблиця відсутня в DBF").size(), 2);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(AbsenceReport, AFileWithoutTheSubdivisionStopsTheComparisonAndTheListEndsAtAnEmptyFirstColumn)
{
    // The older layout has no subdivision field, so the outcome is a message and an empty report,
    // not a partial one.
    writeDataFile({{1, 1, 11}}, olderLayout);
    EXPECT_TRUE(compare({{"F201100.DBF", 2025.0}}).empty());
    EXPECT_EQ(failures, QStringList("Не правильна структура : " + file));

    office::MemoryDocument document;
    document.write(1, 1, {{"Перелік"}});
    // The entries start in row 4, below the title. A first cell holding just a space counts as
    // empty and ends the list, so F201300.DBF after it is not read.
    document.write(4, 1, {{"F201100.DBF", 2025.0}, {"F201200.DBF", 2025.0}, {" ", 2025.0}, {"F201300.DBF", 2025.0}});
    const ValueRows list = exchange::readAbsenceList(document);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].value(0).toString(), "F201200.DBF");
}

} // namespace
