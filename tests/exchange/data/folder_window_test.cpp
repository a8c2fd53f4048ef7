#include "core/folders.h"
#include "exchange/data/ui/folder_window.h"
#include "exchange/data/ui/recoding_page.h"
#include "exchange_fixture.h"
#include "platform/data/mem_table.h"
#include "platform/widgets/check_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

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
}

} // namespace
