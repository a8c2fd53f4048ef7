/*
 * Builds workbooks through Sheet and checks them in two ways. Two tests save to a temporary folder
 * and read the file back with openSpreadsheet, so they cover what the writer puts on disk; the
 * other two ask the Sheet in memory about merges, values, widths and heights. Cells are addressed
 * as row, column from 1, while sheets are numbered from 0.
 */
#include "platform/workbook/page_fit.h"
#include "platform/workbook/workbook.h"
#include "support/opened_spreadsheet.h"

#include <QDate>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Workbook, SavedFileShowsValuesFormatsAndPage)
{
    Workbook book;
    Sheet& sheet = book.sheet(0);
    sheet.setName("Форма 20/1");
    sheet.setFont("Times New Roman", 8);
    sheet.write(1, 1, "Шапка");
    sheet.range(1, 1, 1, 3).merge().setBold().setColor(Qt::red).align(HorAlign::Center);
    // Each value tests one conversion: "=1+1" reads back with its sign, the apostrophe of "'007"
    // goes but its zeros stay, the text "12" stays a string, and 5.3f must arrive as the double
    // 5.3, without the tail that widening a float leaves.
    sheet.writeRow(2, 1, {"=1+1", "'007", "12", 5.3f, QDate(2024, 2, 29)}).setBorders();
    // The third section of the format is empty, so a zero is shown as nothing: the line reads only
    // "1,234.50", yet cell (3, 2) still holds 0.0.
    sheet.writeRow(3, 1, {1234.5, 0}).setNumberFormat("# ##0.00;-0.00;;@");
    sheet.setColumnWidth(1, 30);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    sheet.addPicture(4, 2, picture);
    sheet.page() = {.orientation = PageOrientation::Landscape,
                    .margins = {.left = 0.8},
                    .fit = {{.pagesWide = 2}},
                    .titleRows = {{1, 2}},
                    .titleColumns = {{1, 1}}};
    // The name differs from the first sheet's only in case, which counts as a clash. The slash
    // becomes an underscore and "(1)" makes the name unique.
    book.addSheet("форма 20/1");

    const QTemporaryDir folder;
    book.save(folder.filePath("книга.xlsx"));
    const auto sheets = openSpreadsheet(folder.filePath("книга.xlsx"));

    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].name, "форма 20_1(1)");
    const OpenedSheet& opened = sheets[0];
    EXPECT_THAT(opened.lines(), ElementsAre("Шапка", "=1+1|007|12|5.3|29.02.2024", "1,234.50"));
    EXPECT_EQ(opened.cell(2, 3).value.typeId(), QMetaType::QString);
    EXPECT_EQ(opened.cell(2, 4).value, QVariant(5.3));
    EXPECT_EQ(opened.cell(3, 2).value, QVariant(0.0));
    EXPECT_THAT(opened.merges, ElementsAre("A1:C1"));
    EXPECT_EQ(opened.cell(1, 1).style["font-weight"], "bold");
    EXPECT_EQ(opened.cell(1, 1).style["color"], "#ff0000");
    EXPECT_EQ(opened.cell(2, 2).style["font-size"], "8pt");
    EXPECT_TRUE(opened.cell(2, 2).style["border"].contains("solid"));
    EXPECT_TRUE(opened.cell(4, 2).hasPicture);
    EXPECT_NEAR(opened.columnWidths[0], 60.2, 1);
    EXPECT_EQ(opened.page["print-orientation"], "landscape");
    EXPECT_EQ(opened.page["margin-left"], "0.8in");
    EXPECT_EQ(opened.page["scale-to-X"], "2");
    EXPECT_THAT(opened.titleRows, ElementsAre(1, 2));
    EXPECT_THAT(opened.titleColumns, ElementsAre(1));

    EXPECT_THROW(book.save(folder.filePath("missing/book.xlsx")), WorkbookError);
}

TEST(Workbook, MergesAndFormatsFollowMovedCells)
{
    Workbook book;
    Sheet& sheet = book.sheet(0);
    sheet.writeBlock(1, 1, {{"a", {}, {}, "b"}, {1, 2, 3, 4}});
    sheet.range(1, 1, 1, 3).merge().setBold();

    // Two rows go in above row 1, so the block and its merge move to rows 3 and 4. The copy then
    // fills rows 6 and 7 from column 2.
    sheet.insertRows(1, 2);
    sheet.range(3, 1, 4, 4).copyTo(6, 2);
    EXPECT_THAT(sheet.merges(), UnorderedElementsAre(CellBlock{3, 1, 3, 3}, CellBlock{6, 2, 6, 4}));
    EXPECT_TRUE(sheet.style(6, 2).bold);

    // Column 3 lies inside the copied merge, which shrinks from columns 2-4 to 2-3, while the
    // values 3 and 4 move one column left.
    sheet.range(6, 3, 7, 3).removeShiftingLeft();
    // Three rows go, from row 2 to row 4. The first merge stood in row 3 and disappears; the copy
    // moves up from row 6 to row 3.
    sheet.deleteRows(2, 3);
    EXPECT_THAT(sheet.merges(), ElementsAre(CellBlock{3, 2, 3, 3}));
    EXPECT_EQ(sheet.range(3, 2, 4, 4).values(), (ValueRows{{"a", {}, "b"}, {1.0, 3.0, 4.0}}));
    EXPECT_THAT(sheet.find("B"), ElementsAre(CellBlock{3, 4, 3, 4}));
    EXPECT_THROW(sheet.write(0, 1, 1), WorkbookError);
}

TEST(Workbook, CellsAndMergesInAnyOrderAllReachTheFile)
{
    // The file is written row by row: merges made bottom first, over several rows and below the last written row
    // must neither be lost nor make later cells fail.
    Workbook book;
    Sheet& sheet = book.sheet(0);
    sheet.write(6, 1, "нижче");
    sheet.range(6, 1, 7, 2).merge();
    sheet.write(1, 1, "шапка");
    sheet.range(1, 1, 2, 1).merge();
    sheet.writeRow(2, 2, {1, 2});
    sheet.writeRow(7, 3, {3});
    sheet.range(9, 1, 9, 3).merge();

    const QTemporaryDir folder;
    book.save(folder.filePath("book.xlsx"));
    const OpenedSheet opened = openSpreadsheet(folder.filePath("book.xlsx")).at(0);
    EXPECT_THAT(opened.merges, UnorderedElementsAre("A1:A2", "A6:B7", "A9:C9"));
    // Cells covered by a merge read as empty, hence the leading bars in rows 2 and 7. The merge in
    // row 9 holds no value and adds no line.
    EXPECT_THAT(opened.lines(), ElementsAre("шапка", "|1|2", "", "", "", "нижче", "||3"));
}

TEST(Workbook, FittingMeasuresTheText)
{
    Workbook book;
    Sheet& sheet = book.sheet(0);
    const QString longText = QString("хвороби системи кровообігу ").repeated(8);
    // The first two texts have four characters each, so only measuring the glyphs can make their
    // columns differ in width.
    sheet.writeRow(1, 1, {"iiii", "ШШШШ", 1234567.0, longText});
    sheet.cell(1, 3).setNumberFormat("# ##0.00");
    sheet.write(2, 1, longText);
    // The merged text must not widen column 1, which stays fitted to "iiii"; it wraps inside the
    // merge and makes row 2 tall instead.
    sheet.range(2, 1, 2, 2).merge();
    sheet.usedRange().autoFitColumns().setWrap().autoFitRows();

    EXPECT_LT(sheet.columnWidth(1) * 3, sheet.columnWidth(2));
    EXPECT_NEAR(sheet.columnWidth(3), 11.5, 1);
    const double oneLine = sheet.rowHeight(1);
    EXPECT_EQ(oneLine, sheet.rowHeight(9));
    EXPECT_GT(sheet.fixedRowHeight(2), 10 * oneLine);

    const PageFit fit{"Arial", 8, 2, 1};
    fit.narrow(sheet, {{.column = 2}, {.column = 4, .portrait = 3}});
    // The four columns must end between 0 and 3 below the capacity: the table fits, but is not
    // narrowed much more than it has to be.
    EXPECT_NEAR(GetTableWidthXLPt(sheet, 4), fit.capacity(sheet) - 1.5, 1.5);
    EXPECT_GT(sheet.rowHeight(1), 3 * oneLine);

    sheet.setColumnWidth(1, 200);
    fit.narrow(sheet, {{.column = 4, .portrait = 18}});
    EXPECT_NEAR(sheet.columnWidth(4), 6, 2.01) << "narrowing ends at the floor although the table is too wide";
}
