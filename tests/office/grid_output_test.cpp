/*
 * Checks that a grid of rows comes out as the right spreadsheet by two roads: ToExcelEh, which
 * builds a workbook, and ToSpreadSheetEh, which works through a Calc document. SampleOutput loads
 * its table facts from the database and holds both roads to one shared expectation, expectTable.
 * GridOutputTest works with facts written by hand and mostly reads the result straight from a
 * sheet in memory. Where a road hands its file to the user, the test takes the path from
 * user.opened and reads the saved file back. Print settings are shared state, so each test that
 * needs them sets them before the output call.
 */
#include "office/grid_output.h"

#include "core/grid/report_columns.h"
#include "core/report/table_facts.h"
#include "office/drivers/calc.h"
#include "office/grid/grid_header.h"
#include "office/grid/print_width.h"
#include "office/print_settings.h"
#include "platform/workbook/workbook.h"
#include "support/database_fixture.h"
#include "support/opened_spreadsheet.h"

#include <gmock/gmock.h>

using namespace office;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// Turns each used row into one string with bars between cells. Trailing bars are cut, so empty
// cells at the end of a row do not show in the expected lines, while empty cells before a filled
// one do.
QStringList lines(Sheet& sheet)
{
    QStringList all;
    for (const QVariantList& row : sheet.usedRange().values())
        all << QVariant(row).toStringList().join('|').remove(QRegularExpression(R"(\|+$)"));
    return all;
}

/// A report of two rows whose value column n holds n and 1000 n.
GridContent reportGrid(MemTable& rows, int valueColumns)
{
    QList<Field> fields{{"SHSTR1"}, {"NAIM"}};
    // Both texts would change if a spreadsheet interpreted them: "1.10" would become the number
    // 1.1, and a name starting with "=" would be read as a formula. The second name is also long
    // enough to need wrapping.
    std::vector<MemTable::Record> records{{"1.0", "Усього"},
                                          {"1.10", "=у тому числі ліжка для дітей віком до 17 років включно"}};
    for (int n = 1; n <= valueColumns; ++n) {
        fields << Field{"P" + QString::number(n), FieldType::Decimal, 0, 1};
        // Decimal takes the digits and the count of decimal places: for n = 2 the rows get
        // Decimal(20, 1), which is 2.0, and Decimal(20'000, 1), which is 2000.0.
        records[0] << QVariant::fromValue(Decimal(10 * n, 1));
        records[1] << QVariant::fromValue(Decimal(10'000 * n, 1));
    }
    rows.reset(fields, records);
    // The grid keeps a pointer to the caller's rows, so they must outlive it, and a later change
    // to them, such as setValue in SampleOutput, shows in the grid.
    return {&rows, columnsOf(rows)};
}

class SampleOutput : public SampleFixture
{
protected:
    SampleOutput()
    {
        // The updates come before loadTableFacts because the facts are read from these tables. The
        // precision of 1 is why column 2 is expected as 2.0 and 2,000.0 while its neighbours have
        // no such decimal.
        sql("update scol set xlprec = 1, widthp = 3 where tabl = 'F203100' and col = 2");
        sql("update stables set str2 = ' ', str3 = 'третій', lmargin = 2 where tabl = 'F203100'");
        facts = loadTableFacts("F203100");
        grid = reportGrid(rows, 8);
        // A zero in the first row tells the roads apart: the workbook leaves the cell empty, the
        // Calc document holds 0.0.
        rows.setValue(0, "P3", 0);
        grid.columns[0].title = "№";
        // Starts at 1 because the first column has just been given its title by hand.
        for (int i = 1; i < grid.columns.size(); ++i)
            grid.columns[i].title = GetColName(facts, grid.columns[i].field, 2025);
        // A hidden second NAIM column goes in after the titles are set. The output has to skip it:
        // the grid now has 11 columns, but the sheet is expected to have 10, and the figures must
        // not shift.
        grid.columns.insert(1, {.field = "NAIM", .visible = false});
    }

    // TableLayout points at the fixture's own facts, so the options are good only while the
    // fixture lives.
    GridOutputOptions options() const
    {
        return {.TableLayout = &facts,
                .requisites = Requisites::all(),
                .keys = {.KeyOgod = "2025",
                         .KeyTabl = "F203100",
                         .KeyTablName = "Ліжка",
                         .KeyObl = "7",
                         .KeyOblName = "Південна"}};
    }

    /// What both roads have in common.
    static void expectTable(const OpenedSheet& sheet, const QString& lastRow)
    {
        EXPECT_EQ(sheet.name, "F203100");
        EXPECT_TRUE(sheet.cell(1, 1).text.startsWith("Дата друку: "));
        EXPECT_THAT(
            sheet.lines().mid(1),
            ElementsAre(
                "Ліжковий фонд та його використання", "Рік: 2025", "Розріз: (0)", "Область: (7) Південна",
                "№|Профіль ліжок|Кількість ліжок||Рух хворих||||Проведено ліжко-днів", "||||Надійшло||Вибуло",
                "||на кінець року|середньорічних|усього|з них сільських жителів|виписано|померло|усього|сільськими жителями",
                "1.0|Усього|1|2.0||4|5|6|7|8",
                "1.10|=у тому числі ліжка для дітей віком до 17 років включно|" + lastRow));
        // Titles without groups span all three header rows, as A6:A8 does. A group with two levels
        // below it spans only columns, as E6:H6 does, and one with a single level below spans two
        // rows, as C6:D7 does.
        EXPECT_THAT(sheet.merges, UnorderedElementsAre("A6:A8", "B6:B8", "C6:D7", "E6:H6", "I6:J7", "E7:F7", "G7:H7"));
        EXPECT_EQ(sheet.cell(10, 4).value, QVariant(2000.0));
        EXPECT_EQ(sheet.cell(8, 3).style["font-weight"], "bold");
        EXPECT_EQ(sheet.cell(9, 3).style["font-size"], "8pt");
        EXPECT_EQ(sheet.cell(9, 1).style["text-align"], "end");
        EXPECT_TRUE(sheet.cell(9, 4).style["border"].contains("solid"));
        EXPECT_NEAR(sheet.columnWidths[2], 20.2, 0.5);
        EXPECT_GT(sheet.columnWidths[3], 11) << "the figures outgrow the directory's width";
        EXPECT_GT(sheet.rowHeights.at(10), 1.4 * sheet.rowHeights.at(9)) << "the long name takes two lines";
        EXPECT_EQ(sheet.page["print-orientation"], "landscape");
        // The lmargin of 2 set in the constructor comes out as 2 cm would: 2 / 2.54 is 0.787, or
        // 0.8 inches.
        EXPECT_EQ(sheet.page["margin-left"], "0.8in");
        EXPECT_THAT(sheet.titleRows, ElementsAre(6, 7, 8));
        EXPECT_THAT(sheet.titleColumns, ElementsAre(1, 2));
    }

    TableFacts facts;
    MemTable rows;
    GridContent grid;
};

class GridOutputTest : public ProgramFixture
{
protected:
    Workbook book;
    Sheet& sheet = book.sheet(0);
    MemTable rows;
    TableFacts facts{.table = "F1"};
};

} // namespace

TEST_F(SampleOutput, ThreeLevelTableGoesOutAsWorkbook)
{
    printSettings().FitToPageWideUse = true;
    printSettings().FitToPageWide = 3;
    const GridOutput output = ToExcelEh(grid, options());
    // The last data row is 10 and the last column 10, so here Row is two past the table and Col
    // one past it. The Calc road below returns 10 and 0 for the same grid, so the two results are
    // not interchangeable.
    EXPECT_EQ(std::tuple(output.ok, output.Row, output.Col), std::tuple(true, 12, 11));

    ASSERT_EQ(user.opened.size(), 1);
    const OpenedSheet sheet = openSpreadsheet(user.opened[0]).at(0);
    expectTable(sheet, "1,000|2,000.0|3,000|4,000|5,000|6,000|7,000|8,000");
    EXPECT_TRUE(sheet.cell(9, 5).value.isNull());
    EXPECT_EQ(sheet.page["scale-to-X"], "3");
}

TEST_F(SampleOutput, ThreeLevelTableGoesOutThroughCalc)
{
    printSettings().FitToPageWideUse = true;
    printSettings().FitToPageWide = 3;
    printSettings().PrintBorderRows = false;
    TCalc calc;
    ASSERT_TRUE(calc.CreateDocument()) << logText().toStdString();
    const GridOutput output = ToSpreadSheetEh(&calc, grid, options());
    EXPECT_EQ(std::tuple(output.ok, output.Row, output.Col), std::tuple(true, 10, 0));
    // In a document of the caller's these are left to the caller.
    calc.SetPrintTitleRows(6, 8);
    calc.SetPrintTitleColumns();

    // "#" and "%" have special meanings in file URLs, so a path made into a URL without escaping
    // would not lead to this file.
    calc.document().saveAsXlsx(path("звіт #1 100%.xlsx"));
    const OpenedSheet sheet = openSpreadsheet(path("звіт #1 100%.xlsx")).at(0);
    expectTable(sheet, "1000|2000.0|3000|4000|5000|6000|7000|8000");
    EXPECT_EQ(sheet.cell(9, 5).value, QVariant(0.0));
    // The fit to 3 pages set above is not applied to a document the caller supplied.
    EXPECT_EQ(sheet.page["scale-to-X"], "1");
}

TEST_F(SampleOutput, CaptionRowAloneRepeatsOnEveryPageOfBothRoads)
{
    printSettings().PrintTitleRows = true;
    printSettings().PrintTitleColumns = true;
    GridOutputOptions numbered = options();
    // Ten captions for the ten visible columns; the hidden one gets none. They replace the three
    // header lines with a single row 6, so data starts in row 7.
    numbered.Captions = {"А", "Б", "1", "2", "3", "4", "5", "6", "7", "8"};
    EXPECT_TRUE(ToExcelEh(grid, numbered).ok);
    // With no Calc document passed in, the road makes its own and hands it to the user, which is
    // why two opened files are expected.
    EXPECT_TRUE(ToSpreadSheetEh(nullptr, grid, numbered).ok);

    ASSERT_EQ(user.opened.size(), 2);
    for (const QString& file : user.opened) {
        const OpenedSheet sheet = openSpreadsheet(file).at(0);
        EXPECT_EQ(sheet.row(6).join('|'), "А|Б|1|2|3|4|5|6|7|8") << file.toStdString();
        EXPECT_EQ(sheet.cell(6, 3).style["font-weight"], "bold");
        EXPECT_EQ(sheet.cell(6, 3).style["text-align"], "center");
        EXPECT_EQ(sheet.row(7).value(1), "Усього");
        EXPECT_THAT(sheet.titleRows, ElementsAre(6));
        EXPECT_THAT(sheet.titleColumns, ElementsAre(1, 2));
    }
}

// A bar in a title separates header levels. Equal neighbours on an upper level merge into one
// group, but the lowest titles stay apart even when equal: "A|B", "A|B" gives one A over two
// separate B cells. A title with fewer levels is merged downwards, like T beside "P|Y". In the
// last case doubled bars and bars at an edge open no level, so one header line results.
TEST_F(GridOutputTest, TitlesShareGroupsButNeverLeaves)
{
    const struct
    {
        QStringList titles;
        QStringList lines;
        size_t merges;
    } cases[] = {
        {{"P|Y", "P|M", "T"}, {"P||T", "Y|M"}, 2},
        {{"A|B", "A|B", "C", "A|B"}, {"A||C|A", "B|B||B"}, 2},
        {{"A|B", "A"}, {"A", "B"}, 1},
        {{"A", "A|x"}, {"A|A", "|x"}, 1},
        {{"A||B", "C|", "|D", ""}, {"A||B|C||D"}, 0},
    };
    for (const auto& each : cases) {
        GridContent grid;
        for (const QString& title : each.titles)
            grid.columns << GridColumn{.title = title};
        Sheet& target = book.addSheet();
        // The function returns the row after the header, so starting at row 1 with two header
        // lines it gives 3.
        EXPECT_EQ(EhGridHeaderToExcel(target, grid, 1, 1), 1 + each.lines.size());
        EXPECT_EQ(lines(target), each.lines);
        EXPECT_EQ(target.merges().size(), each.merges);
    }
}

TEST_F(GridOutputTest, HandWrittenTableGetsItsPrintWidths)
{
    GridContent grid = reportGrid(rows, 2);
    grid.columns[2].title = grid.columns[3].title = "Зареєстровано захворювань уперше в житті|усього";
    // Both columns ask for a width of 6. The one holding 5 keeps it, while the nine digits of
    // 123456789 widen the other to about 10. The long shared title has to wrap, which makes its
    // row taller.
    facts.columns[1].widths.print = facts.columns[2].widths.print = 6;
    const int top = EhGridHeaderToExcel(sheet, grid, 3, 1);
    const CellBlock written = sheet.writeBlock(top, 1, {{"1", "Усього", 5, 123456789}}).block();
    SetEhGridExcelHeaderColWidth(sheet, grid, facts, written);

    EXPECT_EQ(sheet.columnWidth(3), 6);
    EXPECT_NEAR(sheet.columnWidth(4), 10, 0.5);
    EXPECT_GT(sheet.rowHeight(3), 2 * sheet.rowHeight(top));
}

TEST_F(GridOutputTest, DirectoryListingKeepsTextsAndHidesPasswords)
{
    // The leading apostrophe must survive as text. The float 5.3f widened to double is
    // 5.300000190734863, yet 5.3 is expected.
    rows.reset({{"NAME"}, {"PASS_WORD"}, {"PODRTYPE", FieldType::Integer}, {"SHSTR", FieldType::Float}},
               {{"'007 12:30", "secret", 0LL, 5.3f}, {"Центральна районна лікарня", "secret", 2LL, {}}});
    rows.setCurrentRow(1);
    const GridOutput output = ToExcelEh(sheet, {&rows, columnsOf(rows)}, {.Title = "Користувачі."});

    EXPECT_THAT(lines(sheet), ElementsAre("Користувачі.", "NAME|PASS_WORD|PODRTYPE|SHSTR", "'007 12:30||0|5.3",
                                          "Центральна районна лікарня||2"));
    // The range starts at the column names in row 2 and leaves out the title in row 1.
    EXPECT_EQ(output.XLRange, (CellBlock{2, 1, 4, 4}));
    EXPECT_NEAR(sheet.columnWidth(1), 21, 2);
    EXPECT_EQ(sheet.style(3, 1).numberFormat, "@");
    // Writing the listing must leave the current row where the caller had put it.
    EXPECT_EQ(rows.currentRow(), 1);

    rows.clear();
    // With no rows nothing is written, not even the title, and the starting Row comes back
    // unchanged.
    EXPECT_EQ(ToExcelEh(sheet, {&rows, columnsOf(rows)}, {.Title = "Нічого", .Row = output.Row}).Row, output.Row);
    EXPECT_EQ(sheet.rowCount(), 4);
}

TEST_F(GridOutputTest, BordersFollowThePrintSettings)
{
    const Edges sides = Edge::Left | Edge::Right;
    // The last two members are the edges expected on the first and the last data row. With column
    // lines only, the last row also gets a bottom edge to close the table.
    const std::tuple<bool, bool, Edges, Edges> cases[] = {
        {true, true, Edge::Outline, Edge::Outline},
        {true, false, sides, sides | Edge::Bottom},
        {false, true, Edge::Top | Edge::Bottom, Edge::Top | Edge::Bottom},
        {false, false, {}, {}}};
    for (const auto& [columns, rowLines, middle, last] : cases) {
        printSettings().PrintBorderCols = columns;
        printSettings().PrintBorderRows = rowLines;
        Sheet& target = book.addSheet();
        ToExcelEh(target, reportGrid(rows, 1), {.TableLayout = &facts});
        EXPECT_EQ(target.style(3, 2).borders, middle);
        EXPECT_EQ(target.style(4, 2).borders, last);
    }
    // Sheet 0 is the fixture's own, so the loop fills sheets 1 to 4. Sheet names must be unique in
    // a workbook, so repeated output of F1 gets a number.
    EXPECT_EQ(book.sheet(3).name(), "F1(2)");
}

TEST_F(GridOutputTest, WideTableIsSplitIntoBlocksThatFitThePage)
{
    const GridContent grid = reportGrid(rows, 30);
    facts.rowNameWidths.print = 30;
    for (int n = 1; n <= 30; ++n)
        facts.columns[n].widths.print = n == 12 ? 30 : 8;
    const GridOutputOptions options{.TableLayout = &facts, .requisites = {.ShowYear = true}, .SplitByWidth = true};
    EXPECT_TRUE(ToExcelEh(sheet, grid, options).XLPrintPossible);

    // The count runs on across blocks, so each of the 30 columns must appear once and in order.
    // Every block starts with its year line, followed by the column names and then the data, with
    // the row names repeated.
    int placed = 0;
    for (const CellBlock& year : sheet.find("Рік: ")) {
        EXPECT_EQ(sheet.text(year.top + 2, 2), "Усього");
        for (int column = 3; !sheet.value(year.top + 1, column).isNull(); ++column) {
            EXPECT_EQ(sheet.text(year.top + 1, column), "P" + QString::number(++placed));
            EXPECT_EQ(sheet.value(year.top + 2, column), QVariant(double(placed)));
        }
    }
    EXPECT_EQ(placed, 30);
    EXPECT_LE(GetTableWidthXLPt(sheet, sheet.columnCount()), printSettings().pageFit().capacity(sheet));
    const int lastBlock = sheet.find("Рік: ").back().top;
    EXPECT_EQ(sheet.page().titleRows, (PageSetup::Span{lastBlock, lastBlock + 1}));

    // A column too wide for the page makes XLPrintPossible false, but the table is still written
    // and P19 still appears once. With row names of 200 the table is left in a single block.
    facts.columns[20].widths.print = 90;
    EXPECT_FALSE(ToExcelEh(book.addSheet(), grid, options).XLPrintPossible);
    EXPECT_EQ(book.activeSheet().find("P19").size(), 1u);
    facts.rowNameWidths.print = 200;
    EXPECT_FALSE(ToExcelEh(book.addSheet(), grid, options).XLPrintPossible);
    EXPECT_EQ(book.activeSheet().find("Рік: ").size(), 1u);
}

TEST_F(GridOutputTest, FailureIsLoggedShownOnceAndReturned)
{
    // The table's header lines cannot be read without a connection.
    const GridOutput output =
        ToExcelEh(sheet, reportGrid(rows, 1),
                  {.Title = "Звіт", .requisites = Requisites::all(), .keys = {.KeyTablName = "Ліжка"}});
    // The title is already on the sheet when the failure comes, and it stays there, while Row is
    // still the starting row.
    EXPECT_FALSE(output.ok);
    EXPECT_EQ(output.Row, 1);
    EXPECT_EQ(sheet.text(1, 1), "Звіт");
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_THAT(logText().toStdString(), HasSubstr("не завершено"));

    // On the other road too; the document it made is handed to the user with what it holds.
    settings().OfficePackage = OfficeSuite::OpenOffice;
    EXPECT_FALSE(ToSpreadSheetEh(nullptr, reportGrid(rows, 1),
                                 {.Title = "Звіт", .requisites = Requisites::all(), .keys = {.KeyTablName = "Ліжка"}})
                     .ok);
    EXPECT_EQ(user.takeMessages().size(), 1);
}

TEST_F(GridOutputTest, FormulasBecomePicturesOnBothRoads)
{
    // A filled table_name makes a heading row merged across all four columns; the other two
    // records are ordinary rows with a formula.
    rows.reset({{"strings"}, {"table_name"}, {"num"}, {"name"}, {"P1"}, {"c1"}, {"z1"}, {"m1"}},
               {{"Ліжка", "F203100", {}, {}, {}, {}, {}, {}},
                {"1", " ", "1", "Зайнятість", "17", "F1[1,7]", "F1[1,2]", "100"},
                {"2", {}, "2", "Обіг", "18", "F1[1,3]", "F1[1,2]", ""}});
    const GridContent grid{&rows, {{"strings", "Рядки"}, {"num", "Номер"}, {"name", "Назва"}, {"P1", "Формула"}}};
    const GridOutputOptions options{.Title = "Показники", .DrawFormulas = [](const FormulaPicture& formula) {
                                        // This also proves that only the first formula is drawn: a
                                        // call for the second, whose P1 is 18, would fail the
                                        // check. That row gets a text with its 18 instead of a
                                        // picture.
                                        EXPECT_EQ(formula.numerator + formula.suffix, "F1[1,7] (17)");
                                        QImage image(formula.size, QImage::Format_RGB32);
                                        image.fill(Qt::gray);
                                        return image;
                                    }};
    ASSERT_TRUE(ToExcelEh(sheet, grid, options).ok);
    EXPECT_THAT(lines(sheet).mid(2),
                ElementsAre("Ліжка - F203100", "1|1|Зайнятість", "2|2|Обіг|Відсутній в довіднику (18)"));
    EXPECT_THAT(sheet.merges(), ElementsAre(CellBlock{3, 1, 3, 4}));
    ASSERT_EQ(sheet.pictures().size(), 1u);
    EXPECT_GT(sheet.rowHeight(4), sheet.pictures()[0].sizeInPoints().height());

    TCalc calc;
    ASSERT_TRUE(calc.CreateDocument());
    ASSERT_TRUE(ToSpreadSheetEh(&calc, grid, options).ok);
    calc.document().saveAsXlsx(path("formulas.xlsx"));
    // The picture sits in row 5 here, one row lower than on the sheet above.
    EXPECT_TRUE(openSpreadsheet(path("formulas.xlsx")).at(0).cell(5, 4).hasPicture);
}

TEST_F(GridOutputTest, TemplateIsFilledUnderItsColumnNumbers)
{
    // The row of numbers 1 and 2 marks where the value columns go. The template's own labels "01"
    // and "02" stay, although the report's rows are numbered 1.0 and 1.10.
    sheet.writeBlock(1, 1, {{"Звіт"}, {"А", "Б", 1, 2}, {"01", "Усього"}, {"02", "Діти"}});
    book.save(path("шаблон #1.xlsx"));
    const QString file = convertDocument(path("шаблон #1.xlsx"), "xls");

    ASSERT_TRUE(ToExcelEh(reportGrid(rows, 2), {.TableLayout = &facts, .TemplateFile = file}).ok);
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_THAT(openSpreadsheet(user.opened[0]).at(0).lines().mid(1),
                ElementsAre("Звіт", "А|Б|1|2", "01|Усього|1|2", "02|Діти|1,000|2,000"));
}
