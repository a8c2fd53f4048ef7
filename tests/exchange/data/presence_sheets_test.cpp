/*
 * The tests fill the lists of forms, tables and compared keys and write each to its own sheet of
 * one workbook. The sheets share a layout: the title is in row 1, the headings in row 3 and the
 * data from row 4 on.
 */
#include "exchange/data/presence_sheets.h"
#include "exchange_fixture.h"
#include "platform/workbook/workbook.h"

namespace {

using namespace exchange;

using PresenceSheets = DataExchange;

TEST_F(PresenceSheets, EachListGoesUnderItsTitleWithAllItsColumnsOrTheVisibleOnes)
{
    Transaction reading(GetDatabase(), Transaction::Read);
    const NetworkNames names(reading);
    QStringList choices;
    // The filter matches in any case, so "f20" leaves one of the two forms.
    const std::vector<FormPresenceRow> forms = FillFormsPresence({"F12", "F20"}, names, "f20", {}, choices);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(choices, QStringList({"Всі", names.form("F20")}));
    // An unknown form still gets a row, with this text for its name.
    EXPECT_EQ(FillFormsPresence({"F99"}, names, {}, {}, choices).at(0).name, "Форма відсутня в довіднику");

    Workbook book;
    FormsPresenceToSheet(book.sheet(0), forms, protocol);
    EXPECT_EQ(book.sheet(0).name(), "Протокол");
    EXPECT_TRUE(book.sheet(0).text(1, 1).startsWith("Протокол наявності форм "));
    EXPECT_EQ(book.sheet(0).text(3, 2), "Назва");
    EXPECT_EQ(book.sheet(0).text(4, 1), "F20");
    EXPECT_EQ(count("Друк таблиці контролю наявності форм в файл..."), 1);

    Sheet& tables = book.addSheet();
    // After the file and the year, each of the six codes is followed by its name, which makes 2 +
    // 6 * 2 = 14 columns.
    TablesPresenceToSheet(tables, {{"F201100.DBF", {2025, 1, 1, 1, 1, 10101, 2}, {"a", "b", "c", "d", "e", "f"}}},
                          protocol);
    EXPECT_EQ(tables.text(3, 1), "Файл");
    EXPECT_EQ(tables.text(3, 14), "Назва підрозділу");
    EXPECT_EQ(tables.text(4, 11), "10101");
    EXPECT_EQ(tables.text(4, 14), "f");

    Sheet& absence = book.addSheet();
    // The third flag hides the section, so the region moves from column 4 to 3 and the status from
    // 8 to 7.
    const std::array<bool, 8> visible{true, true, false, true, true, true, true, true};
    AbsenceReportToSheet(absence,
                         {{"F201100.DBF", "2025", 0, 1, 1, 1, 1, AbsenceRow::Found},
                          {"F201100.DBF", "2025", 0, 1, 1, 1, 2, AbsenceRow::MissingInFiles}},
                         visible, protocol);
    EXPECT_EQ(absence.text(3, 3), "Область");
    EXPECT_EQ(absence.text(4, 7), "OK");
    EXPECT_EQ(absence.text(5, 7), "Таблиця відсутня в DBF");
    EXPECT_EQ(absence.style(5, 1).color, std::optional<QRgb>(qRgb(255, 0, 0)));
    EXPECT_FALSE(absence.style(4, 1).color);
}

} // namespace
