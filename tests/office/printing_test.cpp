/*
 * Drives the print previews, the list output and the setup dialog as a user would, then checks the
 * result outside them: in the text of the printed PDF, in the spreadsheet opened again, or in the
 * stored settings. Each OnDialog handler is set up before the action that opens its dialog,
 * because it has to be in place when the dialog appears. A preview handler may itself print, so
 * one handler can run inside another.
 */
#include "core/folders.h"
#include "office/drivers/calc.h"
#include "office/list_output.h"
#include "office/print_settings.h"
#include "office/ui/grid_preview.h"
#include "office/ui/print_setup.h"
#include "office/ui/protocol_preview.h"
#include "platform/files/rich_text.h"
#include "platform/widgets/print/print_preview.h"
#include "platform/workbook/workbook.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"
#include "support/program_fixture.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace office;

namespace {

class Printing : public ProgramFixture
{
protected:
    static void printTo(PreviewWindow& window, const QString& file)
    {
        OnDialog<QPrintDialog> choose([&](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(file);
            // The qualified call bypasses QPrintDialog's own override of done, so the dialog
            // closes as accepted with the printer still aimed at the given file.
            dialog.QDialog::done(QDialog::Accepted);
        });
        trigger(window, "PrintAct");
    }

    /// The text of each page that the window prints.
    QStringList printedPages(PreviewWindow& window)
    {
        const QString file = path("printed.pdf");
        printTo(window, file);
        QProcess reader;
        reader.start("pdftotext", {"-layout", file, "-"});
        EXPECT_TRUE(reader.waitForFinished(-1));
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
        // pdftotext ends every page with a form feed, so three pages split into four items, the
        // last of them empty.
        pages.removeLast();
        EXPECT_EQ(pages.size(), window.preview().pageCount());
        return pages;
    }
};

TEST_F(Printing, GridPrintsEveryCellUnderRepeatedTitles)
{
    constexpr int rows = 120, values = 12;
    QList<Field> fields{{"NAIM", FieldType::Text}, {"HIDDEN", FieldType::Text}};
    QList<GridColumn> columns{{"NAIM", "Найменування", 220}, {"HIDDEN", "Схований", 50, false}};
    for (int n = 1; n <= values; ++n) {
        fields.append({QString("P%1").arg(n), FieldType::Integer});
        // A bar separates the levels of a title: column 7 gets "Виписано|діти|графа 7", so columns
        // 1 to 6 and 7 to 12 fall under two groups.
        columns.append({.field = fields.last().name,
                        .title = QString("Виписано|%1|графа %2").arg(n <= 6 ? "дорослі" : "діти").arg(n),
                        .width = 20,
                        .number = QString::number(n)});
    }
    MemTable table(fields);
    for (int row = 0; row < rows; ++row) {
        MemTable::Record record{row % 9 ? "Хвороби" : "Хвороби системи кровообігу, вперше виявлені у звітному році",
                                "x"};
        // Row 3, value 5 gives 7000305. As n stays below 100 and all figures have seven digits, no
        // figure repeats or is part of another, which the count of exactly one below relies on.
        for (int n = 1; n <= values; ++n)
            record.append(7'000'000 + row * 100 + n);
        table.append(record);
    }
    Grid grid;
    grid.setTable(&table);
    grid.setColumns(columns);
    grid.setFrozenCount(1);

    OnDialog<PreviewWindow> preview([&](PreviewWindow& window) {
        const QStringList fitted = printedPages(window);
        // The window opens with the columns fitted to the page width; FitAct turns that off, so
        // the second print spreads them over more pages.
        trigger(window, "FitAct");
        const QStringList split = printedPages(window);
        ASSERT_GT(fitted.size(), 1);
        EXPECT_GT(split.size(), fitted.size());

        for (const QStringList& pages : {fitted, split}) {
            EXPECT_TRUE(pages.first().contains("Форма 20"));
            EXPECT_FALSE(pages.last().contains("Форма 20"));
            // The filters keep the pages that hold both titles, so equality with the full list
            // means that no page lacks them, not even one split off by width.
            EXPECT_EQ(pages.filter("Найменування").filter("Виписано"), pages);
            const QString all = pages.join(' ');
            EXPECT_FALSE(all.contains("Схований"));
            // Fields 0 and 1 are the name and the hidden one, hence the 2. Cell 25 is row 2, field
            // 3, whose text is 7000202.
            for (int cell = 0; cell < rows * values; ++cell)
                ASSERT_EQ(all.count(table.text(cell / values, 2 + cell % values)), 1) << cell;
        }

        printTo(window, path("no/such/folder.pdf"));
        EXPECT_EQ(user.takeMessages().size(), 1);
    });
    previewGrid(grid, {"Форма 20", ""});
}

TEST_F(Printing, ProtocolFollowsOrientationFontAndZoom)
{
    QTextEdit edit;
    appendParagraph(*edit.document(), "Протокол контролю", {.bold = true, .centred = true});
    const RichTextRow table[] = {{{"Таблиця", "Умова", "Останній"}, {.bold = true}}, {{"F201100", "P1>P2", "крайня"}}};
    appendTable(*edit.document(), {3000, 11000, 14000}, table);
    for (int line = 1; line <= 200; ++line)
        appendParagraph(*edit.document(), QString("Помилка [%1] у рядку").arg(line));

    TPrintPreviewReport window;
    window.SetCurrentRE(&edit);
    showAndActivate(window);
    const QStringList upright = printedPages(window);
    EXPECT_TRUE(upright.first().contains("крайня"));
    // The closing bracket keeps "[1]" from also matching "[10]" or "[100]".
    for (int line = 1; line <= 200; ++line)
        ASSERT_EQ(upright.join(' ').count(QString("[%1]").arg(line)), 1) << line;

    trigger(window, "OrientationAct");
    const qsizetype turned = printedPages(window).size();
    EXPECT_GT(turned, upright.size());

    OnDialog<QFontDialog> font([](QFontDialog& dialog) {
        dialog.setCurrentFont(QFont("Liberation Serif", 18));
        dialog.accept();
    });
    trigger(window, "FontAct");
    EXPECT_EQ(edit.font().pointSize(), 18);
    auto& tabs = child<QTabBar>(window, "PageTabs");
    EXPECT_GT(tabs.count(), turned);

    // Indexes start at zero: tab 2 is the third page, and one PageDown leads to 3, on which
    // preview, tabs and thumbnails must agree.
    tabs.setCurrentIndex(2);
    QTest::keyClick(window.preview().focusProxy(), Qt::Key_PageDown);
    EXPECT_EQ(window.preview().currentPage(), 3);
    EXPECT_EQ(tabs.currentIndex(), 3);

    auto& thumbnails = child<QListView>(window, "Thumbnails");
    EXPECT_EQ(thumbnails.model()->rowCount(), tabs.count());
    EXPECT_EQ(thumbnails.currentIndex().row(), 3);
    const QModelIndex second = thumbnails.model()->index(1, 0);
    QTest::mouseClick(thumbnails.viewport(), Qt::LeftButton, {}, thumbnails.visualRect(second).center());
    EXPECT_EQ(window.preview().currentPage(), 1);
    EXPECT_EQ(tabs.currentIndex(), 1);

    child<QComboBox>(window, "Zoom").setCurrentText("%200");
    EXPECT_NEAR(child(window, "Sheet").width(), 2 * paperSizeOf(window.preview().page()).width(), 25);
}

TEST_F(Printing, ListGoesToASheetWithItsTitlesWidthsAndBlankZeros)
{
    MemTable table({{"SKIPPED"}, {"NAZV"}, {"A", FieldType::Integer}, {"B", FieldType::Integer}});
    table.append({"x", "=перший", 0, 5});
    table.append({"x", "другий", -3, 0});
    const GridContent list{
        &table,
        {{"SKIPPED"}, {.field = "NAZV", .title = "Назва", .printWidth = 600}, {"A", "Разом|А"}, {"B", "Разом|Б"}}};

    // Columns count from zero, so starting at 1 leaves SKIPPED out of the sheet.
    ASSERT_TRUE(PrintGridNew(nullptr, list, {.sheetName = "Список", .firstColumn = 1}));
    const OpenedSheet sheet = openSpreadsheet(user.opened.at(0)).front();
    EXPECT_EQ(sheet.name, " Список ");
    // Zeros come out blank, so the second record ends after -3, and "=перший" stays text instead
    // of becoming a formula.
    EXPECT_EQ(sheet.lines(), (QStringList{"Назва|Разом", "|А|Б", "=перший||5", "другий|-3"}));
    // "Назва" has one level and spans both title rows, while "Разом" spans the two columns that
    // share it.
    EXPECT_EQ(sheet.merges, (QStringList{"A1:A2", "B1:C1"}));
    EXPECT_NEAR(sheet.columnWidths.front(), 60, 8);

    EXPECT_TRUE(PrintGridNew(nullptr, list, {.templateName = "missing.xlt"}));
    EXPECT_EQ(user.opened.size(), 2);
}

TEST_F(Printing, ListFillsItsTemplateAndNarrowColumnsGrowForFigures)
{
    MemTable table({{"NAZV"}, {"A", FieldType::Integer}});
    table.append({"перший", 123456789});
    table.append({"другий", 2});
    const GridContent list{&table, {{"NAZV", "Назва"}, {.field = "A", .title = "Код", .printWidth = 50}}};

    Workbook book;
    book.sheet(0).writeBlock(1, 1, {{"<year>"}, {"<conditions_list>"}});
    book.sheet(0).setColumnWidth(2, 30);
    book.save(GetDotDir() + "list.xlsx");
    // The two conditions need two rows, so "<conditions_list>" moves what follows down by one: top
    // 3 means row 4, and the titles end up in row 5. The unmatched "<absent>" is no error, and
    // rowCount 1 leaves out the second record.
    ASSERT_TRUE(PrintGridNew(nullptr, list,
                             {.top = 3,
                              .rowCount = 1,
                              .templateName = "list.xlsx",
                              .dataTemplates = {"<year>=2025", "<absent>=1"},
                              .conditions = {"Форма=20", "Розріз=1"}}));
    const OpenedSheet filled = openSpreadsheet(user.opened.at(0)).front();
    EXPECT_EQ(filled.lines(), (QStringList{"2025", "Форма|20", "Розріз|1", "", "Назва|Код", "перший|123456789"}));
    EXPECT_GT(filled.columnWidths.at(1), 50);

    TCalc calc;
    ASSERT_TRUE(calc.CreateDocument() && PrintGridNew(&calc, list, {}));
    EXPECT_GT(calc.GetColWidth(1), 7) << "in units of 2 mm";
    // The list holds a pointer to the table, so clearing the table makes the same list empty.
    table.clear();
    ASSERT_TRUE(calc.SetActiveSheet(1) && PrintGridNew(&calc, list, {.sheetName = "Порожній"}));
    EXPECT_EQ(calc.document().usedRowCount(), 1) << "an empty list keeps its titles";
}

TEST_F(Printing, SetupValidatesAndStoresOnlyWhenConfirmed)
{
    const auto type = [](QDialog& dialog, const QString& name, const QString& text) {
        child(dialog, name).findChild<QLineEdit*>()->setText(text);
    };
    {
        // The handler confirms nothing, so the call returns false and the margin of 3 is not kept.
        OnDialog<> cancel([&](QDialog& dialog) {
            EXPECT_FALSE(child(dialog, "PrintBorderRows").isEnabled());
            EXPECT_FALSE(child<QTabWidget>(dialog, "Pages").isTabVisible(2));
            type(dialog, "TopMargin", "3");
        });
        EXPECT_FALSE(ShowPrintSetup(nullptr, {.BorderRowsEnabled = false}));
        EXPECT_EQ(printSettings(), PrintSettings());
    }

    OnDialog<> confirm([&](QDialog& dialog) {
        auto& left = child<QAbstractSpinBox>(dialog, "LeftMargin");
        // The comma is read as a decimal point and one step adds 0.1, which gives 10.05, a margin
        // that OkBtn refuses.
        type(dialog, "LeftMargin", "9,95");
        QTest::keyClick(&left, Qt::Key_Up);
        EXPECT_EQ(left.text(), "10.05");
        type(dialog, "FontSize", "");
        trigger(dialog, "OkBtn");
        // The empty font size is not reported yet: the check stops at the first field that fails
        // and puts the focus there.
        EXPECT_EQ(user.takeMessages(), QStringList{"Невірно задано значення лівого поля!"});
        EXPECT_EQ(dialog.focusWidget(), &left);

        // Another step up from 10.05 ends at 10, the value stored below, so the margin now passes
        // and the check reaches the font size.
        QTest::keyClick(&left, Qt::Key_Up);
        trigger(dialog, "OkBtn");
        EXPECT_EQ(user.takeMessages(), QStringList{"Не вказано значення розміру шрифту!"});

        type(dialog, "FontSize", "11");
        child<QAbstractSpinBox>(dialog, "FitToPageWide").stepUp();
        trigger(dialog, "Landscape");
        trigger(dialog, "OkBtn");
    });
    EXPECT_TRUE(ShowPrintSetup(nullptr, {.PrintByRowsVis = true}));
    // Members not named here keep their defaults, so equality also shows that nothing else
    // changed.
    const PrintSettings expected{.PrintPageOrientation = PageOrientation::Landscape,
                                 .LeftMargin = 10,
                                 .FontSize = 11,
                                 .FitToPageWideUse = true,
                                 .FitToPageWide = 2};
    EXPECT_EQ(printSettings(), expected);
    EXPECT_EQ(PrintSettings::load(), expected);
}

} // namespace
