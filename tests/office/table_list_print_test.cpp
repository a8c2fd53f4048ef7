/*
 * Runs TableListPrint over a selection of tables, sections and facilities and checks what it
 * leaves behind: the sheets of the document, the lines of the protocol and the shared print
 * settings. The fixture supplies the selection, the options and an Excel driver, and a run handles
 * one block for each combination. Tests narrow the selection or change the options first, then
 * count protocol results and sheet lines. Several copy the settings before the run and expect them
 * unchanged afterwards, also after a failure. The protocol gathers lines over several runs, so a
 * test that counts results of a second run clears it first.
 */
#include "office/table_list_print.h"

#include "core/database/connection.h"
#include "core/protocol/protocol_model.h"
#include "core/trees/tree_readers.h"
#include "office/drivers/excel.h"
#include "office/drivers/memory_document.h"
#include "office/print_settings.h"
#include "platform/files/file_io.h"
#include "platform/workbook/workbook.h"
#include "support/database_fixture.h"

#include <QCryptographicHash>
#include <gmock/gmock.h>

using namespace office;
using testing::ElementsAre;

namespace {

/// Our own workbook that fails after a number of writes, as a full disk or a broken pipe would.
class FailingDocument : public MemoryDocument
{
public:
    explicit FailingDocument(int writes)
        : m_writes(writes)
    {
    }

    void write(int top, int left, const ValueRows& rows) override
    {
        // The count drops before the check, so with 40 the first 40 writes pass and the 41st
        // throws, as does each one after it.
        if (--m_writes < 0)
            throw std::runtime_error("Диск переповнено");
        MemoryDocument::write(top, left, rows);
    }

private:
    int m_writes;
};

class FailingExcel : public TExcel
{
public:
    explicit FailingExcel(int writes)
        : m_writes(writes)
    {
    }

private:
    // The driver gets its document from this factory, so the override is enough to put the failing
    // one in place. Each new document starts with the full count.
    std::unique_ptr<SheetDocument> newDocument() override { return std::make_unique<FailingDocument>(m_writes); }

    int m_writes;
};

class TableListPrintTest : public SampleFixture
{
protected:
    TableListPrintTest()
    {
        SelectedForm form;
        form.shifr = "F12";
        form.caption = "Звіт про захворювання населення";
        form.tables = {{"F121000", "Захворювання дітей"}, {"F122000", "Захворювання дорослих"}};
        form.hasSections = true;
        form.sections = {{0, {}, "Усе населення"}, {1, {}, "Міські жителі"}, {2, {}, "Сільські жителі"}};
        selection.year = 2026;
        selection.forms = {form};
        // Takes the facilities under the node found for this key; the sample data has eight of
        // them, as the block count in the first test shows.
        for (const int node : network.nodesAt(NetworkLevel::Facility, network.GetLPZ_Node({1, 0, 0, 0, 0})))
            selection.nodes.push_back(network.place(node));
        printSettings().FontName = "Liberation Sans";
    }

    // With appending set, the caller must have opened a document in excel first; otherwise a new
    // one replaces whatever the last run left.
    RunResult run(bool appending = false)
    {
        if (!appending) {
            EXPECT_TRUE(excel.CreateDocument());
        }
        return TableListPrint(GetReadTransaction(), protocol, control).run(excel, selection, options, appending);
    }

    /// The results of the block lines, or the first cell of the others.
    QStringList results() const
    {
        QStringList all;
        for (const ProtocolLine& line : protocol.lines())
            all << line.cells.last();
        return all;
    }
    int count(const QString& result) const { return int(results().count(result)); }

    /// Every row of a sheet up to the last used one, its cells joined with "|" without the trailing ones.
    QStringList sheetLines(int sheet)
    {
        // Makes the sheet the active one and leaves it so. The read below covers 12 columns, so
        // content further right is not seen.
        SheetDocument& document = excel.document();
        document.activateSheet(sheet);
        QStringList all;
        const int rows = document.usedRowCount();
        if (rows == 0)
            return all;
        for (const QVariantList& row : document.read({1, 1, rows, 12})) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells << cell.toString();
            // Trailing bars go and inner ones stay: "a||b||" becomes "a||b", and a blank row
            // becomes an empty line.
            all << cells.join('|').remove(QRegularExpression(R"(\|+$)"));
        }
        return all;
    }

    const Network network = readNetwork({});
    Selection selection;
    TableListOptions options;
    ProtocolModel protocol{tableListCaptions()};
    RunControl control;
    TExcel excel;
};

int countStarting(const QStringList& lines, const QString& start)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(start); }));
}

/// Each header ends in the numbering line.
int countHeaders(const QStringList& lines)
{
    return countStarting(lines, "А|Б|1|");
}

} // namespace

TEST_F(TableListPrintTest, OneSheetHoldsEveryBlockWithTheLinesTheModesAskForAndTheSettingsComeBack)
{
    // These values are set before the copies are taken, so the checks at the end compare with them
    // and not with the defaults.
    printSettings().PrintTitleRows = true;
    printSettings().ByTemplate = true;
    settings().AutoWidthPrn = true;
    settings().FixedWidthPrn = false;
    const PrintSettings print = printSettings();
    const t_program_settings widths = settings();
    options.year = RequisiteMode::First;
    options.facility = RequisiteMode::OnChange;
    options.header = HeaderMode::OnChange;
    options.order = PrintOrder::ByTables;

    ASSERT_EQ(tableListBlockCount(selection), 2 * 3 * 8);
    EXPECT_EQ(run(), RunResult::Done);

    EXPECT_EQ(count("Надруковано"), 48);
    EXPECT_EQ(excel.document().sheetNames(), QStringList{"Друк списку таблиць"});
    const QStringList lines = sheetLines(0);
    EXPECT_TRUE(lines[0].startsWith("Дата друку: ")) << lines[0].toStdString();
    EXPECT_EQ(countStarting(lines, "Рік: "), 1) << "only the first block shows the year";
    EXPECT_EQ(countStarting(lines, "Область: "), 1) << "all the facilities lie in one region";
    // In this order the facility changes from block to block, so its line appears for all 48,
    // while the unchanged region is written once.
    EXPECT_EQ(countStarting(lines, "ЛПЗ: "), 48);
    EXPECT_EQ(countStarting(lines, "Розріз: "), 48);
    EXPECT_EQ(countHeaders(lines), 2) << "a header where the table changes";

    EXPECT_EQ(printSettings(), print);
    EXPECT_TRUE(settings().AutoWidthPrn);
    EXPECT_FALSE(settings().FixedWidthPrn);
    EXPECT_EQ(settings().DovWidthPrn, widths.DovWidthPrn);
    EXPECT_EQ(settings().FixedShStrWidthPrn, widths.FixedShStrWidthPrn);
    EXPECT_FALSE(QFile::exists(path("Ini/PrintSetup.ini"))) << "nothing reaches the settings files";
}

TEST_F(TableListPrintTest, SeparateSheetsGoByTablesOrByFacilities)
{
    options.placing = DataPlacing::SeparateSheets;
    selection.nodes.resize(2);

    options.order = PrintOrder::ByTables;
    options.header = HeaderMode::FirstAndRepeated;
    EXPECT_EQ(run(), RunResult::Done);
    EXPECT_EQ(excel.document().sheetNames(), (QStringList{"F121000", "F122000"}));
    EXPECT_EQ(countHeaders(sheetLines(1)), 1) << "the header only at the top";
    // The second sheet holds F122000 with three sections for two facilities, thus six blocks, each
    // with its year.
    EXPECT_EQ(countStarting(sheetLines(1), "Рік: "), 6);

    for (const PrintOrder order : {PrintOrder::ByFacilityTables, PrintOrder::ByFacilitySections}) {
        protocol.clear();
        options.order = order;
        options.header = HeaderMode::ForAll;
        EXPECT_EQ(run(), RunResult::Done);
        const NetworkKey first = selection.nodes[0].key;
        // Each facility now has its own sheet, named by its key. As run() makes a new document,
        // the sheets of the run before are gone.
        EXPECT_EQ(excel.document().sheetNames(),
                  (QStringList{QString("1;%1;%2;%3").arg(first.ngr).arg(first.ter).arg(first.nlpu),
                               QString("1;%1;%2;%3")
                                   .arg(selection.nodes[1].key.ngr)
                                   .arg(selection.nodes[1].key.ter)
                                   .arg(selection.nodes[1].key.nlpu)}));
        QStringList tables;
        for (const ProtocolLine& line : protocol.lines())
            if (line.cells.last() == "Надруковано")
                tables << line.cells[1] + line.cells[3].left(3);
        const QStringList expected =
            order == PrintOrder::ByFacilityTables
                ? QStringList{"F121000(0)", "F121000(1)", "F121000(2)", "F122000(0)", "F122000(1)", "F122000(2)"}
                : QStringList{"F121000(0)", "F122000(0)", "F121000(1)", "F122000(1)", "F121000(2)", "F122000(2)"};
        // Twelve blocks are printed, and the first six belong to the first facility. The two
        // orders differ in whether the section or the table changes faster.
        EXPECT_EQ(tables.mid(0, 6), expected);
    }
}

TEST_F(TableListPrintTest, KeySetsWithoutRowsAreNamedAndFormsWithoutSectionsGoOnceWithSectionZero)
{
    selection.year = 2024;
    // With empty tables switched off, each of the 2 x 3 blocks without data for 2024 is named in
    // the protocol instead of printed.
    options.emptyTables = false;
    selection.nodes.resize(1);
    EXPECT_EQ(run(), RunResult::Done);
    EXPECT_EQ(count("Дані відсутні"), 6);
    EXPECT_EQ(count("Надруковано"), 0);

    protocol.clear();
    selection.year = 2026;
    SelectedForm& form = selection.forms[0];
    form.shifr = "F20";
    form.tables = {{"F201100", "Таблиця F201100"}};
    form.hasSections = false;
    form.sections.clear();
    EXPECT_EQ(tableListBlockCount(selection), 1);
    EXPECT_EQ(run(), RunResult::Done);
    ASSERT_EQ(count("Надруковано"), 1);
    EXPECT_EQ(protocol.lines()[1].cells[3], "(0) ");
}

TEST_F(TableListPrintTest, TooWideColumnStopsTheRunAndACancelIsWrittenDown)
{
    options.splitByWidth = true;
    // At 400 a data column is too wide for the page, so the run ends before a block is printed.
    // The value itself must stay as it was set.
    settings().FixedWidthValuePrn = 400;
    const PrintSettings print = printSettings();
    EXPECT_EQ(run(), RunResult::Failed);
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Друк не можливий через невірні настройки! Зменшіть ширину стовпців з данними."));
    EXPECT_EQ(count("Скасовано через невірну конфігурацію"), 1);
    EXPECT_EQ(count("Надруковано"), 0);
    EXPECT_EQ(printSettings(), print);
    EXPECT_EQ(settings().FixedWidthValuePrn, 400);

    protocol.clear();
    settings().FixedWidthValuePrn = 10;
    // The run polls its control as it goes, and the fourth poll cancels, so part of the 48 blocks
    // is printed and the rest is not.
    int polls = 0;
    RunControl cancelling([&](RunControl& self) {
        if (++polls == 4)
            self.cancel();
    });
    EXPECT_TRUE(excel.CreateDocument());
    EXPECT_EQ(TableListPrint(GetReadTransaction(), protocol, cancelling).run(excel, selection, options, false),
              RunResult::Cancelled);
    EXPECT_EQ(count("Скасовано користувачем"), 1);
    EXPECT_GT(count("Надруковано"), 0);
    EXPECT_LT(count("Надруковано"), 48);
}

TEST_F(TableListPrintTest, AFailureOfTheDatabasePutsTheSettingsBack)
{
    // The third table has no data table behind it. One section and one facility give three blocks:
    // two are printed, and the third fails.
    selection.forms[0].tables.push_back({"F129999", "Без таблиці даних"});
    selection.forms[0].sections.resize(1);
    selection.nodes.resize(1);
    const PrintSettings print = printSettings();
    const bool automatic = settings().AutoWidthPrn;
    EXPECT_EQ(run(), RunResult::Failed);
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_EQ(count("Надруковано"), 2);
    EXPECT_EQ(printSettings(), print);
    EXPECT_EQ(settings().AutoWidthPrn, automatic);
}

TEST_F(TableListPrintTest, AppendingGoesBelowTheLastUsedRowOfACopy)
{
    Workbook book;
    book.sheet(0).setName("Мій звіт");
    book.sheet(0).write(3, 1, "Рядок перший");
    book.sheet(0).write(4, 2, "Рядок другий");
    const QString file = path("appended.xlsx");
    book.save(file);
    const QByteArray before = readFile(file);

    options.year = RequisiteMode::First;
    selection.nodes.resize(1);
    selection.forms[0].sections.resize(1);
    ASSERT_TRUE(excel.OpenDocument(file));
    EXPECT_EQ(run(true), RunResult::Done);

    EXPECT_EQ(excel.document().sheetNames().size(), 1);
    const QStringList lines = sheetLines(0);
    EXPECT_EQ(lines[2], "Рядок перший");
    EXPECT_EQ(lines[3], "|Рядок другий");
    EXPECT_FALSE(lines[4].isEmpty()) << "the first block begins right below";
    EXPECT_EQ(countStarting(lines, "Рік: "), 0) << "no block is first below rows of the file";
    EXPECT_EQ(countStarting(lines, "ЛПЗ: "), 2);

    options.placing = DataPlacing::SeparateSheets;
    // Opening the file again drops the blocks appended by the first run, so its own sheet must be
    // back to four lines.
    ASSERT_TRUE(excel.OpenDocument(file));
    EXPECT_EQ(run(true), RunResult::Done);
    EXPECT_EQ(excel.document().sheetNames(), (QStringList{"Мій звіт", "F121000", "F122000"}));
    EXPECT_EQ(sheetLines(0).size(), 4) << "the sheets of the file keep what they had";
    EXPECT_TRUE(sheetLines(1).value(0).startsWith("Дата друку: "));
    // The output goes into the opened copy, so the bytes of the file stay as they were.
    EXPECT_EQ(readFile(file), before);
}

TEST_F(TableListPrintTest, AFailedBlockIsNotPrintedAndEndsTheRun)
{
    FailingExcel failing(40);
    ASSERT_TRUE(failing.CreateDocument());
    const PrintSettings print = printSettings();
    EXPECT_EQ(TableListPrint(GetReadTransaction(), protocol, control).run(failing, selection, options, false),
              RunResult::Failed);

    const QStringList boxes = user.takeMessages();
    ASSERT_EQ(boxes.size(), 1) << "the failure is shown once";
    EXPECT_TRUE(boxes[0].contains("Диск переповнено"));
    const QStringList all = results();
    const int failed = int(all.indexOf("Виведення в електронну таблицю не завершено!"));
    ASSERT_GT(failed, 1);
    EXPECT_EQ(count("Надруковано"), failed - 1) << "every block before the broken one";
    // The index counts from zero, so 5 would mean five lines before it, the failed one and one
    // closing line: seven in all.
    EXPECT_EQ(all.size(), failed + 2) << "no block after it, only the end of the run";
    EXPECT_EQ(printSettings(), print);
}

TEST_F(TableListPrintTest, WithoutHeadersTheColumnsTakeTheFixedPrintWidths)
{
    options.header = HeaderMode::Never;
    options.placing = DataPlacing::SeparateSheets;
    selection.nodes.resize(2);
    // Automatic widths are switched on, yet without headers the fixed values decide: 7 for the
    // first column, 33 for the second and 9 for the data columns checked below.
    settings().AutoWidthPrn = settings().AutoShStrWidthPrn = true;
    settings().FixedShStrWidthValuePrn = 7;
    settings().FixedShStrNameWidthValuePrn = 33;
    settings().FixedWidthValuePrn = 9;
    EXPECT_EQ(run(), RunResult::Done);
    EXPECT_EQ(countHeaders(sheetLines(0)), 0);
    SheetDocument& sheet = excel.document();
    sheet.activateSheet(0);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(1), 7);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(2), 33);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(3), 9);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(7), 9);
}
