#include "core/folders.h"
#include "exchange/data/folder_import.h"
#include "exchange/data/ui/absence_page.h"
#include "exchange/data/ui/folder_window.h"
#include "exchange/data/ui/recoding_page.h"
#include "exchange_fixture.h"
#include "office/ui/protocol_preview.h"
#include "platform/data/mem_table.h"
#include "platform/files/file_io.h"
#include "platform/widgets/check_tree.h"
#include "platform/widgets/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

using FolderWindow = DataExchange;

TEST_F(FolderWindow, ListsTheKeySetsOfTheChosenFilesAndImportsAndDeletesTheTickedOnes)
{
    writeDataFile({{1, 1, 11}, {2, 1, 21}, {2, 2, 22}});
    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    EXPECT_EQ(window.keyList().size(), 2);

    window.pages().setCurrentIndex(1);
    window.activeTree().click(Outline::Root);
    window.ControlDBFActExecute();
    MemTable& list = window.tablesList();
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.integer(1, "NLPU"), 2);
    list.setValue(1, "isImport", true);

    // The sample has no facility 2 in territory 1, so the import asks first.
    EXPECT_EQ(list.text(1, "NLPUNAZV"), "Код відсутній в довіднику");
    user.willAnswer(Answer::Yes);
    window.ImportTablesActExecute();
    EXPECT_EQ(stored(), QStringList({"2|1|21.00", "2|2|22.00"}));

    user.willAnswer(Answer::Yes);
    window.DeleteTableActExecute();
    EXPECT_EQ(inFile(), QStringList("1|1|11"));
    // The key list is read again, and the tables list is closed until it is filled anew.
    EXPECT_EQ(window.keyList().size(), 1);
    EXPECT_EQ(list.rowCount(), 0);
}

} // namespace

namespace {

TEST_F(FolderWindow, TheEditorGetsAUtf8CopyOnlyWhenItWasSaved)
{
    exchange::TControlDataDBF window;
    window.protocol().AddProtocolLine(LineKind::Done, "Імпорт таблиці: F201100");
    const QString copy = GetProtocolTxtFileName("tmp");

    ASSERT_TRUE(window.RepToNPActExecute());
    EXPECT_EQ(user.opened, QStringList(copy));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF"));
    file.close();

    // A folder in the file's place cannot be written.
    user.opened.clear();
    QFile::remove(copy);
    QDir().mkpath(copy);
    EXPECT_FALSE(window.RepToNPActExecute());
    EXPECT_TRUE(user.opened.isEmpty());
    EXPECT_EQ(window.protocol().count(LineKind::Error), 1);
}

} // namespace

namespace {

TEST_F(FolderWindow, AFailedFormsFillIsReported)
{
    writeDataFile({{1, 1, 11}});
    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    window.activeTree().click(Outline::Root);
    sql("alter table SFORMS alter NAZV to NAZV_GONE");

    window.ControlDBFActExecute();
    EXPECT_EQ(window.formsList().rowCount(), 0);
    EXPECT_EQ(window.protocol().count(LineKind::Error), 1);
    const QStringList boxes = user.takeMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Не вдалося сформувати список форм: ")) << boxes[0].toStdString();
}

} // namespace

namespace {

TEST_F(FolderWindow, RecodesTheKeysChosenOnItsPageAsTheyStand)
{
    using Page = exchange::RecodingPage;
    writeDataFile({{1, 1, 11}, {2, 1, 21}, {2, 2, 22}, {10, 1, 31}});
    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    window.activeTree().click(Outline::Root);
    window.pages().setCurrentIndex(3);
    Page& page = window.recodingPage();
    QComboBox& facility = page.current(Page::Facility);
    ASSERT_EQ(facility.count(), 3);
    // Values come as text.
    EXPECT_EQ(facility.itemText(1), "10");

    // All regions force every level below; the year does not.
    page.all(Page::Region).setChecked(true);
    EXPECT_TRUE(page.all(Page::Subdivision).isChecked());
    EXPECT_FALSE(page.all(Page::Facility).isEnabled());
    page.all(Page::Region).setChecked(false);
    page.all(Page::Group).setChecked(false);
    page.all(Page::Territory).setChecked(false);
    page.all(Page::Facility).setChecked(false);
    page.all(Page::Subdivision).setChecked(false);
    ASSERT_TRUE(facility.isEnabled());

    facility.setCurrentText("2");
    page.recodes(5).setChecked(true);
    page.newCode(5).setValue(7);
    // Started from another page, the run keeps the facility that was chosen.
    window.pages().setCurrentIndex(1);
    user.willAnswer(Answer::Yes);
    window.RecodeActExecute();
    EXPECT_EQ(window.pages().currentIndex(), 3);
    EXPECT_EQ(inFile(), QStringList({"1|1|11", "7|1|21", "7|2|22", "10|1|31"}));
    EXPECT_EQ(window.protocol().count(LineKind::Error), 0);
    // The key list is read again.
    EXPECT_TRUE(window.keyList().filter("|7|").size() == 1);

    // A file unticked in the tree on another page since is left alone, although the page still lists it.
    facility.setCurrentText("7");
    page.newCode(5).setValue(8);
    window.pages().setCurrentIndex(1);
    window.activeTree().click(Outline::Root);
    user.willAnswer(Answer::Yes);
    window.RecodeActExecute();
    EXPECT_EQ(inFile(), QStringList({"1|1|11", "7|1|21", "7|2|22", "10|1|31"}));
}

} // namespace

namespace {

TEST_F(FolderWindow, TitleFiltersRefillTheTablesListFromTheFilesAndSortingKeepsTheTicks)
{
    writeDataFile({{1, 1, 11}, {2, 1, 21}, {3, 1, 31}});
    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    window.activeTree().click(Outline::Root);
    window.pages().setCurrentIndex(1);
    window.ControlDBFActExecute();
    MemTable& list = window.tablesList();
    Grid& grid = window.tableGrid();
    ASSERT_EQ(list.rowCount(), 3);

    grid.setFilterText("NLPU", "2");
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.integer(0, "NLPU"), 2);
    // The first letters of a year typed into its filter match nothing; the list fills again as the year grows.
    grid.setFilterText("OGOD", "2");
    EXPECT_EQ(list.rowCount(), 0);
    grid.setFilterText("OGOD", "2025");
    EXPECT_EQ(list.rowCount(), 1);

    // A filter that is not a number is cleared and drops every numeric condition; the other texts stay.
    grid.setFilterText("OGOD", "20x");
    EXPECT_EQ(user.takeMessages(), QStringList("20x - не є цілим числом!"));
    EXPECT_EQ(grid.filterText("OGOD"), "");
    EXPECT_EQ(grid.filterText("NLPU"), "2");
    EXPECT_EQ(list.rowCount(), 3);

    // The user ticks a row with Space; the other cells stay as they are.
    grid.setCurrentField("isImport");
    list.setCurrentRow(0);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(list.value(0, "isImport").toBool());
    grid.setCurrentField("NLPU");
    QTest::keyClick(&grid, Qt::Key_5);
    EXPECT_EQ(list.integer(0, "NLPU"), 1);
    const int facility = grid.columnIndex("NLPU");
    grid.toggleSort(facility);
    grid.toggleSort(facility);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.integer(0, "NLPU"), 3);
    EXPECT_TRUE(list.value(2, "isImport").toBool());
    EXPECT_FALSE(list.value(0, "isImport").toBool());
    // The workbook follows the grid's order.
    window.ControlDBFandPrintActExecute();
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_EQ(openSpreadsheet(user.opened[0]).at(0).cell(4, 11).text, "3");

    grid.setFilterText("NLPU", "3");
    ASSERT_EQ(list.rowCount(), 1);
    window.FilterClearActExecute();
    EXPECT_EQ(list.rowCount(), 3);

    // The code filter of the forms selects one form by its whole code, in any case.
    window.pages().setCurrentIndex(0);
    window.ControlDBFActExecute();
    window.formGrid().setFilterText("SHIFR", "F2");
    EXPECT_EQ(window.formsList().rowCount(), 0);
    window.formGrid().setFilterText("SHIFR", "f20");
    ASSERT_EQ(window.formsList().rowCount(), 1);
    EXPECT_EQ(window.formsList().text(0, "SHIFR"), "F20");
}

TEST_F(FolderWindow, ComparesTheTickedFilesWithAnXlsListThatTheSuiteReads)
{
    writeDataFile({{1, 1, 11}, {2, 1, 21}});
    Workbook book;
    // The list's region, group, territory and facility stand in columns 5, 7, 9 and 11.
    book.sheet(0).writeBlock(4, 1,
                             {{"f201100.dbf", 2025.0, 0.0, "", 1.0, "", 1.0, "", 1.0, "", 1.0},
                              {"F201100.DBF", 2025.0, 0.0, "", 1.0, "", 1.0, "", 1.0, "", 3.0}});
    book.save(path("list.xlsx"));
    const QString listFile = convertDocument(path("list.xlsx"), "xls");

    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    window.activeTree().click(Outline::Root);
    window.pages().setCurrentIndex(4);
    exchange::AbsencePage& page = window.absencePage();
    window.ControlDBFActExecute();
    EXPECT_EQ(user.takeMessages(), QStringList("Вибіріть файл для порівняння!"));

    page.setListFile(listFile);
    window.ControlDBFActExecute();
    QStringList found;
    for (const exchange::AbsenceRow& row : page.rows())
        found << QString("%1 %2").arg(row.nlpu).arg(row.statusText());
    EXPECT_EQ(found, QStringList({"1 ОК", "2 Таблиця відсутня в XLS", "3 Таблиця відсутня в DBF"}));

    // Without the facility the two sides meet in one key, and its column leaves the workbook.
    page.counted(6).click();
    EXPECT_TRUE(page.rows().empty());
    window.ControlDBFandPrintActExecute();
    ASSERT_EQ(user.opened.size(), 1);
    const OpenedSheet sheet = openSpreadsheet(user.opened[0]).at(0);
    EXPECT_EQ(sheet.row(3), QStringList({"Файл", "Рік", "Розріз", "Область", "Група", "Територія", "Статус"}));
    EXPECT_EQ(sheet.row(4), QStringList({"F201100.DBF", "2025", "0", "1", "1", "1", "OK"}));
    EXPECT_EQ(sheet.cell(5, 1).text, "");
}

} // namespace

namespace {

TEST_F(FolderWindow, TheModesOfTheRecodingPageTickTheFilesAndGuardClicksInTheTree)
{
    using Page = exchange::RecodingPage;
    writeDataFile({{1, 1, 11}, {2, 1, 21}});
    QFile::copy(file, folder + "/F201200.DBF");
    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    window.pages().setCurrentIndex(3);
    Page& page = window.recodingPage();
    CheckTree& tree = window.activeTree();
    // The root, the form F20 and its two files.
    ASSERT_EQ(tree.outline().size(), 4);
    const int first = 2;
    const int second = 3;

    page.formsMode().setCurrentIndex(Page::OneForm);
    EXPECT_EQ(page.oneForm().currentText(), "F20");
    EXPECT_TRUE(tree.isChecked(first));
    EXPECT_FALSE(tree.isChecked(second));
    EXPECT_EQ(page.current(Page::Facility).count(), 2);

    page.tablesMode().setCurrentIndex(Page::AllTables);
    EXPECT_TRUE(tree.isChecked(second));
    tree.click(first);
    EXPECT_TRUE(tree.isChecked(first));

    // One table: a click on another file of the form moves the one tick there.
    page.tablesMode().setCurrentIndex(Page::OneTable);
    EXPECT_EQ(page.oneTable().currentText(), "F201100.DBF");
    tree.click(second);
    EXPECT_FALSE(tree.isChecked(first));
    EXPECT_TRUE(tree.isChecked(second));
    EXPECT_EQ(page.oneTable().currentText(), "F201200.DBF");

    // All forms, then a click: the mode reads "Список форм" and the click unticks the file.
    page.formsMode().setCurrentIndex(Page::AllForms);
    EXPECT_TRUE(tree.isChecked(Outline::Root));
    EXPECT_FALSE(page.tablesMode().isEnabled());
    tree.click(first);
    EXPECT_EQ(page.formsMode().currentIndex(), Page::FormList);
    EXPECT_FALSE(tree.isChecked(first));
}

TEST_F(FolderWindow, NewCodesAreChosenFromTheDirectoriesLevelByLevel)
{
    using Page = exchange::RecodingPage;
    writeDataFile({{1, 1, 11}});
    sql("insert into SPRAZ values ('F20', 0, 'Усі заклади')");
    exchange::TControlDataDBF window;
    window.loadChoice({folder});
    window.pages().setCurrentIndex(3);
    Page& page = window.recodingPage();
    EXPECT_EQ(page.newList(2).count(), sqlRows("select OBL from SOBL").size());

    page.newCode(2).setValue(1);
    EXPECT_TRUE(page.newList(2).currentText().startsWith("1 - "));
    EXPECT_EQ(page.newList(3).count(), sqlRows("select NGR from SGRUP where OBL = 1").size());
    page.newCode(3).setValue(1);
    page.newCode(4).setValue(1);
    QComboBox& facilities = page.newList(5);
    const int facility = facilities.findText("10101 - ", Qt::MatchStartsWith);
    ASSERT_GE(facility, 0);

    // A typed facility code leaves the sub-divisions alone; choosing the facility in its list fills them.
    page.newCode(5).setValue(10101);
    EXPECT_EQ(facilities.currentIndex(), facility);
    EXPECT_EQ(page.newList(6).count(), 0);
    facilities.setCurrentIndex(-1);
    facilities.setCurrentIndex(facility);
    EXPECT_EQ(page.newList(6).count(), 3);
    EXPECT_EQ(page.newCode(5).value(), 10101);

    // The sections of the one form are offered with their names, in the sections tree too.
    page.formsMode().setCurrentIndex(Page::OneForm);
    EXPECT_EQ(page.newList(1).itemText(0), "0 - Усі заклади");
    EXPECT_EQ(page.sections().outline().caption(2), "0 - Усі заклади");
}

} // namespace

namespace {

TEST_F(FolderWindow, ThePreviewWritesTheProtocolFileAnewAndClearingLeavesIt)
{
    exchange::TControlDataDBF window;
    window.protocol().AddProtocolLine(LineKind::Done, "Імпорт таблиці: F201100");
    {
        OnDialog<office::TPrintPreviewReport> close([](office::TPrintPreviewReport& preview) { preview.reject(); });
        window.PreviewRepActExecute();
    }
    const QString file = GetProtocolTxtFileName(exchange::folderProtocolName);
    EXPECT_EQ(readLines(file).value(1), "Імпорт таблиці: F201100\t\t");

    window.protocol().clear();
    EXPECT_EQ(readLines(file).size(), 2);
}

} // namespace
