/*
 * Writes one document through the Excel and the Calc driver and holds both saved files to the same
 * expectations, then tries a suite that is not found, a suite killed while in use, and print
 * settings passing through their file. The driver calls depend on their order, since inserting and
 * deleting rows moves what was written before. They take a zero-based column and then a row, while
 * cells of the opened sheets are read back by row and column counted from one.
 */
#include "office/spreadsheet.h"

#include "office/drivers/calc.h"
#include "office/drivers/excel.h"
#include "office/grid/grid_data.h"
#include "office/grid_output.h"
#include "office/print_settings.h"
#include "platform/data/title_layout.h"
#include "platform/files/file_io.h"
#include "support/opened_spreadsheet.h"
#include "support/program_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <gmock/gmock.h>

using namespace office;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

template <typename Driver>
class SpreadSheetDriver : public ProgramFixture
{
protected:
    Driver sheet;
};

using Drivers = testing::Types<TExcel, TCalc>;
TYPED_TEST_SUITE(SpreadSheetDriver, Drivers);

using Office = ProgramFixture;

/// The processes of the suite that keeps its settings in that folder, which only one test uses.
QStringList suiteProcesses(const QString& profile)
{
    QStringList found;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile commandLine("/proc/" + id + "/cmdline");
        // A process that ends after the listing cannot be opened and is skipped, and one that is
        // dead but not yet reaped has an empty command line, so neither is counted.
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(profile.toUtf8()))
            found << id;
    }
    return found;
}

} // namespace

TYPED_TEST(SpreadSheetDriver, WritesTheSameDocument)
{
    TSpreadSheet& sheet = this->sheet;
    EXPECT_FALSE(sheet.InsertIntoCell(0, 0, 1));
    EXPECT_EQ(sheet.GetColWidth(0), -1);
    EXPECT_THAT(this->logText().toStdString(), HasSubstr(".InsertIntoCell: "));
    ASSERT_TRUE(sheet.CreateDocument());

    MemTable rows({{"HIDDEN"}, {"A"}, {"B", FieldType::Double}, {"C", FieldType::Integer}});
    rows.append({"-", "=1+1", 2.5, 0});
    rows.append({"-", "007", {}, -3});
    const GridContent grid{&rows, {{.field = "HIDDEN", .visible = false}, {"A", "A|B"}, {"B", "A|B"}, {"C", "D"}}};
    EXPECT_EQ(sheet.InsertTreeHat(TitleLayout(grid.columns), 0, 0), 1);
    EXPECT_TRUE(sheet.FillRange(0, 2, GetGridData(grid, 1)));
    // The colour holds red in its low byte, so 0x0000FF is read back as "#ff0000". The empty third
    // section of the number format hides zeros: 0 shows blank and -3 shows "-3.0".
    EXPECT_TRUE(
        sheet.FormatRange(2, 2, 2, 3, {.FontStyle = ofsItalic, .FontColor = 0x0000FF, .NumberFormat = "0.0;-0.0;;@"}));
    sheet.IsMetricSystem = true;
    sheet.FormatRange(0, 0, 0, 0, {.Width = 450, .Height = 2});
    EXPECT_NEAR(sheet.GetRowHeight(0), 2, 0.05);

    // These go to rows 4 to 6. Deleting row 4 moves "<list>" to 4 and "<year>" to 5, and the two
    // conditions then push "<year>" down to 6, where the date joins it.
    EXPECT_TRUE(sheet.FillRange(0, 4, {{"зайвий", ""}, {"<list>", ""}, {"<year>", "за <year> рік"}}));
    EXPECT_TRUE(sheet.DeleteRow(4, 1));
    // A marker is replaced where it fills the whole cell, so "за <year> рік" keeps its text.
    EXPECT_TRUE(sheet.ReplaceData({"<year>=2025"}));
    EXPECT_FALSE(sheet.ReplaceConditions({"a=b"}, 1, 0, "<none>"));
    // Each condition is split at its first "=", so the value of the first one is "P1=P2".
    EXPECT_TRUE(
        sheet.ReplaceConditions({"Умова=P1=P2", "Рядки=" + QString("усі рядки ").repeated(9) + "."}, 1, 2, "<list>"));
    // The value lies in a merged cell, to which the suites do not fit row heights by themselves,
    // so the driver has to make room for the wrapped text.
    EXPECT_GT(sheet.GetRowHeight(5), 2 * sheet.GetRowHeight(4));
    sheet.InsertIntoCell(2, 6, QDate(2024, 2, 29));

    EXPECT_TRUE(sheet.SetSheetName(0, " Перший "));
    // The format goes to the sheet that is active now; the second one, activated afterwards, stays
    // portrait.
    EXPECT_TRUE(sheet.FormatPage({PageOrientation::Landscape}));
    EXPECT_TRUE(sheet.SetActiveSheet(1));
    EXPECT_FALSE(sheet.SetSheetName(0, " перший "));
    EXPECT_EQ(sheet.GetSheetCount(), 2);
    EXPECT_EQ(sheet.GetDecimalSeparator(), ".");
    EXPECT_EQ(sheet.GetDefaultFontSize(), 10);

    sheet.document().saveAsXlsx(this->path("out.xlsx"));
    const auto opened = openSpreadsheet(this->path("out.xlsx"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, " Перший ");
    EXPECT_THAT(opened[0].lines(), ElementsAre("A||D", "B|B", "=1+1|2.5", "007||-3.0", "Умова|P1=P2", testing::_,
                                               "2025|за <year> рік|29.02.2024"));
    EXPECT_THAT(opened[0].merges, UnorderedElementsAre("A1:B1", "C1:C2", "B5:C5", "B6:C6"));
    EXPECT_EQ(opened[0].cell(4, 3).style["color"], "#ff0000");
    EXPECT_EQ(opened[0].cell(4, 3).style["font-style"], "italic");
    EXPECT_EQ(opened[0].cell(4, 3).style["font-weight"], "normal");
    EXPECT_NEAR(opened[0].columnWidths[0], 45, 0.5);
    EXPECT_EQ(opened[0].page["print-orientation"], "landscape");
    EXPECT_EQ(opened[1].page["print-orientation"], "portrait");

    ValueRows read;
    EXPECT_FALSE(sheet.OpenDocument(this->path("missing.xls")));
    ASSERT_TRUE(sheet.OpenDocument(this->path("out.xlsx")));
    EXPECT_TRUE(sheet.SetActiveSheet(0) && sheet.ReadRange(0, 3, 2, 3, read));
    EXPECT_EQ(read, (ValueRows{{"007", {}, -3.0}}));
}

TEST_F(Office, WithoutTheSuiteTheUserIsAskedAndTheProgramGoesOn)
{
    // The old value is captured before PATH changes and is put back even when an assertion leaves
    // the test early.
    const auto restore = qScopeGuard([before = qgetenv("PATH")] { qputenv("PATH", before); });
    qputenv("PATH", path("").toUtf8());
    settings().OfficePackage = OfficeSuite::OpenOffice;
    MemTable rows({{"NAME"}});
    rows.append({"Лікарня"});
    const QString question =
        "OpenOffice.org Calc в системі не знайдено.\r\n Бажаєте зробити єкспорть в Microsoft Excel ";

    user.willAnswer(Answer::No);
    EXPECT_FALSE(ToSpreadSheetEh(nullptr, {&rows, columnsOf(rows)}).ok);
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre(question,
                    "Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено"));

    for (int i = 0; i < 2; ++i) {
        user.willAnswer(Answer::Yes);
        EXPECT_TRUE(ToSpreadSheetEh(nullptr, {&rows, columnsOf(rows)}).ok);
    }
    ASSERT_EQ(user.opened.size(), 2);
    EXPECT_NE(user.opened[0], user.opened[1]);
    user.takeMessages();

    // An empty file is not a workbook, so the export fails even after a Yes: the question is one
    // message, the failure the other.
    writeFile(path("template.xlt"), "");
    user.willAnswer(Answer::Yes);
    EXPECT_FALSE(ToSpreadSheetEh(nullptr, {&rows, columnsOf(rows)}, {.TemplateFile = path("template.xlt")}).ok);
    EXPECT_EQ(user.takeMessages().size(), 2);
}

TEST_F(Office, ASuiteThatHasGoneFailsItsDocumentAndIsStartedAgain)
{
    TCalc sheet;
    ASSERT_TRUE(sheet.CreateDocument());
    const QStringList processes = suiteProcesses(path("Office"));
    ASSERT_FALSE(processes.isEmpty());
    // This waits for kill itself, not for the end of the processes it signals, hence the polling
    // that follows.
    QProcess::execute("kill", QStringList{"-KILL"} + processes);
    // Then the pipe is closed, and a write to it finds no reader.
    for (const QDeadlineTimer deadline(std::chrono::seconds(30));
         !suiteProcesses(path("Office")).isEmpty() && !deadline.hasExpired();)
        QThread::msleep(20);

    EXPECT_FALSE(sheet.InsertIntoCell(0, 0, 1));
    EXPECT_THAT(logText().toStdString(), HasSubstr(".InsertIntoCell: LibreOffice не відповідає."));
    TCalc again;
    EXPECT_TRUE(again.CreateDocument() && again.InsertIntoCell(0, 0, 1));
}

TEST_F(Office, PrintSettingsSurviveInTheirFile)
{
    EXPECT_EQ(printSettings(), PrintSettings());
    // The comma in "2,5" is read as a decimal point, orientation 2 means landscape, and a font
    // size of 0 is passed over in favour of the default.
    writeLines(path("Ini/PrintSetup.ini"),
               {"[PagePrintSetup]", "TopMargin=2,5", "PrintPageOrientation=2", "FontSize=0"});
    PrintSettings read = PrintSettings::load();
    EXPECT_EQ(read, (PrintSettings{.PrintPageOrientation = PageOrientation::Landscape, .TopMargin = 2.5}));

    read.PrintBorderRows = false;
    read.FontName = "Шрифт";
    read.save();
    EXPECT_EQ(PrintSettings::load(), read);
    EXPECT_TRUE(readLines(path("Ini/PrintSetup.ini")).contains("PrintBorderRows=0"));
}
