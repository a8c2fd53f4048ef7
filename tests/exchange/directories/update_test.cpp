/*
 * Runs DirectoryUpdate against the fixture's database and working folder. A test first lays down
 * SprUpd.ini and the packet files, then calls update(), which passes the run scripted callbacks in
 * place of a user. The result code, the collected questions and messages, the error lines and the
 * table contents are then compared with what was there before. Questions and messages pile up
 * across runs within one test, so a test that runs twice clears the list it checks.
 */
#include "exchange/directories/directory_update.h"

#include "core/folders.h"
#include "directory_fixture.h"
#include "platform/files/file_io.h"

#include <gmock/gmock.h>

using namespace exchange;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DirectoryUpdateTest : public DirectoryFixture
{
protected:
    void settingsFile(const QString& lines) { writeLines(file("SprUpd.ini"), ("[sprupd]\n" + lines).split(u'\n')); }

    DirectoryUpdateResult update(RunControl& control)
    {
        // Conflicts are answered with Cancel. The merge test still gets its altered row replaced,
        // so its settings must decide the matter before this callback has a say.
        DirectoryUpdate run(
            protocol, control, [](const ConflictQuestion&) { return ConflictAnswer::Cancel; }, refreshes);
        return run.run(
            folder, true,
            [this](const QString& question) {
                asked << question;
                return answer;
            },
            [this](const QString& text) { told << text; });
    }

    DirectoryUpdateResult update()
    {
        RunControl control;
        return update(control);
    }

    // Ends in a line break so that a test can append further keys directly.
    const QString merging = "ReWriteMode=0\nAutoConfirm=True\nResToAll=true\nDeleteFormMode=0\nAlgorithmFlds=0\n"
                            "ReferenceFlds=0\n";
    bool answer = true;
    QStringList asked;
    QStringList told;
};

TEST_F(DirectoryUpdateTest, SettingsNeedEveryBooleanTextAndTheWordTrueDeletesNothing)
{
    // "yes" is not an accepted boolean text, and one such value is enough to fail the whole run.
    settingsFile("ReWriteMode=yes\nAutoConfirm=1\nResToAll=1\nDeleteFormMode=0\nAlgorithmFlds=0\nReferenceFlds=0");
    EXPECT_EQ(update(), DirectoryUpdateResult::Failed);
    EXPECT_THAT(told, ElementsAre("Невірний параметр у : " + file("SprUpd.ini")));

    // del_rec is read more strictly than the other switches: True leaves deleteListed false, while
    // AutoConfirm=True counts as set. The package test writes del_rec=1 to get its deletion.
    settingsFile(merging + "del_rec=True\nSColSaveReWriteFields=1");
    const std::optional<DirectoryUpdateSettings> read = DirectoryUpdateSettings::read(file("SprUpd.ini"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->deleteListed);
    EXPECT_TRUE(read->keepColumnWidths && read->autoConfirm && read->replaceAll && !read->rewrite);

    QDir().remove(file("SprUpd.ini"));
    told.clear();
    EXPECT_EQ(update(), DirectoryUpdateResult::Failed);
    EXPECT_THAT(told, ElementsAre("Не знайдено файл: " + file("SprUpd.ini")));
}

TEST_F(DirectoryUpdateTest, APackageDeletesTheListedRowsThenMergesItsFilesAfterOneQuestion)
{
    const QStringList regions = dump("SOBL");
    exportTable("SOBL");
    const int rules = sqlInt("select count(*) from WCONG");
    const int listed = sqlInt("select count(*) from WCONG where SHIFR = 'F12'");
    exportTable("WCONG", {.fileType = eftDbf, .forDelete = true, .filter = {{{"F12", {}}}}});
    // The export above holds the full table, so losing one row and altering another makes the
    // merge prove both an insert and an overwrite.
    sql("delete from SOBL where OBL = (select min(OBL) from SOBL)");
    sql("update SOBL set NAZV = 'змінено' where OBL = (select max(OBL) from SOBL)");
    settingsFile(merging + "del_rec=1");

    answer = false;
    EXPECT_EQ(update(), DirectoryUpdateResult::Refused);
    EXPECT_EQ(sqlInt("select count(*) from WCONG"), rules);

    answer = true;
    // The refused run has already left its question in the list; without this the count below
    // would be 2.
    asked.clear();
    EXPECT_EQ(update(), DirectoryUpdateResult::Done);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_THAT(asked[0].toStdString(), HasSubstr("\n\rSOBL - "));
    EXPECT_THAT(asked[0].toStdString(), HasSubstr("При збігу записів у довідниках будуть записані нові записи."));
    EXPECT_EQ(dump("SOBL"), regions);
    // Only the listed rows go: with 50 rules of which 4 carry F12, 46 remain.
    EXPECT_EQ(sqlInt("select count(*) from WCONG"), rules - listed);
    EXPECT_TRUE(errors().isEmpty());
    // Other programs look for the protocol under this exact name.
    EXPECT_TRUE(QDir(workingFolder("Protocol")).entryList(QDir::Files).contains("SysTableUPDProtocol.txt"));
}

TEST_F(DirectoryUpdateTest, APackageTableCodeThatNamesADirectoryOfTheProgramIsRefused)
{
    const QStringList before = dump("STABLES");
    // Two rows of the same form: the first names the directory SOBL and must be rejected, the
    // second is ordinary and must still be merged. The run ends as Done either way.
    writePacket("STABLES", {"SHIFR:string:8", "TABL:string:8"},
                "<ROW SHIFR='F20' TABL='SOBL'/><ROW SHIFR='F20' TABL='F209000'/>");
    settingsFile(merging);
    EXPECT_EQ(update(), DirectoryUpdateResult::Done);
    const QStringList lines = errors();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_THAT(lines.front().toStdString(), AllOf(HasSubstr("TABL=SOBL"), HasSubstr("самої програми")));
    QStringList after = dump("STABLES");
    // Exactly one row was added; with it taken out, the table must equal its earlier state, which
    // shows that the SOBL row was not written.
    EXPECT_EQ(after.removeIf([](const QString& row) { return row.startsWith("F20|F209000|"); }), 1);
    EXPECT_EQ(after, before);
}

TEST_F(DirectoryUpdateTest, ABadDirectoryIsALineButARunThatBreaksOffFails)
{
    // 'x' cannot be read as the two-byte integer that OBL is declared to be.
    writePacket("SOBL", {"OBL:i2", "NAZV:string:200"}, "<ROW OBL='x' NAZV='a'/>");
    exportTable("SRAS");
    settingsFile(merging);
    EXPECT_EQ(update(), DirectoryUpdateResult::Done);
    EXPECT_FALSE(errors().isEmpty());

    // The exception comes from the control callback in the middle of the run and must come out as
    // Failed, not escape to the caller.
    RunControl breaking([](RunControl&) { throw std::runtime_error("the disk is gone"); });
    EXPECT_EQ(update(breaking), DirectoryUpdateResult::Failed);
}

} // namespace
